/*
 * Builds the memo's property table from the shared text box entries plus its saved text.
 */
#include "memo_object.h"

#include "text_box_entries.h"

const TPropTable& memoTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TMyMemo> c;
        addTextBoxEntries(c);
        c.field("TextBack", &TMyMemo::TextBack, stringCodec(), storedWhenNotEmpty());
        // TextBack is no part of the shared text box order, so it is appended here; the second
        // list places it before Hint instead.
        return c.build(textBoxOrder({}) + u", TextBack",
                       QStringLiteral("CommentName, Lines, Font, BorderStyle, Color, Alignment, "
                                      "Cursor, CursorFile, ShowHint, DSound, DDesign, DColor, "
                                      "TextBack, Hint, ") +
                           copiedGroups());
    }();
    return table;
}
