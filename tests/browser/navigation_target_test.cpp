/*
 * Checks two functions that turn link addresses into the text a navigation check compares and
 * decide whether a page lies in the base folder. The table pairs a shown page and a link target
 * with the expected text, and one parameterised test runs once for each row. The folder check is
 * tested directly with page and folder pairs.
 */
#include "controls/navigation_target.h"

#include <gtest/gtest.h>

namespace {

struct TargetCase {
    const char* shown;
    const char* target;
    const char* text;
    // GoogleTest finds this through the argument type and prints the target address for a failing
    // row; without it the struct would be printed as raw bytes.
    friend void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.target; }
};

class NavigationTargetText : public ::testing::TestWithParam<TargetCase> {};

TEST_P(NavigationTargetText, IsWhatTheCheckSees)
{
    const TargetCase& c = GetParam();
    EXPECT_EQ(
        navigationTargetText(QUrl(QString::fromUtf8(c.shown)), QUrl(QString::fromUtf8(c.target))),
        QString::fromUtf8(c.text));
}

// File targets lose the scheme and get backslashes, but the slash in docs/a.txt after the command
// stays. %3F is decoded, while a bare ? or # keeps what follows it. Addresses of other schemes
// come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Targets, NavigationTargetText,
    ::testing::Values(
        TargetCase{"file:///base/index.html", "file:///base/ORDER_OPENFILE=docs/a.txt",
                   "\\base\\ORDER_OPENFILE=docs/a.txt"},
        TargetCase{"file:///base/index.html", "file:///base/ORDER_SHOWMESSAGE=Are you sure%3F",
                   "\\base\\ORDER_SHOWMESSAGE=Are you sure?"},
        TargetCase{"file:///base/index.html", "file:///base/ORDER_SHOWMESSAGE=Sure?",
                   "\\base\\ORDER_SHOWMESSAGE=Sure?"},
        TargetCase{"file:///base/index.html", "file:///base/second.html#part",
                   "\\base\\second.html#part"},
        TargetCase{"file:///base/sub/page.html", "file:///base/index.html", "\\base\\index.html"},
        TargetCase{"file:///", "file:///index.html", "\\index.html"},
        TargetCase{"http://example.org/a.html", "file:///base/index.html", "\\base\\index.html"},
        TargetCase{"file:///base/index.html", "http://example.org/ORDER_NONE",
                   "http://example.org/ORDER_NONE"},
        TargetCase{"file:///base/index.html", "mailto:someone@example.org",
                   "mailto:someone@example.org"}));

TEST(LocalPage, IsAFileOrFolderInsideTheBaseFolder)
{
    EXPECT_TRUE(
        isLocalPageIn(QUrl(QStringLiteral("file:///base/index.html")), QStringLiteral("/base")));
    EXPECT_TRUE(isLocalPageIn(QUrl(QStringLiteral("file:///base/")), QStringLiteral("/base/")));
    // Comparing by plain prefix would accept this one, since /basement starts with /base.
    EXPECT_FALSE(isLocalPageIn(QUrl(QStringLiteral("file:///basement/index.html")),
                               QStringLiteral("/base")));
    EXPECT_FALSE(
        isLocalPageIn(QUrl(QStringLiteral("http://base/index.html")), QStringLiteral("/base")));
    // An empty base folder contains no page.
    EXPECT_FALSE(isLocalPageIn(QUrl(QStringLiteral("file:///base/index.html")), QString()));
}

} // namespace
