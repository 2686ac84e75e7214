#include "transition_effects.h"

#include "transition_geometry.h"
#include "transition_motion.h"
#include "transition_pixels.h"
#include "transition_table.h"

#include <QPainter>

namespace {

QImage uncovered(const TTransitionEntry& entry, const QImage& from, const QImage& to,
                 double progress)
{
    QImage result = from;
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipPath(uncoveredArea(entry, from.size(), progress));
    painter.drawImage(0, 0, to);
    return result;
}

QImage drawFrame(const TTransitionEntry& entry, const QImage& from, const QImage& to,
                 double progress, quint32 seed)
{
    switch (transitionDrawing(entry.family)) {
    case TTransitionDrawing::Moving:
        return drawMovingTransition(entry, from, to, progress);
    case TTransitionDrawing::Uncovering:
        return uncovered(entry, from, to, progress);
    case TTransitionDrawing::PixelByPixel:
        break;
    }
    return drawPixelTransition(entry, from, to, progress, seed);
}

// The next picture at the size of the current one: a picture of another size
// is stretched to fit, a missing one counts as black.
QImage matchedTo(const QImage& picture, QSize size)
{
    if (picture.isNull()) {
        QImage black(size, QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        return black;
    }
    const QImage sized = picture.size() == size ? picture
                                                : picture.scaled(size, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
    return sized.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage renderTransition(const QImage& from, const QImage& to, const TTransitionFrame& frame)
{
    if (from.isNull())
        return {};
    const QImage start = from.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage end = matchedTo(to, from.size());
    const double progress = frame.progress;
    if (!(progress > 0)) // NaN included
        return start;
    if (progress >= 1)
        return end;
    const TTransitionEntry& entry = transitionEntry(frame.style);
    // Backwards is the forward effect from the new picture to the old one, run
    // from its end to its start: what opened now closes, what came in goes out.
    if (frame.reverse)
        return drawFrame(entry, end, start, 1 - progress, frame.seed);
    return drawFrame(entry, start, end, progress, frame.seed);
}

QString transitionName(int style)
{
    if (style < 1 || style > TransitionEffectCount)
        return {};
    return QString::fromLatin1(transitionEntry(style).text);
}

int transitionNumber(const QString& name)
{
    for (int style = 1; style <= TransitionEffectCount; ++style)
        if (name.compare(QLatin1String(transitionEntry(style).text), Qt::CaseInsensitive) == 0)
            return style;
    return 0;
}
