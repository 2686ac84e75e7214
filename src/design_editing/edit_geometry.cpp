/*
 * Computes new rectangles for selected boxes without touching a widget. alignedBounds() and
 * sizedBounds() work in two passes: the first derives one shared reference from the boxes, the
 * second applies it to those that may change. The result holds one rectangle per input box, so a
 * caller can match results to objects by index. nudgedBounds() takes a single rectangle and knows
 * nothing of locks, which its caller has to check.
 */
#include "edit_geometry.h"

#include <algorithm>

namespace {

// The first box of the greatest extent, ties going to the earlier one.
const TSelectedBox* firstLargest(const std::vector<TSelectedBox>& boxes, int (QRect::*extent)() const)
{
    // Stays null for an empty list; otherwise it points into `boxes` and must not outlive that
    // vector.
    const TSelectedBox* largest = nullptr;
    for (const TSelectedBox& box : boxes)
        if (!largest || (box.bounds.*extent)() > (largest->bounds.*extent)())
            largest = &box;
    return largest;
}

// QRect::right() is x + width - 1, while this edge lies one past the last pixel, so taking a width
// off it gives a left coordinate directly. A box at x 10 and 30 wide yields 40; a box 20 wide then
// aligns at x 20.
int rightOf(const QRect& rect)
{
    return rect.x() + rect.width();
}

int bottomOf(const QRect& rect)
{
    return rect.y() + rect.height();
}

} // namespace

std::vector<QRect> alignedBounds(TAlignCommand command, const std::vector<TSelectedBox>& boxes,
                                 QSize client, int gridX, int gridY)
{
    int reference = 0;
    QRect widest;
    QRect highest;
    switch (command) {
    case TAlignCommand::Left:
        // The client size caps the result: with a client width of 400, boxes at x 450 and 500 both
        // move to 400.
        reference = client.width();
        for (const TSelectedBox& box : boxes)
            reference = std::min(reference, box.bounds.x());
        break;
    case TAlignCommand::Top:
        reference = client.height();
        for (const TSelectedBox& box : boxes)
            reference = std::min(reference, box.bounds.y());
        break;
    case TAlignCommand::Right:
        for (const TSelectedBox& box : boxes)
            reference = std::max(reference, rightOf(box.bounds));
        break;
    case TAlignCommand::Bottom:
        for (const TSelectedBox& box : boxes)
            reference = std::max(reference, bottomOf(box.bounds));
        break;
    case TAlignCommand::Center:
    case TAlignCommand::Middle:
        if (const TSelectedBox* box = firstLargest(boxes, &QRect::width))
            widest = box->bounds;
        if (const TSelectedBox* box = firstLargest(boxes, &QRect::height))
            highest = box->bounds;
        break;
    case TAlignCommand::ToGrid:
        break;
    }
    // Halves are rounded down in both passes. If the widest box is at x 20 and 101 wide, centreX
    // is 20 + 50 = 70, and a box 31 wide goes to 70 - 15 = 55.
    const int centreX = widest.x() + widest.width() / 2;
    const int centreY = highest.y() + highest.height() / 2;
    std::vector<QRect> result;
    for (const TSelectedBox& box : boxes) {
        QRect bounds = box.bounds;
        if (!box.locked) {
            switch (command) {
            case TAlignCommand::ToGrid:
                // Division truncates toward zero: on a grid of 8, x 37 becomes 32 and x -5 becomes
                // 0. A step of 0 in either direction leaves the box where it is and avoids a
                // division by zero.
                if (gridX > 0 && gridY > 0)
                    bounds.moveTo(bounds.x() / gridX * gridX, bounds.y() / gridY * gridY);
                break;
            case TAlignCommand::Left:
                bounds.moveLeft(reference);
                break;
            case TAlignCommand::Right:
                bounds.moveLeft(reference - bounds.width());
                break;
            case TAlignCommand::Top:
                bounds.moveTop(reference);
                break;
            case TAlignCommand::Bottom:
                bounds.moveTop(reference - bounds.height());
                break;
            case TAlignCommand::Center:
                bounds.moveLeft(centreX - bounds.width() / 2);
                break;
            case TAlignCommand::Middle:
                bounds.moveTo(centreX - bounds.width() / 2, centreY - bounds.height() / 2);
                break;
            }
        }
        result.push_back(bounds);
    }
    return result;
}

