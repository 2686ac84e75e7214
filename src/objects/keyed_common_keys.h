#pragma once

#include "keyed_block_table.h"
#include "valuenames/value_names.h"

#include <QString>

// Keys that several keyed classes store, each under the spelling its class
// uses.

// Position and size: left, top, width, height.
template <class T>
void addPlaceKeys(TKeyedTable<T>& table, const QString& left, const QString& top,
                  const QString& width, const QString& height)
{
    table.key(left, "Left", integerKey(), TKeyRole::Position);
    table.key(top, "Top", integerKey(), TKeyRole::Position);
    table.key(width, "Width", integerKey());
    table.key(height, "Height", integerKey());
}

template <class T> void addCursorKey(TKeyedTable<T>& table, const QString& keyLine)
{
    table.key(keyLine, "Cursor", enumKey(cursorToText, textToCursor));
}

// The font's name, colour, size in points, character set and style.
template <class T>
void addFontKeys(TKeyedTable<T>& table, const QStringList& keyLines,
                 TKeyRole role = TKeyRole::Plain)
{
    table.key(keyLines[0], "Font.Name", stringKey(), role);
    table.key(keyLines[1], "Font.Color", colourKey(), role);
    table.key(keyLines[2], "Font.Size", integerKey(), role);
    table.key(keyLines[3], "Font.Charset", integerKey(), role);
    table.key(keyLines[4], "Font.Style", enumKey(fontStyleToText, textToFontStyle), role);
}

// The sound names for leaving, pressing and releasing.
template <class T>
void addMoreSoundKeys(TKeyedTable<T>& table, const QString& out, const QString& down,
                      const QString& up)
{
    table.key(out, "SoundOutType", stringKey());
    table.key(down, "SoundDownType", stringKey());
    table.key(up, "SoundUpType", stringKey());
}
