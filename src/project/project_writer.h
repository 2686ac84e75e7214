#pragma once

#include "page_frame.h"
#include "storage/page_record.h"

#include <QString>

#include <vector>

class QWidget;
class TCustomHintLabel;
class TSaveFileSystem;

// A page as the writer needs it: its record, what its window shows, and
// the window whose child controls are its objects.
struct TPageToWrite {
    const A_CForm* page = nullptr;
    TPageFrame frame;
    QWidget* window = nullptr;
};

// Writes the project file, one object file per page and the pictures of
// the pages' objects as the whole of the base folder's AutoRunSrc folder,
// all or nothing: a failure or a stop at any moment leaves the previous
// project or this one, complete. Throws TProjectError.
void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages, TSaveFileSystem& fileSystem);
// The same on the local file system.
void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages);