std::vector<QRect> sizedBounds(TSizeCommand command, const std::vector<TSelectedBox>& boxes,
                               QSize client, int value)
{
    // -1 marks a dimension the command leaves alone. The second pass applies values from 0 up, so
    // a negative `value` changes nothing either.
    int width = -1;
    int height = -1;
    switch (command) {
    case TSizeCommand::WidthToSmallest:
        width = client.width();
        for (const TSelectedBox& box : boxes)
            width = std::min(width, box.bounds.width());
        break;
    case TSizeCommand::WidthToLargest:
        width = 0;
        for (const TSelectedBox& box : boxes)
            width = std::max(width, box.bounds.width());
        break;
    case TSizeCommand::HeightToSmallest:
        height = client.height();
        for (const TSelectedBox& box : boxes)
            height = std::min(height, box.bounds.height());
        break;
    case TSizeCommand::HeightToLargest:
        height = 0;
        for (const TSelectedBox& box : boxes)
            height = std::max(height, box.bounds.height());
        break;
    case TSizeCommand::WidthToValue:
        width = value;
        break;
    case TSizeCommand::HeightToValue:
        height = value;
        break;
    }
    std::vector<QRect> result;
    for (const TSelectedBox& box : boxes) {
        QRect bounds = box.bounds;
        if (!box.locked) {
            if (width >= 0)
                bounds.setWidth(width);
            if (height >= 0)
                bounds.setHeight(height);
        }
        result.push_back(bounds);
    }
    return result;
}

std::optional<QRect> nudgedBounds(TNudge nudge, QRect bounds, const TNudgeLimits& limits)
{
    switch (nudge) {
    case TNudge::CtrlLeft:
    case TNudge::CtrlRight:
    case TNudge::CtrlDown:
    case TNudge::CtrlUp: {
        const int dx = nudge == TNudge::CtrlLeft ? -1 : nudge == TNudge::CtrlRight ? 1 : 0;
        const int dy = nudge == TNudge::CtrlUp ? -1 : nudge == TNudge::CtrlDown ? 1 : 0;
        // Only the top left corner is tested, with both limits included: an object at x 0 refuses
        // CtrlLeft because -1 is outside.
        const QRect moved = bounds.translated(dx, dy);
        const bool inside = moved.x() >= 0 && moved.x() <= limits.parentClient.width() &&
                            moved.y() >= 0 && moved.y() <= limits.parentClient.height();
        return inside ? std::optional(moved) : std::nullopt;
    }
    case TNudge::ShiftLeft:
    case TNudge::ShiftRight: {
        const int width = bounds.width() + (nudge == TNudge::ShiftLeft ? -1 : 1);
        // The new width must reach gridX and the unchanged height gridY. With a grid of 4, a width
        // of 4 refuses ShiftLeft, and a width of 2 refuses ShiftRight too, since 3 is still too
        // small.
        if (limits.autoSized || width < limits.gridX || bounds.height() < limits.gridY)
            return std::nullopt;
        bounds.setWidth(width);
        return bounds;
    }
    case TNudge::ShiftDown:
    case TNudge::ShiftUp: {
        const int height = bounds.height() + (nudge == TNudge::ShiftUp ? -1 : 1);
        // Stricter than the width case: an object whose height alone follows its content can be
        // widened but not made taller.
        if (limits.autoSized || limits.autoSizedHeight || bounds.width() < limits.gridX ||
            height < limits.gridY)
            return std::nullopt;
        bounds.setHeight(height);
        return bounds;
    }
    }
    return std::nullopt;
}
