/*
 * Checks the lookups between effect numbers and stored names in both directions. A few known
 * spellings are fixed by hand, then a walk over all numbers confirms that each name leads back to
 * its number. The remaining tests mark out which other texts are accepted and what comes back for
 * unknown ones.
 */
#include "transitions/transition_effects.h"

#include <gtest/gtest.h>

namespace {

// Stored project files name their transitions by these texts, spelling
// mistakes included, so they must come out letter for letter.
TEST(TransitionNames, AreTheStoredTextsLetterForLetter)
{
    struct Case {
        int style;
        const char* name;
    };
    const Case cases[] = {
        {1, "001-Expand from right"},
        {2, "002-Expand from left"},
        {76, "076-Unven shred from bottom"},
        {145, "145-Rectangles apear from left and disapear to right"},
        {171, "171-Random Bars Vertical"},
    };
    for (const Case& known : cases) {
        EXPECT_EQ(transitionName(known.style), QString::fromLatin1(known.name)) << known.style;
        EXPECT_EQ(transitionNumber(QString::fromLatin1(known.name)), known.style) << known.name;
    }
}

TEST(TransitionNames, EveryNumberFindsItselfThroughItsName)
{
    for (int style = 1; style <= TransitionEffectCount; ++style) {
        const QString name = transitionName(style);
        // The prefix is the number in three digits, so effect 7 has to start with "007-".
        EXPECT_TRUE(name.startsWith(QString::number(style).rightJustified(3, QLatin1Char('0')) +
                                    QLatin1Char('-')))
            << name.toStdString();
        EXPECT_EQ(transitionNumber(name), style) << name.toStdString();
    }
}

TEST(TransitionNames, LookUpIgnoresLetterCase)
{
    EXPECT_EQ(transitionNumber(QStringLiteral("134-PUSH AND SQEEZE DOWN")), 134);
    EXPECT_EQ(transitionNumber(QStringLiteral("118-fade")), 118);
}

TEST(TransitionNames, UnknownNamesAndNumbersHaveNone)
{
    // Apart from the empty text, each is close to a real name: the prefix is missing, number 1
    // carries the text of number 2, 172 is past the end, a blank follows, or the spelling is
    // corrected.
    for (const char* name : {"", "Expand from right", "001-Expand from left", "172-Fade",
                             "001-Expand from right ", "134-Push and squeeze down"})
        EXPECT_EQ(transitionNumber(QString::fromLatin1(name)), 0) << name;
    for (const int style : {0, -1, TransitionEffectCount + 1})
        EXPECT_TRUE(transitionName(style).isEmpty()) << style;
}

} // namespace
