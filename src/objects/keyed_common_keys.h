#pragma once

#include "keyed_block_table.h"
#include "valuenames/value_names.h"

#include <QString>

// Keys that several keyed classes store, each under the spelling its class
// uses. The accessors take the setting groups by their common member names.

template <class T> bool& showHintOf(T& t)
{
    return t.ShowHint;
}
template <class T> QString& cursorFileOf(T& t)
{
    return t.CursorFile;
}
template <class T> QString& commentNameOf(T& t)
{
    return t.CommentName;
}
template <class T> QString& commentTextOf(T& t)
{
    return t.comments.CommentText;
}
template <class T> QString& commentViewerOf(T& t)
{
    return t.comments.CommentViewer;
}
template <class T> QString& graphicCommentViewerOf(T& t)
{
    return t.comments.GraphicCommentViewer;
}
template <class T> TPicture& graphicCommentOf(T& t)
{
    return t.comments.GraphicComment;
}
template <class T> bool& soundOf(T& t)
{
    return t.sounds.Sound;
}
template <class T> QString& soundTypeOf(T& t)
{
    return t.sounds.SoundType;
}
template <class T> QString& clickActionOf(T& t)
{
    return t.click.ClickAction;
}
template <class T> bool& closeOf(T& t)
{
    return t.click.Close;
}
template <class T> QString& clickFilesOf(T& t)
{
    return t.click.Files;
}
template <class T> QString& parameterOf(T& t)
{
    return t.click.Parameter;
}

template <class T> void addNameKey(TKeyedTable<T>& table, const QString& keyLine)
{
    table.template property<QString>(
        keyLine, [](T& t) { return t.objectName(); },
        [](T& t, const QString& v) { t.setObjectName(v); }, stringKey(), TKeyRole::Name);
}

// Position and size: left, top, width, height.
template <class T>
void addPlaceKeys(TKeyedTable<T>& table, const QString& left, const QString& top,
                  const QString& width, const QString& height)
{
    table.template property<int>(
        left, [](T& t) { return t.x(); }, [](T& t, const int& v) { t.move(v, t.y()); },
        integerKey(), TKeyRole::Position);
    table.template property<int>(
        top, [](T& t) { return t.y(); }, [](T& t, const int& v) { t.move(t.x(), v); }, integerKey(),
        TKeyRole::Position);
    table.template property<int>(
        width, [](T& t) { return t.width(); }, [](T& t, const int& v) { t.resize(v, t.height()); },
        integerKey());
    table.template property<int>(
        height, [](T& t) { return t.height(); }, [](T& t, const int& v) { t.resize(t.width(), v); },
        integerKey());
}

// The cursor lives with the platform properties the control keeps.
template <class T> void addCursorKey(TKeyedTable<T>& table, const QString& keyLine)
{
    static const QString cursor = QStringLiteral("Cursor");
    table.template property<int>(
        keyLine, [](T& t) { return t.kept.value(cursor).toInt(); },
        [](T& t, const int& v) { t.kept.insert(cursor, v); },
        enumKey<int>(cursorToText, textToCursor));
}

template <class T> void addHintKey(TKeyedTable<T>& table, const QString& keyLine)
{
    table.template property<QString>(
        keyLine, [](T& t) { return t.toolTip(); }, [](T& t, const QString& v) { t.setToolTip(v); },
        stringKey());
}

// The font's name, colour, size in points, character set and style.
template <class T>
void addFontKeys(TKeyedTable<T>& table, const QStringList& keyLines,
                 TKeyRole role = TKeyRole::Plain)
{
    table.template field<QString>(
        keyLines[0], [](T& t) -> QString& { return t.Font.Name; }, stringKey(), role);
    table.template field<TColor>(
        keyLines[1], [](T& t) -> TColor& { return t.Font.Color; }, colourKey(), role);
    table.template property<int>(
        keyLines[2], [](T& t) { return t.Font.Size(); },
        [](T& t, const int& v) { t.Font.setSize(v); }, integerKey(), role);
    table.template field<int>(
        keyLines[3], [](T& t) -> int& { return t.Font.Charset; }, integerKey(), role);
    table.template field<int>(
        keyLines[4], [](T& t) -> int& { return t.Font.Style; },
        enumKey<int>(fontStyleToText, textToFontStyle), role);
}

// The sound names for leaving, pressing and releasing.
template <class T>
void addMoreSoundKeys(TKeyedTable<T>& table, const QString& out, const QString& down,
                      const QString& up)
{
    table.template field<QString>(
        out, [](T& t) -> QString& { return t.sounds.SoundOutType; }, stringKey());
    table.template field<QString>(
        down, [](T& t) -> QString& { return t.sounds.SoundDownType; }, stringKey());
    table.template field<QString>(
        up, [](T& t) -> QString& { return t.sounds.SoundUpType; }, stringKey());
}
