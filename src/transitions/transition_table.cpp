/*
 * Describes each numbered picture transition as one row of a constant table and answers questions
 * about a row's family. An effect's number is its position in the table plus one, so the order of
 * the rows matters as much as their content. Small constexpr builders fill the rows that need
 * fields far down in TTransitionEntry; the other rows are written as plain brace lists that leave
 * later fields at their defaults. A lookup turns a number into a row, and the family in that row
 * is what the classifying functions take. Nothing here changes at run time, so the functions can
 * be called in any order.
 */
#include "transition_table.h"

#include "transition_effects.h"

#include <iterator>

namespace {

using F = TTransitionFamily;
using E = TTransitionEdge;
using M = TTransitionMotion;
using S = TTransitionSplit;
using SS = TStripSides;
using ST = TStripTiming;
// Clockwise is the default turn, so only rows that turn the other way name one. The turn is the
// fifth field, which is why such rows must also spell out edge and count, as in `E::None, 0,
// anticlockwise`, even where the count is not used.
constexpr TTransitionTurn anticlockwise = TTransitionTurn::Anticlockwise;

// Builds a Pieces row. The edge may be left out in two cases: a whole picture with None moves
// about its centre, and quarters move relative to the middle whatever the edge is. Halves do need
// one, since Left puts them side by side and Top one above the other. Motion and split are
// separate scoped enums, so swapping the two arguments does not compile.
constexpr TTransitionEntry moving(const char* text, TTransitionMotion motion,
                                  TTransitionSplit split,
                                  TTransitionEdge edge = TTransitionEdge::None)
{
    // Count and turn keep their defaults, 0 and Clockwise.
    TTransitionEntry entry{text, F::Pieces, edge};
    // Split and motion are set by name because they come after count and turn in the struct; a
    // brace list would have to repeat those two first. The struct also holds them in the opposite
    // order to this function's parameters.
    entry.split = split;
    entry.motion = motion;
    return entry;
}

// Builds a Strips row. Rows and columns share the one `count`, so 8 with both directions given
// means 8 rows and 8 columns. A direction passed as `{}` has the sides None, and addStrips() then
// returns before adding anything for it; that is how the bars that only run down are written, with
// `{}` for the rows.
constexpr TTransitionEntry strips(const char* text, int count, TTransitionStrips rows,
                                  TTransitionStrips columns = {})
{
    // The edge stays None because the direction of a strip comes from its sides and timing, which
    // addStrips() reads instead of the edge.
    TTransitionEntry entry{text, F::Strips, E::None, count};
    entry.rows = rows;
    entry.columns = columns;
    return entry;
}

// Rows come in from the corner's side and columns from its top or bottom.
// Plain ones cross far apart first, from the corner's end of each set;
// bouncing ones follow one another from the corner, alternating their ends.
constexpr TTransitionEntry crissCross(const char* text, TTransitionEdge corner, bool bounce)
{
    // The corner is split into two independent facts, each used once for a side and once for an
    // order. Only the four corner values make sense here: any other edge makes both flags false
    // and so gives the same result as BottomRight.
    const bool left = corner == E::TopLeft || corner == E::BottomLeft;
    const bool top = corner == E::TopLeft || corner == E::TopRight;
    // Picks the end from which strips start. For bouncing strips `near` describes the strip that
    // sets off first, not the one at index 0, because filledFrom() alternates by starting order.
    // With LastToFirst and 8 strips, index 7 has order 0 and takes the first-named end, index 6
    // the other one.
    auto sides = [bounce](bool near) {
        if (bounce)
            return near ? SS::AlternateNearFirst : SS::AlternateFarFirst;
        return near ? SS::Near : SS::Far;
    };
    // Picks which strip of the set goes first, the one at index 0 or the last one.
    auto timing = [bounce](bool nearFirst) {
        // Neighbours follow one another here, so 8 strips start at 0, 0.1, 0.2 and so on up to 0.7
        // of the progress, and each fills within 0.3.
        if (bounce)
            return nearFirst ? ST::FirstToLast : ST::LastToFirst;
        // The start times are the same as for bouncing strips but are handed out by bit-reversed
        // index: 8 strips set off in the order 0, 4, 2, 6, 1, 5, 3, 7, or 7, 3, 5, 1, 6, 2, 4, 0
        // when counted from the last.
        return nearFirst ? ST::SpreadFromFirst : ST::SpreadFromLast;
    };
    // The flags cross over: `left` gives the rows their side but the columns their order, and
    // `top` does the reverse. For TopRight without bounce, rows fill from the right (Far)
    // beginning with the top one (SpreadFromFirst), while columns fill from the top (Near)
    // beginning with the rightmost one (SpreadFromLast).
    return strips(text, 8, {sides(left), timing(top)}, {sides(top), timing(left)});
}

// The texts are kept letter for letter as stored project files carry them,
// their misspellings and repeated names included.
constexpr TTransitionEntry entries[] = {
    moving("001-Expand from right", M::Grow, S::Whole, E::Right),
    moving("002-Expand from left", M::Grow, S::Whole, E::Left),
    moving("003-Slide in from right", M::SlideIn, S::Whole, E::Right),
    moving("004-Slide in from left", M::SlideIn, S::Whole, E::Left),
    moving("005-Reveal from left", M::SlideOut, S::Whole, E::Right),
    moving("006-Reveal from right", M::SlideOut, S::Whole, E::Left),
    {"007-Expand in from right", F::Wipe, E::Right},
    {"008-Expand in from left", F::Wipe, E::Left},
    {"009-Expand in to middle", F::SplitIn, E::Left},
    {"010-Expand out from middle", F::SplitOut, E::Left},
    moving("011-Reveal out from middle", M::SlideOut, S::Halves, E::Left),
    moving("012-Reveal in from sides", M::SinkIn, S::Halves, E::Left),
    moving("013-Expand in from sides", M::Grow, S::Halves, E::Left),
    {"014-Unroll from left", F::Unroll, E::Left},
    {"015-Unroll from right", F::Unroll, E::Right},
    {"016-Build up from right", F::BuildUp, E::Right, 8},
    {"017-Build up from left", F::BuildUp, E::Left, 8},
    moving("018-Expand from bottom", M::Grow, S::Whole, E::Bottom),
    moving("019-Expand from top", M::Grow, S::Whole, E::Top),
    moving("020-Slide in from bottom", M::SlideIn, S::Whole, E::Bottom),
    moving("021-Slide in from top", M::SlideIn, S::Whole, E::Top),
    moving("022-Reveal from top", M::SlideOut, S::Whole, E::Bottom),
    moving("023-Reveal from bottom", M::SlideOut, S::Whole, E::Top),
    {"024-Expand in from bottom", F::Wipe, E::Bottom},
    {"025-Expand in from top", F::Wipe, E::Top},
    {"026-Expand in to middle (horiz)", F::SplitIn, E::Top},
    {"027-Expand out from middle (horiz)", F::SplitOut, E::Top},
    moving("028-Reveal from middle (horiz)", M::SlideOut, S::Halves, E::Top),
    moving("029-Slide in from top / bottom", M::SlideIn, S::Halves, E::Top),
    moving("030-Expand in from top / bottom", M::Grow, S::Halves, E::Top),
    {"031-Unroll from top", F::Unroll, E::Top},
    {"032-Unroll from bottom", F::Unroll, E::Bottom},
    moving("033-Expand from bottom", M::Grow, S::Whole, E::Bottom),
    {"034-Expand in from top", F::Wipe, E::Top},
    moving("035-Expand from bottom right", M::Grow, S::Whole, E::BottomRight),
    moving("036-Expand from top right", M::Grow, S::Whole, E::TopRight),
    moving("037-Expand from top left", M::Grow, S::Whole, E::TopLeft),
    moving("038-Expand from bottom left", M::Grow, S::Whole, E::BottomLeft),
    moving("039-Slide in from bottom right", M::SlideIn, S::Whole, E::BottomRight),
    moving("040-Slide in from top right", M::SlideIn, S::Whole, E::TopRight),
    moving("041-Slide in from top left", M::SlideIn, S::Whole, E::TopLeft),
    moving("042-Slide in from bottom left", M::SlideIn, S::Whole, E::BottomLeft),
    moving("043-Reveal from top left", M::SlideOut, S::Whole, E::BottomRight),
    moving("044-Reveal from bottom left", M::SlideOut, S::Whole, E::TopRight),
    moving("045-Reveal from bottom right", M::SlideOut, S::Whole, E::TopLeft),
    moving("046-Reveal from top right", M::SlideOut, S::Whole, E::BottomLeft),
    moving("047-Appear and Contract to top left", M::Shrink, S::Whole, E::TopLeft),
    moving("048-Appear and Contract to bottom left", M::Shrink, S::Whole, E::BottomLeft),
    moving("049-Appear and Contract to bottom right", M::Shrink, S::Whole, E::BottomRight),
    moving("050-Appear and Contract to top right", M::Shrink, S::Whole, E::TopRight),
    moving("051-Appear and Contract to middle", M::Shrink, S::Whole),
    moving("052-Expand out from centre", M::Grow, S::Whole),
    moving("053-Reveal out from centre", M::SlideOut, S::Quarters),
    {"054-Reveal in to centre", F::BoxIn},
    moving("055-Quarters Reveal in to middle", M::SinkIn, S::Quarters),
    moving("056-Quarters Expand to middle", M::Grow, S::Quarters),
    moving("057-Quarters Slide in to middle", M::SlideIn, S::Quarters),
    {"058-Curved Reveal from left", F::CurvedWipe, E::Left},
    {"059-Curved Reveal from right", F::CurvedWipe, E::Right},
    strips("060-Bars in from right", 8, {SS::Far, ST::FirstToLast}),
    strips("061-Bars in from left", 8, {SS::Near, ST::FirstToLast}),
    strips("062-Bars left then right", 8, {SS::NearThenFar, ST::Together}),
    strips("063-Bars right then left", 8, {SS::FarThenNear, ST::Together}),
    strips("064-Bars from both sides", 8, {SS::AlternateNearFirst, ST::Together}),
    strips("065-Uneven shred from right", 14, {SS::Far, ST::Scattered}),
    strips("066-Uneven shred from left", 14, {SS::Near, ST::Scattered}),
    strips("067-Uneven shred out from middle (horiz)", 14, {SS::OutFromMiddle, ST::Scattered}),
    strips("068-Uneven shred in to middle (horiz)", 14, {SS::InToMiddle, ST::Scattered}),
    {"069-Curved Reveal from top", F::CurvedWipe, E::Top},
    {"070-Curved Reveal from bottom", F::CurvedWipe, E::Bottom},
    strips("071-Bars from bottom", 8, {}, {SS::Far, ST::FirstToLast}),
    strips("072-Bars from top", 8, {}, {SS::Near, ST::FirstToLast}),
    strips("073-Bars top then bottom", 8, {}, {SS::NearThenFar, ST::Together}),
    strips("074-Bars bottom then top", 8, {}, {SS::FarThenNear, ST::Together}),
    strips("075-Bars from top and bottom", 8, {}, {SS::AlternateNearFirst, ST::Together}),
    strips("076-Unven shred from bottom", 14, {}, {SS::Far, ST::Scattered}),
    strips("077-Uneven shred from top", 14, {}, {SS::Near, ST::Scattered}),
    strips("078-Uneven shred from horizon", 14, {}, {SS::OutFromMiddle, ST::Scattered}),
    strips("079-Uneven shred in to horizon", 14, {}, {SS::InToMiddle, ST::Scattered}),
    {"080-Curved reveal from top left", F::CornerCircle, E::TopLeft},
    {"081-Curved reveal from top right", F::CornerCircle, E::TopRight},
    {"082-Curved reveal from bottom left", F::CornerCircle, E::BottomLeft},
    {"083-Curved reveal from bottom right", F::CornerCircle, E::BottomRight},
    {"084-Circular reveal from centre", F::CircleOut},
    {"085-Circular reveal to centre", F::CircleIn},
    crissCross("086-Criss Cross reveal from bottom right", E::BottomRight, false),
    crissCross("087-Criss Cross reveal from top right", E::TopRight, false),
    crissCross("088-Criss Cross reveal from bottom left", E::BottomLeft, false),
    crissCross("089-Criss Cross reveal from top left", E::TopLeft, false),
    crissCross("090-Criss Cross reveal bounce from top left", E::TopLeft, true),
    crissCross("091-Criss Cross reveal bounce from bottom left", E::BottomLeft, true),
    crissCross("092-Criss Cross reveal bounce from top right", E::TopRight, true),
    crissCross("093-Criss Cross reveal bounce from bottom right", E::BottomRight, true),
    strips("094-Criss Cross reveal from right top and bottom", 8, {SS::Far, ST::SpreadFromFirst},
           {SS::AlternateNearFirst, ST::Together}),
    strips("095-Criss Cross reveal from left top and bottom", 8, {SS::Near, ST::SpreadFromFirst},
           {SS::AlternateNearFirst, ST::Together}),
    strips("096-Criss Cross reveal from left right and bottom", 8,
           {SS::AlternateNearFirst, ST::Together}, {SS::Far, ST::SpreadFromFirst}),
    strips("097-Criss Cross reveal from left right and top", 8,
           {SS::AlternateNearFirst, ST::Together}, {SS::Near, ST::SpreadFromFirst}),
    strips("098-Criss Cross reveal from top left right and bottom", 8,
           {SS::AlternateNearFirst, ST::Together}, {SS::AlternateNearFirst, ST::Together}),
    strips("099-Criss Cross reveal from bottom left top right", 8, {SS::FarHalfFirst, ST::Together},
           {SS::FarHalfFirst, ST::Together}),
    strips("100-Uneven shred from bottom and right", 14, {SS::Far, ST::Scattered},
           {SS::Far, ST::Scattered}),
    strips("101-Uneven shred from top and right", 14, {SS::Far, ST::Scattered},
           {SS::Near, ST::Scattered}),
    strips("102-Uneven shred from bottom and left", 14, {SS::Near, ST::Scattered},
           {SS::Far, ST::Scattered}),
    strips("103-Uneven shred from top and left", 14, {SS::Near, ST::Scattered},
           {SS::Near, ST::Scattered}),
    strips("104-Uneven shred from horiz and right", 14, {SS::Far, ST::Scattered},
           {SS::OutFromMiddle, ST::Scattered}),
    strips("105-Uneven shred from horiz and left", 14, {SS::Near, ST::Scattered},
           {SS::OutFromMiddle, ST::Scattered}),
    strips("106-Uneven shred from bottom and vert middle", 14, {SS::OutFromMiddle, ST::Scattered},
           {SS::Far, ST::Scattered}),
    strips("107-Uneven shred from top and vert middle", 14, {SS::OutFromMiddle, ST::Scattered},
           {SS::Near, ST::Scattered}),
    strips("108-Uneven shred from centre", 14, {SS::OutFromMiddle, ST::Scattered},
           {SS::OutFromMiddle, ST::Scattered}),
    strips("109-Uneven shred to centre", 14, {SS::InToMiddle, ST::Scattered},
           {SS::InToMiddle, ST::Scattered}),
    {"110-Reveal diagonal from top left", F::DiagonalWipe, E::TopLeft},
    {"111-Reveal diagonal from top right", F::DiagonalWipe, E::TopRight},
    {"112-Reveal diagonal from bottom left", F::DiagonalWipe, E::BottomLeft},
    {"113-Reveal diagonal from bottom right", F::DiagonalWipe, E::BottomRight},
    {"114-Diagonal sweep from top left bottom right anticlockwise", F::DiagonalSweep, E::None, 0,
     anticlockwise},
    {"115-Diagonal sweep from top left bottom right clockwise", F::DiagonalSweep},
    {"116-Starburst clockwise from center", F::Starburst, E::None, 8},
    {"117-Triangular shred to top left", F::TriangleShreds, E::BottomRight, 8},
    {"118-Fade", F::Fade},
    {"119-Pivot from top left", F::Pivot, E::TopLeft},
    {"120-Pivot from bottom left", F::Pivot, E::BottomLeft},
    {"121-Pivot from top right", F::Pivot, E::TopRight},
    {"122-Pivot from bottom right", F::Pivot, E::BottomRight},
    {"123-Speckle appear from right", F::SpeckledWipe, E::Right, 4},
    {"124-Speckle appear from left", F::SpeckledWipe, E::Left, 4},
    {"125-Speckle appear from bottom", F::SpeckledWipe, E::Bottom, 4},
    {"126-Speckle appear from top", F::SpeckledWipe, E::Top, 4},
    {"127-Random squares appear", F::Speckle, E::None, 16},
    {"128-Push right", F::Push, E::Left},
    {"129-Push left", F::Push, E::Right},
    {"130-Push and squeeze right", F::Squeeze, E::Left},
    {"131-Push and squeeze left", F::Squeeze, E::Right},
    {"132-Push down", F::Push, E::Top},
    {"133-Push up", F::Push, E::Bottom},
    {"134-Push and sqeeze down", F::Squeeze, E::Top},
    {"135-Push and sqeeze up", F::Squeeze, E::Bottom},
    {"136-Blind vertically", F::Blinds, E::Left, 10},
    {"137-Blind horizontally", F::Blinds, E::Top, 10},
    {"138-Uneven blind from left", F::UnevenBlinds, E::Left, 10},
    {"139-Uneven blind from right", F::UnevenBlinds, E::Right, 10},
    {"140-Uneven blind from top", F::UnevenBlinds, E::Top, 10},
    {"141-Uneven blind from bottom", F::UnevenBlinds, E::Bottom, 10},
    {"142-Rectangular shred", F::RectangleShreds},
    {"143-Sweep clockwise", F::ClockSweep},
    {"144-Sweep anticlockwise", F::ClockSweep, E::None, 0, anticlockwise},
    {"145-Rectangles apear from left and disapear to right", F::RectangleWave, E::Left, 10},
    {"146-Rectangles apear from right and disapear to left", F::RectangleWave, E::Right, 10},
    {"147-Rectangles apear from up and disapear to bottom", F::RectangleWave, E::Top, 10},
    {"148-Rectangles apear from bottom and disapear to up", F::RectangleWave, E::Bottom, 10},
    {"149-Rotational rectangle", F::TurningRectangle},
    {"150-Rotational star", F::TurningStar},
    {"151-Spiral rectangle", F::Spiral, E::None, 8},
    {"152-Circular shred", F::CircularShreds, E::None, 12},
    {"153-Reveal V from left", F::VShape, E::Left},
    {"154-Reveal V from right", F::VShape, E::Right},
    {"155-Reveal V from top", F::VShape, E::Top},
    {"156-Reveal V from bottom", F::VShape, E::Bottom},
    {"157-Bow Tie Horizontal", F::BowTie, E::Left},
    {"158-Bow Tie Vertical", F::BowTie, E::Top},
    {"159-Diagonal Cross In", F::DiagonalCrossIn},
    {"160-Diagonal Cross Out", F::DiagonalCrossOut},
    {"161-Starburst anticlockwise from center", F::Starburst, E::None, 8, anticlockwise},
    {"162-Zigzag Horizontal", F::Zigzag, E::Left},
    {"163-Zigzag Vertical", F::Zigzag, E::Top},
    {"164-Diamond shred", F::DiamondShreds, E::None, 6},
    {"165-Reveal diamond out from centre", F::DiamondOut},
    {"166-Reveal diamond in to centre", F::DiamondIn},
    {"167-Diagonal Box Out", F::DiagonalBoxes, E::None, 5},
    {"168-Pixelate", F::Pixelate, E::None, 12},
    {"169-Dissolve", F::Dissolve},
    {"170-Random Bars Horizontal", F::RandomLines, E::Left, 4},
    {"171-Random Bars Vertical", F::RandomLines, E::Top, 4},
};
// Stops the build when a row is added or removed without changing the count, which
// transitionEntry() uses as its upper bound. It compares the number of rows only: two swapped rows
// still compile, and each would then be drawn under the other's number.
static_assert(std::size(entries) == TransitionEffectCount);

} // namespace

