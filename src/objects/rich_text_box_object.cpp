#include "rich_text_box_object.h"

#include "text_box_entries.h"

const TPropTable& richTextBoxTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TMyRichTextBox> c;
        addTextBoxEntries(c);
        c.field("BorderWidth", &TMyRichTextBox::BorderWidth, integerCodec());
        return c.build(textBoxOrder(QStringLiteral("BorderWidth, ")));
    }();
    return table;
}
