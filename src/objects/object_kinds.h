#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The number by which the palette, the factory, the cloner and the project
// writer tell object kinds apart. It is never stored in a file.
enum TObjectKind : int {
    kindNone = 0,
    kindLabel = 1,
    kindButton = 2,
    kindImageButton = 3,
    kindImage = 4,
    kindMediaPlayer = 5,
    kindRichText = 6,
    kindBrowser = 7,
    kindScrollText = 8,
    kindAvi = 9,
    kindALabel = 11,
    kindALinkLabel = 12,
    kindEdit = 13,
    kindMemo = 14,
    kindText = 15,
    kindRadioButton = 16,
    kindCheckBox = 17,
    kindSlideShow = 18,
    kindPicture = 19, // a page's plain picture: "BackImage", "PageIconImage"
    kindFlash = 20,
    kindBevel = 21,
};

// How much of an object's size its content sets while its AutoSize is on:
// none, all of it, or only the height.
enum class TSelfSizing { None, WholeSize, Height };

struct TKindInfo {
    TObjectKind kind;
    const char* paletteName;
    const char* className; // as the designer creates and stores it
    QSize defaultSize;
    TSelfSizing selfSizing;
};

// The kind of a control by the first class it matches in the recognition
// order; kindNone for anything that is not an object (the player's real
// browser and Flash controls included).
TObjectKind kindOf(const QWidget& control);

// The kind's palette name, designer class and default size; null for codes
// that name no object kind (0, 10, 19 and anything out of range).
const TKindInfo* kindInfo(int kind);

// How much of the object's size its content sets now: its kind's rule while
// its AutoSize is on, else none. The grabs, the nudges and the property grid
// all leave that part of the size to the object.
TSelfSizing selfSizingOf(const QWidget& object);
