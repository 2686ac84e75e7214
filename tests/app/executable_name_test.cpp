#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

QString builtExecutable()
{
    return QStringLiteral(QUILL_BIN_DIR "/Quillmere");
}

QProcessEnvironment environmentWith(std::initializer_list<std::pair<QString, QString>> settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : settings)
        environment.insert(name, value);
    return environment;
}

// Needs no display.
QProcessEnvironment offscreenPlatform()
{
    return environmentWith({{"QT_QPA_PLATFORM", "offscreen"}});
}

// Saves every frame the copy puts on screen into its working folder, as
// output0000.png, output0001.png, ...
QProcessEnvironment frameSavingPlatform()
{
    return environmentWith({{"QT_QPA_PLATFORM", "minimal"}, {"QT_DEBUG_BACKINGSTORE", "1"}});
}

// Starts a copy of the real executable under the given name, in `folder`.
void startCopyNamed(QProcess& process, const QTemporaryDir& folder, const QString& name,
                    const QProcessEnvironment& environment)
{
    const QString copy = folder.filePath(name);
    EXPECT_TRUE(QFile::copy(builtExecutable(), copy));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(copy, {});
    EXPECT_TRUE(process.waitForStarted());
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished();
}

// Returns true when the copy ended by itself within the wait, with its exit
// code.
bool runCopyNamed(const QString& name, int& exitCode, int waitMs)
{
    QTemporaryDir folder;
    QProcess process;
    startCopyNamed(process, folder, name, offscreenPlatform());
    const bool ended = process.waitForFinished(waitMs);
    stop(process);
    exitCode = process.exitCode();
    return ended;
}

// Waits until the copy puts its first frame on screen or ends; true when it
// showed the frame and runs on.
bool showsAWindowAndRuns(const QString& name)
{
    QTemporaryDir folder;
    QProcess process;
    startCopyNamed(process, folder, name, frameSavingPlatform());
    const QString firstFrame = folder.filePath(QStringLiteral("output0000.png"));
    const auto shownOrEnded = [&] {
        return QFileInfo::exists(firstFrame) || process.state() == QProcess::NotRunning;
    };
    EXPECT_TRUE(QTest::qWaitFor(shownOrEnded, 60000));
    const bool shownAndRunning =
        QFileInfo::exists(firstFrame) && process.state() == QProcess::Running;
    stop(process);
    return shownAndRunning;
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
        EXPECT_TRUE(showsAWindowAndRuns(name));
    }
}

} // namespace
