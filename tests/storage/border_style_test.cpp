/*
 * Checks how border style names turn into window flags and how they change the size limits of a
 * real widget. The parameterised test takes one table row at a time, looks the name up and
 * compares window type, buttons and resizability. Names are matched with their letter case: the
 * lower-case name and the empty one give the same result as Dialog.
 */
#include "storage/border_style.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct StyleCase {
    const char* name;
    Qt::WindowType type;
    bool frameless;
    bool systemMenu;
    bool minimize;
    bool resizable;
};

class BorderStyleMapping : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BorderStyleMapping, GivesItsFrameAndButtons)
{
    const StyleCase& expected = GetParam();
    const TBorderStyle style = borderStyleNamed(expected.name);
    const Qt::WindowFlags flags = style.windowFlags();
    // The window types share bits, Dialog and Tool both containing the Window bit, so the whole
    // type is masked out and compared instead of being tested as a flag.
    EXPECT_EQ(flags & Qt::WindowType_Mask, expected.type);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), expected.frameless);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), expected.systemMenu);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), expected.minimize);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(style.resizable(), expected.resizable);
}

INSTANTIATE_TEST_SUITE_P(
    TwelveNamesAndOthers, BorderStyleMapping,
    ::testing::Values(StyleCase{"None", Qt::Window, true, false, false, false},
                      StyleCase{"Single", Qt::Window, false, true, false, false},
                      StyleCase{"SingleNoneIcon", Qt::Window, false, false, false, false},
                      StyleCase{"SingleMinimizeIcon", Qt::Window, false, true, true, false},
                      StyleCase{"Sizeable", Qt::Window, false, true, false, true},
                      StyleCase{"SizeableMinimizeIcon", Qt::Window, false, true, true, true},
                      StyleCase{"SizeableNoneIcon", Qt::Window, false, false, false, true},
                      StyleCase{"Dialog", Qt::Dialog, false, false, false, false},
                      StyleCase{"ToolWindow", Qt::Tool, false, true, false, false},
                      StyleCase{"ToolWindowNoneIcon", Qt::Tool, false, false, false, false},
                      StyleCase{"SizeToolWin", Qt::Tool, false, true, false, true},
                      StyleCase{"SizeToolWinNoneIcon", Qt::Tool, false, false, false, true},
                      StyleCase{"sizeable", Qt::Dialog, false, false, false, false},
                      StyleCase{"", Qt::Dialog, false, false, false, false}),
    [](const auto& testInfo) {
        // GoogleTest wants a non-empty test name, so the row with the empty name gets a word of
        // its own.
        const std::string name = testInfo.param.name;
        return name.empty() ? std::string("empty") : name == "sizeable" ? "lowercase" : name;
    });

TEST(ApplyBorderStyle, FixedFramesKeepTheSizeAndSizeableOnesLetGo)
{
    QWidget window;
    window.resize(628, 418);
    applyBorderStyle(window, "Single");
    EXPECT_EQ(window.minimumSize(), QSize(628, 418));
    EXPECT_EQ(window.maximumSize(), QSize(628, 418));

    // The same window is used again, so the equal minimum and maximum of 628 by 418 set by Single
    // must be lifted. 0 and QWIDGETSIZE_MAX are Qt's values for no limit.
    applyBorderStyle(window, "Sizeable");
    EXPECT_EQ(window.size(), QSize(628, 418));
    EXPECT_EQ(window.minimumSize(), QSize(0, 0));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

} // namespace
