#pragma once

#include <QString>

// Joins a base folder and a path as the project files store it (relative,
// "\" separators, usually with a leading "\"), for the local file system.
// Where the exact name does not exist, each component is looked up without
// regard to letter case, as the stored files expect; a component found in
// neither form is kept as written.
QString resolveStoredPath(const QString& baseFolder, const QString& storedPath);
