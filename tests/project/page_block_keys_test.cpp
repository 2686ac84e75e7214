/*
 * Checks page block keys in both directions. pageBlockKeyLines turns a page and its frame into "
 * Key = value" lines; keyValuesOf and applyPageKeys bring such lines back into a page and a frame.
 * A value that cannot be parsed must raise TProjectError and leave the page as it was.
 */
#include "project/page_block_keys.h"
#include "project/project_error.h"

#include <gtest/gtest.h>

namespace {

TEST(PageBlockKeys, WritesEveryKeyInOrder)
{
    A_CForm page = newDesignerPage("Main Page", "MainPage");
    // HintC is written as a signed decimal and ShadowColor as hex. clBtnFace is 0xFF00000F, which
    // as a signed 32-bit number is -16777201, while 0x123456 is padded to $00123456.
    page.HintC = clBtnFace;
    page.ShadowColor = 0x123456;
    const TPageFrame frame{"Welcome", 640, 480, clWhite, true, clFuchsia};
    // Whole lists are compared, so a moved, missing or extra key fails just as a wrong value does.
    const QStringList expected{
        " PageName = Main Page",
        " TabName = MainPage",
        " Caption = Welcome",
        " Width = 640",
        " Height = 480",
        " BackImageStyle = Normal",
        " BorderStyle = Sizeable",
        " Staytime = 10",
        " ClickContinue = True",
        " BackColor = clWhite",
        " GradualColor = clBlue",
        " GradualStyle = TopBottom",
        " TransparentColor = True",
        " TransparentColorValue = clFuchsia",
        " StartAction = None",
        " Files = ",
        " Parameter = ",
        " Closeb = False",
        " HintC = -16777201",
        " HintP = 0",
        " Selected = True",
        " Shadow = False",
        " ShadowColor = $00123456",
        " ShadowXoff = 0",
        " ShadowYoff = 0",
        " ShadowAlpha = 0",
        " FadeIn = True",
        " FadeInDelay = 10",
        " FadeInStep = 10",
        " FadeOut = True",
        " FadeOutDelay = 10",
        " FadeOutStep = 10",
        " FormShape = Normal",
        " NumPoints = 3",
        " CursorFile = ",
        " CursorHint = ",
        " CursorShowHint = False",
        " QuillmereVer = 7",
    };
    EXPECT_EQ(pageBlockKeyLines(page, frame), expected);
}

TEST(PageBlockKeys, ReadingTrimsSplitsAtTheFirstEqualsAndTakesTheLastOfARepeat)
{
    // The marker bytes, the line without an equals sign and the unknown key must all be tolerated
    // without an error.
    const TKeyValues keys =
        keyValuesOf({QString::fromLatin1("\xAA\x55"), " Caption =   a = b  ", "no equals here",
                     " Width = 10", " Width = $20", " BackColor = clred", " FadeIn = true",
                     " ClickContinue = True", " Unknown = 5", " HintC = clBlue"});
    A_CForm page = newReaderPage();
    TPageFrame frame;
    applyPageKeys(keys, page, frame, "test");
    EXPECT_EQ(frame.Caption, "a = b");
    // The later $20 replaces 10 and is read as hex: 2 * 16 = 32.
    EXPECT_EQ(frame.Width, 32);
    // Colour names match in any case, and the single BackColor key fills both the frame and the
    // page.
    EXPECT_EQ(frame.BackColor, clRed);
    EXPECT_EQ(page.BackColor, clRed);
    EXPECT_FALSE(page.FadeIn); // only the exact "True" is true
    EXPECT_TRUE(page.ClickContinue);
    EXPECT_EQ(page.HintC, clBlue);
    EXPECT_EQ(page.Version, "0"); // no QuillmereVer: the reader's default
}

TEST(PageBlockKeys, MalformedNumbersAndColoursChangeNothing)
{
    struct Row {
        const char* key;
        const char* value;
        const char* message;
    };
    // A number must use up the whole value, so "10ms" is refused instead of being read as 10.
    // Messages are matched as substrings; the first row also covers the "page 3" prefix passed in
    // below.
    const Row rows[] = {
        {"Width", "abc", "page 3, key Width: 'abc' is not a number"},
        {"FadeInDelay", "10ms", "key FadeInDelay: '10ms' is not a number"},
        {"GradualColor", "clPlaid", "key GradualColor: 'clPlaid' is not a colour"},
        {"HintC", "", "key HintC: '' is not a colour"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        A_CForm page = newReaderPage();
        TPageFrame frame;
        try {
            // A valid PageName goes in with each bad key. That it is still empty afterwards shows
            // that the good key was not applied either.
            applyPageKeys({{"PageName", "Changed"}, {row.key, row.value}}, page, frame,
                          "AutoRunSrc.bin: page 3");
            ADD_FAILURE() << "no error";
        } catch (const TProjectError& error) {
            EXPECT_TRUE(error.message().contains(row.message)) << error.message().toStdString();
        }
        EXPECT_TRUE(page.PageName.isEmpty());
    }
}

} // namespace
