/*
 * Builds two tables that share the movie entries, one on a caption panel base and one on the plain
 * control base.
 */
#include "flash_objects.h"

#include "embedded_view_entries.h"
#include "panel_entries.h"

const TPropTable& pFlashTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TMyPFlash> c;
        addCaptionPanelEntries(c);
        addMovieEntries(c);
        return c.build(panelOrder(QStringLiteral("CommentName, CursorFile, Movie, Loop")),
                       "CommentName, Movie, Loop");
    }();
    return table;
}

const TPropTable& flashTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TMyShockwaveFlash> c;
        addControlBase(c);
        addMovieEntries(c);
        // Unlike the table above, this one is built without a list of names to copy.
        return c.build(plainControlOrder(QStringLiteral("CommentName, CursorFile, Movie, Loop")));
    }();
    return table;
}
