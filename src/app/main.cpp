#include "font_config_warm_up.h"
#include "path_functions.h"
#include "player_project_preread.h"
#include "program_plugins.h"
#include "run_role.h"
#include "startup.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv)
{
    const QString path = executablePath(QString::fromLocal8Bit(argv[0]));
    // Decided before the windowing system is touched, so that a copy under
    // another name ends quietly even where no display is available.
    const TRunRole role = chooseRole(fileNameOfPath(path), {});
    if (role == TRunRole::None)
        return 0;

    const TFontConfigWarmUp fontConfig;
    std::optional<TPlayerProjectPreread> projectRead;
    if (role == TRunRole::Player)
        projectRead.emplace(path);
    QApplication application(argc, argv);
    const TProgramPlugins plugins(path);
    setExecutablePath(path);
    const std::unique_ptr<TRunningApp> running =
        startUp(path, QApplication::arguments().mid(1), projectRead ? &*projectRead : nullptr);
    if (!running->mainWindow())
        return 0;
    running->showWindows();
    // A visitor who turned down the agreement ends the run before it starts.
    if (running->hasEnded())
        return 0;
    return QApplication::exec();
}
