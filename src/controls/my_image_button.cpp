#include "my_image_button.h"

#include "bitmap_transparency.h"
#include "control_look.h"
#include "platform/platform_limits.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TMyImageButton::TMyImageButton(QWidget* parent)
    : QWidget(parent)
{
    // The button shows its caption in the font for the mouse being outside.
    Font = FontOut;
    Loaded();
}

void TMyImageButton::Loaded()
{
    applyFont(*this, Font);
    update();
}

void TMyImageButton::showFont(const TFont& font)
{
    Font = font;
    applyFont(*this, Font);
    update();
}

void TMyImageButton::showHot(bool hot)
{
    m_hot = hot;
    showFont(hot ? FontIn : FontOut);
}

void TMyImageButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    showHot(true);
}

void TMyImageButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    showHot(false);
}

// The clicks on the button are its own: none reaches the page beneath.
void TMyImageButton::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_state = TButtonState::Down;
    showFont(FontDown);
}

void TMyImageButton::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // While a button is held the widget keeps the mouse, and the window
    // reports leaving and entering only after the release, so the button
    // follows the mouse over its own rectangle meanwhile.
    const bool over = rect().contains(event->position().toPoint());
    if (event->buttons() != Qt::NoButton && over != m_hot)
        showHot(over);
}

void TMyImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_state = TButtonState::Up;
    showFont(FontIn);
}

void TMyImageButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    m_state = isEnabled() ? TButtonState::Up : TButtonState::Disabled;
    update();
}

TImageButtonLook TMyImageButton::look() const
{
    return {m_state != TButtonState::Disabled, m_state == TButtonState::Down, m_hot};
}

// There is no picture of its own for the disabled look: a disabled button
// shows ImageNormal.
const TPicture& TMyImageButton::shownPicture(const TImageButtonLook& look) const
{
    if (look.pressed() && !ImageDown.isEmpty())
        return ImageDown;
    if (look.hot && look.enabled && !ImageOver.isEmpty())
        return ImageOver;
    return ImageNormal;
}

// Without the push-button face behind it, a bitmap lets the page show
// through its key colour.
QImage TMyImageButton::drawnImage(const TPicture& picture) const
{
    return ButtonStyle == bbsDefault ? picture.image() : transparentImage(picture);
}

void TMyImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(Font.toQFont());
    const TImageButtonLook shown = look();
    const QImage picture = drawnImage(shownPicture(shown));
    const QFontMetrics metrics = painter.fontMetrics();
    TImageButtonMeasures measures;
    measures.control = size();
    measures.picture = picture.size();
    measures.caption = QSize(metrics.horizontalAdvance(Caption), metrics.height());
    measures.margin = clampedCoordinate(Margin);
    measures.spacing = clampedCoordinate(Spacing);
    measures.slide = shown.pressed() && Slide ? SlideDistance : 0;
    const TImageButtonPlaces places = imageButtonPlaces(ButtonLayout, measures);

    drawImageButtonFrame(painter, rect(), ButtonStyle, shown);
    if (!picture.isNull())
        painter.drawImage(places.picture, picture);
    painter.setPen(toQColor(shown.enabled ? Font.Color : clGrayText));
    painter.setClipRect(rect());
    painter.drawText(places.caption + QPoint(0, metrics.ascent()), Caption);
}
