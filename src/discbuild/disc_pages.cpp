/*
 * Reads the project under a base folder, then materialises its pages in list order and pairs each
 * record with its objects, picking up the main page's caption on the way.
 */
#include "disc_pages.h"

#include "platform/stored_path.h"
#include "project/project_commit.h"
#include "project/project_error.h"
#include "project/project_files.h"

#include <QFileInfo>

TDiscPages::TDiscPages(const QString& baseFolder)
    : m_project(m_pageList, m_mainWindow, m_hintSettings, baseFolder)
{
    readStoppedSaveInPlace(baseFolder);
    const QString projectFile = resolveStoredPath(
        baseFolder, QStringLiteral("\\%1\\%2").arg(projectFolderName(), projectFileName()));
    if (!QFileInfo::exists(projectFile))
        throw TProjectError(QStringLiteral("%1: there is no project file").arg(projectFile));
    m_project.read(projectFile);
    for (int i = 0; i < m_pageList.count(); ++i) {
        // The checked entry keeps a pointer to this record, so m_pageList must stay as it is while
        // m_checked is in use.
        A_CForm& page = m_pageList.at(i);
        TAutoRunForm* window = m_project.materialise(page.PageName, page.TabName);
        // Kept without objects: the check still looks at the page's own settings.
        m_checked.push_back({&page, window ? window->pageObjects() : QList<QWidget*>(), true});
        if (!window)
            continue;
        // A MainPage with an empty caption leaves the search open for a later one.
        if (m_title.isEmpty() &&
            page.TabName.compare(QLatin1String("MainPage"), Qt::CaseInsensitive) == 0)
            m_title = window->windowTitle();
    }
}
