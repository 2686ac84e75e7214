#pragma once

#include "anti_aliased_settings.h"
#include "effecttext/effect_text_renderer.h"
#include "text_effect_settings.h"

#include <QWidget>

// The anti-aliased one-line caption that ALabel and ALinkLabel are made of,
// with sounds, comments and a click action. The caption is drawn by the
// effect text renderer, which keeps the drawn caption until a setting, the
// caption or the size changes.
class TAntiAliasedLabel : public QWidget, public TSizedTextSettings {
    Q_OBJECT
public:
    explicit TAntiAliasedLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    // With AutoSize on, the control takes the size of the new caption, once
    // Loaded() has been called: a caption read from a file comes with the
    // size the control had when it was saved, and that size stays.
    void setCaption(const QString& caption);
    // With AutoSize on, the control takes the size of its caption as it is
    // drawn now (after a change of font or of AutoSize itself).
    void fitToCaption();

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TLabelEffect Effect;
    bool WindowsMoveHandle = false;
    QString CaptionBack;

protected:
    void paintEvent(QPaintEvent* event) override;

    // The caption's style when painted as `paint` in `font`, placed by Effect
    // and Border.
    TEffectTextStyle captionStyle(const TTextPaint& paint, const TFont& font) const;
    // The caption as it looks while the mouse is elsewhere.
    const QImage& restingLook();

private:

    QString m_caption;
    bool m_fitsCaption = false;
    TEffectTextRenderer m_renderer;
};
