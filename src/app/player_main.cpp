// The player alone, as discs carry it: it links nothing of the designer.
#include "path_functions.h"
#include "player_project_preread.h"
#include "player_start.h"
#include "run_role.h"

// Not on Windows: it has no font configuration to warm up, and the player
// there links a static Qt, which no plugin can share, so it plays no media and
// shows the note for web pages.
#ifndef _WIN32
#include "font_config_warm_up.h"
#include "program_plugins.h"
#endif

#include <QApplication>

int main(int argc, char** argv)
{
    const QString path = executablePath(QString::fromLocal8Bit(argv[0]));
    // Under any other name it ends quietly, as the full program does.
    if (chooseRole(fileNameOfPath(path), {}) != TRunRole::Player)
        return 0;

#ifndef _WIN32
    const TFontConfigWarmUp fontConfig;
#endif
    TPlayerProjectPreread projectRead(path);
    QApplication application(argc, argv);
#ifndef _WIN32
    const TProgramPlugins plugins(path);
#endif
    setExecutablePath(path);
    TPlayerRun run;
    startPlayer(run, path, QApplication::arguments().mid(1), projectRead);
    run.showPages();
    // A visitor who turned down the agreement ends the run before it starts.
    if (run.hasEnded())
        return 0;
    return QApplication::exec();
}
