/*
 * Builds the property table of TMySlideShow on first use. Entries shared by media panels go in
 * first, then the show's own, grouped by value type so that each group shares one codec. The final
 * build() call takes the write order, with the show's names handed to mediaPanelOrder(), and the
 * names that a copy takes.
 */
#include "slide_show_object.h"

#include "panel_entries.h"

const TPropTable& slideShowTable()
{
    static const TPropTable table = [] {
        using S = TMySlideShow;
        TPropCatalogue<S> c;
        addMediaPanelEntries(c);
        // Each loop holds members of one type only, as its braced list must deduce a single pair
        // type.
        for (const auto& [name, member] :
             {std::pair{"ShowMode", &S::ShowMode}, std::pair{"ImageStyle", &S::ImageStyle},
              std::pair{"StyleName", &S::StyleName}})
            c.field(name, member, stringCodec(), storedWhenNotEmpty());
        // Kept out of the loop above because it also names a folder, which the checks of a disc's
        // contents need to know.
        c.field("PicPath", &S::PicPath, stringCodec(), storedWhenNotEmpty())
            .namesOnDisc(TDiscPath::Folder);
        for (const auto& [name, member] :
             {std::pair{"Style", &S::Style}, std::pair{"Step", &S::Step},
              std::pair{"Delay", &S::Delay}, std::pair{"Interval", &S::Interval}})
            c.field(name, member, integerCodec());
        c.field("BackColor", &S::BackColor, colourCodec());
        for (const auto& [name, member] :
             {std::pair{"DDesignSound", &S::DDesignSound}, std::pair{"VisibleP", &S::VisibleP},
              std::pair{"Play", &S::Play}, std::pair{"DesignPlay", &S::DesignPlay},
              std::pair{"Design", &S::Design}, std::pair{"Reverse", &S::Reverse},
              std::pair{"ExactTiming", &S::ExactTiming}})
            c.field(name, member, booleanCodec());
        // The identifiers stand in value order, so a new one belongs where its value falls.
        addEnumField(c, "BackImageStyle", &S::BackImageStyle,
                     {"bmpNone", "bmpTiled", "bmpStretched", "bmpCentered"});
        addPicture(c, "BackImage", &S::BackImage);
        // The second list is complete in itself: of the four Visible names in the write order only
        // VisibleM is copied.
        return c.build(
            mediaPanelOrder(
                "DSound, CaptionBack, DDesignSound, ShowMode, ImageStyle, StyleName, PicPath, "
                "Style, "
                "Step, Delay, Interval, BackColor, VisibleM, VisibleL, VisibleP, VisibleTV, Play, "
                "DesignPlay, Design, Reverse, ExactTiming, Border, BackImageStyle, BackImage"),
            "CommentName, PicPath, ImageStyle, Style, StyleName, Step, Delay, BackColor, Border, "
            "Interval, Play, DesignPlay, Design, Reverse, ExactTiming, VisibleM, Cursor, "
            "CursorFile, ShowHint, Hint");
    }();
    return table;
}
