#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// Hands each line of stored bytes to `take`, split at CR LF, CR or LF; a
// last line without its break counts, an empty end does not.
template <typename Take> void forEachStoredLine(QByteArrayView bytes, Take&& take)
{
    qsizetype start = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n') {
            ++at;
            continue;
        }
        take(bytes.sliced(start, at - start));
        at += (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ? 2 : 1;
        start = at;
    }
    if (start < bytes.size())
        take(bytes.sliced(start));
}
