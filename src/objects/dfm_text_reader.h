#pragma once

#include "dfm_document.h"

#include <QByteArray>

// Stored objects hold no objects; the format allows them, and any real
// nesting is a few levels. Deeper text is damage: it would overflow the stack
// of the reader and of whatever walks the tree after it.
inline constexpr int MaxObjectNesting = 32;

// Parses component text into its object tree. Accepts any blanks and line
// breaks between tokens, doubled apostrophes inside quoted runs, and strings
// continued with "+". Throws TDfmError naming the line on malformed text
// and on objects nested deeper than MaxObjectNesting.
TDfmObject readDfmText(const QByteArray& text);
