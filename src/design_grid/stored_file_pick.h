#pragma once

#include "file_filters.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

// The file dialog in the base folder, with the filters given (none: every
// file) and the file `current` names preselected; the stored path of the
// picked file, copied into the base folder first (after asking) when it lies
// outside; nothing when the author cancels anywhere.
std::optional<QString> pickStoredFile(const QString& baseFolder,
                                      const std::vector<TFileFilter>& filters,
                                      const QString& current, QWidget* parent);

// The "Select Folder" dialog in folder mode; the stored path of the chosen
// folder ("\" for the base folder itself), or nothing when cancelled.
std::optional<QString> pickStoredFolder(const QString& baseFolder, QWidget* parent);
