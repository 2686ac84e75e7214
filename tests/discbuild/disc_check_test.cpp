/*
 * Lays out a small disc in a temporary folder, describes pages and objects in memory, and compares
 * the problems checkDisc reports with an expected list, entry by entry and in order. A test calls
 * page() first and then object(), which adds to the page made last. Both tests also hold entries
 * that must bring no problem, so a check that reports too much fails as well.
 */
#include "discbuild/disc_check.h"

#include "objects/label_object.h"
#include "objects/media_player_object.h"
#include "storage/page_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A disc folder with a readme, and a link "tools" to a folder beside it that
// stands for the rest of the computer.
class DiscCheckPaths : public ::testing::Test {
protected:
    DiscCheckPaths()
    {
        // QFile::open makes no folders, so these come first. The files outside exist too, so a
        // path that reaches them is a problem for where it leads and not because nothing is there.
        QDir(m_disc.path()).mkpath("Docs");
        QDir(m_disc.path()).mkpath("AutoRunSrc");
        for (const QString& file :
             {m_disc.filePath("Docs/readme.txt"), m_disc.filePath("AutoRunSrc/MainPage"),
              m_outside.filePath("prog"), m_outside.filePath("hand.cur"),
              m_outside.filePath("clip.avi"), m_outside.filePath("page")}) {
            QFile touched(file);
            EXPECT_TRUE(touched.open(QIODevice::WriteOnly));
        }
        QFile::link(m_outside.path(), m_disc.filePath("tools"));
    }

    A_CForm& page(const QString& pageName, const QString& tabName)
    {
        // The record lives behind a unique_ptr, so the pointer in m_pages and the returned
        // reference stay good when a later page() makes m_records grow.
        m_records.push_back(std::make_unique<A_CForm>(newReaderPage()));
        A_CForm& record = *m_records.back();
        record.PageName = pageName;
        record.TabName = tabName;
        m_pages.push_back({&record, {}});
        return record;
    }

    template <class T> T& object(const QString& name)
    {
        auto* made = new T(&m_owner);
        made->setObjectName(name);
        // Needs a page() call before it, as back() of an empty vector is undefined.
        m_pages.back().objects.append(made);
        return *made;
    }

    QTemporaryDir m_disc;
    QTemporaryDir m_outside;
    QWidget m_owner;
    std::vector<std::unique_ptr<A_CForm>> m_records;
    std::vector<TCheckedPage> m_pages;
};

TEST_F(DiscCheckPaths, EveryPathThatLeavesTheDiscIsAProblemWithItsPageAndObject)
{
    A_CForm& main = page("Main Page", "MainPage");
    main.CursorFile = "\\tools\\hand.cur";
    main.StartAction = "Open File";
    main.Files = "\\tools\\prog";
    auto& dotDot = object<TMLabel>("DotDot");
    dotDot.click.ClickAction = "Print File";
    // The section call keeps only the name of the outside folder, say abc. The path
    // \Docs\..\..\abc\prog then goes into Docs, back to the disc and one level above it, and
    // reaches prog without the link.
    dotDot.click.Files = "\\Docs\\..\\..\\" +
                         QDir(m_disc.path()).relativeFilePath(m_outside.path()).section(u'/', -1) +
                         "\\prog";
    auto& web = object<TMLabel>("Web");
    web.click.ClickAction = "Visit Website";
    web.click.Files = m_outside.filePath("prog");
    // Must bring no problem: one path differs from Docs/readme.txt only in case, the other uses ..
    // but stays on the disc.
    auto& fine = object<TMLabel>("Fine");
    fine.click.ClickAction = "Open File";
    fine.click.Files = "\\docs\\README.txt";
    fine.CursorFile = "\\Docs\\..\\Docs\\readme.txt";
    auto& clip = object<TMMediaPlayer>("Clip");
    clip.Files = "\\tools\\clip.avi";
    // The name is joined to \AutoRunSrc\, so .. leads back to the disc's root and tools from there
    // to the outside folder.
    page("Away", "..\\tools\\page");

    const std::vector<TDiscProblem> expected{
        {"Main Page", "", "CursorFile names \"\\tools\\hand.cur\", which leads outside the disc"},
        {"Main Page", "",
         "The target of StartAction \"Open File\" names \"\\tools\\prog\", which leads outside "
         "the disc"},
        {"Main Page", "DotDot",
         "The target of ClickAction \"Print File\" names \"" + dotDot.click.Files +
             "\", which leads outside the disc"},
        {"Main Page", "Web",
         "ClickAction \"Visit Website\" names \"" + web.click.Files +
             "\", which is not a web or e-mail address"},
        {"Main Page", "Clip", "Files names \"\\tools\\clip.avi\", which leads outside the disc"},
        {"Away", "",
         "TabName names \"\\AutoRunSrc\\..\\tools\\page\", which leads outside the disc"},
    };
    const std::vector<TDiscProblem> found = checkDisc(m_disc.path(), m_pages);
    // Ends the test on a different count, since the loop could index found beyond its end.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(found[i], expected[i])
            << found[i].page.toStdString() << ", " << found[i].object.toStdString() << ": "
            << found[i].text.toStdString();
}

// A save writes an object file for every page: a page without one shows
// empty on the disc.
TEST_F(DiscCheckPaths, APageWithoutItsObjectFileIsAProblem)
{
    // The constructor wrote AutoRunSrc/MainPage but no SubPage0, so only Tour is reported once
    // saved is set.
    page("Main Page", "MainPage");
    page("Tour", "SubPage0");
    EXPECT_EQ(checkDisc(m_disc.path(), m_pages), std::vector<TDiscProblem>{})
        << "a page about to be saved gets its object file from the save";
    for (TCheckedPage& checked : m_pages)
        checked.saved = true;
    const std::vector<TDiscProblem> expected{
        {"Tour", "", "TabName names the file \"\\AutoRunSrc\\SubPage0\", which is not on the disc"},
    };
    EXPECT_EQ(checkDisc(m_disc.path(), m_pages), expected);
}

} // namespace
