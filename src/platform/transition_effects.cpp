/*
 * Blends two images by progress and converts effect numbers to names and back, with one format for
 * both directions.
 */
#include "transition_effects.h"

#include <QPainter>

QImage renderTransition(const QImage& from, const QImage& to, const TTransitionFrame& frame)
{
    QImage result = from.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setOpacity(std::clamp(frame.progress, 0.0, 1.0));
    painter.drawImage(0, 0, to);
    return result;
}

QString transitionName(int style)
{
    // Zero-filled to three digits: 7 gives "007-Effect".
    return QStringLiteral("%1-Effect").arg(style, 3, 10, QLatin1Char('0'));
}

int transitionNumber(const QString& name)
{
    // Numbers start at 1, so 0 can mean no match.
    for (int style = 1; style <= TransitionEffectCount; ++style)
        if (transitionName(style).compare(name, Qt::CaseInsensitive) == 0)
            return style;
    return 0;
}
