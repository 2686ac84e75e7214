#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString builtExecutable()
{
    return QStringLiteral(QUILL_BIN_DIR "/Quillmere");
}

// Runs a copy of the real executable under the given name. Returns true when
// the copy ended by itself within the wait, with its exit code.
bool runCopyNamed(const QString& name, int& exitCode, int waitMs)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(name);
    EXPECT_TRUE(QFile::copy(builtExecutable(), copy));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(copy, {});
    EXPECT_TRUE(process.waitForStarted());
    const bool ended = process.waitForFinished(waitMs);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    exitCode = process.exitCode();
    return ended;
}

TEST(ExecutableName, OtherNamesExitAtOnceWithCodeZero)
{
    for (const QString name : {"autorun1", "Quillmere (2)", "setup"}) {
        SCOPED_TRACE(name.toStdString());
        int exitCode = -1;
        EXPECT_TRUE(runCopyNamed(name, exitCode, 10000));
        EXPECT_EQ(exitCode, 0);
    }
}

TEST(ExecutableName, KnownNamesKeepRunningTheirWindows)
{
    for (const QString name : {"AUTORUN", "quillmere.exe"}) {
        SCOPED_TRACE(name.toStdString());
        int exitCode = -1;
        EXPECT_FALSE(runCopyNamed(name, exitCode, 1500));
    }
}

} // namespace
