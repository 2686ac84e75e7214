/*
 * Runs the folder dialog against a small directory tree on disk, built afresh for each test. The
 * first three tests construct the form directly and read its tree, captions and chosen folder; the
 * last goes through selectFolder, with a recording service answering in place of a user. The tree
 * holds AutoRunSrc in three letter cases and at two depths, so the expected lists show that such
 * folders are left out wherever they lie.
 */
#include "design_support/designer_fixture.h"

#include "design_editors/copy_file_form.h"
#include "support/recording_dialog_service.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Expands every node the tree has, and those that expanding brings, and
// returns every node's text.
QStringList expandAll(QTreeWidget& tree, int depth = 4)
{
    QStringList texts;
    // The lambda calls itself, so it needs a declared std::function type; with auto it could not
    // be named inside its own initialiser.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* node, int level) {
        texts += node->text(0);
        // Top-level nodes are level 0, so with the default depth a node at level 4 is still listed
        // but no longer expanded.
        if (level == depth)
            return;
        // Expanding comes before the child loop, because children that it brings would otherwise
        // be missed.
        node->setExpanded(true);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), level + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return texts;
}

class SelectFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkpath also makes missing parents, so Disc, Disc/Docs and Other need no entries.
        // AutoRunSrcOld merely begins with the hidden name and must stay listed.
        for (const char* folder :
             {"Disc/AutoRunSrc/Images", "Disc/autorunsrc", "Disc/Docs/AUTORUNSRC",
              "Disc/Docs/Manual", "Other/AutoRunSrcOld"})
            QDir(m_root.path()).mkpath(folder);
    }
    QTemporaryDir m_root;
};

TEST_F(SelectFolder, NeverShowsAProjectFolder)
{
    for (const auto mode : {TSelectFolderMode::CopyFile, TSelectFolderMode::SelectFolder}) {
        TCopyFileForm dialog(m_root.path(), mode);
        const QStringList texts = expandAll(dialog.tree());
        EXPECT_EQ(texts, QStringList({"CD-ROM base Folder [" + m_root.path() + "]", "Disc", "Docs",
                                      "Manual", "Other", "AutoRunSrcOld"}));
    }
}

TEST_F(SelectFolder, OpenShowsTheWholeFileSystemWithTheBaseFolderChosen)
{
    const QString start = m_root.filePath("Disc");
    TCopyFileForm dialog(start, TSelectFolderMode::OpenProject);
    EXPECT_EQ(dialog.windowTitle(), "Select Folder");
    EXPECT_EQ(dialog.labelText(), "Select Folder");
    QTreeWidgetItem* root = dialog.tree().topLevelItem(0);
    EXPECT_EQ(root->text(0), "Current CD-ROM base Folder [" + start + "]");
    EXPECT_EQ(dialog.chosenFolder(), start);
    QTreeWidgetItem* disc = dialog.tree().currentItem();
    ASSERT_TRUE(disc);
    disc->setExpanded(true);
    // Docs is the one child left, although Disc also holds AutoRunSrc folders on disk.
    ASSERT_EQ(disc->childCount(), 1);
    EXPECT_EQ(disc->child(0)->text(0), "Docs");
    disc->child(0)->setExpanded(true);
    ASSERT_EQ(disc->child(0)->childCount(), 1);
    EXPECT_EQ(disc->child(0)->child(0)->text(0), "Manual");
}

TEST_F(SelectFolder, CopyModeNamesTheBaseFolder)
{
    TCopyFileForm dialog(m_root.path(), TSelectFolderMode::CopyFile);
    EXPECT_EQ(dialog.labelText(), "Copy file to CD-ROM base Folder");
    EXPECT_EQ(dialog.chosenFolder(), m_root.path()); // nothing selected: the root
}

TEST_F(SelectFolder, OkGivesTheChosenFolderAndCancelNothing)
{
    TRecordingDialogService dialogs;
    // Only one answer is queued. The second selectFolder call finds none left, and the test
    // expects that to count as a cancel with an empty folder.
    dialogs.answers = {[&](QDialog& dialog) {
        dynamic_cast<TCopyFileForm&>(dialog).selectFolder(m_root.filePath("Other"));
        return int(QDialog::Accepted);
    }};
    const TFolderChoice chosen =
        selectFolder(m_root.filePath("Disc"), TSelectFolderMode::OpenProject);
    EXPECT_TRUE(chosen.accepted);
    EXPECT_EQ(chosen.folder, m_root.filePath("Other"));
    const TFolderChoice cancelled =
        selectFolder(m_root.filePath("Disc"), TSelectFolderMode::OpenProject);
    EXPECT_FALSE(cancelled.accepted);
    EXPECT_TRUE(cancelled.folder.isEmpty());
}

} // namespace
