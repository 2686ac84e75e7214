/*
 * Tests the building blocks of the keyed text format separately from whole pages. Lines are split
 * into key and value, values are converted by per-type keys, and text is numbered into lines that
 * are then framed as a block. The picture tests follow one path: a place is derived from the write
 * settings, a file is named from the place and graphic class, and only a separate call puts it on
 * disk.
 */
#include "objects/keyed_block_format.h"
#include "objects/keyed_pictures.h"
#include "objects/object_blocks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One input line with its expected parts. textLine says whether the value kept the blanks after
// the equals sign.
struct SplitCase {
    const char* line;
    const char* key;
    const char* value;
    bool textLine;
};

TEST(KeyedBlockFormat, LinesAreTrimmedAndCutAtTheirFirstEquals)
{
    // The whole line is trimmed before it is cut, so trailing blanks are lost even in text lines:
    // "  Lines0 =   indented   " keeps the three blanks before the word and drops the three after
    // it. LinkColour counts as a text line as well and so keeps its blank, giving " 5", while Left
    // gives "12".
    const SplitCase cases[] = {
        {"  Left = 12", "Left", "12", false},
        {"Left=12", "Left", "12", false},
        {"  Wordwrap =True  ", "Wordwrap", "True", false},
        {"  HI=a hint = with equals", "HI", "a hint = with equals", false},
        {"  Hint = ", "Hint", "", false},
        // Text lines keep what follows "=", less the blanks the trim took.
        {"  Lines0 =   indented   ", "Lines0", "   indented", true},
        {"  Lines1 =key = value", "Lines1", "key = value", true},
        {"  Lines = ", "Lines", "", true},
        {"  LinkColour = 5", "LinkColour", " 5", true},
        // Keys are compared exactly: "lines" is no text line.
        {"  lines0 = x", "lines0", "x", false},
    };
    for (const SplitCase& c : cases) {
        const std::optional<TKeyedLine> split = splitKeyedLine(QString::fromUtf8(c.line));
        ASSERT_TRUE(split) << c.line;
        EXPECT_EQ(split->key, QString::fromUtf8(c.key)) << c.line;
        EXPECT_EQ(split->value, QString::fromUtf8(c.value)) << c.line;
        EXPECT_EQ(split->textLine, c.textLine) << c.line;
    }
    // A line without an equals sign gives no result at all, which also keeps the closing "end"
    // from being taken for a key.
    EXPECT_FALSE(splitKeyedLine(QStringLiteral("  no equals sign")));
    EXPECT_FALSE(splitKeyedLine(QStringLiteral("end")));
}

TEST(KeyedBlockFormat, KeyLinesKeepTheirSpellingAndStayOneLine)
{
    // The key lines differ in the blanks around their equals sign. Those blanks belong to the
    // written format, so keyedLine appends the value directly and keyOfKeyLine strips them to get
    // the bare key.
    EXPECT_EQ(keyOfKeyLine(QStringLiteral("  Wordwrap =")), QStringLiteral("Wordwrap"));
    EXPECT_EQ(keyOfKeyLine(QStringLiteral("  HI=")), QStringLiteral("HI"));
    EXPECT_EQ(keyOfKeyLine(QStringLiteral("  E.O.AN = ")), QStringLiteral("E.O.AN"));
    EXPECT_EQ(keyedLine(QStringLiteral("  SH ="), QStringLiteral("True")),
              QStringLiteral("  SH =True"));
    // A line break in a value would start a line that reads as a key.
    EXPECT_EQ(keyedLine(QStringLiteral("  TextBack = "), QStringLiteral("a\r\nLeft = 5\nb\rc")),
              QStringLiteral("  TextBack = a Left = 5 b c"));
}

