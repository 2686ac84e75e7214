/*
 * Builds the property table of TMyRichTextBox from the entries shared by text boxes plus its own
 * BorderWidth.
 */
#include "rich_text_box_object.h"

#include "text_box_entries.h"

const TPropTable& richTextBoxTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TMyRichTextBox> c;
        addTextBoxEntries(c);
        // textBoxOrder() puts this name straight before Color with no separator, so the argument
        // passed below brings its own comma and space.
        c.field("BorderWidth", &TMyRichTextBox::BorderWidth, integerCodec());
        // Lines hold the rich text with its formatting; there is no AutoSize.
        return c.build(textBoxOrder(QStringLiteral("BorderWidth, ")),
                       QStringLiteral("CommentName, Align, Lines, Color, WordWrap, Alignment, "
                                      "ScrollBars, BorderStyle, BorderWidth, Cursor, CursorFile, "
                                      "DSound, DDesign, Hint, ShowHint, ") +
                           copiedGroups());
    }();
    return table;
}
