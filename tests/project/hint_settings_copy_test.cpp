/*
 * Gives one label a full set of hint values and some look values, copies its hint settings to a
 * second label, and checks that the hint values arrived while the look matches an untouched label.
 */
#include "controls/custom_hint_label.h"
#include "project/hint_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(HintSettingsCopy, TakesWhatTheProjectKeepsAndLeavesTheLabelsLook)
{
    TCustomHintLabel from;
    from.setEnabled(false);
    from.setCaption(QStringLiteral("Product CD"));
    from.HintDirection = hdDownLeft;
    from.HintColor = clAqua;
    from.HintBorderColor = clNavy;
    from.HintShadowColor = clGray;
    from.HintFont.Name = QStringLiteral("Verdana");
    from.HintFont.setSize(9);
    from.HintPauseTime = 250;
    from.HintHidePauseTime = 4000;
    from.HintShortPauseTime = 30;
    // These four belong to the label's own look and must not travel with the copy.
    from.Font.Name = QStringLiteral("Courier New");
    from.Color = clRed;
    from.AutoSize = false;
    from.WordWrap = true;

    TCustomHintLabel to;
    copyHintSettings(from, to);

    EXPECT_FALSE(to.isEnabled());
    EXPECT_EQ(to.Caption(), "Product CD");
    EXPECT_EQ(to.HintDirection, hdDownLeft);
    EXPECT_EQ(to.HintColor, clAqua);
    EXPECT_EQ(to.HintBorderColor, clNavy);
    EXPECT_EQ(to.HintShadowColor, clGray);
    EXPECT_EQ(to.HintFont, from.HintFont);
    EXPECT_EQ(to.HintPauseTime, 250);
    EXPECT_EQ(to.HintHidePauseTime, 4000);
    EXPECT_EQ(to.HintShortPauseTime, 30);

    // Comparing with a label nobody touched, not with literals, keeps the test right if the
    // constructor's defaults change.
    const TCustomHintLabel fresh;
    EXPECT_EQ(to.Font, fresh.Font);
    EXPECT_EQ(to.Color, fresh.Color);
    EXPECT_EQ(to.AutoSize, fresh.AutoSize);
    EXPECT_EQ(to.WordWrap, fresh.WordWrap);
}

} // namespace
