/*
 * Checks the naming rules for Joliet discs, first on single names and then on a real folder tree.
 * A single name yields a fault text, empty if it fits, while the tree check returns a list of
 * problems with paths relative to the checked folder.
 */
#include "discbuild/joliet_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(JolietNames, NamesUpToTheLimitWithOrdinaryCharactersFit)
{
    EXPECT_EQ(jolietNameFault(QString(JolietNameLimit, u'a')), "");
    EXPECT_EQ(jolietNameFault(QStringLiteral("Read Me (1) – café.txt")), "");
    // The limit itself is allowed; 65 characters are one too many.
    EXPECT_EQ(jolietNameFault(QString(JolietNameLimit + 1, u'a')),
              "the name is longer than 64 characters");
    EXPECT_EQ(jolietNameFault(QStringLiteral("a:b")), "the name holds the character ':'");
    EXPECT_EQ(jolietNameFault(QStringLiteral("v;1")), "the name holds the character ';'");
    EXPECT_EQ(jolietNameFault(QStringLiteral("what?")), "the name holds the character '?'");
    EXPECT_EQ(jolietNameFault(QStringLiteral("back\\slash")), "the name holds the character '\\'");
    // A control character can't be shown, so the message gives its code instead.
    EXPECT_EQ(jolietNameFault(QStringLiteral("tab\there")), "the name holds the character '\\x09'");
}

TEST(JolietNames, AFolderIsCheckedThroughToItsDeepestPath)
{
    QTemporaryDir base;
    // At 60 characters each name passes by itself, so just the length of the path can fail. Three
    // levels make 182 characters with their slashes, four make 243.
    const QString longFolder = QString(60, u'f');
    QString deep = longFolder;
    for (int i = 0; i < 3; ++i)
        deep += u'/' + longFolder;
    ASSERT_TRUE(QDir(base.path()).mkpath(deep));
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("ok/b*d")));

    const std::vector<TDiscProblem> problems = checkJolietNames(base.path());
    ASSERT_EQ(problems.size(), 2u);
    // Found in path order; only the deepest folder's path (243 characters)
    // exceeds the limit.
    EXPECT_EQ(problems[0].text, deep + ": the path is longer than 240 characters for a disc image");
    EXPECT_EQ(problems[1].text, "ok/b*d: the name holds the character '*' for a disc image");
    // Folder names belong to no page or object, so both fields stay empty.
    EXPECT_EQ(problems[0].page, "");
    EXPECT_EQ(problems[0].object, "");
}

} // namespace
