#pragma once

#include <QByteArray>

class QTextDocument;

// The document as a rich-text (RTF) stream of ASCII bytes: the fonts,
// sizes, colours, bold, italic, underline, strike-out, raised and lowered
// text, highlight, alignment, indents, paragraph spacing and lists that the
// reader (rtf_reader.h) brings back. Characters beyond ASCII are written in
// Windows-1252 where it has them, as Unicode control words otherwise.
QByteArray writeRichText(const QTextDocument& document);
