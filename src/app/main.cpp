#include "font_config_warm_up.h"
#include "path_functions.h"
#include "run_role.h"
#include "startup.h"

#include "services/media_plugin.h"
#include "services/media_plugin_backend.h"
#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    const QString path = executablePath(QString::fromLocal8Bit(argv[0]));
    // Decided before the windowing system is touched, so that a copy under
    // another name ends quietly even where no display is available.
    if (chooseRole(fileNameOfPath(path), {}) == TRunRole::None)
        return 0;

    const TFontConfigWarmUp fontConfig;
    QApplication application(argc, argv);
    // Installing loads nothing: the plugins beside the executable (a link's
    // target) are loaded when something first plays or a web page is first
    // asked for. A player that a disc's start script runs through the
    // system's loader finds them beside the path it was started as instead.
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QString folder = QFileInfo::exists(mediaPluginPath(executableFolder))
                               ? executableFolder
                               : QFileInfo(path).path();
    TMediaPluginBackend media(mediaPluginPath(folder));
    installMediaBackend(&media);
    TWebPluginFetcher web(pluginPath(folder, QString::fromLatin1(WebPluginName)));
    installPageFetcher(&web);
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
