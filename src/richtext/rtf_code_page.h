#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Windows code pages that rich-text streams name for their 8-bit bytes.

constexpr int defaultCodePage = 1252;

// The code page of a font's character set (\fcharset), or nothing when the
// character set names none (the document's code page applies then).
std::optional<int> codePageOfCharset(int charset);

// Bytes of the code page as text. Code pages this system cannot decode are
// read as Windows-1252, so that a stream always yields its characters.
QString decodeCodePage(const QByteArray& bytes, int codePage);

// The Windows-1252 byte of a character, when that code page has one.
std::optional<unsigned char> windows1252Byte(char16_t character);
