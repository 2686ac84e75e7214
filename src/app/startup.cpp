#include "startup.h"

#include "controls/custom_hint_label.h"
#include "designer/main_form.h"
#include "path_functions.h"
#include "services/message_service.h"
#include "platform/stored_path.h"
#include "player/auto_run_form.h"
#include "player/page_sequence.h"
#include "player/player_project.h"
#include "player/player_session.h"
#include "platform/save_file_system.h"
#include "project/project_commit.h"
#include "project/project_error.h"
#include "project/project_reader.h"
#include "storage/page_list.h"
#include "templates/convert_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

namespace {

void startDesigner(TRunningApp& app, const QString& executablePath, const QStringList& parameters)
{
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    TDesignerStart start;
    start.executablePath = executablePath;
    start.converting = hasSwitch(parameters, ConversionSwitch);
    start.testRunSwitch = TestRunSwitch;
    app.mainForm = std::make_unique<TMainForm>(start);
    if (start.converting) {
        app.role = TRunRole::Converter;
        app.convertForm = std::make_unique<TConvertForm>();
    }
}

void startPlayer(TRunningApp& app, const QStringList& parameters)
{
    app.pageWindow = std::make_unique<TAutoRunForm>();
    const QString iconPath = app.baseFolder + QStringLiteral("autorun.ico");
    if (QFileInfo::exists(iconPath))
        app.pageWindow->setWindowIcon(QIcon(iconPath));
    app.pages = std::make_unique<TPageList>();
    app.hintSettings = std::make_unique<TCustomHintLabel>();
    app.playerProject = std::make_unique<TPlayerProject>(*app.pages, *app.pageWindow,
                                                         *app.hintSettings, app.baseFolder);
    app.playerSession = std::make_unique<TPlayerSession>(*app.pages, app.playerProject.get(),
                                                         app.baseFolder, false);
    app.pageWindow->attachTo(*app.playerSession);
    app.playerSession->setMainPage(app.pageWindow.get());
    // Ends every page loop and the application's own, wherever the run is.
    QObject::connect(app.playerSession.get(), &TPlayerSession::ended, qApp,
                     [] { QCoreApplication::exit(0); });
    // A save that was stopped may have left the project beside its folder.
    recoverInterruptedSave(app.baseFolder, localFileSystem());
    const bool hasProject = QFileInfo::exists(app.projectFilePath);
    if (hasProject) {
        try {
            app.playerProject->read(app.projectFilePath);
        } catch (const TProjectError& error) {
            app.projectError = error.message();
            app.projectErrorTitle = readableMainPageCaption(app.projectFilePath);
            if (app.projectErrorTitle.isEmpty())
                app.projectErrorTitle = QStringLiteral("Information");
        }
        installCustomHint(*app.hintSettings, *app.pageWindow);
    }
    centreOnDesktop(*app.pageWindow);
    if (!hasProject)
        return;
    if (hasSwitch(parameters, TestRunSwitch))
        app.pageWindow->setWindowTitle(app.pageWindow->windowTitle() +
                                       QStringLiteral(" [Running]"));
}

} // namespace

TRunningApp::TRunningApp() = default;
TRunningApp::~TRunningApp() = default;

bool TRunningApp::hasEnded() const
{
    return playerSession && playerSession->hasEnded();
}

QWidget* TRunningApp::mainWindow() const
{
    if (mainForm)
        return mainForm.get();
    return pageWindow.get();
}

void TRunningApp::showWindows() const
{
    // A project that cannot be read is told instead of an empty window,
    // and the run ends there.
    if (!projectError.isEmpty()) {
        messageService().show(projectError, projectErrorTitle, TMessageIcon::Information,
                              TMessageButtons::Ok);
        playerSession->end();
        return;
    }
    if (convertForm) {
        QObject::connect(convertForm.get(), &TConvertForm::unattendedRunFinished, qApp,
                         &QCoreApplication::quit, Qt::QueuedConnection);
        convertForm->convertUnattended(executableFolder());
        return;
    }
    if (QWidget* window = mainWindow())
        window->show();
}

std::unique_ptr<TRunningApp> startUp(const QString& executablePath, const QStringList& parameters)
{
    auto app = std::make_unique<TRunningApp>();
    app->executableFileName = fileNameOfPath(executablePath);
    app->role = chooseRole(app->executableFileName, parameters);
    if (app->role == TRunRole::Designer || app->role == TRunRole::Converter) {
        startDesigner(*app, executablePath, parameters);
    } else if (app->role == TRunRole::Player) {
        app->baseFolder = folderOfPath(executablePath);
        app->projectFilePath =
            resolveStoredPath(app->baseFolder, QStringLiteral("\\AutoRunSrc\\AutoRunSrc.bin"));
        startPlayer(*app, parameters);
    }
    return app;
}
