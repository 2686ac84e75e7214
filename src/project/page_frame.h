#pragma once

#include "platform/colour.h"

#include <QString>

// What a page block stores of the window that shows the page rather than
// of its record.
struct TPageFrame {
    QString Caption;
    int Width = 0;
    int Height = 0;
    TColor BackColor = clBtnFace;
    bool TransparentColor = false;
    TColor TransparentColorValue = clBlack;

    friend bool operator==(const TPageFrame&, const TPageFrame&) = default;
};
