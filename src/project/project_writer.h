#pragma once

#include "page_frame.h"
#include "storage/page_record.h"

#include <QString>

#include <vector>

class QWidget;
class TCustomHintLabel;

// A page as the writer needs it: its record, what its window shows, and
// the window whose child controls are its objects.
struct TPageToWrite {
    const A_CForm* page = nullptr;
    TPageFrame frame;
    QWidget* window = nullptr;
};

// Writes the project file and one object file per page into the base
// folder's AutoRunSrc folder. Every new file is written completely before
// any old one is replaced, and stale files (of pages that are gone,
// pictures no longer stored) are removed only after that, so a failure
// leaves the previous project readable. Throws TProjectError.
void writeProject(const QString& baseFolder, TCustomHintLabel& hintSettings,
                  const std::vector<TPageToWrite>& pages);
