#pragma once

#include "object_settings.h"
#include "platform/font.h"
#include "text_effect_settings.h"

#include <QWidget>

// Anti-aliased text of several lines, with sounds, comments and a click
// action. The glyph effects are held here and drawn by the text renderer;
// until then the lines are drawn plainly.
class TMyAText : public QWidget {
    Q_OBJECT
public:
    explicit TMyAText(QWidget* parent = nullptr);

    // The lines as one text, joined by line breaks.
    QString plainText() const;

    // Brings the widget in line with the settings after they were read.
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
};
