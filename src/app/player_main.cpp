// The player alone, for the Windows disc: it links nothing of the designer.
// Qt is linked in statically there and cannot be shared with a plugin, so
// this player plays no media and shows the note for web pages.
#include "font_config_warm_up.h"
#include "path_functions.h"
#include "player_start.h"
#include "run_role.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QString path = executablePath(QString::fromLocal8Bit(argv[0]));
    // Under any other name it ends quietly, as the full program does.
    if (chooseRole(fileNameOfPath(path), {}) != TRunRole::Player)
        return 0;

    const TFontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    setExecutablePath(path);
    TPlayerRun run;
    startPlayer(run, path, QApplication::arguments().mid(1));
    run.showPages();
    // A visitor who turned down the agreement ends the run before it starts.
    if (run.hasEnded())
        return 0;
    return QApplication::exec();
}
