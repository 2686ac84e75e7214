#pragma once

// The table behind the numbered picture transitions: each number's text and
// the family and parameters that draw it.

// How an effect draws. The families are listed in groups, one for each
// module that draws them; transitionDrawing() relies on that order.
enum class TTransitionFamily {
    // Moving, stretching or turning pictures (transition_motion)
    Pieces,  // the picture, its halves or its quarters move as `motion` says
    Push,    // the new picture comes in from `edge` and pushes the old one out
    Squeeze, // the new picture stretches in from `edge` while the old one is squeezed
    Unroll,  // rolls out from `edge` with a visible roll at its front
    BuildUp, // `count` pieces come in from `edge` and stack up at the far side
    Pivot,   // swings in around the corner `edge`
    // Shapes that uncover the new picture in place (transition_geometry)
    Wipe,         // from `edge`
    SplitOut,     // a band grows out of the middle line, across (Left) or down (Top)
    SplitIn,      // closes in from both sides (Left) or from top and bottom (Top)
    BoxIn,        // a rectangle frame closes in
    CurvedWipe,   // a wipe with a bulging front from `edge`
    CornerCircle, // a quarter circle grows from the corner `edge`
    CircleOut,
    CircleIn,
    Strips,          // rows and columns that fill as `rows` and `columns` say (transition_strips)
    DiagonalWipe,    // from the corner `edge`
    DiagonalSweep,   // two hands turn round the top-left and bottom-right corners
    Starburst,       // `count` rays widen round the centre
    TriangleShreds,  // triangles appear one after another, from `edge` to its opposite corner
    Blinds,          // `count` slats, each opening from its side `edge`
    UnevenBlinds,    // the same with slats of uneven width
    RectangleShreds, // a grid of uneven rectangles, each growing out of its middle
    RectangleWave,   // squares grow in place in a wave that runs away from `edge`
    ClockSweep,      // a hand sweeps round the centre from twelve o'clock
    TurningRectangle,
    TurningStar,
    Spiral,         // squares fill in a spiral from the edges, `count` across
    CircularShreds, // `count` wedges of uneven angle grow out of the centre
    VShape,         // a V pointing away from `edge`
    BowTie,         // two wedges from both sides (Left) or top and bottom (Top)
    DiagonalCrossIn,
    DiagonalCrossOut,
    Zigzag, // a zigzag front from `edge`
    DiamondShreds,
    DiamondOut,
    DiamondIn,
    DiagonalBoxes, // boxes strung along the falling diagonal grow out
    // Pixel by pixel (transition_pixels)
    Speckle,      // squares `count` to the width switch at random
    SpeckledWipe, // specks `count` pixels wide, in a sweep from `edge`
    Dissolve,     // single pixels switch at random
    RandomLines,  // lines `count` pixels thick, across (Left) or down (Top)
    Pixelate,     // coarsens to blocks of 1/`count` of the picture and back
    Fade,         // cross-fade
};

// Where an effect starts. Horizontal or vertical variants use Left and Top.
enum class TTransitionEdge {
    None,
    Right,
    Left,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

enum class TTransitionTurn { Clockwise, Anticlockwise };

// For Pieces: which parts of the picture move. Halves lie side by side for the
// edge Left and one above the other for Top.
enum class TTransitionSplit { Whole, Halves, Quarters };

// For Pieces: how each part moves. Its outward direction is `edge` for the
// whole picture (None: the centre) and away from the middle for halves and quarters.
enum class TTransitionMotion {
    Grow,     // the new part grows from its outer side, squashed
    SlideIn,  // the new part slides in from outside
    SlideOut, // the old part slides out, uncovering the new picture
    SinkIn,   // the old part slides inwards and goes under its own inner edge
    Shrink,   // the old part shrinks towards its outer side or corner
};

// For Strips: where along its length a strip starts to fill. Near is the left
// end of a row and the top end of a column.
enum class TStripSides {
    None,               // no strips this way
    Near,               // from the near end
    Far,                // from the far end
    AlternateNearFirst, // every other strip from the other end, the first from the near one
    AlternateFarFirst,  // the same, the first from the far end
    NearThenFar,        // every other strip from the near end, then the rest from the far end
    FarThenNear,        // the same, the far end first
    FarHalfFirst,       // the first half of the strips from the far end, the rest from the near end
    OutFromMiddle,      // from each strip's middle to both ends
    InToMiddle,         // from both ends to the middle
};

// For Strips: when each strip starts; Scattered strips also differ in width.
enum class TStripTiming {
    Together,
    FirstToLast,     // one after another, the first strip first
    LastToFirst,     // the same, the last strip first
    SpreadFromFirst, // one after another, far apart ones first and the gaps later
    SpreadFromLast,  // the same, counted from the last strip
    Scattered,
};

struct TTransitionStrips {
    TStripSides sides = TStripSides::None;
    TStripTiming timing = TStripTiming::Together;
};

struct TTransitionEntry {
    const char* text; // as stored: the number, a dash and the name
    TTransitionFamily family;
    TTransitionEdge edge = TTransitionEdge::None;
    int count = 0;
    TTransitionTurn turn = TTransitionTurn::Clockwise;
    TTransitionSplit split = TTransitionSplit::Whole;
    TTransitionMotion motion = TTransitionMotion::Grow;
    TTransitionStrips rows{};    // strips across
    TTransitionStrips columns{}; // strips down
};

// The entry of effect 1 ... TransitionEffectCount; other numbers give effect 1.
const TTransitionEntry& transitionEntry(int style);

enum class TTransitionDrawing { Moving, Uncovering, PixelByPixel };
TTransitionDrawing transitionDrawing(TTransitionFamily family);

// Effects that mix the colours of both pictures instead of showing each pixel
// of one of them.
bool transitionBlends(TTransitionFamily family);
// Effects whose pattern comes from the frame's seed.
bool transitionScatters(TTransitionFamily family);
