/*
 * Gives the rich text box its own meta-object name and its table.
 */
#pragma once

#include "controls/my_rich_text_box.h"
#include "property_table.h"

class TMRichTextBox : public TMyRichTextBox {
    Q_OBJECT
public:
    using TMyRichTextBox::TMyRichTextBox;
};

const TPropTable& richTextBoxTable();
