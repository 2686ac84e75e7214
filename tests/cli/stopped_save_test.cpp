/*
 * Checks that the command-line tool copes with a project folder left by a save that was cut short.
 * For each such state the fixture builds two folders: one as the stopped save left it, and one
 * with the finished project. The same command on both must give the same result, and a snapshot
 * taken beforehand shows that the stopped folder was not altered. A separate test covers iso on a
 * folder that holds no project.
 */
#include "cli_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every file under a folder with its bytes, by its path there.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    // QMap keeps its keys sorted, so two trees compare equal whatever order the iterator finds
    // their files in.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files.insert(QDir(folder).relativeFilePath(it.filePath()), file.readAll());
    }
    return files;
}

// What a save stopped at one point leaves: the project folder's names, each
// holding the project the save wrote ("basic") or the one before ("faults").
// The tools must find what the player finds after it recovered: "basic".
struct TStoppedSave {
    // Used in failure messages and, with its spaces replaced, as the name of the test. It must
    // therefore differ from row to row and hold only letters, digits, underscores and spaces.
    const char* what;
    // Folder name in the stopped project, mapped to the fixture project whose AutoRunSrc it holds.
    QMap<QString, QString> folders;
};

// In each row "basic" marks the folder that must be read. A folder ending in ".new" wins over both
// AutoRunSrc and ".old"; without one, AutoRunSrc itself counts, and ".writing" or ".old" beside it
// is ignored.
const TStoppedSave stoppedSaves[] = {
    {"between the renames", {{"AutoRunSrc.new", "basic"}, {"AutoRunSrc.old", "faults"}}},
    {"before the old folder moved aside", {{"AutoRunSrc.new", "basic"}, {"AutoRunSrc", "faults"}}},
    {"while writing", {{"AutoRunSrc", "basic"}, {"AutoRunSrc.writing", "faults"}}},
    {"before the old folder was removed", {{"AutoRunSrc", "basic"}, {"AutoRunSrc.old", "faults"}}},
};

class StoppedSave : public ::testing::TestWithParam<TStoppedSave> {
protected:
    void SetUp() override
    {
        packFixtureProject(QStringLiteral("basic"), m_finished.path());
        const QMap<QString, QString>& folders = GetParam().folders;
        for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder) {
            // Each fixture project is packed into a folder of its own, since it always arrives
            // there as AutoRunSrc. Only that folder is moved out, under the name the stopped save
            // gave it; the rest goes away with the temporary folder.
            QTemporaryDir packed;
            packFixtureProject(folder.value(), packed.path());
            ASSERT_TRUE(QDir().rename(packed.filePath("AutoRunSrc"), m_stopped.filePath(folder.key())));
        }
        // Taken last, when all folders are in place. A test that adds files to m_stopped must take
        // it again before it calls expectUnchanged.
        m_left = filesUnder(m_stopped.path());
    }

    // The stopped save is still there as it was: the tools only read.
    void expectUnchanged() const
    {
        EXPECT_EQ(filesUnder(m_stopped.path()), m_left) << GetParam().what;
    }

    QTemporaryDir m_finished; // the project as the player finds it
    QTemporaryDir m_stopped;
    QMap<QString, QByteArray> m_left;
};

TEST_P(StoppedSave, DumpAndCheckReadWhatThePlayerReads)
{
    for (const char* command : {"dump", "check"}) {
        // The expected output comes from the same command on the finished project, so this test
        // need not change when the wording of dump or check does.
        const TCliRun expected = runCli({command, m_finished.path()});
        const TCliRun run = runCli({command, m_stopped.path()});
        EXPECT_EQ(run.exitCode, expected.exitCode) << command << ", " << GetParam().what << ": "
                                                   << run.errors.toStdString();
        EXPECT_EQ(run.out, expected.out) << command << ", " << GetParam().what;
        // Two empty outputs would be equal as well, so the project must give both commands
        // something to print.
        EXPECT_FALSE(run.out.isEmpty()) << command;
    }
    expectUnchanged();
}

// The player's runtime is swapped in by the same steps: its folders are laid
// out as the project's are, each holding a note of the save it came from.
void layOutRuntimeLikeTheProject(const QMap<QString, QString>& projectFolders,
                                 const QString& stopped, const QString& finished)
{
    // Gives the folder one small file, "save", which names the fixture project. That is enough to
    // tell from the image which runtime folder was taken.
    const auto writeNote = [](const QString& folder, const QString& save) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile note(folder + QStringLiteral("/save"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write(save.toUtf8());
    };
    // The suffix stays: AutoRunSrc.new becomes AutoRunLib.new, with the same project name in its
    // note.
    for (auto folder = projectFolders.cbegin(); folder != projectFolders.cend(); ++folder)
        writeNote(stopped + u'/' + QString(folder.key()).replace("AutoRunSrc", "AutoRunLib"),
                  folder.value());
    writeNote(finished + QStringLiteral("/AutoRunLib"), QStringLiteral("basic"));
}

TEST_P(StoppedSave, TheImageHoldsTheProjectThePlayerReadsAndNothingElseOfTheSave)
{
    const QString xorriso = QStandardPaths::findExecutable(QStringLiteral("xorriso"));
    if (xorriso.isEmpty())
        GTEST_SKIP() << "xorriso is not installed";
    layOutRuntimeLikeTheProject(GetParam().folders, m_stopped.path(), m_finished.path());
    // The runtime folders were added after SetUp took its snapshot, so it is taken again;
    // otherwise expectUnchanged would report them as changes.
    m_left = filesUnder(m_stopped.path());
    QTemporaryDir out;
    const TCliRun run = runCli({"iso", m_stopped.path(), out.filePath("disc.iso")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QProcess extract;
    extract.start(xorriso, {"-osirrox", "on", "-indev", out.filePath("disc.iso"), "-extract", "/",
                            out.filePath("disc")});
    ASSERT_TRUE(extract.waitForFinished(60000));
    ASSERT_EQ(extract.exitCode(), 0) << extract.readAllStandardError().toStdString();
    // Compares names and bytes together. The image must hold the chosen folders under their final
    // names, such as AutoRunSrc for AutoRunSrc.new, and a leftover ".old" or ".writing" folder
    // would show as extra files.
    EXPECT_EQ(filesUnder(out.filePath("disc")), filesUnder(m_finished.path())) << GetParam().what;
    expectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, StoppedSave, ::testing::ValuesIn(stoppedSaves),
                         [](const ::testing::TestParamInfo<TStoppedSave>& save) {
                             // GoogleTest allows no spaces in test names: "while writing" becomes
                             // "while_writing".
                             return QString::fromLatin1(save.param.what)
                                 .replace(u' ', u'_')
                                 .toStdString();
                         });

TEST(IsoCommand, RefusesAFolderWithoutAProject)
{
    QTemporaryDir base;
    // With a file in it the folder is not empty, so the refusal must come from the lack of a
    // project.
    QFile file(base.filePath("readme.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no project here");
    // Closing flushes the text to the disk before the tool, a separate process, looks at the
    // folder.
    file.close();
    QTemporaryDir out;
    const TCliRun run = runCli({"iso", base.path(), out.filePath("disc.iso")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("there is no project file")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("No disc image was written")) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out.filePath("disc.iso")));
}

} // namespace
