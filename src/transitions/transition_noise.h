#pragma once

#include <QtGlobal>

// A repeatable random number in [0, 1) for the cell (a, b) of a pattern:
// the same arguments always give the same number.
inline double transitionNoise(quint32 seed, quint32 a, quint32 b)
{
    auto mix = [](quint32 x) {
        x ^= x >> 16;
        x *= 0x7feb352dU;
        x ^= x >> 15;
        x *= 0x846ca68bU;
        x ^= x >> 16;
        return x;
    };
    // The part that depends on the row only is worked out once per row by the compiler.
    return mix(a * 0x9e3779b1U + mix(b + mix(seed + 0x632be5abU))) / 4294967296.0;
}
