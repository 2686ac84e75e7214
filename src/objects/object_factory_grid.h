#pragma once

#include <QPoint>

// The design grid that new objects are placed on: a horizontal and a
// vertical step in pixels, each within 2 to 99.
class TDesignGrid {
public:
    static constexpr int minimumStep = 2;
    static constexpr int maximumStep = 99;
    static constexpr int defaultStep = 8;

    TDesignGrid() = default;
    // Steps outside 2 to 99 are brought to the nearer limit.
    TDesignGrid(int gx, int gy);

    int gx() const { return m_gx; }
    int gy() const { return m_gy; }

    // The grid point that an object dropped at the point goes to. Each
    // coordinate's remainder (which has the coordinate's sign) moves it one
    // step away from zero when it is at least half a step (rounded down on
    // an odd grid), and back onto the line it passed otherwise.
    QPoint snap(QPoint point) const;

    friend bool operator==(const TDesignGrid&, const TDesignGrid&) = default;

private:
    int m_gx = defaultStep;
    int m_gy = defaultStep;
};
