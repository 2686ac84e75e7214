/*
 * Reads a project through the player's own classes and hands the result to the project writer, so
 * that tests can compare or repeat saves. The constructor fills the page list and builds each
 * page's window; pagesToWrite then pairs each chosen page with its live window, and writeTo saves
 * them all.
 */
#pragma once

#include "../support/folder_files.h"

#include "controls/custom_hint_label.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "project/project_writer.h"
#include "storage/page_list.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

// A base folder read as the player reads it, with every page shown, so that
// it can be written again.
struct ReadProject {
    TPageList pages;
    TAutoRunForm window;
    TCustomHintLabel hintSettings;
    // Built from the three members above, so it must stay declared after them.
    TPlayerProject project;

    explicit ReadProject(const QString& baseFolder)
        : project(pages, window, hintSettings, baseFolder)
    {
        project.read(baseFolder + "/AutoRunSrc/AutoRunSrc.bin");
        for (int i = 0; i < pages.count(); ++i)
            project.materialise(pages.at(i).PageName, pages.at(i).TabName);
    }

    // Every page unless `written` leaves some out.
    std::vector<TPageToWrite> pagesToWrite(const std::function<bool(const A_CForm&)>& written = {})
    {
        std::vector<TPageToWrite> toWrite;
        for (int i = 0; i < pages.count(); ++i) {
            if (written && !written(pages.at(i)))
                continue;
            auto* page = qobject_cast<TAutoRunForm*>(pages.at(i).Window.data());
            // The entries point into this object's page list and windows, so they must not outlive
            // it.
            toWrite.push_back(
                {&pages.at(i),
                 {page->windowTitle(), page->width(), page->height(), page->page.BackColor,
                  page->page.TransparentColor, page->page.TransparentColorValue},
                 page});
        }
        return toWrite;
    }

    void writeTo(const QString& baseFolder)
    {
        writeProject(baseFolder, hintSettings, pagesToWrite());
    }
};

