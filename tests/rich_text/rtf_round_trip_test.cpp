/*
 * Takes one RTF stream that uses many kinds of formatting and checks it from two sides: each word
 * and paragraph must be read with the expected format, and the document must come through the
 * writer and the reader unchanged. A document built with cursors, and a plain text full of special
 * characters, test the writer without a stream as their source. Lookups go by the visible words,
 * so the words in the stream have to stay distinct.
 */
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "rich_text_test_support.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every formatting the codec keeps, once.
const char* const everyFormatting =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
    "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern Courier New;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red255\\green255\\blue0;}\r\n"
    "\\pard\\ql plain {\\b bold} {\\i italic} {\\ul underline} {\\strike struck} {\\f1 times} "
    "{\\f2\\fs36 courier} {\\cf1 red} {\\highlight3 marked} {\\super up} {\\sub down}\\par\r\n"
    "\\pard\\qc\\sb120\\sa240 centre\\par\r\n"
    "\\pard\\qr right\\par\r\n"
    "\\pard\\qj\\li720\\ri1440\\fi360 justified\\par\r\n"
    "\\pard{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}\\fi-360\\li720 "
    "bullet one\\par\r\n"
    "{\\pntext\\'95\\tab}bullet two\\par\r\n"
    "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnindent0{\\pntxta.}}\\fi-360\\li720 "
    "number one\\par\r\n"
    "{\\pntext 2.\\tab}number two\\par\r\n"
    "\\pard line\\line break\\tab tab caf\\'e9 \\u8364?\\u20320?\\bullet  \\{braces\\}\\par\r\n"
    "\\pard{\\cf2\\b\\i\\ul\\strike\\f1\\fs20 all at once}\\par\r\n"
    "\\pard\\plain last}";

// Text documents cannot be copied, so the result is a pointer owned by the given object. The owner
// must live as long as the document is used. In the tests it is a local that deletes its documents
// at the end.
QTextDocument* readDocument(const QByteArray& stream, QObject* owner)
{
    auto* document = new QTextDocument(owner);
    readRichText(stream, *document);
    return document;
}

TEST(RichTextRoundTrip, EveryFormattingSurvivesWritingAndReading)
{
    QObject owner;
    const QTextDocument* read = readDocument(everyFormatting, &owner);
    const QByteArray written = writeRichText(*read);
    const QTextDocument* again = readDocument(written, &owner);
    // Compares documents, since the writer need not repeat the markup of the source stream.
    EXPECT_EQ(firstDifference(*read, *again).toStdString(), "") << written.toStdString();
    // A second round writes the same bytes.
    EXPECT_EQ(writeRichText(*again), written);
}

