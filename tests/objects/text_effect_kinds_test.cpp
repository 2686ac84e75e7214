/*
 * Checks the kinds that draw text with effects: their fresh values, which settings are written,
 * and what the fields hold after reading. Defaults are gathered in one list and handed to
 * expectFreshValues. The writing tests change an object directly and search the text it produces.
 * The reading test loads component files through readFixture and compares typed fields, since a
 * wrongly mapped identifier could still write back as the same word.
 */
#include "objects/alabel_object.h"
#include "objects/alink_label_object.h"
#include "objects/component_text.h"
#include "objects/text_object.h"
#include "registry_snapshot.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(TextEffectKinds, FreshObjectsHaveTheirKindsDefaults)
{
    std::vector<TDefaultRow> rows;
    for (const char* kind : {"TMALabel", "TMALinkLabel", "TMText", "TMScrollText"}) {
        rows.push_back({kind, "Font.Name", str("Arial")});
        // At 96 dots per inch 16 points are 16 * 96 / 72 = 21.3 pixels. The minus sign is part of
        // the expected value.
        rows.push_back({kind, "Font.Height", number(-21)}); // 16 points
        rows.push_back({kind, "DSound", ident("True")});
        rows.push_back({kind, "ClickAction", str("None")});
        rows.push_back({kind, "SoundType", str("None")});
        rows.push_back({kind, "Sound", ident("False")});
        rows.push_back({kind, "CommentName", str("")});
    }
    // These rows hold for the two labels only. TMText keeps its effect settings under Text instead
    // of Effect, and TMScrollText differs in DDesign, so both have their own rows below.
    for (const char* label : {"TMALabel", "TMALinkLabel"}) {
        rows.push_back({label, "AutoSize", ident("False")});
        rows.push_back({label, "DDesign", ident("True")});
        rows.push_back({label, "Effect.FontEffect.Shadow.Enabled", ident("True")});
        rows.push_back({label, "WindowsMoveHandle", ident("False")});
    }
    const std::vector<TDefaultRow> kindRows = {
        {"TMALabel", "Caption", str("")},
        {"TMALabel", "Width", number(115)},
        {"TMALabel", "Height", number(26)},
        {"TMALinkLabel", "Width", number(162)},
        {"TMALinkLabel", "Height", number(25)},
        {"TMALinkLabel", "HBackGroundS", str("")},
        {"TMALinkLabel", "HTexturePicS", str("")},
        {"TMText", "AutoSize", ident("False")},
        {"TMText", "DDesign", ident("True")},
        {"TMText", "Text.FontEffect.Shadow.Enabled", ident("True")},
        {"TMText", "Text.Lines.Strings", TDfmValue::fromList({})},
        {"TMText", "TextBack", str("")},
        {"TMText", "Width", number(200)},
        {"TMText", "Height", number(200)},
        {"TMScrollText", "DDesign", ident("False")},
        {"TMScrollText", "DStep", number(1)},
        {"TMScrollText", "ScrollStep", number(0)},
        {"TMScrollText", "Effect.FontEffect.Shadow.Enabled", ident("True")},
        {"TMScrollText", "TextBack", str("")},
        {"TMScrollText", "Width", number(200)},
        {"TMScrollText", "Height", number(200)},
    };
    // Joins the shared and the single rows so that one call checks them all.
    rows.insert(rows.end(), kindRows.begin(), kindRows.end());
    expectFreshValues(rows);
}

TEST(TextEffectKinds, ALinkLabelStartsAsNewALinkLabel)
{
    // Built directly and not by the factory, so its caption has no space after "New"; the
    // factory's text for this kind is "New ALinkLabel".
    TMALinkLabel link;
    EXPECT_EQ(link.Caption(), QStringLiteral("NewALinkLabel"));
    EXPECT_EQ(link.CaptionBack, link.Caption());
    // The preset caption is written even though nothing was changed. It is thus not treated as a
    // default that may be left out.
    EXPECT_TRUE(writeComponentText(link).contains("  Caption = 'NewALinkLabel'\r\n"));
    // The link label's caption is its own: a plain ALabel starts empty.
    EXPECT_TRUE(TMALabel().Caption().isEmpty());
}

