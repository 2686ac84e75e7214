#include "object_factory_grid.h"

#include <algorithm>

namespace {

int clampStep(int step)
{
    return std::clamp(step, TDesignGrid::minimumStep, TDesignGrid::maximumStep);
}

int snapToGrid(int coordinate, int step)
{
    const int remainder = coordinate % step;
    const int half = step / 2;
    // On an odd grid the largest remainders reach two half steps; they still
    // go to the nearest line beyond, not the one after it.
    const int steps = std::clamp(remainder / half, -1, 1);
    return coordinate - remainder + steps * step;
}

} // namespace

TDesignGrid::TDesignGrid(int gx, int gy)
    : m_gx(clampStep(gx))
    , m_gy(clampStep(gy))
{
}

QPoint TDesignGrid::snap(QPoint point) const
{
    return {snapToGrid(point.x(), m_gx), snapToGrid(point.y(), m_gy)};
}
