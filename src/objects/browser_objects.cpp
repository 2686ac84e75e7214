/*
 * Builds the tables of the two browser controls, each on first use. Both take the browser entries;
 * the panel kind sets them on top of the caption panel's, the plain kind on the platform's, and
 * the plain kind passes no copied list.
 */
#include "browser_objects.h"

#include "embedded_view_entries.h"
#include "panel_entries.h"

const TPropTable& pHtmlTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TMyPHtmlG> c;
        addCaptionPanelEntries(c);
        addBrowserEntries(c);
        return c.build(panelOrder(QStringLiteral("CommentName, Files, Style")),
                       "CommentName, Style, Files");
    }();
    return table;
}

const TPropTable& htmlTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TMyHtmlG> c;
        addControlBase(c);
        addBrowserEntries(c);
        c.field("AutoSize", &TMyHtmlG::AutoSize, booleanCodec());
        return c.build(plainControlOrder(QStringLiteral("CommentName, Files, Style, AutoSize")));
    }();
    return table;
}
