#pragma once

#include <QString>

#include <optional>

// Joins a base folder and a path as the project files store it (relative,
// "\" separators, usually with a leading "\"), for the local file system.
// Where the exact name does not exist, each component is looked up without
// regard to letter case, as the stored files expect; a component found in
// neither form is kept as written.
QString resolveStoredPath(const QString& baseFolder, const QString& storedPath);

// The stored form of a path inside the base folder: what follows the base
// folder, "\" separators, with a leading "\" ("\" for the base folder
// itself). The base folder is compared without regard to letter case;
// nullopt for a path outside it.
std::optional<QString> storedPathIn(const QString& baseFolder, const QString& path);
