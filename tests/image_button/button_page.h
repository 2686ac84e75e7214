#pragma once

#include "objects/image_button_object.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <initializer_list>

// A shown blue page with a 100 × 40 image button at (10, 10), driven by
// synthetic mouse input.
class TButtonPage {
public:
    TButtonPage();
    ~TButtonPage();
    TButtonPage(const TButtonPage&) = delete;
    TButtonPage& operator=(const TButtonPage&) = delete;

    static constexpr QRgb pageColour = qRgb(0, 0, 255);
    static constexpr QPoint buttonPlace{10, 10};
    // A point of the page outside the button.
    static constexpr QPoint outside{150, 80};

    TMImageButton& button() { return *m_button; }
    QWidget& pageWidget() { return m_page; }

    // Mouse steps, in the button's coordinates except `leave`.
    void hover(QPoint at = {50, 20});
    void leave();
    void press(QPoint at = {50, 20}, Qt::MouseButton which = Qt::LeftButton);
    // Moves with the held button; `to` may lie outside the button.
    void drag(QPoint to);
    void release(QPoint at = {50, 20}, Qt::MouseButton which = Qt::LeftButton);

    // The button as the page shows it.
    QImage shot();

private:
    QWindow* window() { return m_page.windowHandle(); }
    // From the button's coordinates to the window's.
    QPoint onPage(QPoint at) const { return at + buttonPlace; }

    QWidget m_page;
    TMImageButton* m_button;
    // The held buttons; the test library remembers them across pages.
    Qt::MouseButtons m_held;
};

// A solid picture stored as a PNG.
TPicture solidPicture(QSize size, QRgb colour);
// A picture stored as a bitmap whose pixels listed in `keyPixels` and the
// bottom-left one have the key colour white.
TPicture keyedBitmap(QSize size, QRgb colour, std::initializer_list<QPoint> keyPixels);

// A font in a colour that differs from the page, the pictures and the frame.
TFont captionFont(TColor colour, int height = -12);
