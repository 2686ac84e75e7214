#pragma once

#include "platform/picture.h"

#include <QString>

#include <optional>
#include <vector>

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

// A picture file that a written block names: where it goes and what it holds.
struct TPictureFile {
    QString storedPath; // as the block names it
    QString path;       // the file under its place's folder
    QByteArray bytes;
};
using TPictureFiles = std::vector<TPictureFile>;

// The file of a picture of the graphic class under its place, named by its
// stored path (stored folder, stem, extension by class); nullopt for a class
// without an extension. Writes nothing: whoever writes the blocks decides
// where and when the files go.
std::optional<TPictureFile> externalPictureFile(const QString& className, const QByteArray& bytes,
                                                const TPicturePlace& place);

// Writes each file whole (a file is replaced only once its new content is
// complete). Throws TDfmError for the first that cannot be written.
void writePictureFiles(const TPictureFiles& files);

// The picture that a stored path names under the folder; the empty picture
// when the file is missing, lies outside the folder (after ".." and symbolic
// links) or holds no picture that can be read.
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
