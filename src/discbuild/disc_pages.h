#pragma once

#include "disc_check.h"

#include "controls/custom_hint_label.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "storage/page_list.h"

#include <QString>

#include <vector>

// The pages of a base folder's project with their objects, read as the
// player reads them, for the tools that look at a disc from outside the
// designer.
class TDiscPages {
public:
    // Throws TProjectError when the folder has no project or it is malformed.
    explicit TDiscPages(const QString& baseFolder);

    const std::vector<TCheckedPage>& pages() const { return m_checked; }
    // The caption of the main page; empty without one.
    QString title() const { return m_title; }

private:
    TPageList m_pageList;
    TAutoRunForm m_mainWindow;
    TCustomHintLabel m_hintSettings;
    TPlayerProject m_project;
    std::vector<TCheckedPage> m_checked;
    QString m_title;
};
