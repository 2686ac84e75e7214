/*
 * Builds the property table of TMyAScrollText on first use. The shared anti-aliased entries go in
 * first, then the control's lines, numbers, switches and paint; build() then takes one list for
 * the write order and one for what a copy takes. A new property therefore needs an entry, a place
 * in the order and, if copied, a place in the second list.
 */
#include "scroll_text_object.h"

#include "anti_aliased_entries.h"
#include "enum_field.h"

#include <QString>

const TPropTable& scrollTextTable()
{
    static const TPropTable table = [] {
        using S = TMyAScrollText;
        TPropCatalogue<S> c;
        addAntiAliasedEntries(c);
        // Lines has a rule of its own: an empty list is left out together with everything below
        // it.
        c.nestedField<QStringList>("Lines", &S::Lines, stringsTable(),
                                   [](const S& s) { return !s.Lines.isEmpty(); });
        addEnumField(c, "Alignment", &S::Alignment, textAlignmentIdents());
        // The braced list must deduce a single pair type, so all these members have the same type;
        // one of another type needs its own field() call.
        for (const auto& [name, member] :
             {std::pair{"RowPitch", &S::RowPitch}, std::pair{"RepeatCount", &S::RepeatCount},
              std::pair{"RepeatDelay", &S::RepeatDelay}, std::pair{"ScrollDelay", &S::ScrollDelay},
              std::pair{"ScrollStep", &S::ScrollStep}, std::pair{"HeadSpace", &S::HeadSpace},
              std::pair{"TailSpace", &S::TailSpace}, std::pair{"FadeHeight", &S::FadeHeight},
              std::pair{"DStep", &S::DStep}})
            c.field(name, member, integerCodec());
        c.field("WordWrap", &S::WordWrap, booleanCodec());
        c.field("Fade", &S::Fade, booleanCodec());
        addEnumField(c, "Quality", &S::Quality, qualityIdents());
        // The paint settings lie one level down, under paths such as Effect.BackColor, and keep
        // the storing rules of their own table.
        c.nestedField("Effect", &S::Effect, textPaintTable());
        c.field("TextBack", &S::TextBack, stringCodec(), storedWhenNotEmpty());
        return c.build(
            QStringLiteral("Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, "
                           "HelpContext, Drag, ParentEffect, Align, Anchors, Constraints, Enabled, "
                           "ShowHint, PopupMenu, Visible, Font, Lines, Alignment, RowPitch, "
                           "RepeatCount, RepeatDelay, ScrollDelay, ScrollStep, HeadSpace, "
                           "TailSpace, WordWrap, Fade, FadeHeight, Quality, Effect, CommentName, "
                           "CursorFile, ") +
                soundOrder + u", " + commentOrder + u", " + clickOrder +
                u", DSound, DDesign, DColor, TextBack, BackGroundS, TexturePicS, DStep",
            // Its lines and their settings are its own; it has no Border.
            antiAliasedCopied() + u", Lines, Alignment, RowPitch, WordWrap, Effect, Quality, "
                                  u"TextBack, RepeatCount, RepeatDelay, ScrollDelay, DStep");
    }();
    return table;
}