TEST(KeyedBlockFormat, TextLinesAreNumberedFromZero)
{
    // An empty line is written as "  Lines2 =" with nothing after the sign. For an empty list the
    // second argument decides between one unnumbered "Lines" line and no line at all.
    EXPECT_EQ(textKeyLines({"first", "  second", ""}, true),
              QStringList({"  Lines0 =first", "  Lines1 =  second", "  Lines2 ="}));
    EXPECT_EQ(textKeyLines({}, true), QStringList({"  Lines = "}));
    EXPECT_TRUE(textKeyLines({}, false).isEmpty());
    EXPECT_EQ(keyedBlockText("Memo1", "TMMemo", {"  Name = Memo1"}),
              QStringLiteral("object Memo1 : TMMemo\r\n  Name = Memo1\r\nend"));
}

TEST(KeyedBlockFormat, NumbersAndColoursFailLoudlyWhereTruthsFallBack)
{
    EXPECT_EQ(integerKey().read("-12"), -12);
    // Colours are stored as signed 32-bit decimals, so a system colour with its top bit set is
    // negative: 0xFF000005 is 5 - 16777216 = -16777211.
    EXPECT_EQ(colourKey().read("-16777211"), TColor(clWindow));
    EXPECT_EQ(colourKey().write(clWindow), QStringLiteral("-16777211"));
    EXPECT_EQ(namedColourKey().read("clNavy"), TColor(clNavy));
    // A colour without a name is written as a dollar sign and eight hex digits.
    EXPECT_EQ(namedColourKey().write(0x00C0C0C1), QStringLiteral("$00C0C0C1"));
    EXPECT_TRUE(truthKey().read("True"));
    // Only the exact spelling "True" counts as true; other text gives false without an error.
    EXPECT_FALSE(truthKey().read("true"));
    EXPECT_FALSE(truthKey().read("Yes"));

    const struct {
        std::function<void()> read;
        const char* message;
    } failures[] = {
        {[] { integerKey().read("abc"); }, "'abc' is not a number"},
        {[] { integerKey().read(""); }, "'' is not a number"},
        {[] { integerKey().read("12px"); }, "'12px' is not a number"},
        {[] { colourKey().read("clRed"); }, "'clRed' is not a number"},
        {[] { namedColourKey().read("reddish"); }, "'reddish' is not a colour"},
    };
    // ADD_FAILURE reports a reader that did not throw, and the loop still goes on to the remaining
    // cases.
    for (const auto& failure : failures) {
        try {
            failure.read();
            ADD_FAILURE() << "no error for: " << failure.message;
        } catch (const TDfmError& error) {
            EXPECT_EQ(error.message().toStdString(), failure.message);
        }
    }
}

TEST(KeyedBlockFormat, BlocksKnowTheirClassAndNameForMessages)
{
    TObjectBlock block;
    block.number = 3;
    block.lines = {{"object Memo1 : TMMemo", 20}, {"end", 21}};
    EXPECT_EQ(block.className(), QStringLiteral("TMMemo"));
    EXPECT_EQ(block.label(), QStringLiteral("Memo1: TMMemo"));
    const TDfmError error = block.error(21, "key Left: 'x' is not a number");
    EXPECT_EQ(error.line(), 21);
    EXPECT_EQ(error.message(),
              QStringLiteral("block 3 (Memo1: TMMemo), key Left: 'x' is not a number"));

    // Without a " : " separator className() gives back the whole line, while label() still drops
    // the leading "object ".
    block.lines.front().text = QStringLiteral("object TCustomHintLabel");
    EXPECT_EQ(block.className(), QStringLiteral("object TCustomHintLabel"));
    EXPECT_EQ(block.label(), QStringLiteral("TCustomHintLabel"));
}

