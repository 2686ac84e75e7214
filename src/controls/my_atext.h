#pragma once

#include "object_settings.h"
#include "effecttext/effect_text_renderer.h"
#include "platform/font.h"
#include "text_effect_settings.h"

#include <QWidget>

// Anti-aliased text of several lines, with sounds, comments and a click
// action, drawn by the effect text renderer from the top of the control.
class TMyAText : public QWidget {
    Q_OBJECT
public:
    explicit TMyAText(QWidget* parent = nullptr);

    // The lines as one text, joined by line breaks.
    QString plainText() const;

    // Shows other lines; with AutoSize on, the control takes their height
    // (and their width without WordWrap).
    void setLines(const QStringList& lines);

    // Brings the widget in line with the settings after they were read. The
    // size read stays: it is the size the control had when it was saved.
    virtual void Loaded();

    bool AutoSize = false;
    int Border = 0; // margin around the text, in pixels
    TFont Font;
    TTextSettings Text;
    QString BackGroundS; // file of Text.BackGround
    QString TexturePicS; // file of Text.FontEffect.Texture.Picture
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click;
    TDesignFlags design{true, true};
    QString TextBack;
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEffectTextStyle textStyle() const;
    void fitToText();

    TEffectTextRenderer m_renderer;
};
