/*
 * Reads RTF fixtures and compares the resulting documents with tables and single expectations. The
 * first test walks the paragraphs of each fixture and then sends the document through the writer
 * and reader again. The others pick out words with formatAt and blocks by number to check fonts,
 * colours, margins and the text that must stay hidden.
 */
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "rich_text_test_support.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

// Streams written by hand as other word processors write them: the text of
// each paragraph, and the formatting a reader must not lose.
struct Paragraph {
    // Compared as UTF-8. A line break inside a paragraph stays in the same block and appears as
    // U+2028.
    const char* text;
    Qt::Alignment alignment;
    // False means that the block belongs to no list at all, not merely to no bulleted one.
    bool bulleted;
};

struct Fixture {
    const char* file;
    std::vector<Paragraph> paragraphs;
};

const Fixture fixtures[] = {
    {"wordpad.rtf",
     {{"Welcome", Qt::AlignHCenter, false},
      {"This is italic, underlined and red text.", Qt::AlignLeft, false},
      {"First point", Qt::AlignLeft, true},
      {"Second point", Qt::AlignLeft, true},
      {"Caf\u00e9 \u20ac 5", Qt::AlignRight, false}}},
    {"word.rtf",
     {{"Quarterly report", Qt::AlignJustify, false},
      {"Old figures", Qt::AlignLeft, true},
      {"See the site", Qt::AlignLeft, false},
      {"Attached note", Qt::AlignLeft, false}}},
    {"writer.rtf",
     {{"Price: 20 \u20ac  \u2013  half off", Qt::AlignLeft, false},
      {"\u041f\u0440\u0438\u0432\u0435\u0442", Qt::AlignHCenter, false},
      {"E = mc2, H2O\u2028second line", Qt::AlignLeft, false}}},
};

TEST(RichTextFixtures, ShowTheirParagraphsAndAlignment)
{
    for (const Fixture& fixture : fixtures) {
        QTextDocument document;
        readRichText(fixtureBytes(QString::fromLatin1(fixture.file)), document);
        // Has to stop the test on a mismatch, because the walk below takes one block for each
        // expected paragraph and would run past the last block.
        ASSERT_EQ(document.blockCount(), static_cast<int>(fixture.paragraphs.size()))
            << fixture.file << ": " << document.toPlainText().toStdString();
        QTextBlock block = document.begin();
        for (const Paragraph& paragraph : fixture.paragraphs) {
            EXPECT_EQ(block.text().toStdString(), paragraph.text) << fixture.file;
            EXPECT_EQ(block.blockFormat().alignment(), paragraph.alignment) << paragraph.text;
            EXPECT_EQ(block.textList() != nullptr, paragraph.bulleted) << paragraph.text;
            if (block.textList() != nullptr) {
                EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListDisc);
            }
            block = block.next();
        }
        // What other programs wrote survives our own writing.
        QTextDocument again;
        // The two documents are compared, not the bytes, so the writer is free to use other markup
        // than the fixture did.
        readRichText(writeRichText(document), again);
        EXPECT_EQ(firstDifference(document, again).toStdString(), "") << fixture.file;
    }
}

TEST(RichTextFixtures, WordPadFormatting)
{
    QTextDocument document;
    readRichText(fixtureBytes(QStringLiteral("wordpad.rtf")), document);
    const QTextCharFormat welcome = formatAt(document, QStringLiteral("Welcome"));
    EXPECT_EQ(welcome.fontWeight(), QFont::Bold);
    EXPECT_EQ(welcome.fontPointSize(), 16);
    EXPECT_EQ(welcome.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_TRUE(formatAt(document, QStringLiteral("italic")).fontItalic());
    EXPECT_TRUE(formatAt(document, QStringLiteral("underlined")).fontUnderline());
    EXPECT_EQ(formatAt(document, QStringLiteral("red")).foreground().color(), QColor(Qt::red));
    // This word follows the red one in the same sentence. No brush means that no colour is set at
    // all, which differs from a text set to black.
    const QTextCharFormat text = formatAt(document, QStringLiteral("text."));
    EXPECT_EQ(text.foreground().style(), Qt::NoBrush);
    EXPECT_EQ(text.fontPointSize(), 10);
    // Block 2 is "First point", the first bullet. Its 48 pixels are 720 twips at 15 twips to the
    // pixel.
    const QTextBlockFormat bullet = document.findBlockByNumber(2).blockFormat();
    EXPECT_EQ(bullet.leftMargin(), 48);
    EXPECT_EQ(bullet.textIndent(), 0);
}

TEST(RichTextFixtures, WordFormattingWithoutFieldsOrObjects)
{
    QTextDocument document;
    readRichText(fixtureBytes(QStringLiteral("word.rtf")), document);
    const QTextCharFormat report = formatAt(document, QStringLiteral("report"));
    EXPECT_EQ(report.fontWeight(), QFont::Bold);
    EXPECT_EQ(report.fontFamilies().toStringList(), QStringList{"Verdana"});
    EXPECT_EQ(report.fontPointSize(), 14);
    EXPECT_EQ(report.foreground().color(), QColor(0, 0, 255));
    // The neighbouring word in the same paragraph must not be bold, so the weight has to begin in
    // the middle of the line.
    EXPECT_NE(formatAt(document, QStringLiteral("Quarterly")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(document, QStringLiteral("Old")).fontStrikeOut());
    // 200 twips are 13.33 pixels, which has no exact binary value. Writing the division out gives
    // the same double as a reader that divides by 15.
    EXPECT_EQ(document.findBlockByNumber(0).blockFormat().bottomMargin(), 200 / 15.0);
    // The link shows its text, underlined and green, but is no link.
    const QTextCharFormat link = formatAt(document, QStringLiteral("site"));
    EXPECT_TRUE(link.fontUnderline());
    EXPECT_EQ(link.foreground().color(), QColor(0, 128, 0));
    EXPECT_FALSE(link.isAnchor());
    const QString plain = document.toPlainText();
    // This search respects case, so the visible "Quarterly report" does not count as the hidden
    // "Report".
    for (const char* hidden :
         {"HYPERLINK", "example.com", "Package", "Report", "Someone", "Normal"})
        EXPECT_FALSE(plain.contains(QLatin1String(hidden))) << hidden;
}

TEST(RichTextFixtures, WriterCodePagesAndRaisedText)
{
    QTextDocument document;
    readRichText(fixtureBytes(QStringLiteral("writer.rtf")), document);
    // A single letter is enough, as the Russian word is the only Cyrillic text in the fixture.
    const QTextCharFormat russian = formatAt(document, QStringLiteral("\u041f"));
    EXPECT_TRUE(russian.fontItalic());
    EXPECT_EQ(russian.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    EXPECT_EQ(russian.foreground().color(), QColor(128, 0, 128));
    const QTextBlockFormat centred = document.findBlockByNumber(1).blockFormat();
    // In pixels these margins are 75.6 on the left and 37.8 on the right.
    EXPECT_EQ(centred.leftMargin(), 1134 / 15.0);
    EXPECT_EQ(centred.rightMargin(), 567 / 15.0);
    EXPECT_EQ(formatAt(document, QStringLiteral("Price")).fontFamilies().toStringList(),
              QStringList{"Liberation Serif"});
    // The neighbouring character tells the twos apart: "2," occurs only in "mc2," and "2O" only in
    // "H2O", while a bare "2" would stop at the price of 20.
    EXPECT_EQ(formatAt(document, QStringLiteral("2,")).verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(document, QStringLiteral("2O")).verticalAlignment(),
              QTextCharFormat::AlignSubScript);
}

} // namespace
