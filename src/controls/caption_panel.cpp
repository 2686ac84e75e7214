/*
 * Paints a colour-filled panel with its caption in the middle and a bevel around it. The bevel
 * setting and the widget's font take effect when Loaded runs, while Color and Font are read afresh
 * at each paint.
 */
#include "caption_panel.h"

#include "plain_text_painting.h"

#include <QPainter>

TCaptionPanel::TCaptionPanel(QWidget* parent)
    : QFrame(parent)
{
    TCaptionPanel::Loaded();
}

void TCaptionPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TCaptionPanel::Loaded()
{
    setFont(Font.toQFont());
    showBevel(true);
    update();
}

void TCaptionPanel::showBevel(bool shown)
{
    switch (shown ? BevelOuter : bvNone) {
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case bvSpace:
        setFrameStyle(QFrame::Panel | QFrame::Plain);
        break;
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    }
}

void TCaptionPanel::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before QFrame opens its own on the same widget. The
        // frame comes last because the fill covers its area too.
        QPainter painter(this);
        painter.fillRect(rect(), toQColor(Color));
        drawPlainText(painter, contentsRect(), m_caption, Font, Qt::AlignCenter);
    }
    QFrame::paintEvent(event);
}
