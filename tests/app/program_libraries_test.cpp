// The program starts without the media stack: Qt Multimedia, GStreamer and
// the sound server's library come with the media plugin beside it, which
// is loaded only when something first plays.
#include "services/media_plugin.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString librariesOf(const QString& binary)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {binary});
    EXPECT_TRUE(ldd.waitForFinished(30000));
    EXPECT_EQ(ldd.exitCode(), 0) << ldd.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

TEST(ProgramLibraries, TheMediaStackComesOnlyWithThePlugin)
{
    const QString program = librariesOf(QStringLiteral(QUILL_BIN_DIR "/Quillmere"));
    ASSERT_TRUE(program.contains(QStringLiteral("libQt6Widgets"))) << program.toStdString();
    for (const char* media : {"libQt6Multimedia", "libgst", "libpulse"})
        EXPECT_FALSE(program.contains(QLatin1String(media))) << media;

    const QString plugin = librariesOf(mediaPluginPath(QStringLiteral(QUILL_BIN_DIR)));
    EXPECT_TRUE(plugin.contains(QStringLiteral("libQt6Multimedia"))) << plugin.toStdString();
    EXPECT_FALSE(plugin.contains(QStringLiteral("not found"))) << plugin.toStdString();
}

} // namespace