TEST(TextEffectKinds, OnlyChangedEffectSettingsAreWritten)
{
    TMALabel label;
    EXPECT_FALSE(writeComponentText(label).contains("Effect."));

    // Shadow starts enabled, so switching it off is the change that must be written.
    label.Effect.FontEffect.Shadow.Enabled = false;
    label.Effect.FontEffect.Gradual.EndColor = clRed;
    const QByteArray text = writeComponentText(label);
    // Counting the line starts shows that the two changed settings are the only effect lines,
    // whatever their order.
    EXPECT_EQ(text.count("\r\n  Effect."), 2);
    EXPECT_TRUE(text.contains("  Effect.FontEffect.Shadow.Enabled = False\r\n"));
    EXPECT_TRUE(text.contains("  Effect.FontEffect.Gradual.EndColor = clRed\r\n"));
}

std::unique_ptr<QWidget> readFixture(const char* name)
{
    // QUILL_FIXTURES has to be a string literal, because it is joined with the rest of the path at
    // compile time.
    QFile file(QStringLiteral(QUILL_FIXTURES "/components/") + QLatin1String(name));
    // Throwing names the file that could not be opened, instead of leaving the reader to fail on
    // empty input.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing fixture ") + name);
    return readComponentText(file.readAll());
}

// Identifiers land on the settings they name, not merely on values that
// write back the same.
TEST(TextEffectKinds, ReadSettingsHoldTheNamedValues)
{
    const std::unique_ptr<QWidget> labelRead = readFixture("alabel.dfm");
    // The reference points into labelRead, which must stay alive as long as it is used. A cast to
    // the wrong class throws std::bad_cast and fails the test.
    const auto& label = dynamic_cast<TMALabel&>(*labelRead);
    EXPECT_EQ(label.Effect.Layout, 1);    // tlCenter
    EXPECT_EQ(label.Effect.Alignment, 2); // taCenter
    EXPECT_EQ(label.Effect.Quality, aqNormal);
    EXPECT_EQ(label.Effect.BackGroundMode, bmTiled);
    EXPECT_EQ(label.Effect.FontEffect.Shadow.OffsetY, -1);
    EXPECT_EQ(label.Effect.FontEffect.Gradual.Style, gsCenterToTB);
    EXPECT_EQ(label.Effect.FontEffect.Gradual.EndColor, 1056816);
    EXPECT_EQ(label.Effect.FontEffect.Texture.Mode, tmStretched);
    EXPECT_EQ(label.Effect.FontEffect.Texture.Picture.className(), QStringLiteral("TBitmap"));
    EXPECT_EQ(label.Effect.FontEffect.Texture.Picture.image().size(), QSize(2, 2));
    // The background mode is set above although no background picture is there: the two are read
    // independently of each other.
    EXPECT_TRUE(label.Effect.BackGround.isEmpty());

    const std::unique_ptr<QWidget> linkRead = readFixture("alinklabel.dfm");
    const auto& link = dynamic_cast<TMALinkLabel&>(*linkRead);
    EXPECT_FALSE(link.HotLink.Fade);
    EXPECT_EQ(link.HotLink.FadeDelay, 500);
    // HotLink and Effect each have a background mode of their own. The different values here and
    // below show that neither overwrites the other.
    EXPECT_EQ(link.HotLink.BackGroundMode, bmNormal);
    EXPECT_EQ(link.HotLink.FontEffect.Gradual.Style, gsRightToLeft);
    EXPECT_TRUE(link.HotLink.FontEffect.HorzMirror);
    EXPECT_EQ(link.Effect.BackGroundMode, bmStretched);
    EXPECT_FALSE(link.Effect.BackGround.isEmpty());
    // The caption contains an apostrophe, the same character that encloses strings in component
    // text, so it must not end the string early.
    EXPECT_EQ(link.Caption(), QStringLiteral("Visit our site's home"));

    const std::unique_ptr<QWidget> textRead = readFixture("text.dfm");
    const auto& text = dynamic_cast<TMText&>(*textRead);
    // Must hold before the lines are indexed. The empty line in the middle counts too and may not
    // be dropped on reading.
    ASSERT_EQ(text.Text.Lines.size(), 3);
    EXPECT_EQ(text.Text.Lines[0], QStringLiteral("What's new"));
    EXPECT_TRUE(text.Text.Lines[1].isEmpty());
    EXPECT_EQ(text.Text.LabelEffect, leUntilNextLabel);
    EXPECT_EQ(text.Text.Quality, aqLow);
    EXPECT_EQ(text.Text.Alignment, 1); // taRightJustify
    EXPECT_EQ(text.Text.FontEffect.Texture.Mode, tmCenter);
    EXPECT_EQ(text.Text.BackGroundMode, bmTiled);
    EXPECT_EQ(text.Font.Size(), 12);
}

} // namespace
