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

// One row of a property sheet as the grid shows it.
struct TSheetRow {
    QString label;
    QString value;
    TCellKind kind = TCellKind::Text;
    QStringList pickList;

    friend bool operator==(const TSheetRow&, const TSheetRow&) = default;
};
