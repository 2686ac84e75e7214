#pragma once

#include "anti_aliased_settings.h"
#include "effecttext/effect_text_renderer.h"
#include "text_effect_settings.h"

#include <QWidget>

// Anti-aliased text of several lines, with sounds, comments and a click
// action, drawn by the effect text renderer from the top of the control.
class TMyAText : public QWidget, public TSizedTextSettings {
    Q_OBJECT
public:
    explicit TMyAText(QWidget* parent = nullptr);

    // The lines as one text, joined by line breaks.
    QString plainText() const;

    // Shows other lines; with AutoSize on, the control takes their height
    // (and their width without WordWrap).
    void setLines(const QStringList& lines);
    // With AutoSize on, the control takes the size of its lines as they are
    // drawn now (after a change of font or of AutoSize itself).
    void fitToText();

    // Brings the widget in line with the settings after they were read. The
    // size read stays: it is the size the control had when it was saved.
    virtual void Loaded();

    TTextSettings Text;
    QString TextBack;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEffectTextStyle textStyle() const;

    TEffectTextRenderer m_renderer;
};
