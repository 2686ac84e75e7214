#pragma once

#include <QString>

#include <optional>

// Joins a base folder and a path as the project files store it (relative,
// "\" separators, usually with a leading "\"), for the local file system.
// Where the exact name does not exist, each component is looked up without
// regard to letter case, as the stored files expect; a component found in
// neither form is kept as written.
QString resolveStoredPath(const QString& baseFolder, const QString& storedPath);

// resolveStoredPath() kept to the base folder: the path with ".." and every
// symbolic link followed, when that lies in the base folder (followed the
// same way) or is the base folder itself; nullopt when it leads out. A name
// that does not exist is judged by the part of it that does.
std::optional<QString> resolveConfinedStoredPath(const QString& baseFolder,
                                                 const QString& storedPath);

// The same for a local path (absolute, '/' separators): `path` followed
// through ".." and symbolic links, when that lies in `folder` or is it.
std::optional<QString> pathConfinedTo(const QString& folder, const QString& path);

// The stored form of a path inside the base folder: what follows the base
// folder, "\" separators, with a leading "\" ("\" for the base folder
// itself). The base folder is compared without regard to letter case;
// nullopt for a path outside it.
std::optional<QString> storedPathIn(const QString& baseFolder, const QString& path);
