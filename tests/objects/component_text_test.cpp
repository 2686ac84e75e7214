/*
 * Checks the conversion between a component's text form and a live widget, in both directions. The
 * reading tests pass property lines through readLabel, which wraps them in one TMLabel object, and
 * then look at the widget; the writing tests set up a label and search the text it gives. Several
 * tests join the two directions, since a value may look different in the widget from what is
 * written back. Input that can't be read has to end in a TDfmError carrying a line number and a
 * message.
 */
#include "objects/component_text.h"
#include "objects/label_object.h"
#include "platform/platform_limits.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TMLabel> readLabel(const QByteArray& properties)
{
    std::unique_ptr<QWidget> read =
        readComponentText("object Label1: TMLabel\r\n" + properties + "end\r\n");
    auto* label = dynamic_cast<TMLabel*>(read.get());
    EXPECT_TRUE(label);
    // Ownership moves from the QWidget pointer to the TMLabel pointer returned below. Without the
    // release both would delete the same widget.
    read.release();
    return std::unique_ptr<TMLabel>(label);
}

TEST(ComponentText, WritesNoLinesForEmptyPicturesAndNeverAFontSize)
{
    TMLabel label;
    // The size is set in points but stored as a negative pixel height: at 96 dots per inch, 12 *
    // 96 / 72 = 16, hence the -16 expected below.
    label.Font.setSize(12);
    const QByteArray text = writeComponentText(label);
    EXPECT_FALSE(text.contains("GraphicComment"));
    EXPECT_FALSE(text.contains(".Size"));
    EXPECT_TRUE(text.contains("  Font.Height = -16\r\n"));
    // The label has no object name, so the name and its colon are both left out of the first line.
    EXPECT_TRUE(text.startsWith("object TMLabel\r\n"));
}

TEST(ComponentText, ReadsNestedValuesAndAppliesThemToTheWidget)
{
    // Font.Size is accepted on reading although the writer doesn't produce it, and arrives as
    // Font.Height -16. The doubled apostrophe in the caption stands for a single one.
    const auto label = readLabel("  Left = 8\r\n  Top = 9\r\n  Width = 120\r\n  Height = 40\r\n"
                                 "  Caption = 'It''s here'\r\n  Font.Size = 12\r\n"
                                 "  Font.Style = [fsItalic]\r\n  Font.Name = 'Courier New'\r\n"
                                 "  FontIn.Color = clRed\r\n  Visible = False\r\n");
    EXPECT_EQ(label->objectName(), "Label1");
    EXPECT_EQ(label->geometry(), QRect(8, 9, 120, 40));
    EXPECT_EQ(label->Caption(), "It's here");
    EXPECT_EQ(label->Font.Height, -16);
    EXPECT_EQ(label->Font.Style, fsItalic);
    EXPECT_EQ(label->FontIn.Color, clRed);
    EXPECT_EQ(label->font().family(), "Courier New");
    EXPECT_TRUE(label->font().italic());
    // The label has not been shown, so isVisible() would be false whatever was read. The written
    // text tells whether the stored value arrived.
    EXPECT_TRUE(writeComponentText(*label).contains("  Visible = False\r\n"));
}

TEST(ComponentText, GeometryBeyondTheWindowSystemsBoundsIsClampedButWrittenBackAsRead)
{
    struct Row {
        const char* stored;
        int coordinate; // what Left and Top become
        int extent;     // what Width and Height become
    };
    // Both ends of the 32-bit range are tried, then the values next to the bounds: 8192 passes
    // unchanged while 8193 becomes the maximum. A negative number is valid as a coordinate but not
    // as an extent, so -5 stays -5 for Left and Top and becomes 0 for Width and Height.
    const Row rows[] = {
        {"2147483647", MaxCoordinate, MaxExtent},
        {"-2147483648", -MaxCoordinate, 0},
        {"8193", MaxCoordinate, MaxExtent},
        {"-8193", -MaxCoordinate, 0},
        {"-5", -5, 0},
        {"8192", 8192, 8192},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        QByteArray lines;
        for (const char* key : {"Left", "Top", "Width", "Height"})
            lines += QByteArray("  ") + key + " = " + row.stored + "\r\n";
        const auto label = readLabel(lines);
        EXPECT_EQ(label->geometry(), QRect(row.coordinate, row.coordinate, row.extent, row.extent));
        // The search is for the four lines as one block, so the writer has to keep Left, Top,
        // Width and Height adjacent and in this order, with the numbers as read and not as
        // clamped.
        EXPECT_TRUE(writeComponentText(*label).contains(lines))
            << writeComponentText(*label).toStdString();
    }
    // The number read is written back just as long as the widget keeps the clamped size. After the
    // resize to 300 the old 2147483647 is out of date and must not return.
    const auto label = readLabel("  Width = 2147483647\r\n");
    label->resize(300, label->height());
    EXPECT_TRUE(writeComponentText(*label).contains("  Width = 300\r\n"))
        << "a width the widget took since is stored";
}

