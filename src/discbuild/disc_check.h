#pragma once

#include "disc_problem.h"

#include <QList>
#include <QString>

#include <vector>

class QWidget;
struct A_CForm;

// A page as the check sees it: its record and the objects on it (none when
// its object file could not be read).
struct TCheckedPage {
    const A_CForm* record = nullptr;
    QList<QWidget*> objects;
    // Read from a saved disc, where every page has its object file; false
    // for pages about to be saved, whose object file is still to come.
    bool saved = false;
};

// What the pages of a base folder name that the disc would lack: files and
// folders that are not there or lead outside the base folder (cursors,
// media, slide show folders, targets of actions that open, print or play a
// file, and the pages' object files), "Visit Website" targets that are no
// web or mail address, "Show SubPage" targets that are no page, media
// actions whose target is no media object of the page; and files of the
// folder whose names a disc image cannot hold. In page order, each page
// before its objects; an empty list when all is well.
std::vector<TDiscProblem> checkDisc(const QString& baseFolder,
                                    const std::vector<TCheckedPage>& pages);
