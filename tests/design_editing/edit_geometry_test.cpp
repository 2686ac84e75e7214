/*
 * Checks the rules behind the edit commands on plain values, without a form or widgets. One test
 * asks which commands a selection offers; the others pass rectangles to the align, size and nudge
 * functions and compare the rectangles that come back. The align and size tests share one client
 * size, and their tables put a locked box in the middle, which has to come back unchanged while
 * still serving as a reference for its neighbours.
 */
#include "design_editing/edit_availability.h"
#include "design_editing/edit_geometry.h"

#include <gtest/gtest.h>

namespace {

// Align commands start their search for the smallest left or top from this size, so it shows up in
// the results when all boxes lie beyond it.
const QSize client(800, 600);

std::vector<int> lefts(const std::vector<QRect>& rects)
{
    std::vector<int> result;
    for (const QRect& rect : rects)
        result.push_back(rect.x());
    return result;
}

TEST(EditAvailability, FollowsTheSelectionCountAndLock)
{
    struct Row {
        int selected;
        bool locked;
        bool canPaste;
        TEditAvailability expected;
    };
    // The expected rows are built from one another, so that each block states just what differs: a
    // lock adds the check mark, and a second object trades click action and stacking for the
    // commands that need a reference object.
    TEditAvailability none;
    // With nothing selected the commands that concern the whole page remain: start action, clear
    // and select all.
    none.startAction = none.clear = none.selectAll = true;
    TEditAvailability one;
    one.clickAction = one.align = one.size = one.copy = one.deleteObjects = one.clear = true;
    one.selectAll = one.stacking = one.clone = one.lock = true;
    TEditAvailability oneLocked = one;
    oneLocked.lockChecked = true;
    TEditAvailability two = one;
    two.clickAction = two.stacking = false;
    two.alignAll = two.sizeExtremes = true;
    TEditAvailability twoLocked = two;
    twoLocked.lockChecked = true;
    // Paste depends on the clipboard flag alone here, so the row differs from the empty selection
    // in that one field.
    TEditAvailability nonePaste = none;
    nonePaste.paste = true;
    const Row rows[] = {
        {0, false, false, none}, {0, false, true, nonePaste}, {1, false, false, one},
        {1, true, false, oneLocked}, {2, false, false, two}, {2, true, false, twoLocked},
    };
    for (const Row& row : rows) {
        const TEditAvailability got = editAvailability(row.selected, row.locked, row.canPaste);
        const TEditAvailability& e = row.expected;
        // Names the failing row, because the field comparisons below are shared by all rows.
        SCOPED_TRACE(testing::Message() << "n = " << row.selected << ", locked " << row.locked
                                        << ", paste " << row.canPaste);
        EXPECT_EQ(got.startAction, e.startAction);
        EXPECT_EQ(got.clickAction, e.clickAction);
        EXPECT_EQ(got.align, e.align);
        EXPECT_EQ(got.alignAll, e.alignAll);
        EXPECT_EQ(got.size, e.size);
        EXPECT_EQ(got.sizeExtremes, e.sizeExtremes);
        EXPECT_EQ(got.copy, e.copy);
        EXPECT_EQ(got.deleteObjects, e.deleteObjects);
        EXPECT_EQ(got.clear, e.clear);
        EXPECT_EQ(got.selectAll, e.selectAll);
        EXPECT_EQ(got.stacking, e.stacking);
        EXPECT_EQ(got.clone, e.clone);
        EXPECT_EQ(got.lock, e.lock);
        EXPECT_EQ(got.lockChecked, e.lockChecked);
        EXPECT_EQ(got.paste, e.paste);
    }
}

TEST(EditGeometry, AlignLeftTakesTheSmallestLeftAndLeavesLockedObjects)
{
    // The lefts are 40, 16 and 64, so 16 is the reference and the second box stays where it is.
    std::vector<TSelectedBox> boxes = {{{40, 10, 30, 20}}, {{16, 50, 50, 20}}, {{64, 90, 10, 20}}};
    EXPECT_EQ(lefts(alignedBounds(TAlignCommand::Left, boxes, client, 8, 8)),
              (std::vector<int>{16, 16, 16}));
    boxes[1].locked = true;
    EXPECT_EQ(lefts(alignedBounds(TAlignCommand::Left, boxes, client, 8, 8)),
              (std::vector<int>{16, 16, 16}));
    // A locked object still gives the reference but does not move itself.
    boxes[1].bounds.moveLeft(4);
    EXPECT_EQ(lefts(alignedBounds(TAlignCommand::Left, boxes, client, 8, 8)),
              (std::vector<int>{4, 4, 4}));
}

TEST(EditGeometry, EveryAlignCommandWithALockedMember)
{
    // The second box is locked: it keeps its bounds in every row.
    const std::vector<TSelectedBox> boxes = {
        {{13, 21, 40, 20}}, {{100, 200, 80, 60}, true}, {{57, 33, 20, 10}}};
    struct Row {
        TAlignCommand command;
        QRect first;
        QRect third;
    };
    // To the grid, coordinates round down to a multiple of 8: 13 becomes 8 and 57 becomes 56. The
    // locked box supplies the right edge 100 + 80 = 180, hence 180 - 40 = 140 and 180 - 20 = 160.
    // As the widest box it also gives the centre 140, hence 120 and 130. Its bottom 260 gives 240
    // and 250. Middle centres on both axes, around 140 and 230.
    const Row rows[] = {
        {TAlignCommand::ToGrid, {8, 16, 40, 20}, {56, 32, 20, 10}},
        {TAlignCommand::Left, {13, 21, 40, 20}, {13, 33, 20, 10}},
        {TAlignCommand::Right, {140, 21, 40, 20}, {160, 33, 20, 10}},
        {TAlignCommand::Center, {120, 21, 40, 20}, {130, 33, 20, 10}},
        {TAlignCommand::Top, {13, 21, 40, 20}, {57, 21, 20, 10}},
        {TAlignCommand::Bottom, {13, 240, 40, 20}, {57, 250, 20, 10}},
        {TAlignCommand::Middle, {120, 220, 40, 20}, {130, 225, 20, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.command));
        const std::vector<QRect> got = alignedBounds(row.command, boxes, client, 8, 8);
        // The result keeps the order and length of the input, and the lines below index it on that
        // basis.
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0], row.first);
        EXPECT_EQ(got[1], boxes[1].bounds);
        EXPECT_EQ(got[2], row.third);
    }
}

