// The command-line tool never plays media, so it must not load the media
// stack: starting it stays cheap.
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(CliLibraries, NoMediaLibraryIsLinked)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(QUILL_BIN_DIR "/quillmere-cli")});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    ASSERT_EQ(ldd.exitCode(), 0) << ldd.readAllStandardError().toStdString();
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains(QStringLiteral("libQt6Core"))) << libraries.toStdString();
    for (const char* media : {"libQt6Multimedia", "libgst", "libpulse"})
        EXPECT_FALSE(libraries.contains(QLatin1String(media))) << media;
}

} // namespace
