#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Told how far an image build is (bytes written of the image's total);
// answers false to stop the build.
using TImageProgress = std::function<bool(qint64 written, qint64 total)>;

// The volume label of a disc whose project is titled `title`: the characters
// an ISO 9660 volume identifier allows (upper-case letters, digits and "_",
// anything else as "_"), cut to its 32 characters; "DISC" for an empty title.
QString volumeLabelOf(const QString& title);

// A folder at the root of the image whose content comes from another local
// folder, and the local folders that stay out of the image: how the folder
// a stopped save left under another name goes on the disc under its own.
struct TImageStandIn {
    QString name;
    QString source;
    QStringList leftOut;
};

// The folder of a disc that holds the player and its libraries.
QString discRuntimeFolderName();

// Where a disc's player runtime lists the files its start reads, in the
// order it reads them: paths from the disc's root, one a line; a line ending
// in "/*" stands for the files of that folder in name order.
QString startOrderListPath();

// Writes an ISO 9660 image of everything under `folder` to `imagePath`, with
// Joliet names and Rock Ridge attributes (exec bits kept, owners and times
// made neutral). The files that the list at startOrderListPath() names come
// first, in its order, so that a slow drive reads a start in one sweep. The
// image appears under `imagePath` only when it is whole: a build that fails
// or is stopped leaves no file there and says why. Empty when the image was
// written. Safe to run on any thread; `progress` is
// called on the calling one. `standIns` replace folders of `folder`.
QString buildDiscImage(const QString& folder, const QString& imagePath, const QString& volumeLabel,
                       const TImageProgress& progress,
                       const std::vector<TImageStandIn>& standIns = {});

// The text buildDiscImage gives when `progress` stopped it.
QString imageBuildStoppedText();
