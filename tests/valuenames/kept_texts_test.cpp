/*
 * Checks fixed lists of value texts and the conversion of compact action spellings to the offered
 * ones. One parameterised test applies the same rules to each list through a function pointer:
 * size, both ends, no duplicates, no blanks around a text. Single tests then add what is
 * particular to sounds, picture styles, border styles and actions.
 */
#include "valuenames/kept_texts.h"

#include "storage/border_style.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

struct KeptList {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    QStringList (*texts)();
    qsizetype count;
    const char* first;
    const char* last;
};

// GoogleTest finds this function by its name and prints the parameter with it, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const KeptList& list, std::ostream* out)
{
    *out << list.name;
}

class KeptTexts : public ::testing::TestWithParam<KeptList> {};

TEST_P(KeptTexts, HoldDistinctTextsFromFirstToLast)
{
    const KeptList& expected = GetParam();
    const QStringList texts = expected.texts();
    // A wrong size stops the test here, so first() and last() are not called on an empty list.
    ASSERT_EQ(texts.size(), expected.count);
    EXPECT_EQ(texts.first(), expected.first);
    EXPECT_EQ(texts.last(), expected.last);
    // A set drops repeated texts and so comes out smaller than a list with duplicates.
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    for (const QString& text : texts)
        EXPECT_EQ(text.trimmed(), text) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AllLists, KeptTexts,
    ::testing::Values(
        KeptList{"FormShape", formShapeTexts, 5, "Normal", "InShape"},
        KeptList{"BackImageStyle", backImageStyleTexts, 4, "Normal", "Tile"},
        KeptList{"PageGradualStyle", pageGradualStyleTexts, 9, "None", "LeftRightMiddle"},
        KeptList{"PageBorderStyle", pageBorderStyleTexts, 11, "None", "SizeToolWinNoneIcon"},
        KeptList{"ImageDisplayStyle", imageDisplayStyleTexts, 4, "Normal", "Stretch"},
        KeptList{"SlideShowImageStyle", slideShowImageStyleTexts, 4, "Normal", "Stretch"},
        KeptList{"SlideShowMode", slideShowModeTexts, 2, "Random", "Turn"},
        KeptList{"BrowserStyle", browserStyleTexts, 3, "WebSite", "Folder"},
        KeptList{"ButtonType", buttonTypeTexts, 4, "Normal", "Submit"},
        KeptList{"Sound", soundTexts, 20, "None", "Sound19"},
        KeptList{"Action", actionTexts, 21, "None", "Exit"},
        KeptList{"CompactAction", compactActionTexts, 6, "OpenFile", "PlaySound"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(KeptTexts, SoundsAreNoneThenNumberedFromOne)
{
    // "None" and the 19 numbered sounds make up the 20 texts counted in the list above.
    QStringList expected{"None"};
    for (int number = 1; number <= 19; ++number)
        expected.append(QStringLiteral("Sound%1").arg(number));
    EXPECT_EQ(soundTexts(), expected);
}

TEST(KeptTexts, PicturesFitTheSameWayInImagesAndSlideShows)
{
    EXPECT_EQ(imageDisplayStyleTexts(), (QStringList{"Normal", "AutoSize", "Center", "Stretch"}));
    EXPECT_EQ(slideShowImageStyleTexts(), imageDisplayStyleTexts());
}

TEST(KeptTexts, OfferedBorderStylesAreAllUnderstoodAndDialogIsNotOffered)
{
    // A made-up name shows what the fallback looks like; an offered name that yields the same
    // frame, system menu and minimize values counts as not understood.
    const TBorderStyle unknown = borderStyleNamed("no such border");
    for (const QString& name : pageBorderStyleTexts()) {
        SCOPED_TRACE(name.toStdString());
        const TBorderStyle style = borderStyleNamed(name);
        const bool isTheFallback = style.frame == unknown.frame &&
                                   style.systemMenu == unknown.systemMenu &&
                                   style.minimize == unknown.minimize;
        EXPECT_FALSE(isTheFallback);
    }
    EXPECT_FALSE(pageBorderStyleTexts().contains("Dialog"));
}

TEST(ActionText, CompactSpellingsStandForTheirOfferedNames)
{
    struct Case {
        const char* compact;
        const char* offered;
    };
    // Putting blanks between the words would not be enough: OpenUrl stands for "Visit Website" and
    // BrowseCd for "Browse Cd/Folder".
    const Case cases[] = {
        {"OpenFile", "Open File"},   {"OpenUrl", "Visit Website"}, {"BrowseCd", "Browse Cd/Folder"},
        {"SendEmail", "Send Email"}, {"PrintFile", "Print File"},  {"PlaySound", "Play Sound"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.compact);
        EXPECT_EQ(actionTextOf(entry.compact), entry.offered);
        EXPECT_TRUE(actionTexts().contains(entry.offered));
    }
}

TEST(ActionText, OtherTextsAreLeftAsTheyAre)
{
    // Converting twice therefore gives the same as converting once: OpenFile becomes "Open File",
    // which stays.
    for (const QString& offered : actionTexts())
        EXPECT_EQ(actionTextOf(offered), offered);
    // A compact spelling has to match exactly, in its case and without a blank in front.
    const char* const others[] = {"openurl", "OPENFILE", " PlaySound", "StopSound", ""};
    for (const char* other : others)
        EXPECT_EQ(actionTextOf(other), other);
}

} // namespace
