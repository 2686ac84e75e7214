#include "project_round_trip.h"

#include "controls/my_label.h"
#include "objects/scroll_text_object.h"
#include "project/project_commit.h"
#include "project/project_error.h"
#include "support/faulty_file_system.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray pngOf(const QColor& colour)
{
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString example(const char* name)
{
    return QStringLiteral(QUILL_BIN_DIR "/") + name;
}

// The old project is Example1; the new one leaves out its exit page and
// keeps its credits' background under the same file name with other bytes,
// so a mix shows in the page files and in the pictures.
class ProjectCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(example("Example1") + "/AutoRunSrc/Images/SubPage0CreditsB.png"));
        // Both projects come from Example1 through the same reader and writer, so they differ just
        // by the changes made below.
        ReadProject(example("Example1")).writeTo(m_oldFolder.path());
        m_oldFiles = filesUnder(m_oldFolder.path());

        m_new = std::make_unique<ReadProject>(example("Example1"));
        // The change is made in the live window, because pagesToWrite hands that window to the
        // writer at each save.
        auto* credits = m_new->pages.findByTabName("SubPage0")->Window->findChild<TMScrollText*>("Credits");
        ASSERT_TRUE(credits);
        credits->Effect.BackGround = *TPicture::fromFileBytes(pngOf(Qt::magenta), nullptr);
        writeNew(m_newFolder.path(), localFileSystem());
        m_newFiles = filesUnder(m_newFolder.path());
        // If the picture bytes were equal or the exit page still present, a mix of old and new
        // files could pass for a whole project.
        ASSERT_NE(m_newFiles.value("AutoRunSrc/Images/SubPage0CreditsB.png"),
                  m_oldFiles.value("AutoRunSrc/Images/SubPage0CreditsB.png"));
        ASSERT_FALSE(m_newFiles.contains("AutoRunSrc/ExitPage"));
    }

    void writeNew(const QString& baseFolder, TSaveFileSystem& fileSystem)
    {
        writeProject(baseFolder, m_new->hintSettings,
                     m_new->pagesToWrite([](const A_CForm& page) { return page.TabName != "ExitPage"; }),
                     fileSystem);
    }

    // A base folder holding the old project, as a save finds it.
    std::unique_ptr<QTemporaryDir> oldProject() const
    {
        // Rebuilding from the bytes in memory gives each run the same start, whatever the last one
        // did to its folder. The folder is deleted along with the returned pointer.
        auto base = std::make_unique<QTemporaryDir>();
        for (auto file = m_oldFiles.cbegin(); file != m_oldFiles.cend(); ++file) {
            const QString path = base->filePath(file.key());
            QDir().mkpath(QFileInfo(path).path());
            QFile out(path);
            // ASSERT_TRUE returns without a value, so it cannot be used in a function that returns
            // one.
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.value());
        }
        return base;
    }

    // Mixed stands for whatever equals neither project, including a whole project with leftover
    // files beside it.
    enum class Found { Old, New, Mixed };

    Found whatAReaderFinds(const QString& baseFolder) const
    {
        // Recovery runs first and on the real file system, as for a reader arriving after the
        // fault, so this call can change the folder it judges.
        recoverInterruptedSave(baseFolder, localFileSystem());
        const auto files = filesUnder(baseFolder);
        if (files == m_oldFiles)
            return Found::Old;
        return files == m_newFiles ? Found::New : Found::Mixed;
    }

    QTemporaryDir m_oldFolder;
    QTemporaryDir m_newFolder;
    QMap<QString, QByteArray> m_oldFiles;
    QMap<QString, QByteArray> m_newFiles;
    std::unique_ptr<ReadProject> m_new;
};

TEST_F(ProjectCommit, AFaultAtAnyStepLeavesOneWholeProject)
{
    for (const bool canExchange : {true, false}) {
        const auto base = oldProject();
        FaultyFileSystem counting(0, FaultyFileSystem::Fault::Once, canExchange);
        writeNew(base->path(), counting);
        ASSERT_EQ(whatAReaderFinds(base->path()), Found::New);
        // Guards against a loop below that passes because it has hardly any steps to try.
        ASSERT_GT(counting.steps(), 10);

        for (const auto fault : {FaultyFileSystem::Fault::Once, FaultyFileSystem::Fault::FromThenOn,
                                 FaultyFileSystem::Fault::PowerCut}) {
            for (int step = 1; step <= counting.steps(); ++step) {
                const auto where = ::testing::Message()
                                   << "exchange " << canExchange << ", fault "
                                   << static_cast<int>(fault) << ", step " << step;
                const auto folder = oldProject();
                FaultyFileSystem faulty(step, fault, canExchange);
                // Becomes true just when writeNew returns normally; a reported failure and a power
                // cut both leave it false.
                bool reportedDone = false;
                try {
                    writeNew(folder->path(), faulty);
                    reportedDone = true;
                } catch (const TProjectError&) {
                } catch (const PowerCut&) {
                }
                const Found found = whatAReaderFinds(folder->path());
                EXPECT_NE(found, Found::Mixed) << where;
                if (reportedDone) {
                    // A step may fail without failing the save. Once the save has reported
                    // success, though, the new project must be there.
                    EXPECT_EQ(found, Found::New) << where << ": a save said done";
                } else if (fault == FaultyFileSystem::Fault::Once) {
                    // The old project is demanded just for a single fault. After a lasting fault
                    // or a power cut, recovery may complete the new project instead, so either
                    // whole one will do.
                    EXPECT_EQ(found, Found::Old) << where << ": a failed save kept the old project";
                }
            }
        }
    }
}

