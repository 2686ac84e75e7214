#pragma once

#include "anti_aliased_settings.h"
#include "effecttext/effect_text_renderer.h"
#include "text_effect_settings.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

// Anti-aliased text that scrolls upwards, with sounds, comments and a click
// action. It moves by ScrollStep pixels every ScrollDelay milliseconds and,
// each time it paints, sets ScrollStep to DStep when DDesign is on and to 0
// (standing still) when it is off. One pass runs through HeadSpace, the lines
// and TailSpace (at least the control's height) and starts over where it
// began; RepeatCount passes (0: for ever), RepeatDelay milliseconds apart.
class TMyAScrollText : public QWidget, public TAntiAliasedSettings {
    Q_OBJECT
public:
    explicit TMyAScrollText(QWidget* parent = nullptr);

    // The lines as one text, joined by line breaks.
    QString plainText() const;

    // Brings the widget in line with the settings after they were read and
    // starts the scrolling over.
    virtual void Loaded();

    // Moves the text on by one ScrollStep, as the scroll timer does.
    void advance();
    // How far the text has moved up in the current pass, in pixels.
    int scrollOffset() const { return m_offset; }
    bool isScrolling() const { return m_stepTimer.isActive(); }

    QStringList Lines;
    int Alignment = 0;   // left, right, centre
    int RowPitch = 0;    // extra pixels between lines
    int RepeatCount = 0; // passes through the text; 0 repeats for ever
    int RepeatDelay = 0; // milliseconds between passes
    int ScrollDelay = 40;
    int ScrollStep = 0;
    int HeadSpace = 0; // pixels before the first line
    int TailSpace = 0; // pixels after the last line
    bool WordWrap = true;
    bool Fade = false; // fade the text in and out at the top and bottom edges
    int FadeHeight = 10;
    TAAQuality Quality = aqHigh;
    TTextPaint Effect;
    QString TextBack;
    int DStep = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TEffectTextStyle linesStyle() const;
    // The lines, the head and tail space and the fading, without the
    // background.
    QImage movingLayer();
    void fadeEdges(QImage& layer) const;
    void finishPass();
    void keepTimersInLine();

    TEffectTextRenderer m_renderer;
    QTimer m_stepTimer;
    QTimer m_repeatPause;
    int m_offset = 0;
    int m_period = 1; // pixels of one pass
    int m_passes = 0;
    bool m_finished = false;
};
