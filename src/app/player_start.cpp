/*
 * Builds the player's window, pages, project and session, then fills them from the project that a
 * worker thread has been reading meanwhile. A TProjectError thrown while that data is taken in
 * does not stop the start: its message and a title are kept in the run, and showPages() later
 * tells them in place of the page window. showPages() therefore needs a run that startPlayer() has
 * filled.
 */
#include "player_start.h"

#include "controls/custom_hint_label.h"
#include "path_functions.h"
#include "player/auto_run_form.h"
#include "player/page_sequence.h"
#include "player/player_project.h"
#include "player/player_session.h"
#include "player_project_preread.h"
#include "project/project_error.h"
#include "project/project_reader.h"
#include "run_role.h"
#include "services/message_service.h"
#include "storage/page_list.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

// Constructor and destructor are defaulted here, where the classes the header only declares are
// complete: unique_ptr needs that to delete them.
TPlayerRun::TPlayerRun() = default;
TPlayerRun::~TPlayerRun() = default;

// QCoreApplication::exit() does nothing while no event loop runs, so a session that ends before
// then has to be asked for here. Without a session yet, the answer is false.
bool TPlayerRun::hasEnded() const
{
    return playerSession && playerSession->hasEnded();
}

void TPlayerRun::showPages() const
{
    if (!projectError.isEmpty()) {
        messageService().show(projectError, projectErrorTitle, TMessageIcon::Information,
                              TMessageButtons::Ok);
        playerSession->end();
        return;
    }
    pageWindow->show();
}

void startPlayer(TPlayerRun& run, const QString& executablePath, const QStringList& parameters,
                 TPlayerProjectPreread& projectRead)
{
    run.baseFolder = folderOfPath(executablePath);
    run.pageWindow = std::make_unique<TAutoRunForm>();
    const QString iconPath = run.baseFolder + QStringLiteral("autorun.ico");
    if (QFileInfo::exists(iconPath))
        run.pageWindow->setWindowIcon(QIcon(iconPath));
    run.pages = std::make_unique<TPageList>();
    run.hintSettings = std::make_unique<TCustomHintLabel>();
    // Takes the pages, the window and the hint settings by dereference, so all three must be made
    // first. TPlayerRun declares them before the project, so they also outlive it.
    run.playerProject = std::make_unique<TPlayerProject>(*run.pages, *run.pageWindow,
                                                         *run.hintSettings, run.baseFolder);
    run.playerSession = std::make_unique<TPlayerSession>(*run.pages, run.playerProject.get(),
                                                         run.baseFolder, false);
    run.pageWindow->attachTo(*run.playerSession);
    run.playerSession->setMainPage(run.pageWindow.get());
    // Ends every page loop and the application's own, wherever the run is.
    QObject::connect(run.playerSession.get(), &TPlayerSession::ended, qApp,
                     [] { QCoreApplication::exit(0); });
    // Blocks until the worker is done; the objects above were made while it was still reading. The
    // future is empty afterwards, so this can happen only once per preread.
    TPlayerProjectFile file = projectRead.take();
    run.projectFilePath = file.path;
    const bool hasProject = file.exists;
    if (hasProject) {
        try {
            run.playerProject->read(std::move(file.data));
        } catch (const TProjectError& error) {
            run.projectError = error.message();
            // The caption is looked up from the file again, by its path, as the data was moved
            // into the read that failed.
            run.projectErrorTitle = readableMainPageCaption(run.projectFilePath);
            if (run.projectErrorTitle.isEmpty())
                run.projectErrorTitle = QStringLiteral("Information");
        }
        // Stands after the catch, so it runs for a project that failed to read as well.
        installCustomHint(*run.hintSettings, *run.pageWindow);
    }
    centreOnDesktop(*run.pageWindow);
    if (!hasProject)
        return;
    // Comes after the read, so the suffix joins the title the window has by then: "Menu" becomes
    // "Menu [Running]".
    if (hasSwitch(parameters, TestRunSwitch))
        run.pageWindow->setWindowTitle(run.pageWindow->windowTitle() +
                                       QStringLiteral(" [Running]"));
}
