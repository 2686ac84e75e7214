/*
 * Paints one frame of a transition by copying, scaling, shifting or turning whole rectangles of
 * the two pictures. drawMovingTransition() picks a function by the entry's family; the families
 * without one of their own go to movedPieces(), where split and motion decide instead. Each
 * function takes one picture as its canvas and draws over it through TCopyPainter; QImage shares
 * its data until it is written to, so the pictures passed in stay unchanged. Nothing is kept
 * between frames: the entry, the size and progress settle everything, so frames can be drawn in
 * any order.
 */
#include "transition_motion.h"

#include "transition_edges.h"

#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3, where a plain cast would cut towards
// zero.
int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// A painter that puts the pictures' pixels down as they are, alpha included.
class TCopyPainter : public QPainter {
public:
    explicit TCopyPainter(QImage* canvas)
        : QPainter(canvas)
    {
        // Source mode replaces the canvas pixel; the default mode would let the picture underneath
        // show through wherever the drawn one is transparent.
        setCompositionMode(QPainter::CompositionMode_Source);
    }
};

// Where a piece of the picture lies and which way is out from the middle.
struct TPiece {
    QRect rect;
    // scaledTowards() looks only at the signs, but movedBy() multiplies by the coordinates, so -1,
    // 0 or 1 gives shifts of at most one piece size.
    QPoint outward;
};

QList<TPiece> piecesOf(const TTransitionEntry& entry, QSize size)
{
    const int width = size.width();
    const int height = size.height();
    // The second half takes what the division leaves over, so odd sizes are covered without a gap:
    // a width of 101 splits into 50 and 51.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    switch (entry.split) {
    case TTransitionSplit::Halves:
        if (runsAcross(entry.edge))
            return {{{0, 0, halfWidth, height}, {-1, 0}},
                    {{halfWidth, 0, width - halfWidth, height}, {1, 0}}};
        return {{{0, 0, width, halfHeight}, {0, -1}},
                {{0, halfHeight, width, height - halfHeight}, {0, 1}}};
    case TTransitionSplit::Quarters:
        return {{{0, 0, halfWidth, halfHeight}, {-1, -1}},
                {{halfWidth, 0, width - halfWidth, halfHeight}, {1, -1}},
                {{0, halfHeight, halfWidth, height - halfHeight}, {-1, 1}},
                {{halfWidth, halfHeight, width - halfWidth, height - halfHeight}, {1, 1}}};
    case TTransitionSplit::Whole:
        break;
    }
    // A picture left whole has no middle to move away from, so the entry's edge supplies the
    // direction.
    return {{QRect(QPoint(), size), edgeDirection(entry.edge)}};
}

// `rect` scaled to `amount` of its size, held at the side or corner that
// `anchor` points to (at the centre for none). Only the lengths along the
// anchor's direction change, unless `bothWays`.
QRect scaledTowards(const QRect& rect, double amount, QPoint anchor, bool bothWays)
{
    const bool centred = anchor.isNull();
    const bool across = bothWays || centred || anchor.x() != 0;
    const bool down = bothWays || centred || anchor.y() != 0;
    const int width = across ? rounded(amount * rect.width()) : rect.width();
    const int height = down ? rounded(amount * rect.height()) : rect.height();
    // For a full length of 100 scaled to 30, direction 1 starts at 70, -1 at 0 and 0 at 35. A
    // length that stays full starts at the origin in all three cases.
    auto start = [](int direction, int origin, int full, int part) {
        return origin + (direction > 0 ? full - part : direction < 0 ? 0 : (full - part) / 2);
    };
    return {start(anchor.x(), rect.x(), rect.width(), width),
            start(anchor.y(), rect.y(), rect.height(), height), width, height};
}

// `rect` moved `amount` of its own size in `direction`.
QRect movedBy(const QRect& rect, QPoint direction, double amount)
{
    return rect.translated(direction.x() * rounded(amount * rect.width()),
                           direction.y() * rounded(amount * rect.height()));
}

