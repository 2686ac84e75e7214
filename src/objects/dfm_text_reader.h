#pragma once

#include "dfm_document.h"

#include <QByteArray>

// Parses component text into its object tree. Accepts any blanks and line
// breaks between tokens, doubled apostrophes inside quoted runs, and strings
// continued with "+". Throws TDfmError naming the line on malformed text.
TDfmObject readDfmText(const QByteArray& text);
