/*
 * Hosts an image button on a real shown window and drives it with synthetic mouse steps, then
 * grabs the page to see the result. Callers give positions relative to the button, and these are
 * shifted to window coordinates before being sent. Pressed buttons are recorded so that the
 * destructor can let go of them. The remaining functions build the pictures and fonts that tests
 * give to the button.
 */
#include "button_page.h"

#include <QBuffer>
#include <QPalette>
#include <QTest>

// Input goes through the window, as the platform's would, so that the
// window decides which widget receives it and reports entering and leaving.

TButtonPage::TButtonPage()
    : m_button(new TMImageButton(&m_page))
{
    // The button is already the page's child, so the page deletes it. That relies on m_page being
    // declared before m_button.
    m_page.resize(200, 100);
    m_page.setAutoFillBackground(true);
    QPalette palette = m_page.palette();
    palette.setColor(QPalette::Window, QColor(pageColour));
    m_page.setPalette(palette);
    m_button->setGeometry(QRect(buttonPlace, QSize(100, 40)));
    // The page has no window handle until it is shown, and the mouse steps are sent to that
    // handle.
    m_page.show();
    if (!QTest::qWaitForWindowExposed(&m_page))
        qFatal("the test page was never shown");
    // Every mouse step starts from outside, so the first hover enters.
    QTest::mouseMove(window(), outside);
}

TButtonPage::~TButtonPage()
{
    // Runs while the page still exists. Only left and right are covered, so a test pressing
    // another button must release it itself.
    for (Qt::MouseButton which : {Qt::LeftButton, Qt::RightButton})
        if (m_held.testFlag(which))
            QTest::mouseRelease(window(), which, Qt::NoModifier, outside);
}

void TButtonPage::hover(QPoint at)
{
    QTest::mouseMove(window(), onPage(at));
}

void TButtonPage::leave()
{
    QTest::mouseMove(window(), outside);
}

void TButtonPage::press(QPoint at, Qt::MouseButton which)
{
    QTest::mousePress(window(), which, Qt::NoModifier, onPage(at));
    m_held.setFlag(which, true);
}

void TButtonPage::drag(QPoint to)
{
    // Sends the same move as hover(); an earlier press() that is still held makes it a drag.
    QTest::mouseMove(window(), onPage(to));
}

void TButtonPage::release(QPoint at, Qt::MouseButton which)
{
    QTest::mouseRelease(window(), which, Qt::NoModifier, onPage(at));
    m_held.setFlag(which, false);
}

QImage TButtonPage::shot()
{
    // Grabs the page rather than the button, so the page colour shows wherever the button leaves
    // it uncovered. Pixel (0, 0) is the button's top-left corner.
    return m_page.grab(QRect(buttonPlace, m_button->size())).toImage();
}

TPicture solidPicture(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return TPicture::fromImage(image);
}

TPicture keyedBitmap(QSize size, QRgb colour, std::initializer_list<QPoint> keyPixels)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Rows count from the top, so the bottom-left pixel of a 4 × 3 picture is (0, 2).
    image.setPixel(0, size.height() - 1, qRgb(255, 255, 255));
    for (QPoint pixel : keyPixels)
        image.setPixel(pixel, qRgb(255, 255, 255));
    // Encoded in memory and read back, so the picture is made from BMP file bytes, not from the
    // image directly.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    QString error;
    return TPicture::fromFileBytes(bytes, &error).value();
}

TFont captionFont(TColor colour, int height)
{
    TFont font;
    font.Name = QStringLiteral("DejaVu Sans");
    font.Color = colour;
    font.Height = height;
    return font;
}
