#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One entry of a file dialog's type list: what it says and the names it lists.
struct TFileFilter {
    QString description;
    QString pattern; // patterns separated by ";"

    friend bool operator==(const TFileFilter&, const TFileFilter&) = default;
};

// The entries of the file picker that a row opens, in order; empty for a
// dialog that lists all files.
std::vector<TFileFilter> fileFiltersOfRow(const QString& label, bool browserFileRow);

// The entries as a Qt file dialog takes them: each description shown with
// its patterns.
QStringList qtNameFilters(const std::vector<TFileFilter>& filters);
