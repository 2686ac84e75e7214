#pragma once

#include "platform/colour.h"

class QAbstractScrollArea;
class QTextDocument;

// Which scroll bars a memo or rich text box shows.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
// The border of a memo or rich text box.
enum TTextBoxBorder { bsNone, bsSingle };

// The frame, scroll bars and background colour of a memo or rich text box.
void applyTextBoxLook(QAbstractScrollArea& box, TTextBoxBorder border, TScrollStyle scrollBars,
                      TColor colour);
// Aligns every paragraph that does not set its own alignment: left, right,
// centre as stored.
void applyTextAlignment(QTextDocument& document, int alignment);
