/*
 * Checks the hint label's settings in three stages: what a fresh object holds, which of those
 * values reach its component text, and whether changed values survive writing and reading. A value
 * can be a fresh object's default and still be written, because only the declared defaults are
 * left out.
 */
#include "objects/component_text.h"
#include "objects/custom_hint_label_table.h"

#include <gtest/gtest.h>

namespace {

TEST(HintSettings, FreshSettingsHaveTheProjectDefaults)
{
    const TCustomHintLabel hint;
    EXPECT_EQ(hint.HintDirection, hdUpRight);
    EXPECT_EQ(hint.HintColor, clYellow);
    EXPECT_EQ(hint.HintBorderColor, clRed);
    EXPECT_EQ(hint.HintShadowColor, clPurple);
    EXPECT_EQ(hint.HintPauseTime, 600);
    EXPECT_EQ(hint.HintHidePauseTime, 1000);
    EXPECT_EQ(hint.HintShortPauseTime, 100);
    // The runs of three blanks are part of the font name; the written text and the read-back
    // object are expected to keep them too.
    EXPECT_EQ(hint.HintFont.Name, "MS   Sans   Serif");
    EXPECT_EQ(hint.HintFont.Size(), 12);
    EXPECT_EQ(hint.HintFont.Color, clBlue);
    EXPECT_EQ(hint.HintFont.Style, fsBold | fsItalic);
    EXPECT_EQ(hint.HintFont.Pitch, fpDefault);
    EXPECT_TRUE(hint.isEnabled());
    EXPECT_TRUE(hint.Caption().isEmpty());
}

TEST(HintSettings, AreWrittenWithoutANameAndWithTheirValues)
{
    TCustomHintLabel hint;
    const QByteArray written = writeComponentText(hint);
    EXPECT_TRUE(written.startsWith("object TCustomHintLabel\r\n"));
    // The font size appears as a height: 12 points at 96 dots per inch are 12 * 96 / 72 = 16
    // pixels, written as -16. That is why "Size" must not occur in the text below.
    for (const char* line :
         {"  HintColor = clYellow\r\n", "  HintBorderColor = clRed\r\n",
          "  HintShadowColor = clPurple\r\n", "  HintFont.Color = clBlue\r\n",
          "  HintFont.Height = -16\r\n", "  HintFont.Name = 'MS   Sans   Serif'\r\n",
          "  HintFont.Style = [fsBold, fsItalic]\r\n", "  HintPauseTime = 600\r\n",
          "  HintHidePauseTime = 1000\r\n", "  HintShortPauseTime = 100\r\n"})
        EXPECT_TRUE(written.contains(line)) << line << " missing from\n" << written.toStdString();
    // Declared defaults stay out of the text.
    for (const char* left : {"HintDirection", "Enabled", "HintFont.Pitch", "Size", "Caption"})
        EXPECT_FALSE(written.contains(left)) << left;
}

TEST(HintSettings, ProjectTitleAndChoicesTravel)
{
    TCustomHintLabel hint;
    hint.setCaption(QStringLiteral("Product CD"));
    hint.setEnabled(false);
    hint.HintDirection = hdDownRight;
    hint.HintFont.setSize(9);
    const std::unique_ptr<QWidget> back = readComponentText(writeComponentText(hint));
    const auto* read = dynamic_cast<TCustomHintLabel*>(back.get());
    // The cast gives null for an object of another class, so the test has to stop before reading
    // through it.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Caption(), "Product CD");
    EXPECT_FALSE(read->isEnabled());
    EXPECT_EQ(read->HintDirection, hdDownRight);
    EXPECT_EQ(read->HintFont.Size(), 9);
    EXPECT_EQ(read->HintFont.Name, "MS   Sans   Serif");
}

} // namespace