TEST(KeyedBlockFormat, PictureFilesAreNamedByGraphicClass)
{
    const std::pair<const char*, const char*> classes[] = {
        {"TBitmap", ".bmp"},   {"TJPEGImage", ".jpeg"}, {"TIcon", ".ico"},
        {"TGIFImage", ".gif"}, {"TMetafile", ".wmf"},   {"TPNGObject", ".png"},
    };
    for (const auto& [graphicClass, extension] : classes)
        EXPECT_EQ(pictureExtension(graphicClass), QString::fromLatin1(extension)) << graphicClass;
    // An unknown class gives no extension, and class names are compared with their letter case.
    EXPECT_FALSE(pictureExtension("TTIFFImage"));
    EXPECT_FALSE(pictureExtension("tbitmap"));
}

TEST(KeyedBlockFormat, PicturesGoUnderTheBaseFolderOrBesideATemplate)
{
    TBlockWriteSettings page;
    page.baseFolder = "/base";
    page.prefix = "Page1";
    // The stem is the page prefix, the object name and the picture's letter: "Page1" +
    // "ScrollText1" + "B".
    const TPicturePlace onPage = picturePlace(page, "ScrollText1", {"B", true});
    EXPECT_EQ(onPage.folder, QStringLiteral("/base"));
    EXPECT_EQ(onPage.storedFolder + onPage.stem,
              QStringLiteral("\\AutoRunSrc\\Images\\Page1ScrollText1B"));

    TBlockWriteSettings objectTemplate;
    // With a template folder set, a picture flagged true is stored relative to that folder, so its
    // path starts at "\Images\" without "\AutoRunSrc".
    objectTemplate.baseFolder = "/base";
    objectTemplate.templateFolder = "/templates/Texts";
    const TPicturePlace beside = picturePlace(objectTemplate, "ScrollText1", {"T", true});
    EXPECT_EQ(beside.folder, QStringLiteral("/templates/Texts"));
    EXPECT_EQ(beside.storedFolder + beside.stem, QStringLiteral("\\Images\\ScrollText1T"));
    // A picture flagged false stays under the base folder even for a template, and its letter is
    // dropped there: the stem is "ScrollText1", not "ScrollText1G".
    const TPicturePlace comment = picturePlace(objectTemplate, "ScrollText1", {"G", false});
    EXPECT_EQ(comment.folder, QStringLiteral("/base"));
    EXPECT_EQ(comment.storedFolder + comment.stem,
              QStringLiteral("\\AutoRunSrc\\Images\\ScrollText1"));
}

TEST(KeyedBlockFormat, APictureOfAnUnknownClassHasNoFile)
{
    QTemporaryDir base;
    const TPicturePlace place{base.path(), "\\AutoRunSrc\\Images\\", "Memo1"};
    EXPECT_FALSE(externalPictureFile("TTIFFImage", "II*\0", place));

    const std::optional<TPictureFile> file = externalPictureFile("TGIFImage", "GIF89a", place);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->storedPath, QStringLiteral("\\AutoRunSrc\\Images\\Memo1.gif"));
    EXPECT_FALSE(QDir(base.filePath("AutoRunSrc")).exists()) << "naming a file writes nothing";

    // Writing creates the missing AutoRunSrc and Images folders; the check above showed that they
    // did not exist yet.
    writePictureFiles({*file});
    QFile written(base.filePath("AutoRunSrc/Images/Memo1.gif"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("GIF89a"));
}

TEST(KeyedBlockFormat, AMissingOrUnreadablePictureFileGivesTheEmptyPicture)
{
    QTemporaryDir base;
    QDir(base.path()).mkpath("AutoRunSrc/Images");
    QFile junk(base.filePath("AutoRunSrc/Images/junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // A missing file, undecodable content and an empty path all end in the empty picture and raise
    // no error.
    EXPECT_TRUE(loadExternalPicture(base.path(), "\\AutoRunSrc\\Images\\none.png").isEmpty());
    EXPECT_TRUE(loadExternalPicture(base.path(), "\\AutoRunSrc\\Images\\junk.png").isEmpty());
    EXPECT_TRUE(loadExternalPicture(base.path(), "").isEmpty());
}

} // namespace
