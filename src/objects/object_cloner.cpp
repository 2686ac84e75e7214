#include "object_cloner.h"

#include "class_registry.h"
#include "controls/my_pflash.h"
#include "object_cloner_copy.h"
#include "object_factory.h"
#include "object_kinds.h"

#include <QWidget>

#include <initializer_list>
#include <memory>

namespace {

// Groups of settings that many kinds copy.
constexpr char commentGroup[] = "CommentText, CommentViewer, GraphicComment, GraphicCommentViewer";
// The sound names of leaving, pressing and releasing; their switches stay
// off in a copy.
constexpr char otherSoundNames[] = "SoundOutType, SoundDownType, SoundUpType";

// The paths of comma-separated lists.
QStringList paths(std::initializer_list<QString> lists)
{
    QStringList all;
    for (const QString& list : lists)
        for (const QString& path : list.split(u','))
            all += path.trimmed();
    return all;
}

QStringList antiAliasedLabelPaths()
{
    return paths({"CommentName, Caption, AutoSize, Cursor, CursorFile, Font, Files, Sound, "
                  "SoundType, DSound, DDesign, DColor, BackGroundS, TexturePicS, Hint, ShowHint, "
                  "ClickAction, Parameter, Close, Effect.Transparent, Effect.Layout, "
                  "Effect.Alignment, Effect.Quality, Effect.BackColor, Effect.BackGround, "
                  "Effect.BackGroundMode, Effect.FontEffect, Border, CaptionBack, "
                  "WindowsMoveHandle",
                  commentGroup, otherSoundNames});
}

// What Text and ScrollText copy alike: their lines and the settings that set
// them (%1 is where those sit) and their paint (%2 is where it sits).
QStringList textPaths(const QString& linesAt, const QString& paintAt)
{
    return paths({QStringLiteral("CommentName, %1Lines, Font, %1Alignment, %1RowPitch, %1WordWrap, "
                                 "Cursor, CursorFile, ShowHint, Sound, SoundType, DSound, DDesign, "
                                 "DColor, %2BackColor, %2BackGround, %2BackGroundMode, "
                                 "%2FontEffect, Files, BackGroundS, TexturePicS, ClickAction, "
                                 "Parameter, Close, TextBack, Hint")
                      .arg(linesAt, paintAt),
                  commentGroup, otherSoundNames});
}

QStringList checkControlPaths(const QString& checkedState)
{
    return paths({"CommentName, Caption, Font, WordWrap, Color, TabOrder, NeedCheck, ErrorCaption, "
                  "ErrorInformation, Cursor, CursorFile, ShowHint, Sound, SoundType, DSound, "
                  "DDesign, DColor, Files, ClickAction, Parameter, Close, Hint",
                  checkedState, commentGroup, otherSoundNames});
}

// The settings a copy of the kind takes from its source, by table path.
QStringList copiedPaths(TObjectKind kind)
{
    switch (kind) {
    case kindLabel:
        // CaptionBack travels with the caption: a copy with an empty saved
        // caption would lose its caption once it has shown a comment.
        return paths({"CommentName, Caption, CaptionBack, AutoSize, Transparent, Cursor, "
                      "CursorFile, Font, FontIn, FontOut, FontDown, FontInColor, FontOutColor, "
                      "FontDownColor, Files, Sound, SoundType, DSound, DDesign, DColor, Hint, "
                      "ShowHint, ClickAction, Parameter, Close, Align, Alignment, Layout, Color, "
                      "WordWrap, WindowsMoveHandle",
                      commentGroup, otherSoundNames});
    case kindALabel:
        return antiAliasedLabelPaths();
    case kindALinkLabel:
        return antiAliasedLabelPaths() + paths({"HBackGroundS, HTexturePicS"});
    case kindButton:
        // The push button publishes no AutoSize, Align or Color to copy.
        return paths({"CommentName, Caption, Cursor, CursorFile, Font, FontIn, FontOut, FontDown, "
                      "Files, Sound, SoundType, DSound, DDesign, DColor, Hint, ShowHint, "
                      "ClickAction, Parameter, Close, WordWrap",
                      commentGroup, otherSoundNames});
    case kindImageButton:
        return paths({"CommentName, Caption, ButtonStyle, Font, FontIn, FontOut, FontDown, "
                      "ImageNormal, ImageDown, ImageOver, Files, Sound, SoundType, Hint, ShowHint, "
                      "Margin, Spacing, ClickAction, Parameter, Close, ButtonLayout, CursorFile",
                      commentGroup, otherSoundNames});
    case kindImage:
        return paths({"CommentName, AutoSize, Align, Stretch, Center, DisplayStyle, Transparent, "
                      "Picture, PictureIn, PictureOut, PictureDown, PicUpS, PicDownS, Sound, "
                      "SoundType, DSound, DDesign, Hint, ShowHint, ClickAction, Files, Parameter, "
                      "Close, CursorFile, WindowsMoveHandle",
                      commentGroup, otherSoundNames});
    case kindRichText:
        // Lines hold the rich text with its formatting; there is no AutoSize.
        return paths({"CommentName, Align, Lines, Color, WordWrap, Alignment, ScrollBars, "
                      "BorderStyle, BorderWidth, Cursor, CursorFile, Sound, SoundType, DSound, "
                      "DDesign, Hint, ShowHint, ClickAction, Files, Parameter, Close",
                      commentGroup, otherSoundNames});
    case kindText:
        return textPaths(QStringLiteral("Text."), QStringLiteral("Text.")) +
               paths({"Border, Text.Transparent, Text.Quality"});
    case kindScrollText:
        // Its lines and their settings are its own; it has no Border.
        return textPaths({}, QStringLiteral("Effect.")) +
               paths({"Quality, RepeatCount, RepeatDelay, ScrollDelay, DStep"});
    case kindMemo:
        return paths({"CommentName, Lines, Font, BorderStyle, Color, Alignment, Cursor, "
                      "CursorFile, ShowHint, Sound, SoundType, DSound, DDesign, DColor, Files, "
                      "ClickAction, Parameter, Close, TextBack, Hint",
                      commentGroup, otherSoundNames});
    case kindEdit:
        return paths({"CommentName, Text, Font, BorderStyle, Color, CharCase, MaxLength, "
                      "PasswordChar, TabOrder, AccurateText, RetryTime, ErrorCaption, "
                      "ErrorInformation, FailedCaption, FailedInformation, Cursor, CursorFile, "
                      "ShowHint, Sound, SoundType, DSound, DDesign, DColor, Files, ClickAction, "
                      "Parameter, Close, Hint",
                      commentGroup, otherSoundNames});
    case kindCheckBox:
        // State tells grayed from checked.
        return checkControlPaths(QStringLiteral("State"));
    case kindRadioButton:
        return checkControlPaths(QStringLiteral("Checked"));
    case kindMediaPlayer:
        return paths({"CommentName, Files, FileName, AutoPlay, AutoRewind, VisibleM, Border, "
                      "Cursor, CursorFile, ShowHint, Hint"});
    case kindSlideShow:
        return paths({"CommentName, PicPath, ImageStyle, Style, StyleName, Step, Delay, BackColor, "
                      "Border, Interval, Play, DesignPlay, Design, Reverse, ExactTiming, VisibleM, "
                      "Cursor, CursorFile, ShowHint, Hint"});
    case kindAvi:
        return paths({"CommentName, Files, Transparent, Cursor, CursorFile, ShowHint, Hint"});
    case kindBrowser:
        return paths({"CommentName, Style, Files"});
    case kindFlash:
        return paths({"CommentName, Movie, Loop"});
    case kindBevel:
        return paths({"CommentName, Brush, Pen, StartColor, EndColor, Shape, FillStyle, "
                      "WindowsMoveHandle, Hint, ShowHint, Style, Sound, SoundType, SoundOut, "
                      "SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType, CursorFile, "
                      "DSound, DDesign, ClickAction, ClickFiles, Close, StartDirectory, Parameter",
                      commentGroup});
    case kindNone:
    case kindPicture:
        break;
    }
    return {};
}

} // namespace

QWidget* cloneObject(const TObjectFactory& factory, QPoint position, const QWidget* source,
                     QWidget& target, int kind)
{
    if (!source || !kindInfo(kind) || kindOf(*source) != kind)
        return nullptr;
    const TClassInfo* info = TClassRegistry::instance().of(*source);
    if (!info)
        return nullptr;
    std::unique_ptr<QWidget> copy(info->create());
    // The source is only read; the class's target() takes any instance.
    copyProperties(*info->table, info->target(const_cast<QWidget*>(source)),
                   info->target(copy.get()), copiedPaths(TObjectKind(kind)));
    // A Flash placeholder shows the name of its movie.
    if (auto* flash = qobject_cast<TMyPFlash*>(copy.get()))
        flash->setCaption(flash->Movie);
    copy->move(position);
    copy->resize(source->size());
    copy->setParent(&target);
    info->loaded(copy.get());
    // Shown whatever its constructor did: a Memo starts hidden.
    copy->show();
    factory.nameObject(*copy, target);
    return copy.release();
}
