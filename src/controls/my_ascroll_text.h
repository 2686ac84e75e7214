#pragma once

#include "object_settings.h"
#include "platform/font.h"
#include "text_effect_settings.h"

#include <QStringList>
#include <QWidget>

// Anti-aliased text that scrolls upwards, with sounds, comments and a click
// action. It scrolls by ScrollStep pixels every ScrollDelay milliseconds; a
// step of 0 keeps it still, which is how the designer shows it, while the
// player scrolls by DStep. Until the text renderer draws the effects and the
// scrolling, the lines are drawn plainly and stand still.
class TMyAScrollText : public QWidget {
    Q_OBJECT
public:
    explicit TMyAScrollText(QWidget* parent = nullptr);

    // The lines as one text, joined by line breaks.
    QString plainText() const;

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TFont Font;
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
    bool Fade = false; // fade the text in and out at the edges
    int FadeHeight = 10;
    TAAQuality Quality = aqHigh;
    TTextPaint Effect;
    QString BackGroundS; // file of Effect.BackGround
    QString TexturePicS; // file of Effect.FontEffect.Texture.Picture
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click;
    TDesignFlags design{true, false}; // DDesign: scrolling on
    QString TextBack;
    QString CursorFile;
    QString CommentName;
    int DStep = 1;
    TKeptProperties kept;

protected:
    void paintEvent(QPaintEvent* event) override;
};
