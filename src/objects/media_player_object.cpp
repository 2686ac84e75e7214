/*
 * Builds the media player's property table: the shared panel entries enter a catalogue first, the
 * player's own fields follow, and build() combines them with two lists of property names.
 */
#include "media_player_object.h"

#include "panel_entries.h"

const TPropTable& mediaPlayerTable()
{
    // The lambda runs once, on the first call; every later call returns a reference to the same
    // table, so callers may keep its address.
    static const TPropTable table = [] {
        using M = TMyMediaPlayer;
        TPropCatalogue<M> c;
        addMediaPanelEntries(c);
        c.field("FileName", &M::FileName, stringCodec(), storedWhenNotEmpty());
        // The media file; the click group's target is ClickFiles here.
        c.field("Files", &M::Files, stringCodec(), storedWhenNotEmpty())
            .namesOnDisc(TDiscPath::File);
        c.field("TrackBarW", &M::TrackBarW, integerCodec());
        // The braced list deduces its type only while all pairs have the same one, so a member
        // that is not of these members' type needs its own field() call.
        for (const auto& [name, member] :
             {std::pair{"AutoPlay", &M::AutoPlay}, std::pair{"AutoRewind", &M::AutoRewind},
              std::pair{"Notify", &M::Notify}, std::pair{"MPlaying", &M::MPlaying}})
            c.field(name, member, booleanCodec());
        addEnumField(c, "Mode", &M::Mode,
                     {"mpNotReady", "mpStopped", "mpPlaying", "mpRecording", "mpSeeking",
                      "mpPaused", "mpOpen"});
        return c.build(
            mediaPanelOrder(
                "DSound, DDesign, CaptionBack, FileName, Files, VisibleM, VisibleL, VisibleTV, "
                "TrackBarW, AutoPlay, AutoRewind, Notify, MPlaying, Border, Mode"),
            "CommentName, Files, FileName, AutoPlay, AutoRewind, VisibleM, Border, Cursor, "
            "CursorFile, ShowHint, Hint");
    }();
    return table;
}
