/*
 * Turns the executable's name and the parameters into a role and makes that role's windows inside
 * one TRunningApp. startUp() creates them and showWindows() opens them later, going by which
 * pointers are set and not by the role. With no role, the pointers stay null, mainWindow() returns
 * null and showWindows() does nothing.
 */
#include "startup.h"

#include "designer/main_form.h"
#include "path_functions.h"
#include "player/auto_run_form.h"
#include "player_project_preread.h"
#include "template_conversion/convert_form.h"

#include <QApplication>

#include <optional>

namespace {

void startDesigner(TRunningApp& app, const QString& executablePath, const QStringList& parameters)
{
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    TDesignerStart start;
    start.executablePath = executablePath;
    start.converting = hasSwitch(parameters, ConversionSwitch);
    start.testRunSwitch = TestRunSwitch;
    app.mainForm = std::make_unique<TMainForm>(start);
    // The switch decides here, whatever role was chosen before, so the role is set again to match.
    // A conversion has both forms, and mainWindow() then still returns the main form.
    if (start.converting) {
        app.role = TRunRole::Converter;
        app.convertForm = std::make_unique<TConvertForm>();
    }
}

} // namespace

TRunningApp::TRunningApp() = default;
TRunningApp::~TRunningApp() = default;

QWidget* TRunningApp::mainWindow() const
{
    if (mainForm)
        return mainForm.get();
    return pageWindow.get();
}

void TRunningApp::showWindows() const
{
    if (convertForm) {
        // Queued, because the run may finish before the event loop has started, when a direct
        // quit() would be lost. The posted call waits for the loop.
        QObject::connect(convertForm.get(), &TConvertForm::unattendedRunFinished, qApp,
                         &QCoreApplication::quit, Qt::QueuedConnection);
        convertForm->convertUnattended(executableFolder());
        return;
    }
    if (mainForm)
        mainForm->show();
    else if (pageWindow)
        showPages();
}

std::unique_ptr<TRunningApp> startUp(const QString& executablePath, const QStringList& parameters,
                                     TPlayerProjectPreread* projectRead)
{
    auto app = std::make_unique<TRunningApp>();
    app->executableFileName = fileNameOfPath(executablePath);
    app->role = chooseRole(app->executableFileName, parameters);
    if (app->role == TRunRole::Designer || app->role == TRunRole::Converter)
        startDesigner(*app, executablePath, parameters);
    else if (app->role == TRunRole::Player) {
        // Declared outside the if so that a read started here lives until startPlayer() has taken
        // its result. It stays empty when the caller brought its own.
        std::optional<TPlayerProjectPreread> readNow;
        if (!projectRead)
            projectRead = &readNow.emplace(executablePath);
        startPlayer(*app, executablePath, parameters, *projectRead);
    }
    return app;
}
