#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;
class QTextDocumentFragment;

// Reading of rich-text (RTF) streams into Qt text documents.
//
// The reader shows text and formatting only: fonts, sizes, colours, bold,
// italic, underline, strike-out, raised and lowered text, highlight,
// alignment, indents, paragraph spacing, bullets and numbered lists,
// paragraphs and line breaks. It never follows fields or links, never
// embeds objects or pictures (an object or field shows its result text
// only) and never touches files. A damaged stream gives the text that could
// be read; reading always ends, nesting and output size are bounded.

// Whether the text begins with a rich-text header.
bool isRichText(const QByteArray& stream);
bool isRichText(const QString& text);

// Replaces the document's content with the stream's.
void readRichText(const QByteArray& stream, QTextDocument& document);
// The same for a stream kept as text (the lines of a stored object): its
// characters beyond ASCII are taken as the characters they are.
void readRichText(const QString& stream, QTextDocument& document);

QTextDocumentFragment richTextFragment(const QByteArray& stream);
