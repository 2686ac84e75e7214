#pragma once

#include "control_catalogue.h"
#include "nested_tables.h"
#include "object_group_entries.h"
#include "platform/font.h"
#include "text_effect_tables.h"

// Entries of the anti-aliased text controls (ALabel, ALinkLabel, Text,
// ScrollText): the platform's, the font, the texture files, the groups.
template <class T> void addAntiAliasedEntries(TPropCatalogue<T>& c)
{
    addControlBase(c);
    c.template nestedField<TFont>("Font", &T::Font, fontTable());
    c.template field<QString>("BackGroundS", &T::BackGroundS, stringCodec(), storedWhenNotEmpty());
    c.template field<QString>("TexturePicS", &T::TexturePicS, stringCodec(), storedWhenNotEmpty());
    addObjectGroups(c);
    addIdentity(c);
}

// What a copy of any of them takes; each kind adds its own.
inline QString antiAliasedCopied()
{
    return QStringLiteral("CommentName, Font, Cursor, CursorFile, ShowHint, DSound, DDesign, "
                          "DColor, BackGroundS, TexturePicS, Hint, ") +
           copiedGroups();
}

// AutoSize and Border of the controls that size themselves to their text.
template <class T> void addSizingEntries(TPropCatalogue<T>& c)
{
    c.template field<bool>("AutoSize", &T::AutoSize, booleanCodec(), storedUnless(false));
    c.template field<int>("Border", &T::Border, integerCodec(), storedUnless(0));
}

// ALabel and ALinkLabel: the caption, its effect and its saved copy.
template <class T> void addAntiAliasedLabelEntries(TPropCatalogue<T>& c)
{
    addAntiAliasedEntries(c);
    addSizingEntries(c);
    addCaption(c);
    c.template nestedField<TLabelEffect>("Effect", &T::Effect, labelEffectTable());
    c.template field<QString>("CaptionBack", &T::CaptionBack, stringCodec(), storedWhenNotEmpty());
    c.template field<bool>("WindowsMoveHandle", &T::WindowsMoveHandle, booleanCodec());
}

inline QString antiAliasedLabelCopied()
{
    return antiAliasedCopied() +
           u", Caption, AutoSize, Effect, Border, CaptionBack, WindowsMoveHandle";
}
