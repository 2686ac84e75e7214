#pragma once

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// Where the align, size and nudge commands put the selected objects. Pure
// geometry, so that every rule can be checked without a window.

enum class TAlignCommand { ToGrid, Left, Center, Right, Top, Middle, Bottom };
enum class TSizeCommand {
    WidthToSmallest,
    WidthToLargest,
    WidthToValue,
    HeightToSmallest,
    HeightToLargest,
    HeightToValue,
};
enum class TNudge { CtrlUp, CtrlDown, CtrlRight, CtrlLeft, ShiftUp, ShiftDown, ShiftRight, ShiftLeft };

// A selected object's bounds, and whether its frame is locked.
struct TSelectedBox {
    QRect bounds;
    bool locked = false;
};

// The new bounds of every box, in order. Locked boxes count for the
// reference value but keep their bounds. `client` is the main window's
// client size, where the smallest left, top, width or height starts from.
std::vector<QRect> alignedBounds(TAlignCommand command, const std::vector<TSelectedBox>& boxes,
                                 QSize client, int gridX, int gridY);
// `value` is the width or height the author entered, for the "to value" commands.
std::vector<QRect> sizedBounds(TSizeCommand command, const std::vector<TSelectedBox>& boxes,
                               QSize client, int value);

// What decides whether a nudge applies to an object.
struct TNudgeLimits {
    QSize parentClient;
    int gridX = 4;
    int gridY = 4;
    bool autoSized = false;       // its width and height follow its content
    bool autoSizedHeight = false; // its height does (auto-sized Edits too)
};

// The object's bounds after the nudge; nullopt when the nudge does not apply.
std::optional<QRect> nudgedBounds(TNudge nudge, QRect bounds, const TNudgeLimits& limits);
