#pragma once

#include <QCursor>

#include <vector>

// One step of a cursor's animation: the frame shown and for how long.
struct TCursorStep {
    std::size_t frame = 0;
    int durationMs = 0;
};

// A cursor as a file gives it: one frame for a still cursor, several frames
// and the order and pace to show them in for an animated one.
struct TCursorFrames {
    std::vector<QCursor> frames;
    std::vector<TCursorStep> steps;

    bool isAnimated() const { return steps.size() > 1; }
    const QCursor& firstCursor() const { return frames[steps.front().frame]; }
};
