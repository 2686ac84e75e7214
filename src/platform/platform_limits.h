#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <limits>

// What the window system, timers and fonts are given of the numbers and
// texts that projects store. Stored values stay as they were read, so that a
// file round-trips byte for byte; only the value put to use is brought into
// these bounds. Arguments are 64-bit, so that a caller's arithmetic on a
// stored 32-bit number (seconds to milliseconds, a sum) cannot overflow on
// the way.

// Width and height of a page window, an object and whatever is painted for
// them, in pixels. X11 windows end at 32767; a surface of 8192 × 8192 takes
// 256 MiB, as much as one page may ask of the machine. Larger than any screen
// a disc is shown on.
inline constexpr int MaxExtent = 8192;
// Position of an object on its page. An object placed at the bound stays as
// far outside a page of MaxExtent as it was meant to be.
inline constexpr int MaxCoordinate = MaxExtent;
// A timer's interval in milliseconds: Qt takes an int, and no negative one.
inline constexpr int MaxTimerInterval = std::numeric_limits<int>::max();
// A character's height in pixels: larger glyphs than a page could show only
// cost the font engine time and memory.
inline constexpr int MaxFontPixels = 1024;
// Characters of a window title. The title travels to the X server in one
// request, and the server closes the connection of a client whose request
// is longer than it accepts (a few MiB).
inline constexpr qsizetype MaxWindowTitle = 4096;

inline int clampedExtent(qint64 pixels)
{
    return static_cast<int>(std::clamp<qint64>(pixels, 0, MaxExtent));
}

// A window is at least 1 × 1: the window system makes no smaller one, and a
// window of none would never draw a frame.
inline int windowExtent(qint64 pixels)
{
    return static_cast<int>(std::clamp<qint64>(pixels, 1, MaxExtent));
}

inline QSize clampedSize(QSize size)
{
    return {clampedExtent(size.width()), clampedExtent(size.height())};
}

inline int clampedCoordinate(qint64 pixels)
{
    return static_cast<int>(std::clamp<qint64>(pixels, -MaxCoordinate, MaxCoordinate));
}

inline int timerInterval(qint64 milliseconds)
{
    return static_cast<int>(std::clamp<qint64>(milliseconds, 0, MaxTimerInterval));
}

inline int timerIntervalOfSeconds(qint64 seconds)
{
    // A stored number of seconds is at most 32 bits: the product fits.
    return timerInterval(std::clamp<qint64>(seconds, 0, MaxTimerInterval) * 1000);
}

// 1 ... MaxFontPixels; the magnitude of a font's Height, whatever its sign.
inline int fontPixels(qint64 height)
{
    return static_cast<int>(std::clamp<qint64>(height < 0 ? -height : height, 1, MaxFontPixels));
}

inline QString windowTitleText(const QString& text)
{
    if (text.size() <= MaxWindowTitle)
        return text;
    // Never half a character made of two UTF-16 units.
    const bool splitsPair = text.at(MaxWindowTitle - 1).isHighSurrogate();
    return text.left(splitsPair ? MaxWindowTitle - 1 : MaxWindowTitle);
}