TEST(EditGeometry, AlignReferencesStartFromTheClientAndTiesGoToTheFirst)
{
    const std::vector<TSelectedBox> farOut = {{{900, 700, 10, 10}}};
    // The search for the smallest left begins at 800, and 900 is not below it, so the box is
    // pulled in to x = 800; likewise 700 becomes 600 for the top.
    EXPECT_EQ(alignedBounds(TAlignCommand::Left, farOut, client, 8, 8)[0].x(), client.width());
    EXPECT_EQ(alignedBounds(TAlignCommand::Top, farOut, client, 8, 8)[0].y(), client.height());
    // Two equally wide: the first one is the reference.
    const std::vector<TSelectedBox> tie = {{{0, 0, 40, 10}}, {{100, 0, 40, 10}}, {{0, 0, 10, 10}}};
    // The first box has its centre at 20, and half of the width 10 is taken off, giving 15. Had
    // the second box won the tie, the result would be 120 - 5 = 115.
    EXPECT_EQ(alignedBounds(TAlignCommand::Center, tie, client, 8, 8)[2].x(), 20 - 5);
}

TEST(EditGeometry, EverySizeCommandWithALockedMember)
{
    const std::vector<TSelectedBox> boxes = {
        {{0, 0, 40, 20}}, {{0, 0, 90, 70}, true}, {{0, 0, 60, 30}}};
    struct Row {
        TSizeCommand command;
        QSize first;
        QSize third;
    };
    // The locked box is the largest, so 90 and 70 come from it although it does not change. The
    // value 123 is passed in every row but shows up in the two value commands alone; the other
    // dimension keeps its size.
    const Row rows[] = {
        {TSizeCommand::WidthToSmallest, {40, 20}, {40, 30}},
        {TSizeCommand::WidthToLargest, {90, 20}, {90, 30}},
        {TSizeCommand::WidthToValue, {123, 20}, {123, 30}},
        {TSizeCommand::HeightToSmallest, {40, 20}, {60, 20}},
        {TSizeCommand::HeightToLargest, {40, 70}, {60, 70}},
        {TSizeCommand::HeightToValue, {40, 123}, {60, 123}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.command));
        const std::vector<QRect> got = sizedBounds(row.command, boxes, client, 123);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].size(), row.first);
        EXPECT_EQ(got[1], boxes[1].bounds);
        EXPECT_EQ(got[2].size(), row.third);
    }
    // All locked: nothing changes.
    const std::vector<TSelectedBox> locked = {{{0, 0, 40, 20}, true}, {{0, 0, 90, 70}, true}};
    const std::vector<QRect> got = sizedBounds(TSizeCommand::WidthToLargest, locked, client, 0);
    EXPECT_EQ(got[0], locked[0].bounds);
    EXPECT_EQ(got[1], locked[1].bounds);
}

