/*
 * Builds a project of a chosen size in memory and hands it to writeProject. For each page the
 * constructor makes a designer page, a window that owns the page's labels, and an entry pointing
 * to both, which writeTo passes on. A QApplication must exist first, since these are widgets.
 */
#pragma once

#include "controls/custom_hint_label.h"
#include "objects/label_object.h"
#include "player/auto_run_form.h"
#include "project/project_writer.h"
#include "storage/page_list.h"

#include <memory>
#include <vector>

// The benchmarks' project: `pageCount` pages (the main page and sub pages)
// of `objectsPerPage` labels each.
class TGeneratedProject {
public:
    TGeneratedProject(int pageCount, int objectsPerPage)
    {
        for (int p = 0; p < pageCount; ++p) {
            const QString tab =
                p == 0 ? QStringLiteral("MainPage") : QStringLiteral("SubPage%1").arg(p);
            A_CForm& page = m_pages.append(newDesignerPage(tab, tab));
            m_windows.push_back(std::make_unique<TAutoRunForm>());
            for (int o = 0; o < objectsPerPage; ++o) {
                auto* label = new TMLabel(m_windows.back().get());
                label->setObjectName(QStringLiteral("Label%1").arg(o + 1));
                label->setCaption(QStringLiteral("Item %1 of page %2").arg(o).arg(p));
                // Ten labels to a row, overlapping: o = 23 lands at x = 24, y = 60.
                label->setGeometry(8 * (o % 10), 30 * (o / 10), 105, 33);
            }
            // Keeps plain addresses, so m_pages must not move its pages when later ones are
            // appended; the windows stay put behind their unique_ptrs.
            m_toWrite.push_back(
                {&page, {tab, 640, 480, clWhite, false, clBlack}, m_windows.back().get()});
        }
    }

    void writeTo(const QString& baseFolder) { writeProject(baseFolder, m_hintSettings, m_toWrite); }

private:
    TPageList m_pages;
    std::vector<std::unique_ptr<TAutoRunForm>> m_windows;
    std::vector<TPageToWrite> m_toWrite;
    TCustomHintLabel m_hintSettings;
};
