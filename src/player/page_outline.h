#pragma once

#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>

// The window region of a FormShape over a client area of that size, in
// client coordinates; nullopt for a shape name that leaves the region as it
// is. NumPoints is limited to 3...101 for "OutShape" and 3...50 for
// "InShape"; 0 gives the empty region.
std::optional<QRegion> pageOutline(QSize clientSize, const QString& formShape, int numPoints);
