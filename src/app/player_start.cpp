#include "player_start.h"

#include "controls/custom_hint_label.h"
#include "path_functions.h"
#include "platform/save_file_system.h"
#include "platform/stored_path.h"
#include "player/auto_run_form.h"
#include "player/page_sequence.h"
#include "player/player_project.h"
#include "player/player_session.h"
#include "project/project_commit.h"
#include "project/project_error.h"
#include "project/project_reader.h"
#include "run_role.h"
#include "services/message_service.h"
#include "storage/page_list.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

TPlayerRun::TPlayerRun() = default;
TPlayerRun::~TPlayerRun() = default;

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

void startPlayer(TPlayerRun& run, const QString& executablePath, const QStringList& parameters)
{
    run.baseFolder = folderOfPath(executablePath);
    run.pageWindow = std::make_unique<TAutoRunForm>();
    const QString iconPath = run.baseFolder + QStringLiteral("autorun.ico");
    if (QFileInfo::exists(iconPath))
        run.pageWindow->setWindowIcon(QIcon(iconPath));
    run.pages = std::make_unique<TPageList>();
    run.hintSettings = std::make_unique<TCustomHintLabel>();
    run.playerProject = std::make_unique<TPlayerProject>(*run.pages, *run.pageWindow,
                                                         *run.hintSettings, run.baseFolder);
    run.playerSession = std::make_unique<TPlayerSession>(*run.pages, run.playerProject.get(),
                                                         run.baseFolder, false);
    run.pageWindow->attachTo(*run.playerSession);
    run.playerSession->setMainPage(run.pageWindow.get());
    // Ends every page loop and the application's own, wherever the run is.
    QObject::connect(run.playerSession.get(), &TPlayerSession::ended, qApp,
                     [] { QCoreApplication::exit(0); });
    // A save that was stopped may have left the project beside its folder.
    // Where the medium cannot be changed (a CD, a locked stick), the project
    // is read from where the recovery would have put it.
    recoverInterruptedSave(run.baseFolder, localFileSystem());
    readStoppedSaveInPlace(run.baseFolder);
    run.projectFilePath =
        resolveStoredPath(run.baseFolder, QStringLiteral("\\AutoRunSrc\\AutoRunSrc.bin"));
    const bool hasProject = QFileInfo::exists(run.projectFilePath);
    if (hasProject) {
        try {
            run.playerProject->read(run.projectFilePath);
        } catch (const TProjectError& error) {
            run.projectError = error.message();
            run.projectErrorTitle = readableMainPageCaption(run.projectFilePath);
            if (run.projectErrorTitle.isEmpty())
                run.projectErrorTitle = QStringLiteral("Information");
        }
        installCustomHint(*run.hintSettings, *run.pageWindow);
    }
    centreOnDesktop(*run.pageWindow);
    if (!hasProject)
        return;
    if (hasSwitch(parameters, TestRunSwitch))
        run.pageWindow->setWindowTitle(run.pageWindow->windowTitle() +
                                       QStringLiteral(" [Running]"));
}
