#pragma once

#include "control_catalogue.h"
#include "enum_field.h"
#include "nested_tables.h"
#include "object_group_entries.h"
#include "text_effect_tables.h"

#include <QString>

// Entries of the memo and the rich text box, which hold their shared
// settings in the base TTextBoxSettings: the template arguments are spelled
// out for its members to serve.
template <class T> void addTextBoxEntries(TPropCatalogue<T>& c)
{
    addControlBase(c);
    c.template nestedField<TFont>("Font", &T::Font, fontTable());
    c.template nestedField<QStringList>("Lines", &T::Lines, stringsTable(),
                                        [](const T& t) { return !t.Lines.isEmpty(); });
    c.template field<bool>("WordWrap", &T::WordWrap, booleanCodec());
    addEnumField<T, int>(c, "Alignment", &T::Alignment, textAlignmentIdents());
    addEnumField<T, TTextBoxBorder>(c, "BorderStyle", &T::BorderStyle, {"bsNone", "bsSingle"});
    addEnumField<T, TScrollStyle>(c, "ScrollBars", &T::ScrollBars,
                                  {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
    c.template field<TColor>("Color", &T::Color, colourCodec());
    addObjectGroups(c);
    addIdentity(c);
}

// A text box kind's write order: the platform's properties, where the kind
// adds its own platform properties (ownPlatform, after BorderStyle), then its
// identity and groups.
inline QString textBoxOrder(const QString& ownPlatform)
{
    return QStringLiteral("Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, "
                          "HelpContext, Align, Alignment, Anchors, BorderStyle, ") +
           ownPlatform +
           u"Color, Constraints, Enabled, Font, Lines, ParentShowHint, PopupMenu, ScrollBars, "
           u"ShowHint, Visible, WordWrap, CommentName, CursorFile, " +
           soundOrder + u", " + commentOrder + u", " + clickOrder + u", DSound, DDesign, DColor";
}
