#include "project_fixture.h"

#include "project/project_reader.h"

#include <gtest/gtest.h>

namespace {

// A page whose object file is no regular file (here a link to an endless
// device) is read without objects instead of being read forever.
TEST(ProjectReader, ReadsOnlyRegularObjectFiles)
{
    const TPackedFixture fixture("basic");
    const QString objectFile = fixture.baseFolder() + "/AutoRunSrc/SubPage0";
    ASSERT_TRUE(QFile::remove(objectFile));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), objectFile));

    const TProjectContent content = readProjectFile(fixture.projectFile(), fixture.baseFolder());

    ASSERT_EQ(content.pages.size(), 3u);
    EXPECT_FALSE(content.pages[0].objectData.isEmpty());
    EXPECT_EQ(content.pages[1].record.TabName, "SubPage0");
    EXPECT_TRUE(content.pages[1].objectData.isEmpty());
}

} // namespace
