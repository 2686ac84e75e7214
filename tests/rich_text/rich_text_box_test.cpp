/*
 * Fills a text box with RTF or plain lines and checks what it then shows, either through its
 * document or by grabbing the widget as an image and searching the pixels. Text goes in by two
 * ways: a whole stream through loadRichTextStream, or Lines set first and Loaded() called
 * afterwards.
 */
#include "objects/keyed_rich_text.h"
#include "objects/rich_text_box_object.h"
#include "rich_text_test_support.h"

#include <QDir>
#include <QImage>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

// Smoothed letter edges blend with the background, so a near match is enough: for (255, 0, 0) a
// pixel of (220, 30, 30) counts, one of (210, 0, 0) does not. An empty image gives false.
bool hasPixelNear(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

// Writes the picture for a person to look at when QUILL_GALLERY names a folder.
void keepForGallery(const QImage& image, const QString& name)
{
    // An unset variable and an empty one both read as an empty string, and then nothing is
    // written.
    const QString folder = qEnvironmentVariable("QUILL_GALLERY");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(folder + u'/' + name);
}

TEST(RichTextBox, ShowsRichTextFormattedAndKeepsItsStream)
{
    // Latin-1 turns each byte into the character of the same number, so the comparison of Lines
    // with the stream below is exact to the byte.
    const QString stream = QString::fromLatin1(fixtureBytes(QStringLiteral("wordpad.rtf")));
    TMRichTextBox box;
    box.resize(320, 200);
    loadRichTextStream(box, stream);
    EXPECT_EQ(box.Lines.join(QLatin1String("\r\n")), stream);
    EXPECT_EQ(box.document()->blockCount(), 5);
    EXPECT_EQ(box.document()->firstBlock().text(), QStringLiteral("Welcome"));
    EXPECT_EQ(box.document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
}

TEST(RichTextBox, DrawsTheColoursOfEachFixture)
{
    const struct {
        const char* file;
        QColor colour; // of a word the fixture colours
    } cases[] = {
        {"wordpad.rtf", QColor(255, 0, 0)},
        {"word.rtf", QColor(0, 0, 255)},
        {"writer.rtf", QColor(128, 0, 128)},
    };
    for (const auto& c : cases) {
        const QString file = QString::fromLatin1(c.file);
        TMRichTextBox box;
        box.resize(320, 200);
        loadRichTextStream(box, QString::fromLatin1(fixtureBytes(file)));
        const QImage shown = box.grab().toImage();
        // Cuts at the first dot, so "wordpad.rtf" is kept as "rich_text_wordpad.png".
        keepForGallery(shown, QStringLiteral("rich_text_%1.png").arg(file.section(u'.', 0, 0)));
        EXPECT_TRUE(hasPixelNear(shown, c.colour)) << c.file;
    }
}

TEST(RichTextBox, PlainTextStaysPlain)
{
    TMRichTextBox box;
    // A brace at the start and a control word later on do not make a stream: without "{\rtf" at
    // the front both lines have to appear literally.
    box.Lines = QStringList{QStringLiteral("{not rich"), QStringLiteral("\\b text")};
    box.Loaded();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("{not rich\n\\b text"));
}

TEST(RichTextBox, ShowsTextKeptAsCharactersBeyondAscii)
{
    TMRichTextBox box;
    box.Lines = QStringList{QStringLiteral("{\\rtf1 {\\b gr\u00fc\u00dfe} \u0416\\par"),
                            QStringLiteral("}")};
    box.Loaded();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("gr\u00fc\u00dfe \u0416"));
}

} // namespace
