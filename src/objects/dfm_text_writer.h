#pragma once

#include "dfm_document.h"

#include <QByteArray>

// Encodes an object as component text: CR LF after every line, two blanks of
// indentation per nesting level, strings cut every 64 bytes, byte data 32
// bytes a line.
QByteArray writeDfmText(const TDfmObject& object);
