#include "font_config_warm_up.h"
#include "path_functions.h"
#include "program_plugins.h"
#include "run_role.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QString path = executablePath(QString::fromLocal8Bit(argv[0]));
    // Decided before the windowing system is touched, so that a copy under
    // another name ends quietly even where no display is available.
    if (chooseRole(fileNameOfPath(path), {}) == TRunRole::None)
        return 0;

    const TFontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    const TProgramPlugins plugins(path);
    setExecutablePath(path);
    const std::unique_ptr<TRunningApp> running = startUp(path, QApplication::arguments().mid(1));
    if (!running->mainWindow())
        return 0;
    running->showWindows();
    // A visitor who turned down the agreement ends the run before it starts.
    if (running->hasEnded())
        return 0;
    return QApplication::exec();
}