QImage movedPieces(const TTransitionEntry& entry, const QImage& from, const QImage& to,
                   double progress)
{
    // The moving picture is drawn on top, so the other one must be the canvas: coming in, the new
    // picture covers the old; going out, the old one uncovers the new.
    const bool newPictureMoves =
        entry.motion == TTransitionMotion::Grow || entry.motion == TTransitionMotion::SlideIn;
    QImage canvas = newPictureMoves ? from : to;
    const QImage& moving = newPictureMoves ? to : from;
    TCopyPainter painter(&canvas);
    for (const TPiece& piece : piecesOf(entry, from.size())) {
        QRect target;
        switch (entry.motion) {
        case TTransitionMotion::Grow:
            // Held at its outer side, the piece grows towards the middle: at progress 0.3, left
            // and right halves of 400 each cover x 0 to 120 and 680 to 800.
            target = scaledTowards(piece.rect, progress, piece.outward, false);
            break;
        case TTransitionMotion::Shrink:
            target = scaledTowards(piece.rect, 1 - progress, piece.outward, true);
            break;
        case TTransitionMotion::SlideIn:
            // The piece starts one full size outside its place and arrives as 1 - progress falls
            // to 0.
            target = movedBy(piece.rect, piece.outward, 1 - progress);
            break;
        case TTransitionMotion::SlideOut:
            target = movedBy(piece.rect, piece.outward, progress);
            break;
        case TTransitionMotion::SinkIn:
            // The old piece moves inwards, against `outward`. The clip keeps it inside its own
            // area, so it vanishes at the middle line instead of covering the neighbouring piece.
            target = movedBy(piece.rect, -piece.outward, progress);
            painter.setClipRect(piece.rect);
            break;
        }
        painter.drawImage(target, moving, piece.rect);
        painter.setClipping(false);
    }
    return canvas;
}

QImage push(const TTransitionEntry& entry, const QImage& from, const QImage& to, double progress)
{
    QImage canvas = from;
    TCopyPainter painter(&canvas);
    const int length = lengthFromEdge(entry.edge, from.size());
    // Both pictures are placed by this one rounded number, so they meet without a gap or overlap.
    // With a length of 800 and progress 0.25, the old picture spans 200 to 1000 and the new one
    // -600 to 200; the canvas cuts off what lies outside.
    const int moved = rounded(progress * length);
    painter.drawImage(bandFromEdge(entry.edge, from.size(), moved, length + moved), from);
    painter.drawImage(bandFromEdge(entry.edge, from.size(), moved - length, moved), to);
    return canvas;
}

QImage squeeze(const TTransitionEntry& entry, const QImage& from, const QImage& to, double progress)
{
    QImage canvas = from;
    TCopyPainter painter(&canvas);
    const int length = lengthFromEdge(entry.edge, from.size());
    const int moved = rounded(progress * length);
    // Both pictures are drawn in full but scaled to fit: with 200 of 800 covered, the old one is
    // pressed into the remaining 600 and the new one into the first 200.
    painter.drawImage(bandFromEdge(entry.edge, from.size(), moved, length), from);
    painter.drawImage(bandFromEdge(entry.edge, from.size(), 0, moved), to);
    return canvas;
}

// Mirrors the drawing along the motion inside `band`, as the back of a roll shows.
QTransform mirroredAlong(TTransitionEdge edge, const QRect& band)
{
    // QRect::center() rounds to whole pixels: for x 100 and width 40 it gives 119, not 120, and
    // the mirrored band would land two pixels off.
    const QPointF centre = QRectF(band).center();
    if (runsAcross(edge))
        return {-1, 0, 0, 1, 2 * centre.x(), 0};
    return {1, 0, 0, -1, 0, 2 * centre.y()};
}

QImage unroll(const TTransitionEntry& entry, const QImage& from, const QImage& to, double progress)
{
    QImage canvas = from;
    TCopyPainter painter(&canvas);
    const QSize size = from.size();
    const int length = lengthFromEdge(entry.edge, size);
    const int roll = std::max(2, length / 8);
    // Runs from -roll to length, so the roll comes in from outside the edge and has left the
    // picture at the end. With a length of 800 the roll is 100, and progress 0.5 gives 450 - 100 =
    // 350.
    const int front = rounded(progress * (length + roll)) - roll;
    if (front > 0)
        painter.drawImage(bandFromEdge(entry.edge, size, 0, front), to,
                          bandFromEdge(entry.edge, size, 0, front));
    // The roll shows, turned over, the part of the picture it still holds.
    const int rollStart = std::max(front, 0);
    // The roll shows twice its thickness of picture, pressed to half: at front 350, the part from
    // 350 to 550 goes into 350 to 450. Near the end less is left, so the roll gets thinner: at
    // front 750 only 50 remain and it is 25 thick.
    const int rolledEnd = std::min(length, rollStart + 2 * roll);
    // Nothing is left on the roll once front reaches length; the flat part drawn above is then the
    // whole new picture.
    if (rolledEnd <= rollStart)
        return canvas;
    const QRect rollBand =
        bandFromEdge(entry.edge, size, front, front + (rolledEnd - rollStart + 1) / 2);
    // Set only now, because the flat part must not be mirrored. The band maps onto itself, so only
    // its contents turn over.
    painter.setTransform(mirroredAlong(entry.edge, rollBand));
    painter.drawImage(rollBand, to, bandFromEdge(entry.edge, size, rollStart, rolledEnd));
    return canvas;
}

