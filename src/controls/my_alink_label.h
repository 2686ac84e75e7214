#pragma once

#include "anti_aliased_label.h"

#include <QVariantAnimation>

#include <memory>

// An anti-aliased caption that takes the HotLink look while the mouse is
// over it; with HotLink.Fade on it blends into that look, and back, over
// HotLink.FadeDelay milliseconds.
class TMyALinkLabel : public TAntiAliasedLabel {
    Q_OBJECT
public:
    explicit TMyALinkLabel(QWidget* parent = nullptr);

    // How far the HotLink look has come in: 0 at rest, 1 fully hot.
    qreal hotLevel() const { return m_hotLevel; }

    THotLinkSettings HotLink;
    QString HBackGroundS; // file of HotLink.BackGround
    QString HTexturePicS; // file of HotLink.FontEffect.Texture.Picture

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void turnHot(bool hot);
    TEffectTextStyle hotStyle() const;

    TEffectTextRenderer m_hotRenderer;
    // Made when the first fade starts: most links on a page never fade.
    std::unique_ptr<QVariantAnimation> m_fade;
    qreal m_hotLevel = 0;
};
