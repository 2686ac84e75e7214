/*
 * Reads keyed blocks the way the player does and checks the resulting objects, mainly where a
 * value is unusual or unknown. The fixture prepares a picture folder, reads one text file into a
 * page and collects the four objects in page order, so the tests address them by index. The last
 * test skips the blocks and feeds rich text streams directly to a text box.
 */
#include "objects/keyed_rich_text.h"
#include "objects/memo_object.h"
#include "objects/object_blocks.h"
#include "objects/rich_text_box_object.h"
#include "objects/slide_show_object.h"
#include "platform/string_list_text.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records the objects in the order they are read. The pointers are borrowed; the objects are
// children of the page they were read into.
class CollectingSink : public TObjectReadSink {
public:
    void backImageRead(TImage&) override {}
    void pageIconRead(const TPicture&) override {}
    void objectRead(QWidget& object) override { objects.push_back(&object); }

    std::vector<QWidget*> objects;
};

// The blocks of keyed_hand_written.txt, read by the player from a base
// folder that holds the one picture they name that exists.
class HandWrittenBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QDir(m_base.path()).mkpath("AutoRunSrc/Images");
        ASSERT_TRUE(image.save(m_base.filePath("AutoRunSrc/Images/found.png"), "PNG"));

        QFile fixture(QStringLiteral(QUILL_FIXTURES "/blocks/keyed_hand_written.txt"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        TBlockReadSettings settings;
        settings.reader = TBlockReader::Player;
        settings.pictureFolder = m_base.path();
        readPageObjects(splitLines(QString::fromUtf8(fixture.readAll())), m_page, settings, m_sink);
        // The tests pick objects by position, so another count would shift them; a fatal failure
        // here also keeps the test body from running.
        ASSERT_EQ(m_sink.objects.size(), 4u);
    }

    template <class T> T& object(size_t index)
    {
        // A wrong index or class throws and fails the test, where an unchecked access would be
        // undefined behaviour.
        return dynamic_cast<T&>(*m_sink.objects.at(index));
    }

    QTemporaryDir m_base;
    QWidget m_page;
    CollectingSink m_sink;
};

TEST_F(HandWrittenBlocks, KeysWithoutBlanksAndUnknownTextsFallBack)
{
    auto& memo = object<TMMemo>(0);
    EXPECT_EQ(memo.objectName(), QStringLiteral("Memo5"));
    EXPECT_EQ(memo.geometry(), QRect(7, 8, 90, 40));
    EXPECT_EQ(memo.Font.Size(), 10);
    EXPECT_FALSE(memo.WordWrap);  // "Yes" is not "True"
    EXPECT_EQ(memo.Alignment, 0); // "center" is not "Center"
    EXPECT_EQ(memo.ScrollBars, ssBoth);
    EXPECT_EQ(memo.kept.value("Cursor").toInt(), 0); // no such cursor name
    // A new memo starts hidden, so reading the block is what has to show it.
    EXPECT_FALSE(memo.isHidden());
}

TEST_F(HandWrittenBlocks, ASingleEmptyTextLineGivesOneEmptyLine)
{
    EXPECT_EQ(object<TMMemo>(0).Lines, QStringList{QString()});
    EXPECT_EQ(object<TMMemo>(0).TextBack, QString());
}

TEST_F(HandWrittenBlocks, AMissingPictureIsEmptyAndAFoundOneLoads)
{
    EXPECT_TRUE(object<TMMemo>(0).comments.GraphicComment.isEmpty());
    // Stored in other letter case than on disk.
    EXPECT_EQ(object<TMMemo>(3).comments.GraphicComment.className(), QStringLiteral("TPNGObject"));
}

TEST_F(HandWrittenBlocks, TheSlideShowsFirstPIsPlayAndTheSecondParameter)
{
    // The slide show's block uses the key P for two settings. Position decides: the first sets
    // Play, the second the click parameter.
    auto& show = object<TMSlideShow>(1);
    EXPECT_TRUE(show.Play);
    EXPECT_EQ(show.click.Parameter, QStringLiteral("-fast"));
    EXPECT_EQ(show.BackImageStyle, bmpCentered);
    EXPECT_EQ(show.BackColor, TColor(0x00C0C0C1));
    EXPECT_EQ(show.Caption(), QString());
}

TEST_F(HandWrittenBlocks, TextLinesKeepLeadingBlanksAndEverythingAfterTheKeysEquals)
{
    auto& memo = object<TMMemo>(3);
    EXPECT_EQ(memo.Lines, QStringList({"    four blanks", "a = b"}));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("    four blanks\na = b"));
    EXPECT_EQ(memo.TextBack, QStringLiteral("    four blanks\na = b"));
}

TEST_F(HandWrittenBlocks, ARichTextHeaderMakesTheLinesRichText)
{
    auto& box = object<TMRichTextBox>(2);
    // Lines keeps the rich text source as stored, while toPlainText() gives what the box displays.
    // Here "\par" separates the two shown lines.
    EXPECT_EQ(box.Lines,
              QStringList({"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello \\b bold\\b0\\par",
                           "second line}"}));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Hello bold\nsecond line"));
    // The font table inside the stream names Arial, yet the Font setting keeps its own name.
    EXPECT_EQ(box.Font.Name, QStringLiteral("Courier New"));
}

TEST(RichTextStream, PlainTextStaysAsWrittenAndRichTextShowsItsCharacters)
{
    const struct {
        const char* stream;
        const char* shown;
    } cases[] = {
        {"plain\r\n  second", "plain\n  second"},
        {"{\\rtf1 {\\*\\generator Writer;}caf\\'e9 \\{x\\}\\tab y\\line z}", "caf\u00e9 {x}\ty\nz"},
        {"{\\rtf1 \\u8364?\\par}", "\u20ac"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TMRichTextBox box;
        loadRichTextStream(box, QString::fromUtf8(c.stream));
        EXPECT_EQ(box.toPlainText().toStdString(), c.shown) << c.stream;
        // Joined with CR LF, the stored lines must give the stream back unchanged, for plain and
        // rich text alike.
        EXPECT_EQ(box.Lines.join("\r\n").toStdString(), c.stream);
    }
}

} // namespace