TEST(RichTextRoundTrip, ReadsEachCharacterFormatting)
{
    QObject owner;
    const QTextDocument& document = *readDocument(everyFormatting, &owner);
    // Colour numbers count the table's entries from 0, and the first entry is the empty one. So
    // \cf1 is red, \cf2 is (0, 128, 0) and \highlight3 is (255, 255, 0).
    const struct {
        const char* text;
        std::function<bool(const QTextCharFormat&)> holds;
    } cases[] = {
        {"plain",
         [](const QTextCharFormat& f) {
             // The stream gives this word no font, size or colour. Arial comes from \deff0, 12
             // points is RTF's default size, and the missing brush shows that no colour was set.
             return f.fontWeight() != QFont::Bold && !f.fontItalic() && !f.fontUnderline() &&
                    f.fontFamilies().toStringList() == QStringList{"Arial"} &&
                    f.fontPointSize() == 12.0 && f.foreground().style() == Qt::NoBrush;
         }},
        {"bold", [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
        {"italic", [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"underline", [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {"struck", [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
        {"times",
         [](const QTextCharFormat& f) {
             return f.fontFamilies().toStringList() == QStringList{"Times New Roman"};
         }},
        {"courier",
         [](const QTextCharFormat& f) {
             // \fs counts half points, so \fs36 is 18 points.
             return f.fontFamilies().toStringList() == QStringList{"Courier New"} &&
                    f.fontPointSize() == 18.0;
         }},
        {"red",
         [](const QTextCharFormat& f) { return f.foreground().color() == QColor(255, 0, 0); }},
        {"marked",
         [](const QTextCharFormat& f) { return f.background().color() == QColor(255, 255, 0); }},
        {"up",
         [](const QTextCharFormat& f) {
             return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
         }},
        {"down",
         [](const QTextCharFormat& f) {
             return f.verticalAlignment() == QTextCharFormat::AlignSubScript;
         }},
        {"all at once",
         [](const QTextCharFormat& f) {
             // The attributes are opened one after another in a single group and have to add up.
             // \fs20 makes 10 points.
             return f.fontWeight() == QFont::Bold && f.fontItalic() && f.fontUnderline() &&
                    f.fontStrikeOut() && f.fontPointSize() == 10.0 &&
                    f.foreground().color() == QColor(0, 128, 0);
         }},
    };
    // Only the first character of each word is looked at, through a search that ignores case.
    for (const auto& c : cases)
        EXPECT_TRUE(c.holds(formatAt(document, QString::fromLatin1(c.text)))) << c.text;
}

TEST(RichTextRoundTrip, ReadsEachParagraphFormatting)
{
    QObject owner;
    const QTextDocument& document = *readDocument(everyFormatting, &owner);
    const struct {
        const char* text;
        Qt::Alignment alignment;
        // For example \li720, \ri1440 and \fi360 give 48, 96 and 24 pixels, and \sb120 and \sa240
        // give 8 and 16.
        double left, right, first, before, after; // in pixels, 15 twips each
        // Without a value the block must not belong to a list.
        std::optional<QTextListFormat::Style> list;
    } cases[] = {
        {"plain", Qt::AlignLeft, 0, 0, 0, 0, 0, {}},
        {"centre", Qt::AlignHCenter, 0, 0, 0, 8, 16, {}},
        {"right", Qt::AlignRight, 0, 0, 0, 0, 0, {}},
        {"justified", Qt::AlignJustify, 48, 96, 24, 0, 0, {}},
        {"bullet one", Qt::AlignLeft, 48, 0, 0, 0, 0, QTextListFormat::ListDisc},
        {"bullet two", Qt::AlignLeft, 48, 0, 0, 0, 0, QTextListFormat::ListDisc},
        {"number two", Qt::AlignLeft, 48, 0, 0, 0, 0, QTextListFormat::ListDecimal},
        {"last", Qt::AlignLeft, 0, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        const QTextBlock block = blockStartingWith(document, QString::fromLatin1(c.text));
        // Ends the test when no block starts with these words, as the format of an invalid block
        // would only produce misleading failures.
        ASSERT_TRUE(block.isValid()) << c.text;
        const QTextBlockFormat f = block.blockFormat();
        EXPECT_EQ(f.alignment(), c.alignment) << c.text;
        EXPECT_EQ(f.leftMargin(), c.left) << c.text;
        EXPECT_EQ(f.rightMargin(), c.right) << c.text;
        // List items expect 0 here although the stream gives them \fi-360: that hanging indent
        // makes room for the marker and is not kept as an indent of the text. "bullet two" has no
        // \pard of its own, so it takes its margin and list from the paragraph before.
        EXPECT_EQ(f.textIndent(), c.first) << c.text;
        EXPECT_EQ(f.topMargin(), c.before) << c.text;
        EXPECT_EQ(f.bottomMargin(), c.after) << c.text;
        // Both sides must agree before the style is compared, since the next step dereferences the
        // list and the expected style.
        ASSERT_EQ(block.textList() != nullptr, c.list.has_value()) << c.text;
        if (c.list) {
            EXPECT_EQ(block.textList()->format().style(), *c.list) << c.text;
        }
    }
    // The two bullets share one list, the numbers another.
    const QTextBlock bullet = blockStartingWith(document, QStringLiteral("bullet two"));
    // Both blocks lie in one document, so the same pointer means the same list.
    EXPECT_EQ(bullet.textList(), bullet.previous().textList());
    // Items are numbered from 0, so the second bullet is 1.
    EXPECT_EQ(bullet.textList()->itemNumber(bullet), 1);
}

TEST(RichTextRoundTrip, ReadsCharactersLineBreaksAndParagraphs)
{
    QObject owner;
    const QTextDocument& document = *readDocument(everyFormatting, &owner);
    // Ten \par end ten paragraphs, and the text after the last one makes the eleventh.
    EXPECT_EQ(document.blockCount(), 11);
    EXPECT_EQ(blockStartingWith(document, QStringLiteral("line")).text(),
              QStringLiteral("line\u2028break\ttab caf\u00e9 \u20ac\u4f60\u2022 {braces}"));
}

// A document made in code, as the rich text editor would make it, comes back
// from its stream with the same formatting.
TEST(RichTextRoundTrip, ADocumentMadeInCodeComesBack)
{
    QTextDocument made;
    QTextCursor cursor(&made);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Whole pixels are whole twips too (10 is 150, -4 is -60), so the values can be compared
    // exactly afterwards.
    centred.setLeftMargin(10);
    centred.setRightMargin(20);
    centred.setTextIndent(-4);
    centred.setTopMargin(2);
    centred.setBottomMargin(6);
    cursor.setBlockFormat(centred);
    QTextCharFormat emphasis;
    emphasis.setFontFamilies({QStringLiteral("DejaVu Sans")});
    // Fits the half points of \fs exactly, as 31. A finer fraction could not come back unchanged.
    emphasis.setFontPointSize(15.5);
    emphasis.setFontWeight(QFont::Bold);
    emphasis.setFontItalic(true);
    emphasis.setForeground(QColor(10, 20, 30));
    // Holds one letter that code page 1252 has and one that it lacks, so both kinds of escape are
    // needed.
    cursor.insertText(QStringLiteral("Heading \u00fcber \u0416"), emphasis);
    QTextCharFormat quiet;
    quiet.setFontPointSize(9);
    quiet.setFontUnderline(true);
    quiet.setBackground(QColor(200, 210, 220));
    cursor.insertBlock(QTextBlockFormat(), quiet);
    cursor.insertText(QStringLiteral("under"), quiet);
    cursor.insertBlock(QTextBlockFormat(), quiet); // an empty last line

    QTextDocument back;
    readRichText(writeRichText(made), back);
    // The empty last block counts too. A final \par alone does not bring back an empty line, so
    // the stream has to mark it in some other way.
    ASSERT_EQ(back.blockCount(), 3);
    EXPECT_EQ(back.toPlainText(), made.toPlainText());
    const QTextBlockFormat block = back.firstBlock().blockFormat();
    EXPECT_EQ(block.alignment(), Qt::AlignHCenter);
    EXPECT_EQ(block.leftMargin(), 10);
    EXPECT_EQ(block.rightMargin(), 20);
    EXPECT_EQ(block.textIndent(), -4);
    EXPECT_EQ(block.topMargin(), 2);
    EXPECT_EQ(block.bottomMargin(), 6);
    const QTextCharFormat heading = formatAt(back, QStringLiteral("Heading"));
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{"DejaVu Sans"});
    EXPECT_EQ(heading.fontPointSize(), 15.5);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_TRUE(heading.fontItalic());
    EXPECT_EQ(heading.foreground().color(), QColor(10, 20, 30));
    const QTextCharFormat under = formatAt(back, QStringLiteral("under"));
    EXPECT_TRUE(under.fontUnderline());
    EXPECT_EQ(under.fontPointSize(), 9);
    EXPECT_EQ(under.background().color(), QColor(200, 210, 220));
}

TEST(RichTextWriter, WritesOnlyAsciiAndEscapesMarkup)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("a\\b{c}d \u00e9\u20ac\u0416\U0001F600"));
    const QByteArray stream = writeRichText(document);
    // char may be signed, and a byte such as 0xE9 would then be negative and pass the comparison
    // without the cast.
    for (const char byte : stream)
        EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
    EXPECT_TRUE(stream.startsWith("{\\rtf1"));
    EXPECT_TRUE(stream.contains("a\\\\b\\{c\\}d \\'e9\\'80\\u1046?\\u-10179?\\u-8704?"))
        << stream.toStdString();
}

} // namespace
