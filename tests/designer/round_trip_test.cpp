#include "design_support/designer_fixture.h"

#include "project/project_round_trip.h" // filesUnder
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The project of a base folder as the player reads it, in quillmere-cli's words.
QByteArray dump(const QString& baseFolder)
{
    QProcess cli;
    cli.start(QStringLiteral(QUILL_BIN_DIR "/quillmere-cli"), {"dump", baseFolder});
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput();
}

// A shipped project, and its files that a save changes: the examples store
// a few values that no reading keeps (the size of the hint settings' label;
// in Example2 a picture setting that the image's display style overrides).
struct TShipped {
    const char* name;
    QStringList changedFiles;
};

class ShippedProjects : public ::testing::TestWithParam<TShipped> {};

// The names of the files that are not the same in both.
QStringList differingFiles(const QMap<QString, QByteArray>& first,
                           const QMap<QString, QByteArray>& second)
{
    QStringList names;
    for (auto file = first.begin(); file != first.end(); ++file)
        if (second.value(file.key()) != file.value())
            names += file.key();
    for (auto file = second.begin(); file != second.end(); ++file)
        if (!first.contains(file.key()))
            names += file.key();
    return names;
}

TEST_P(ShippedProjects, OpenAndSaveWithoutEditsKeepsTheProject)
{
    TDesignerFolder folder;
    TRecordingMessageService messages;
    TRecordingDialogService dialogs; // the start folder holds no project: the wizard is left
    const QString base = folder.addShippedProject(GetParam().name);
    const QByteArray before = dump(base);
    const auto shippedFiles = filesUnder(base + "/AutoRunSrc");

    const auto form = startDesigner(folder);
    ASSERT_TRUE(form->readProject(base));
    ASSERT_TRUE(form->save());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dump(base), before);
    const auto savedFiles = filesUnder(base + "/AutoRunSrc");
    EXPECT_EQ(differingFiles(shippedFiles, savedFiles), GetParam().changedFiles);

    // Saved again as it was read, nothing changes.
    ASSERT_TRUE(form->readProject(base));
    ASSERT_TRUE(form->save());
    const QStringList changedAgain = differingFiles(savedFiles, filesUnder(base + "/AutoRunSrc"));
    EXPECT_TRUE(changedAgain.isEmpty()) << changedAgain.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Designer, ShippedProjects,
                         ::testing::Values(TShipped{"CDROM", {}},
                                           TShipped{"Example1", {"AutoRunSrc.bin"}},
                                           TShipped{"Example2", {"AutoRunSrc.bin", "MainPage"}},
                                           TShipped{"Example3", {"AutoRunSrc.bin"}}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
