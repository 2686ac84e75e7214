/*
 * Checks that paths resolve to canonical paths inside the disc folder, and that a path whose real
 * place is elsewhere gives nullopt. The fixture builds a real folder tree with links in a
 * temporary directory, because the answer depends on where the links on the file system lead.
 * Stored paths, with backslashes and perhaps other letter case, go through
 * resolveConfinedStoredPath, and local paths go through pathConfinedTo. Expected values are built
 * from the canonical root so that they compare equal to the results.
 */
#include "platform/stored_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A disc folder "Disc" beside a folder "Home" that stands for the rest of
// the computer, with links from the disc into both.
class ConfinedStoredPath : public ::testing::Test {
protected:
    ConfinedStoredPath()
    {
        QDir root(m_root.path());
        root.mkpath("Disc/Docs");
        root.mkpath("Home/bin");
        touch("Disc/Docs/ReadMe.txt");
        touch("Home/bin/prog");
        // QFile::link takes the target first and the new link second. The four links lead out of
        // the disc, back into it, to a name that does not exist, and to themselves.
        QFile::link(m_root.filePath("Home/bin"), m_root.filePath("Disc/outside"));
        QFile::link(m_root.filePath("Disc/Docs"), m_root.filePath("Disc/inside"));
        QFile::link(m_root.filePath("Home/not yet"), m_root.filePath("Disc/dangling"));
        QFile::link(m_root.filePath("Disc/circle"), m_root.filePath("Disc/circle"));
    }

    // ASSERT_TRUE needs a function that returns void and cannot stand in a constructor, hence this
    // helper. A failure ends touch alone, not the set-up that called it.
    void touch(const QString& relative) const
    {
        QFile file(m_root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString disc() const { return m_root.filePath("Disc"); }
    QString canonical(const QString& relative) const
    {
        // The temporary directory may itself be reached through a link, so its canonical path is
        // taken. The relative part is appended unchecked, which lets it name a missing file.
        return QDir(m_root.path()).canonicalPath() + u'/' + relative;
    }

    QTemporaryDir m_root;
};

TEST_F(ConfinedStoredPath, FollowsDotDotAndLinksAndRefusesWhatLeavesTheDisc)
{
    struct Case {
        const char* stored;
        std::optional<QString> expected;
    };
    // A missing name inside the disc still resolves, but a missing folder does not cancel the
    // climb after it: \nothing\..\..\Home goes up one level too far. Below a link that leads out,
    // even a name that does not exist is refused.
    const std::vector<Case> cases{
        {"\\docs\\readme.TXT", canonical("Disc/Docs/ReadMe.txt")},
        {"\\Docs\\missing.pdf", canonical("Disc/Docs/missing.pdf")},
        {"\\inside\\ReadMe.txt", canonical("Disc/Docs/ReadMe.txt")},
        {"\\Docs\\..\\Docs\\ReadMe.txt", canonical("Disc/Docs/ReadMe.txt")},
        {"\\", canonical("Disc")},
        {"", canonical("Disc")},
        {"\\..\\Home\\bin\\prog", std::nullopt},
        {"\\Docs\\..\\..\\Home\\bin\\prog", std::nullopt},
        {"\\nothing\\..\\..\\Home\\bin\\prog", std::nullopt},
        {"\\..", std::nullopt},
        {"\\outside\\prog", std::nullopt},
        {"\\outside\\not yet there", std::nullopt},
        {"\\inside\\..\\..\\Home\\bin\\prog", std::nullopt},
        {"\\dangling", std::nullopt},
        {"\\dangling\\prog", std::nullopt},
        {"\\circle\\prog", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveConfinedStoredPath(disc(), c.stored), c.expected)
            << c.stored << " gives "
            << resolveConfinedStoredPath(disc(), c.stored).value_or("-").toStdString();
}

TEST_F(ConfinedStoredPath, ADiscReachedThroughALinkKeepsItsOwnFiles)
{
    const QString mounted = m_root.filePath("mounted");
    ASSERT_TRUE(QFile::link(disc(), mounted));
    // The disc folder has its links followed too. Comparing the file's canonical path with the
    // path of the link itself would refuse the disc's own files.
    EXPECT_EQ(resolveConfinedStoredPath(mounted, "\\Docs\\ReadMe.txt"),
              canonical("Disc/Docs/ReadMe.txt"));
    EXPECT_EQ(resolveConfinedStoredPath(mounted, "\\outside\\prog"), std::nullopt);
}

TEST_F(ConfinedStoredPath, LocalPathsAreJudgedTheSameWay)
{
    EXPECT_EQ(pathConfinedTo(disc(), disc() + "/Docs/ReadMe.txt"),
              canonical("Disc/Docs/ReadMe.txt"));
    EXPECT_EQ(pathConfinedTo(disc(), disc() + "/../Home/bin/prog"), std::nullopt);
    EXPECT_EQ(pathConfinedTo(disc(), disc() + "/outside/prog"), std::nullopt);
    // A sibling whose name begins like the disc's is not inside it.
    QDir(m_root.path()).mkdir("Disc2");
    EXPECT_EQ(pathConfinedTo(disc(), m_root.filePath("Disc2")), std::nullopt);
    // Without a disc folder nothing can lie inside it, so the result is no path.
    EXPECT_EQ(pathConfinedTo(QString(), disc()), std::nullopt);
}

} // namespace
