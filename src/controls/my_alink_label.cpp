/*
 * Blends the caption between its resting look and its HotLink look as the mouse enters and leaves.
 * Both events go through turnHot, which moves m_hotLevel towards 1 or 0, at once or by animation,
 * and paintEvent draws the look for that level.
 */
#include "my_alink_label.h"

#include <QPainter>

#include <algorithm>

namespace {

// Longer fades would leave the link looking stuck.
constexpr int longestFade = 10000;

} // namespace

TMyALinkLabel::TMyALinkLabel(QWidget* parent)
    : TAntiAliasedLabel(parent)
{
    resize(162, 25);
    setCaption(QStringLiteral("NewALinkLabel"));
    CaptionBack = Caption();
}

void TMyALinkLabel::enterEvent(QEnterEvent* event)
{
    TAntiAliasedLabel::enterEvent(event);
    turnHot(true);
}

void TMyALinkLabel::leaveEvent(QEvent* event)
{
    TAntiAliasedLabel::leaveEvent(event);
    turnHot(false);
}

void TMyALinkLabel::turnHot(bool hot)
{
    const qreal target = hot ? 1 : 0;
    // A fade still running would overwrite the level set below.
    if (m_fade)
        m_fade->stop();
    const int delay = std::clamp(HotLink.FadeDelay, 0, longestFade);
    if (!HotLink.Fade || delay == 0) {
        m_hotLevel = target;
        update();
        return;
    }
    if (!m_fade) {
        m_fade = std::make_unique<QVariantAnimation>();
        connect(m_fade.get(), &QVariantAnimation::valueChanged, this,
                [this](const QVariant& level) {
                    m_hotLevel = level.toReal();
                    update();
                });
    }
    // Starting from the current level lets an interrupted fade turn round without a jump. The time
    // shrinks with the distance: leaving at level 0.25 with a delay of 400 takes 100 milliseconds.
    m_fade->setStartValue(m_hotLevel);
    m_fade->setEndValue(target);
    m_fade->setDuration(std::max(1, static_cast<int>(delay * std::abs(target - m_hotLevel))));
    m_fade->start();
}

TEffectTextStyle TMyALinkLabel::hotStyle() const
{
    TFont font = Font;
    font.Color = HotLink.Color;
    if (HotLink.UnderLine)
        font.Style |= fsUnderline;
    return captionStyle(HotLink, font);
}

void TMyALinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_hotLevel <= 0) {
        painter.drawImage(0, 0, restingLook());
        return;
    }
    const QImage& hot = m_hotRenderer.render(Caption(), hotStyle(), size());
    if (m_hotLevel >= 1) {
        painter.drawImage(0, 0, hot);
        return;
    }
    // A cross-fade: the two looks weighted by how far the fade has come.
    QImage blend(size(), QImage::Format_ARGB32_Premultiplied);
    blend.fill(Qt::transparent);
    QPainter blender(&blend);
    blender.setOpacity(1 - m_hotLevel);
    blender.drawImage(0, 0, restingLook());
    // Plus adds the weighted looks, so a pixel opaque in both stays opaque: at level 0.25, 0.75 +
    // 0.25 = 1, where plain drawing over would give about 0.81.
    blender.setCompositionMode(QPainter::CompositionMode_Plus);
    blender.setOpacity(m_hotLevel);
    blender.drawImage(0, 0, hot);
    blender.end();
    painter.drawImage(0, 0, blend);
}
