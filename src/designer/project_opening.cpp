#include "project_opening.h"

#include "design_core/designer_document.h"
#include "design_surface/design_pages.h"
#include "platform/save_file_system.h"
#include "platform/stored_path.h"
#include "project/designer_reading.h"
#include "project/project_commit.h"
#include "project/project_error.h"

#include <QDir>
#include <QFileInfo>

QString projectFileIn(const QString& baseFolder)
{
    return resolveStoredPath(baseFolder, QStringLiteral("\\AutoRunSrc\\AutoRunSrc.bin"));
}

// The recovery has to come before the file test, or a project left beside its folder would count
// as absent.
bool holdsProject(const QString& baseFolder)
{
    // A save that was stopped may have left the project beside its folder.
    recoverInterruptedSave(baseFolder, localFileSystem());
    return QFileInfo(projectFileIn(baseFolder)).isFile();
}

std::unique_ptr<TDesignerDocument> readDesignerProject(const QString& baseFolder,
                                                       TDesignPages& designPages,
                                                       QStringList& withoutObjectFile)
{
    // The document must exist before reading starts, because the reader fills its pages and hint
    // settings in place. If reading throws, the unique_ptr destroys the half-filled document.
    auto document = std::make_unique<TDesignerDocument>(baseFolder, designPages);
    withoutObjectFile =
        readProjectIntoDesigner(projectFileIn(baseFolder), baseFolder, document->pages(),
                                document->hintSettings(), designPages);
    return document;
}

std::unique_ptr<TDesignerDocument> blankDesignerProject(const QString& baseFolder,
                                                        TDesignPages& designPages)
{
    auto document = std::make_unique<TDesignerDocument>(baseFolder, designPages);
    designPages.addBlankMainPage(document->pages());
    return document;
}

QString missingObjectFilesMessage(const QStringList& pageNames)
{
    return QStringLiteral("The objects of these pages could not be found, so they open empty:\n") +
           pageNames.join(QLatin1Char('\n'));
}

namespace {

QString folderKey(const QString& baseFolder)
{
    return QDir::cleanPath(QFileInfo(baseFolder).absoluteFilePath());
}

} // namespace

void TUnreadProjects::remember(const QString& baseFolder, const QString& fault)
{
    m_faults.insert(folderKey(baseFolder), fault);
}

void TUnreadProjects::forget(const QString& baseFolder)
{
    m_faults.remove(folderKey(baseFolder));
}

void TUnreadProjects::requireSavable(const QString& baseFolder) const
{
    const auto fault = m_faults.constFind(folderKey(baseFolder));
    if (fault == m_faults.cend() || !QFileInfo(projectFileIn(baseFolder)).isFile())
        return;
    throw TProjectError(
        QStringLiteral("The project in %1 could not be read, so nothing is saved over it:\n%2\n"
                       "Open it again once it is mended, remove it, or make the new project "
                       "in another folder.")
            .arg(QDir::toNativeSeparators(baseFolder), *fault));
}
