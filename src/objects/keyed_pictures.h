#pragma once

#include "platform/picture.h"

#include <QString>

#include <optional>

// The pictures of keyed blocks, kept in files beside the project.

// The file extension of a graphic class: ".bmp", ".jpeg", ".ico", ".gif",
// ".wmf", ".png"; nullopt for a class outside the six.
std::optional<QString> pictureExtension(const QString& className);

// Where a picture file goes: the folder stored paths are relative to, the
// stored folder ("\AutoRunSrc\Images\" or "\Images\") and the file name
// without its extension.
struct TPicturePlace {
    QString folder;
    QString storedFolder;
    QString stem;
};

// Saves a picture file of the graphic class under its place and returns the
// stored path (stored folder, stem, extension by class); nullopt, saving
// nothing, for a class without an extension. Throws TDfmError when the file
// cannot be written.
std::optional<QString> saveExternalPicture(const QString& className, const QByteArray& bytes,
                                           const TPicturePlace& place);

// The picture that a stored path names under the folder; the empty picture
// when the file is missing or holds no picture that can be read.
TPicture loadExternalPicture(const QString& folder, const QString& storedPath);

struct TBlockWriteSettings;

// A picture key's file: the letter after the object's name, and whether an
// object template keeps the file in its own folder.
struct TPictureKey {
    QString suffix;
    bool besideTemplate = false;
};

// Where the picture of the named object goes: "\AutoRunSrc\Images\" + prefix
// + name + suffix under the base folder; when an object template is written
// with a folder of its own, "\Images\" there for the pictures it keeps
// beside itself and "\AutoRunSrc\Images\" + name for the others.
TPicturePlace picturePlace(const TBlockWriteSettings& settings, const QString& name,
                           const TPictureKey& key);
