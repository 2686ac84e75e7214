#pragma once

#include <QtGlobal>

// A colour as the stored files carry it: red in the lowest byte, then green,
// then blue, the high byte zero; a negative value names a system colour.
using TColor = qint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
