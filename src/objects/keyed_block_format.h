#pragma once

#include "dfm_value.h"
#include "platform/colour.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The text form of object blocks as the readers take them apart, and the
// lines and values of keyed blocks.

// One line of a page's object text, with its number there (from 1).
struct TBlockLine {
    QString text;
    int number = 0;
};

// One framed object block: its "object" line first, its "end" line last.
struct TObjectBlock {
    std::vector<TBlockLine> lines;
    int number = 0; // the block's place among the blocks of the text, from 1

    // The class that dispatching goes by: the first line without line ends,
    // behind its first ":", trimmed; without ":" the whole trimmed line.
    QString className() const;
    // "Memo1: TMMemo" (or the class alone for an unnamed object), for messages.
    QString label() const;
    // An error at a line of the block: "block 3 (Memo1: TMMemo), <what>".
    TDfmError error(int lineNumber, const QString& what) const;
};

// A line of a keyed block as readers take it: trimmed and cut at its first
// "="; the key is trimmed. A text line (a key beginning "Lin") keeps its
// value exactly as it follows "=", so its leading blanks survive; any other
// value is trimmed.
struct TKeyedLine {
    QString key;
    QString value;
    bool textLine = false;
};
// Nullopt for a line without "=".
std::optional<TKeyedLine> splitKeyedLine(const QString& line);

// The key that a written key line names: "  Wordwrap =" gives "Wordwrap".
QString keyOfKeyLine(const QString& keyLine);

// A key line as written: its key with the blanks around "=" as the format
// spells them, then the value. A value cannot span lines, so each line
// break in it is written as a blank.
QString keyedLine(const QString& keyLine, const QString& value);

// The text lines: "  Lines" with the line number from 0, " =", the line;
// for an empty text one "  Lines = " when lineWhenEmpty, else none.
QStringList textKeyLines(const QStringList& text, bool lineWhenEmpty);

// A whole keyed block: "object " + name + " : " + class, the body, "end",
// joined by CR LF.
QString keyedBlockText(const QString& name, const QString& className, const QStringList& body);

// How one type of value is written and read in a keyed block. Reading
// throws TDfmError (without a line) for a value it cannot take.
template <class V> struct TKeyCodec {
    std::function<QString(const V&)> write;
    std::function<V(const QString&)> read;
};

TKeyCodec<QString> stringKey();
TKeyCodec<bool> truthKey();         // "True"; anything else is false
TKeyCodec<int> integerKey();        // decimal; anything else fails
TKeyCodec<TColor> colourKey();      // decimal; anything else fails
TKeyCodec<TColor> namedColourKey(); // a colour name or "$" and hex digits; anything else fails

// An enumeration, held by its position, written by its value texts with
// the fallbacks of its text table.
TKeyCodec<int> enumKey(QString (*toText)(int), int (*fromText)(const QString&));