// The pages before it are written into the new folder while the last one
// is taken; that one fails, and nothing of the new folder stays.
TEST_F(ProjectCommit, APageThatCannotBeWrittenLeavesTheOldProjectAlone)
{
    const auto base = oldProject();
    const std::vector<TPageToWrite> pages =
        m_new->pagesToWrite([](const A_CForm& page) { return page.TabName != "ExitPage"; });
    ASSERT_GT(pages.size(), 1u);
    // Its class is not one component text names.
    new TMyLabel(pages.back().window);
    EXPECT_THROW(writeProject(base->path(), m_new->hintSettings, pages, localFileSystem()),
                 TProjectError);
    EXPECT_EQ(filesUnder(base->path()), m_oldFiles);
    EXPECT_FALSE(QFileInfo::exists(base->filePath("AutoRunSrc.writing")));
}

TEST_F(ProjectCommit, FilesOutsideThePicturesAndPagesAreCarriedOver)
{
    const auto base = oldProject();
    QDir(base->path()).mkpath("AutoRunSrc/Notes");
    QDir(base->path()).mkpath("AutoRunSrc/Images/Originals");
    // Each file holds its own name as its content, which lets the expected map below use one
    // string for both key and value. The first two files must survive; the loose picture in Images
    // belongs to no page and must go.
    for (const QString name : {"AutoRunSrc/Notes/todo.txt", "AutoRunSrc/Images/Originals/big.png",
                               "AutoRunSrc/Images/SubPage7Gone.png"}) {
        QFile file(base->filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    // Ahead of the clock, as on a share whose clock runs fast: a save that
    // judged stale pictures by their time would keep it.
    QFile gone(base->filePath("AutoRunSrc/Images/SubPage7Gone.png"));
    // Setting the time needs an open file, and ReadWrite opens it without emptying it.
    ASSERT_TRUE(gone.open(QIODevice::ReadWrite));
    ASSERT_TRUE(gone.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                                 QFileDevice::FileModificationTime));
    gone.close();

    writeNew(base->path(), localFileSystem());
    auto expected = m_newFiles;
    expected.insert("AutoRunSrc/Notes/todo.txt", "AutoRunSrc/Notes/todo.txt");
    expected.insert("AutoRunSrc/Images/Originals/big.png", "AutoRunSrc/Images/Originals/big.png");
    // Comparing the names first gives a readable failure before the bytes are compared.
    EXPECT_EQ(filesUnder(base->path()).keys(), expected.keys());
    EXPECT_EQ(filesUnder(base->path()), expected);
}

TEST_F(ProjectCommit, RecoveryFinishesASaveStoppedBetweenItsRenames)
{
    // Stopped with the new folder ready and the old one already moved aside
    // (no project under its own name), or not yet moved. The player and the
    // designer recover before they read; reading alone changes nothing.
    for (const bool oldMovedAside : {true, false}) {
        const auto base = oldProject();
        QDir folder(base->path());
        writeNew(m_newFolder.path(), localFileSystem());
        ASSERT_TRUE(QDir().rename(m_newFolder.filePath("AutoRunSrc"), folder.filePath("AutoRunSrc.new")));
        if (oldMovedAside) {
            ASSERT_TRUE(folder.rename("AutoRunSrc", "AutoRunSrc.old"));
        }
        const QMap<QString, QByteArray> stopped = filesUnder(base->path());
        if (!oldMovedAside)
            ReadProject(base->path());
        EXPECT_EQ(filesUnder(base->path()), stopped);
        recoverInterruptedSave(base->path(), localFileSystem());
        ReadProject read(base->path());
        EXPECT_FALSE(read.pages.findByTabName("ExitPage")) << oldMovedAside;
        EXPECT_TRUE(read.pages.findByTabName("SubPage0")) << oldMovedAside;
        EXPECT_EQ(filesUnder(base->path()), m_newFiles) << oldMovedAside;
    }
}

} // namespace
