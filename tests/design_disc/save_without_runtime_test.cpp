/*
 * Saves a shipped project after its player runtime has been removed, then checks what is on disk
 * and what the author is told. The fixture supplies the project folder, the open form and the
 * record of shown messages. One test starts from a leftover player in the project root, the other
 * from a complete save made while the runtime was still there.
 */
#include "design_support/shipped_project_fixture.h"

#include "design_core/designer_document.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class SaveWithoutRuntime : public TShippedProjectTest {
protected:
    QString inBase(const QString& name) const { return m_base + "/" + name; }
};

TEST_F(SaveWithoutRuntime, WritesNoPlayerSaysSoAndRemovesAnOldRootPlayer)
{
    m_folder.removeRuntime();
    writeFile(inBase("autorun"), "an older save's player");
    makeExecutable(inBase("autorun"));
    m_form->document().markModified();
    EXPECT_TRUE(m_form->save());

    // Asserted rather than expected, since the next line indexes the first message.
    ASSERT_EQ(m_messages.shown.size(), 1u);
    const QString& text = m_messages.shown[0].text;
    EXPECT_TRUE(text.startsWith("The project was saved, but:\nNo player was written"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(m_folder.filePath("disc-player"))) << text.toStdString();
    for (const char* player : {"autorun", "autorun.sh", "AutoRunLib"})
        EXPECT_FALSE(QFileInfo::exists(inBase(player))) << player;
    // The rest of the save stands.
    EXPECT_FALSE(m_form->document().isModified());
    EXPECT_TRUE(QFileInfo::exists(inBase("autorun.inf")));
    EXPECT_TRUE(QFileInfo::exists(inBase("AutoRunSrc/AutoRunSrc.bin")));
}

TEST_F(SaveWithoutRuntime, ADiscThatStartsKeepsItsRuntimeAndGetsNoRootPlayer)
{
    ASSERT_TRUE(m_form->save());
    ASSERT_TRUE(m_messages.shown.empty());
    // Kept from the complete save, so that the comparison at the end shows that a save without the
    // runtime leaves the disc's own copy as it was.
    const QByteArray manifest = fileBytes(inBase("AutoRunLib/manifest"));
    ASSERT_FALSE(manifest.isEmpty());

    m_folder.removeRuntime();
    m_form->document().markModified();
    EXPECT_TRUE(m_form->save());
    EXPECT_EQ(m_messages.shown.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(inBase("autorun")));
    EXPECT_TRUE(QFileInfo(inBase("autorun.sh")).isExecutable());
    EXPECT_EQ(fileBytes(inBase("AutoRunLib/manifest")), manifest);
}

} // namespace
