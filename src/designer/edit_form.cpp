/*
 * Builds a page's design window and paints its background. The constructor reads two picture
 * controls from stored text and keeps them hidden; their pictures serve as data for the painting
 * and for the window icon. Caption and size live in the widget itself, so applyFrame pushes them
 * there and frame reads them back, while the other frame values rest in m_frame. Background
 * colours are painted from the page, not from the frame.
 */
#include "edit_form.h"

#include "controls/picture_control.h"
#include "designer_icon.h"
#include "objects/component_text.h"
#include "player/page_background.h"
#include "storage/page_record.h"

#include <QPainter>

namespace {

// The two picture controls as a new page stores them.
const QByteArray backImageText = "object BackImage: TImage\r\n"
                                 "  Left = 0\r\n  Top = 0\r\n  Width = 105\r\n  Height = 105\r\n"
                                 "end\r\n";
const QByteArray pageIconImageText = "object PageIconImage: TImage\r\n"
                                     "  Left = 0\r\n  Top = 0\r\n  Width = 32\r\n  Height = 32\r\n"
                                     "  Visible = False\r\nend\r\n";

// A picture control from its text, as a hidden child: the design window
// paints the pictures itself.
TImage* pictureControl(const QByteArray& text, QWidget& parent)
{
    std::unique_ptr<QWidget> read = readComponentText(text);
    auto* image = qobject_cast<TImage*>(read.get());
    Q_ASSERT(image);
    // The smart pointer gives the control up here because the parent set on the next line deletes
    // it.
    read.release();
    image->setParent(&parent);
    image->hide();
    return image;
}

} // namespace

// Holds the page by reference, so the page must outlive the window. Members are built in
// declaration order, which makes the background picture the first child and the icon the second.
TEditForm::TEditForm(const A_CForm& page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_backImage(pictureControl(backImageText, *this))
    , m_pageIconImage(pictureControl(pageIconImageText, *this))
{
    setObjectName(QStringLiteral("EditForm"));
    m_frame.Width = createdSize.width();
    m_frame.Height = createdSize.height();
    m_frame.BackColor = page.BackColor;
    resize(createdSize);
}

void TEditForm::applyFrame(const TPageFrame& frame)
{
    m_frame = frame;
    setWindowTitle(frame.Caption);
    resize(frame.Width, frame.Height);
    update();
}

TPageFrame TEditForm::frame() const
{
    // After applyFrame with 632 by 446 and a resize to 700 by 500, this yields 700 by 500 with the
    // other values as applied.
    TPageFrame current = m_frame;
    current.Caption = windowTitle();
    current.Width = width();
    current.Height = height();
    return current;
}

void TEditForm::takeBackImage(const TImage& image)
{
    m_backImage->Picture = image.Picture;
    m_backImage->AutoSize = image.AutoSize;
    m_backImage->Stretch = image.Stretch;
    m_backImage->Center = image.Center;
    m_backImage->resize(image.size());
    update();
}

void TEditForm::setPageIcon(const TPicture& icon)
{
    m_pageIconImage->Picture = icon;
    setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
}

QImage TEditForm::windowIconImage() const
{
    if (m_pageIconImage->Picture.isEmpty())
        return designerIconImage();
    return m_pageIconImage->Picture.image();
}

void TEditForm::paintEvent(QPaintEvent*)
{
    TBackgroundSettings background;
    background.BackColor = m_page.BackColor;
    background.GradualColor = m_page.GradualColor;
    background.GradualStyle = m_page.GradualStyle;
    background.BackImageStyle = m_page.BackImageStyle;
    background.picture = m_backImage->Picture.image();
    QPainter(this).drawImage(0, 0, paintPageBackground(size(), background));
}

TEditForm* editFormOf(const A_CForm& page)
{
    // Gives null both for an empty Window and for one of another type.
    return qobject_cast<TEditForm*>(page.Window.data());
}
