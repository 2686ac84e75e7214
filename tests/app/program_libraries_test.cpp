// The program starts without the media stack and without the network
// libraries: Qt Multimedia, GStreamer and the sound server's library come
// with the media plugin beside it, Qt Network and its Kerberos and proxy
// libraries with the web plugin; each is loaded only when first needed.
#include "services/media_plugin.h"
#include "services/plugin_library.h"
#include "services/web_plugin_fetcher.h"

#include <QDir>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString librariesOf(const QString& binary)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {binary});
    EXPECT_TRUE(ldd.waitForFinished(30000));
    EXPECT_EQ(ldd.exitCode(), 0) << ldd.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

struct PluginLibraries {
    QString plugin;
    // The first is what the plugin is for; all of them stay out of the program.
    std::vector<const char*> libraries;
};

TEST(ProgramLibraries, EachStackComesOnlyWithItsPlugin)
{
    const QString bin = QStringLiteral(QUILL_BIN_DIR);
    const std::vector<PluginLibraries> plugins{
        {mediaPluginPath(bin), {"libQt6Multimedia", "libgst", "libpulse"}},
        {pluginPath(bin, QString::fromLatin1(WebPluginName)),
         {"libQt6Network", "libgssapi_krb5", "libproxy"}},
    };
    const QString program = librariesOf(bin + QStringLiteral("/Quillmere"));
    ASSERT_TRUE(program.contains(QStringLiteral("libQt6Widgets"))) << program.toStdString();
    for (const PluginLibraries& entry : plugins) {
        for (const char* library : entry.libraries)
            EXPECT_FALSE(program.contains(QLatin1String(library))) << library;
        const QString plugin = librariesOf(entry.plugin);
        EXPECT_TRUE(plugin.contains(QLatin1String(entry.libraries.front()))) << plugin.toStdString();
        EXPECT_FALSE(plugin.contains(QStringLiteral("not found"))) << plugin.toStdString();
    }
}

// The player that discs carry is the player alone: the disc image writer and
// its libraries stay with the designer and off the disc.
TEST(ProgramLibraries, TheDiscsPlayerCarriesNoDiscImageWriter)
{
    const QString bin = QStringLiteral(QUILL_BIN_DIR);
    ASSERT_TRUE(librariesOf(bin + QStringLiteral("/Quillmere")).contains(QStringLiteral("libisofs")));
    const QDir carried(bin + QStringLiteral("/disc-player/AutoRunLib/lib"));
    ASSERT_TRUE(carried.exists(QStringLiteral("libQt6Widgets.so.6")));
    EXPECT_EQ(carried.entryList({QStringLiteral("libisofs*")}), QStringList());
    const QString player = librariesOf(bin + QStringLiteral("/disc-player/AutoRunLib/autorun"));
    EXPECT_FALSE(player.contains(QStringLiteral("libisofs"))) << player.toStdString();
}

} // namespace