TEST(EditGeometry, NudgesKeepToThePageAndTheGrid)
{
    // A page of 632 by 446 with a grid step of 8 both ways, and no automatic sizing.
    TNudgeLimits limits{{632, 446}, 8, 8, false, false};
    EXPECT_EQ(nudgedBounds(TNudge::CtrlRight, {10, 10, 20, 20}, limits), QRect(11, 10, 20, 20));
    EXPECT_EQ(nudgedBounds(TNudge::CtrlLeft, {10, 10, 20, 20}, limits), QRect(9, 10, 20, 20));
    EXPECT_EQ(nudgedBounds(TNudge::CtrlUp, {10, 10, 20, 20}, limits), QRect(10, 9, 20, 20));
    EXPECT_EQ(nudgedBounds(TNudge::CtrlDown, {10, 10, 20, 20}, limits), QRect(10, 11, 20, 20));
    // The left edge may reach the right border of the page, not pass it.
    EXPECT_EQ(nudgedBounds(TNudge::CtrlRight, {631, 10, 20, 20}, limits), QRect(632, 10, 20, 20));
    // An empty result means the nudge is refused, which differs from a result equal to the old
    // bounds.
    EXPECT_FALSE(nudgedBounds(TNudge::CtrlRight, {632, 10, 20, 20}, limits));
    EXPECT_FALSE(nudgedBounds(TNudge::CtrlLeft, {0, 10, 20, 20}, limits));
    EXPECT_FALSE(nudgedBounds(TNudge::CtrlUp, {10, 0, 20, 20}, limits));
    // The bottom border works like the right one: a top edge already at 446 cannot go further
    // down.
    EXPECT_FALSE(nudgedBounds(TNudge::CtrlDown, {10, 446, 20, 20}, limits));

    EXPECT_FALSE(nudgedBounds(TNudge::ShiftLeft, {10, 10, 8, 20}, limits)) << "width = GridX";
    // Shrinking stops at the grid step: 9 may still become 8, but 8 may not become 7.
    EXPECT_EQ(nudgedBounds(TNudge::ShiftLeft, {10, 10, 9, 20}, limits), QRect(10, 10, 8, 20));
    EXPECT_EQ(nudgedBounds(TNudge::ShiftRight, {10, 10, 8, 20}, limits), QRect(10, 10, 9, 20));
    EXPECT_FALSE(nudgedBounds(TNudge::ShiftUp, {10, 10, 20, 8}, limits));
    EXPECT_EQ(nudgedBounds(TNudge::ShiftDown, {10, 10, 20, 8}, limits), QRect(10, 10, 20, 9));
    // Both dimensions of the result are checked, so a height of 7 blocks a nudge that would change
    // the width alone.
    EXPECT_FALSE(nudgedBounds(TNudge::ShiftRight, {10, 10, 20, 7}, limits)) << "height < GridY";

    TNudgeLimits autoSized = limits;
    autoSized.autoSized = true;
    // Automatic sizing rules out size nudges in both directions, while moving the object stays
    // possible.
    EXPECT_FALSE(nudgedBounds(TNudge::ShiftRight, {10, 10, 20, 20}, autoSized));
    EXPECT_FALSE(nudgedBounds(TNudge::ShiftDown, {10, 10, 20, 20}, autoSized));
    EXPECT_TRUE(nudgedBounds(TNudge::CtrlRight, {10, 10, 20, 20}, autoSized));
    TNudgeLimits autoHeight = limits;
    autoHeight.autoSizedHeight = true;
    // With automatic height the width can still be changed by hand; the height cannot.
    EXPECT_TRUE(nudgedBounds(TNudge::ShiftRight, {10, 10, 20, 20}, autoHeight));
    EXPECT_FALSE(nudgedBounds(TNudge::ShiftDown, {10, 10, 20, 20}, autoHeight));
}

} // namespace