// The reference points into the constant table, so it stays valid for the whole run and the caller
// owns nothing.
const TTransitionEntry& transitionEntry(int style)
{
    // Replaces 0, negative numbers and numbers past the end with 1, so that the index below stays
    // within the table. Only the local copy of `style` changes.
    if (style < 1 || style > TransitionEffectCount)
        style = 1;
    // Numbers start at 1 and the array at 0: style 118 reads entries[117], the row of the fade.
    return entries[style - 1];
}

// Sorts a family into its group by comparing positions in the enum, with the last member of each
// group as the bound. A new family therefore has to stand inside its group. Placed between Pivot
// and Wipe it would count as Uncovering, even if it was meant to move pictures; to end a group
// with a new family, change the bound here as well.
TTransitionDrawing transitionDrawing(TTransitionFamily family)
{
    if (family <= F::Pivot)
        return TTransitionDrawing::Moving;
    // Reached only by families after Pivot, so this covers Wipe through DiagonalBoxes.
    if (family <= F::DiagonalBoxes)
        return TTransitionDrawing::Uncovering;
    // What remains is Speckle through Fade. A family appended at the end of the enum lands here
    // too.
    return TTransitionDrawing::PixelByPixel;
}

// Within the pixel group this is the exact complement of transitionScatters(): Pixelate and Fade
// blend, and the other four pick pixels by seed. For families of the two other groups both
// functions return false.
bool transitionBlends(TTransitionFamily family)
{
    return family == F::Pixelate || family == F::Fade;
}

// Strips is not listed although its timing can be Scattered: those strips draw their noise from a
// fixed salt, 1 for rows and 2 for columns, so their pattern is the same whatever the frame's
// seed.
bool transitionScatters(TTransitionFamily family)
{
    switch (family) {
    case F::Speckle:
    case F::SpeckledWipe:
    case F::Dissolve:
    case F::RandomLines:
        return true;
    // A new family ends up here without a compiler warning about a missing case, so one that uses
    // the seed must be added to the list above by hand.
    default:
        return false;
    }
}