TEST(ComponentText, DeepNestingIsRefusedWithAnError)
{
    QByteArray text;
    // The objects are opened 20000 deep and properly closed, so the depth is the one reason left
    // to refuse the text.
    for (int i = 0; i < 20000; ++i)
        text += "object TMLabel\r\n";
    text += QByteArray("end\r\n").repeated(20000);
    EXPECT_THROW(readComponentText(text), TDfmError);
}

TEST(ComponentText, PicturesTravelAsTheirData)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    TMLabel label;
    label.comments.GraphicComment = TPicture::fromImage(image);
    const QByteArray text = writeComponentText(label);
    EXPECT_TRUE(text.contains("  GraphicComment.Data = {\r\n    0A54504E474F626A656374"));
    const std::unique_ptr<QWidget> back = readComponentText(text);
    const auto* read = dynamic_cast<TMLabel*>(back.get());
    // The lines below dereference the pointer, so a failed cast has to end the test here.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->comments.GraphicComment, label.comments.GraphicComment);
    EXPECT_EQ(read->comments.GraphicComment.image().size(), QSize(3, 2));
}

TEST(ComponentText, BadInputIsRefusedWithTheLineAndTheProblem)
{
    struct Row {
        const char* text;
        // Lines count from 1, and the number is that of the property at fault, not of the object
        // that holds it.
        int line;
        const char* message;
    };
    const Row rows[] = {
        {"object A: TMNothing\r\nend\r\n", 1, "class TMNothing is not known"},
        {"object A: TMLabel\r\n  Left = 1\r\n  Colour = clRed\r\nend\r\n", 3,
         "TMLabel has no property Colour"},
        {"object A: TMLabel\r\n  Font.Weight = 3\r\nend\r\n", 2, "no property Font.Weight"},
        {"object A: TMLabel\r\n  Font = 3\r\nend\r\n", 2, "no property Font"},
        {"object A: TMLabel\r\n  Left.X = 3\r\nend\r\n", 2, "no property Left.X"},
        {"object A: TMLabel\r\n  Left = 'ten'\r\nend\r\n", 2, "Left: a string was given"},
        {"object A: TMLabel\r\n  Close = Maybe\r\nend\r\n", 2, "True or False"},
        {"object A: TMLabel\r\n  Color = clPlaid\r\nend\r\n", 2, "'clPlaid' is not a colour"},
        {"object A: TMLabel\r\n  Layout = tlMiddle\r\nend\r\n", 2, "'tlMiddle' is not one of"},
        {"object A: TMLabel\r\n  Font.Style = [fsHeavy]\r\nend\r\n", 2, "'fsHeavy' is not one"},
        {"object A: TMLabel\r\n  GraphicComment.Data = {0454466F6F}\r\nend\r\n", 2,
         "GraphicComment.Data"},
        {"object A: TMLabel\r\n  object B: TMLabel\r\n  end\r\nend\r\n", 2,
         "object inside TMLabel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        try {
            readComponentText(row.text);
            // Reached when nothing was thrown; without it, input that is wrongly accepted would
            // pass the test unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const TDfmError& error) {
            EXPECT_EQ(error.line(), row.line);
            EXPECT_TRUE(error.message().contains(row.message)) << error.message().toStdString();
        }
    }
}

} // namespace