QImage buildUp(const TTransitionEntry& entry, const QImage& from, const QImage& to, double progress)
{
    QImage canvas = from;
    TCopyPainter painter(&canvas);
    const QSize size = from.size();
    const int length = lengthFromEdge(entry.edge, size);
    const int pieces = entry.count;
    // Multiplying before dividing spreads the remainder and ends exactly at length: 100 in 3
    // pieces starts at 0, 33 and 66, so the last piece is 34 thick.
    auto pieceStart = [&](int piece) { return piece * length / pieces; };
    // The piece farthest from the edge comes first; each next one sets off
    // while the one before is half way, so that there is always one on its way.
    const double stagger = 1.0 / (pieces + 1);
    for (int order = 0; order < pieces; ++order) {
        // Each piece travels for two staggers, so the last one lands at progress 1. With 4 pieces
        // the stagger is 0.2, and at progress 0.5 the first has landed, the second is at 0.75, the
        // third at 0.25 and the fourth has not set off.
        const double travelled = std::clamp((progress - order * stagger) / (2 * stagger), 0.0, 1.0);
        // Later pieces set off later still, so none of them can be on its way either.
        if (travelled <= 0)
            break;
        const int piece = pieces - 1 - order;
        const int thickness = pieceStart(piece + 1) - pieceStart(piece);
        // Goes from -thickness, just outside the edge, to the piece's own start. A piece 200 thick
        // that belongs at 400 is at 0.75 * 600 - 200 = 250 after three quarters of its way.
        const int position = rounded(travelled * (pieceStart(piece) + thickness)) - thickness;
        painter.drawImage(bandFromEdge(entry.edge, size, position, position + thickness), to,
                          bandFromEdge(entry.edge, size, pieceStart(piece), pieceStart(piece + 1)));
    }
    return canvas;
}

QImage pivot(const TTransitionEntry& entry, const QImage& from, const QImage& to, double progress)
{
    QImage canvas = from;
    TCopyPainter painter(&canvas);
    const QPoint direction = edgeDirection(entry.edge);
    const QPointF corner(direction.x() > 0 ? from.width() : 0,
                         direction.y() > 0 ? from.height() : 0);
    // Turning this way keeps the picture outside until it swings in.
    const double side = direction.x() == direction.y() ? -1.0 : 1.0;
    // QTransform applies the last call first: the corner moves to the origin, the picture turns
    // there, and the corner moves back. The angle falls from 90 degrees to 0, so at the end the
    // new picture lies straight over the old.
    QTransform turn;
    turn.translate(corner.x(), corner.y());
    turn.rotate(side * 90.0 * (1.0 - progress));
    turn.translate(-corner.x(), -corner.y());
    painter.setTransform(turn);
    painter.drawImage(0, 0, to);
    return canvas;
}

} // namespace

QImage drawMovingTransition(const TTransitionEntry& entry, const QImage& from, const QImage& to,
                            double progress)
{
    switch (entry.family) {
    case TTransitionFamily::Push:
        return push(entry, from, to, progress);
    case TTransitionFamily::Squeeze:
        return squeeze(entry, from, to, progress);
    case TTransitionFamily::Unroll:
        return unroll(entry, from, to, progress);
    case TTransitionFamily::BuildUp:
        return buildUp(entry, from, to, progress);
    case TTransitionFamily::Pivot:
        return pivot(entry, from, to, progress);
    // Families not listed above are told apart by entry.split and entry.motion, not by the family.
    default:
        return movedPieces(entry, from, to, progress);
    }
}
