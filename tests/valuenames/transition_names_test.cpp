/*
 * Checks the numbered transition texts as a list, and the lookups between a text and its effect
 * number. The first test establishes that the texts stand in number order without gaps, which lets
 * the second take index + 1 as the effect number. The others fix some spellings and the answers
 * for unknown input.
 */
#include "valuenames/transition_names.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(TransitionTexts, AreNumberedOneToTheLastInOrderAndDistinct)
{
    const QStringList texts = transitionTexts();
    ASSERT_EQ(texts.size(), 171);
    // Three digits, a dash, then text that neither starts nor ends with a blank.
    const QRegularExpression shape(QStringLiteral("^\\d{3}-\\S.*\\S$"));
    for (int index = 0; index < texts.size(); ++index) {
        SCOPED_TRACE(texts[index].toStdString());
        EXPECT_TRUE(shape.match(texts[index]).hasMatch());
        // The number is padded with zeros to three digits: index 0 gives "001", index 170 gives
        // "171".
        EXPECT_EQ(texts[index].left(3), QStringLiteral("%1").arg(index + 1, 3, 10, QChar(u'0')));
    }
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
}

TEST(TransitionTexts, EachTextAndItsEffectFindEachOther)
{
    const QStringList texts = transitionTexts();
    for (int index = 0; index < texts.size(); ++index) {
        const int effect = index + 1;
        SCOPED_TRACE(effect);
        EXPECT_EQ(transitionTextOfEffect(effect), texts[index]);
        EXPECT_EQ(transitionEffectOfText(texts[index]), effect);
    }
}

TEST(TransitionTexts, StoredSpellingsAreKeptLetterForLetter)
{
    struct Case {
        int effect;
        const char* text;
    };
    const Case cases[] = {
        {1, "001-Expand from right"},
        {29, "029-Slide in from top / bottom"},
        {76, "076-Unven shred from bottom"},
        {118, "118-Fade"},
        {134, "134-Push and sqeeze down"},
        {145, "145-Rectangles apear from left and disapear to right"},
        {171, "171-Random Bars Vertical"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(transitionTextOfEffect(entry.effect), entry.text);
    }
}

TEST(TransitionTexts, UnknownEffectsAndTextsFindNothing)
{
    for (const int effect : {0, -1, 172, 1000})
        EXPECT_EQ(transitionTextOfEffect(effect), "") << effect;
    // The match is exact, case included, unlike transitionNumber, which ignores case: "001-expand
    // from right" finds nothing here. The answer 0 cannot be mistaken for an effect, as their
    // numbers start at 1.
    const char* const unknown[] = {"",
                                   "001",
                                   "001-",
                                   "Expand from right",
                                   "001-expand from right",
                                   "001-Expand from right ",
                                   "1-Expand from right"};
    for (const char* text : unknown)
        EXPECT_EQ(transitionEffectOfText(text), 0) << text;
}

} // namespace
