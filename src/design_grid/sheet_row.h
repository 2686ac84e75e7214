#pragma once

#include <QString>
#include <QStringList>

// How the author may change a row's value.
enum class TCellKind {
    Text,          // typed freely
    Choice,        // picked from the row's list only; an empty list freezes the cell
    ChoiceOrTyped, // picked or typed
    Dialog,        // set by the "..." button only
    DialogOrTyped, // the "..." button or typed
    ReadOnly,      // shown only
};

// The keys a row's in-place editor lets through.
enum class TCellKeys {
    Any,
    Number,       // digits, "-", "." and backspace
    OneCharacter, // a longer text is cut to its first character
};

// What a dialog cell's "..." button opens.
enum class TRowPicker {
    None,
    CursorFile, // cursor, animated cursor and icon files
    WebFile,    // the Browser's page or movie
    ClipFile,   // an Avi clip
    MovieFile,  // a Flash movie
    MediaFile,  // what a media player plays
    AnyFile,    // every file listed
    Folder,
    Colour,
    Font,
    Picture,
    PageIcon, // a picture from icon files only
    Text,
};

// One row of a property sheet as the grid shows it.
struct TSheetRow {
    QString label;
    QString value;
    TCellKind kind = TCellKind::Text;
    QStringList pickList;
    TRowPicker picker = TRowPicker::None;

    friend bool operator==(const TSheetRow&, const TSheetRow&) = default;
};
