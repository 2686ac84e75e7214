#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QString>

// The settings that the anti-aliased text controls (ALabel, ALinkLabel,
// Text, ScrollText) share; each holds its text effect settings itself.
struct TAntiAliasedSettings {
    TFont Font = startFont();
    QString BackGroundS; // file of the effect's BackGround
    QString TexturePicS; // file of the effect's FontEffect.Texture.Picture
    bool ShowHint = false;
    TSoundSettings sounds;
    TCommentSettings comments;
    TClickSettings click;
    TDesignFlags design{true, true};
    QString CursorFile;
    QString CommentName;
    TKeptProperties kept;

    // New ones write in Arial at 16 points.
    static TFont startFont()
    {
        TFont font;
        font.Name = QStringLiteral("Arial");
        font.setSize(16);
        return font;
    }
};

// Those that size themselves to their text: ALabel, ALinkLabel and Text.
struct TSizedTextSettings : TAntiAliasedSettings {
    bool AutoSize = false;
    int Border = 0; // margin around the text, in pixels
};
