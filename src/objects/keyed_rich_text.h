#pragma once

#include "keyed_block_table.h"

class TMyRichTextBox;

// The keyed block of a rich text box ("TMRichTextBox"). Its text lines are
// the box's Lines as stored, so a rich text keeps its markup.
QString writeRichTextBlock(TMyRichTextBox& box, const TBlockWriteSettings& settings);
// A new rich text box, not parented.
std::unique_ptr<QWidget> readRichTextBlock(const TObjectBlock& block,
                                           const TKeyedReadRequest& request);

// Loads text lines joined by CR LF into the box: a text that begins with
// "{\rtf" is rich text, any other plain text.
void loadRichTextStream(TMyRichTextBox& box, const QString& stream);
