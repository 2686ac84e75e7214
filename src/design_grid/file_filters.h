#pragma once

#include "sheet_row.h"

#include <QString>
#include <QStringList>

#include <vector>

// One entry of a file dialog's type list: what it says and the names it lists.
struct TFileFilter {
    QString description;
    QString pattern; // patterns separated by ";"

    friend bool operator==(const TFileFilter&, const TFileFilter&) = default;
};

// The entries of a file picker, in order; empty for a dialog that lists all
// files.
std::vector<TFileFilter> fileFiltersOf(TRowPicker picker);

// The entries as a Qt file dialog takes them: each description shown with
// its patterns.
QStringList qtNameFilters(const std::vector<TFileFilter>& filters);
