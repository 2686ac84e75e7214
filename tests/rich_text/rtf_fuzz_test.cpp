/*
 * Feeds damaged and extreme RTF to the reader. One test stacks random changes on a few good
 * streams and checks two properties of each result: its length is bounded by the input, and
 * writing and reading it again changes nothing. The other gives fixed streams, each with the exact
 * text that has to remain visible.
 */
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "rich_text_test_support.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using Mutation = std::function<void(QByteArray&, std::mt19937&)>;

// The upper end is included, so the result can be the position after the last byte. That suits
// inserting and truncating, also in an empty stream, but it is no valid index for reading a byte.
qsizetype anyPlace(const QByteArray& bytes, std::mt19937& random)
{
    return std::uniform_int_distribution<qsizetype>(0, bytes.size())(random);
}

// Damage as it happens to streams: cut off, bytes changed, and the attacks a
// hostile stream tries: deep nesting, giant numbers, binary runs, stray words.
const std::vector<Mutation>& mutations()
{
    static const std::vector<Mutation> table{
        [](QByteArray& b, std::mt19937& r) { b.truncate(anyPlace(b, r)); },
        [](QByteArray& b, std::mt19937& r) {
            // A distribution from 0 to -1 is not allowed, and an earlier cut may have left nothing
            // to change.
            if (!b.isEmpty())
                b[std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(r)] =
                    static_cast<char>(r());
        },
        [](QByteArray& b, std::mt19937& r) {
            // Only half of the groups are closed again: a depth of 101 opens 101 and closes 50, so
            // the rest of the stream stays nested.
            const int depth = std::uniform_int_distribution<int>(100, 5000)(r);
            b.insert(anyPlace(b, r),
                     QByteArray(depth, '{') + "\\b deep" + QByteArray(depth / 2, '}'));
        },
        [](QByteArray& b, std::mt19937& r) {
            static const char* const words[] = {"\\fs", "\\f",  "\\cf",  "\\li",      "\\fi-",
                                                "\\u",  "\\uc", "\\bin", "\\ansicpg", "\\highlight",
                                                "\\u-", "\\sb", "\\deff"};
            // Up to 40 nines go far beyond 64 bits, which hold 19 digits at most for a signed
            // number. The space ends the control word, so the digits cannot merge with what
            // follows.
            const QByteArray word = words[r() % std::size(words)];
            b.insert(anyPlace(b, r),
                     word + QByteArray(std::uniform_int_distribution<int>(1, 40)(r), '9') + ' ');
        },
        [](QByteArray& b, std::mt19937& r) {
            // Most pieces are left unfinished on purpose, so that the bytes after them become part
            // of the group or escape: "\'" takes the next two as its hex digits.
            static const char* const pieces[] = {"{\\*\\",
                                                 "}",
                                                 "{",
                                                 "\\'",
                                                 "\\'g",
                                                 "{\\pntext ",
                                                 "{\\*\\pn\\pndec ",
                                                 "\\par",
                                                 "{\\object{\\result ",
                                                 "{\\field{\\*\\fldinst ",
                                                 "\\",
                                                 "\\u12345",
                                                 "{\\fonttbl{\\f0 x",
                                                 "\\pard"};
            b.insert(anyPlace(b, r), pieces[r() % std::size(pieces)]);
        },
        [](QByteArray& b, std::mt19937& r) {
            // Repeats up to 64 bytes elsewhere in the stream. mid() stops at the end and returns a
            // copy, so a start at the very end inserts nothing.
            const qsizetype from = anyPlace(b, r);
            b.insert(anyPlace(b, r), b.mid(from, std::uniform_int_distribution<int>(1, 64)(r)));
        },
    };
    return table;
}

std::vector<QByteArray> seeds()
{
    // The last seed is short and dense with control words, so a random change is likely to hit
    // one.
    return {fixtureBytes(QStringLiteral("wordpad.rtf")), fixtureBytes(QStringLiteral("word.rtf")),
            fixtureBytes(QStringLiteral("writer.rtf")),
            QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                       "\\f0\\cf1 a\\b b\\i c\\u8364?d\\'e9\\line e\\par\\qc\\li300 f}")};
}

// Every stream, however damaged, gives a document in bounded time: no more
// characters than it has bytes, and a document that our own stream brings
// back unchanged.
TEST(RichTextFuzz, DamagedStreamsGiveADocument)
{
    // The fixed seed makes a failing round repeatable with the same standard library. Another
    // library may draw different numbers from it.
    std::mt19937 random(20240607);
    const std::vector<QByteArray> inputs = seeds();
    // A fixture that could not be opened comes back empty and would leave the damage nothing to
    // work on.
    for (const QByteArray& seed : inputs)
        ASSERT_FALSE(seed.isEmpty());
    for (int round = 0; round < 5000; ++round) {
        // Takes a copy, so damage never builds up from round to round. With four seeds each one
        // serves 1250 of the 5000 rounds.
        QByteArray stream = inputs[static_cast<std::size_t>(round) % inputs.size()];
        const int count = std::uniform_int_distribution<int>(1, 6)(random);
        for (int i = 0; i < count; ++i)
            mutations()[random() % mutations().size()](stream, random);

        QTextDocument document;
        readRichText(stream, document);
        // An empty document already counts one character, its closing paragraph separator, hence
        // the 1 added to the stream's length.
        ASSERT_LE(document.characterCount(), stream.size() + 1) << "round " << round;
        QTextDocument again;
        readRichText(writeRichText(document), again);
        ASSERT_EQ(firstDifference(document, again).toStdString(), "")
            << "round " << round << ": " << stream.left(300).toStdString();
    }
}

TEST(RichTextFuzz, HostileStreamsKeepTheirReadableText)
{
    // Deep enough that a reader calling itself for each group could run out of stack.
    const QByteArray deep = QByteArray(100000, '{');
    const struct {
        QByteArray stream;
        const char* shown;
    } cases[] = {
        {"{\\rtf1 " + deep + "inside", "inside"},
        {"{\\rtf1 a}}}}}}b", "ab"},
        {"{\\rtf1 \\fs99999999999999999999999 big\\li-99999999999999 x}", "bigx"},
        {"{\\rtf1 \\u99999999999 \\u-99999999999 u}", "u"},
        {"{\\rtf1 before\\bin99999999999 after}", "before"},
        {"{\\rtf1 trunc\\'", "trunc"},
        {"{\\rtf1 cut\\", "cut"},
        {"{\\rtf1 {\\*\\unknown hidden}{\\pict 0102}{\\field{\\fldinst HYPERLINK x}{\\fldrslt "
         "shown}}}",
         "shown"},
        {"{\\rtf1 \\uc5\\u8364 ab\\'80cdef}", "\u20acef"},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        readRichText(c.stream, document);
        EXPECT_EQ(document.toPlainText(), QString::fromUtf8(c.shown))
            << c.stream.left(60).toStdString();
    }
}

} // namespace
