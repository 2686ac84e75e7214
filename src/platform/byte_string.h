#pragma once

#include <QByteArray>
#include <QString>

// Stored files are bytes in the "system code page". We write UTF-8; a reader
// decodes UTF-8 and, when the bytes are not valid UTF-8 as a whole, reads them
// as Windows-1252, so projects from Western Windows systems still read.
// A UTF-8 byte-order mark at the very start is dropped (a file saved by an
// editor that adds one reads like one without).

QByteArray toStoredBytes(const QString& text);
QString fromStoredBytes(const QByteArray& bytes);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF,
// no truncated sequence.
bool isValidUtf8(const QByteArray& bytes);

// Windows-1252 as a whole: 0x80-0x9F by the code page's table (the five
// undefined bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D as U+0081 and so on), the rest
// as Latin-1.
QString fromWindows1252(const QByteArray& bytes);
