// dump and check on each damaged copy of a small project: the player's
// message and a failing exit code, or the project as it still reads.
#include "cli_run.h"

#include "fixtures/damaged/damaged_copies.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using damaged::TReach;

class DamagedCli : public ::testing::TestWithParam<damaged::TCase> {};

TEST_P(DamagedCli, DumpAndCheckSayWhatIsDamaged)
{
    const damaged::TCase& damagedCase = GetParam();
    QTemporaryDir base;
    damaged::layOutDamaged(damagedCase, base.path());
    const TCliRun dump = runCli({"dump", base.path()});
    const TCliRun check = runCli({"check", base.path()});

    if (damagedCase.reach == TReach::None) {
        EXPECT_EQ(dump.exitCode, 0) << dump.errors.toStdString();
        // Both pages are there; the one without its object file without its label.
        const bool mainMissing = QLatin1String(damagedCase.file) == QLatin1String("MainPage");
        EXPECT_TRUE(dump.out.contains("page MainPage\n") && dump.out.contains("page SubPage0\n"));
        EXPECT_EQ(dump.out.contains("  object HelpLabel: TMLabel\n"), !mainMissing);
        EXPECT_EQ(dump.out.contains("  object HelpText: TMLabel\n"), mainMissing);
        // The disc would show that page empty: the check says which file it lacks.
        EXPECT_EQ(check.exitCode, 1) << check.errors.toStdString();
        EXPECT_TRUE(check.out.contains(QStringLiteral("\\AutoRunSrc\\%1\", which is not on the disc")
                                           .arg(QLatin1String(damagedCase.file))))
            << check.out.toStdString();
        return;
    }
    for (const TCliRun& run : {dump, check}) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.toStdString(), damagedCase.message.toStdString() + "\n");
    }
    EXPECT_EQ(check.out, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedCli, ::testing::ValuesIn(damaged::cases()),
                         [](const auto& testInfo) { return damaged::caseName(testInfo.param); });

// The intact copy reads whole, so every case above is the damage's doing.
TEST(DamagedCli, TheIntactCopyReads)
{
    QTemporaryDir base;
    damaged::layOutIntact(base.path());
    const TCliRun dump = runCli({"dump", base.path()});
    EXPECT_EQ(dump.exitCode, 0) << dump.errors.toStdString();
    EXPECT_TRUE(dump.out.contains("  object HelpLabel: TMLabel\n")) << dump.out.toStdString();
    EXPECT_TRUE(dump.out.contains("  object HelpText: TMLabel\n")) << dump.out.toStdString();
    const TCliRun check = runCli({"check", base.path()});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.errors.toStdString();
}

} // namespace
