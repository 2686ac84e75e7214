#include "project_round_trip.h"

#include "platform/save_file_system.h"
#include "project/project_commit.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

QString example(const char* name)
{
    return QStringLiteral(QUILL_BIN_DIR "/") + name;
}

QMap<QString, QByteArray> savedFiles(const QString& projectFolder)
{
    QTemporaryDir base;
    ReadProject(projectFolder).writeTo(base.path());
    return filesUnder(base.path());
}

// A process saving two projects in turn is killed at a random moment, again
// and again; each time the folder must hold one of the two, whole.
TEST(ProjectSaveKill, AKilledSaveLeavesOneOfTheTwoProjects)
{
    const QMap<QString, QByteArray> first = savedFiles(example("Example1"));
    const QMap<QString, QByteArray> second = savedFiles(example("Example2"));
    QTemporaryDir base;
    ReadProject(example("Example1")).writeTo(base.path());

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> killAfterMs(0, 120);
    int mixed = 0;
    int seenSecond = 0;
    constexpr int Kills = 100;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QStringLiteral(QUILL_SAVE_LOOP),
                    {base.path(), example("Example1"), example("Example2")});
        ASSERT_TRUE(saver.waitForReadyRead(60000)) << "the saver did not start";
        // The moment is the point of the test: the saver is mid-save at most
        // moments, at a different step each time.
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(60000));

        recoverInterruptedSave(base.path(), localFileSystem());
        const QMap<QString, QByteArray> found = filesUnder(base.path());
        if (found == second)
            ++seenSecond;
        else if (found != first)
            ++mixed;
    }
    EXPECT_EQ(mixed, 0) << "of " << Kills << " kills";
    // Both projects turned up, so the kills did land while saves ran.
    EXPECT_GT(seenSecond, 0);
    EXPECT_LT(seenSecond, Kills);
}

} // namespace
