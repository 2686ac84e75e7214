#pragma once

#include "object_settings.h"
#include "platform/font.h"
#include "text_effect_settings.h"

#include <QWidget>

// The anti-aliased one-line caption that ALabel and ALinkLabel are made of,
// with sounds, comments and a click action. The glyph effects are held here
// and drawn by the text renderer; until then the caption is drawn plainly.
class TAntiAliasedLabel : public QWidget {
    Q_OBJECT
public:
    explicit TAntiAliasedLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    bool AutoSize = false;
    int Border = 0; // margin around the caption, in pixels
    TFont Font;
    TLabelEffect Effect;
    QString BackGroundS; // file of Effect.BackGround
    QString TexturePicS; // file of Effect.FontEffect.Texture.Picture
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click;
    TDesignFlags design{true, true};
    bool WindowsMoveHandle = false;
    QString CaptionBack;
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
