/*
 * Checks that the executable's name, with its parameters, selects the role the program runs in,
 * and that switches are recognised as whole parameters regardless of letter case.
 */
#include "app/run_role.h"

#include <gtest/gtest.h>

namespace {

TEST(RunRole, ExecutableNameAndSwitchesChooseTheRole)
{
    struct Row {
        const char* fileName;
        QStringList parameters;
        TRunRole role;
    };
    // A QString, so the rows below can join a character to either end; both joined forms must fail
    // to select the converter.
    const QString conversion = "prepareprepareprepare6413";
    // The name is decisive: the conversion switch turns "Quillmere" into the converter but leaves
    // "AutoRun" a player. One ".exe" ending is ignored in any case, while "autorun.exe.bak" counts
    // as a different name.
    const Row rows[] = {
        {"Quillmere", {}, TRunRole::Designer},
        {"QUILLMERE", {}, TRunRole::Designer},
        {"quillmere.exe", {}, TRunRole::Designer},
        {"Quillmere.EXE", {"7065mkpeek5607"}, TRunRole::Designer},
        {"Quillmere", {"x", conversion}, TRunRole::Converter},
        {"Quillmere", {"PrepArePrepAREprepare6413"}, TRunRole::Converter},
        {"Quillmere", {"-" + conversion}, TRunRole::Designer},
        {"Quillmere", {conversion + "x"}, TRunRole::Designer},
        {"autorun", {}, TRunRole::Player},
        {"AUTORUN.EXE", {}, TRunRole::Player},
        {"AutoRun", {conversion}, TRunRole::Player},
        {"autorun1", {}, TRunRole::None},
        {"autorun (2)", {}, TRunRole::None},
        {"Quillmere2.exe", {}, TRunRole::None},
        {"autorun.exe.bak", {}, TRunRole::None},
        {"autor\u0131n", {}, TRunRole::None},
        {"", {}, TRunRole::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fileName);
        // The names are decoded as UTF-8 because one row holds a letter outside ASCII.
        EXPECT_EQ(chooseRole(QString::fromUtf8(row.fileName), row.parameters), row.role);
    }
}

TEST(RunRole, SwitchesMatchWholeParametersInAnyLetterCase)
{
    EXPECT_TRUE(hasSwitch({"a", "7065MKPEEK5607"}, TestRunSwitch));
    EXPECT_TRUE(hasSwitch({"7065MkPeek5607", "b"}, TestRunSwitch));
    EXPECT_FALSE(hasSwitch({"x7065mkpeek5607"}, TestRunSwitch));
    EXPECT_FALSE(hasSwitch({"/7065mkpeek5607"}, TestRunSwitch));
    EXPECT_FALSE(hasSwitch({"-7065mkpeek5607"}, TestRunSwitch));
    EXPECT_FALSE(hasSwitch({}, TestRunSwitch));
}

} // namespace
