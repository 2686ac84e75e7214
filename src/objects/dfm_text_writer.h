#pragma once

#include "dfm_document.h"

#include <QByteArray>

// Encodes an object as component text: CR LF after every line, two blanks of
// indentation per nesting level, strings cut every 64 bytes, byte data 32
// bytes a line.
QByteArray writeDfmText(const TDfmObject& object);

// The same in pieces, for a writer that puts an object down without making
// a TDfmObject of it: the first line, then each property line (with the
// line break and indentation before it), then the closing "end" line,
// without the line end after it.
void appendDfmObjectStart(QByteArray& out, const QString& name, const QString& className);
void appendDfmProperty(QByteArray& out, const QString& path, const TDfmValue& value);
// A property line in its two parts: up to " = ", then the value.
void appendDfmPropertyName(QByteArray& out, const QString& path);
void appendDfmValue(QByteArray& out, const TDfmValue& value);
void appendDfmObjectEnd(QByteArray& out);
