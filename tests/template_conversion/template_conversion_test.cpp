/*
 * Runs the conversion over a whole designer folder and checks the order of its reports, its totals
 * and the bytes it leaves on disk. A recorder turns each observer call into one line of text, so a
 * complete run can be compared with a list of strings. The fixture fills a fresh folder for each
 * test, and its run() helper converts that folder with a new recorder. Snapshots taken before and
 * after a run show which files changed and that the others did not.
 */
#include "template_conversion/template_conversion.h"

#include "designer_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes down what a run reports, one line per report.
class TRecorder : public TConversionObserver {
public:
    QStringList events;
    // Set to the designer folder before a run so that file events carry relative paths. It may
    // stay empty when no file will be reported.
    QString base;

    void phaseStarted(const QString& label, TPhaseLayout layout) override
    {
        // The layout becomes part of the line: with group and current bar shown it reads "phase
        // Pages Template +group +current", with neither just "phase CDROM Template".
        events << QStringLiteral("phase %1%2%3")
                      .arg(label, layout.groupShown ? " +group" : "",
                           layout.currentBarShown ? " +current" : "");
    }
    void groupStarted(const QString& group) override { events << "group " + group; }
    void overallProgress(int value, int maximum) override
    {
        events << QStringLiteral("all %1/%2").arg(value).arg(maximum);
    }
    void currentProgress(int value, int maximum) override
    {
        events << QStringLiteral("current %1/%2").arg(value).arg(maximum);
    }
    void fileHandled(const QString& path, TFileOutcome outcome) override
    {
        // Indexed by the numeric value of the outcome, so the names must stay in the order of
        // TFileOutcome, and a new outcome needs a name here.
        static const char* const names[] = {"converted", "unchanged", "empty", "failed"};
        events << QStringLiteral("file %1 %2")
                      .arg(QDir(base).relativeFilePath(path), names[int(outcome)]);
    }
};

// Among these, just the two grouped phases end in "s Template"; EmptyDesignerFolder relies on that
// to tell them apart.
const QStringList allPhaseLabels = {"Pages Template",    "Objects Template",  "CDROM Template",
                                    "Example1 Template", "Example2 Template", "Example3 Template",
                                    "Example4 Template", "Example5 Template", "Example6 Template",
                                    "Example7 Template"};

TEST(ConversionPhases, RunInTheFixedOrderOverTheirFolders)
{
    const QList<TConversionPhase> phases = conversionPhases();
    QStringList labels;
    for (const TConversionPhase& phase : phases)
        labels << phase.label;
    EXPECT_EQ(labels, allPhaseLabels);
    EXPECT_EQ(phases[0].folder, "Option/Pages");
    EXPECT_EQ(phases[0].groupMark, TPlainTextMark::PageBlock);
    EXPECT_EQ(phases[1].folder, "Option/Objects");
    EXPECT_EQ(phases[1].groupMark, TPlainTextMark::ObjectBlock);
    EXPECT_EQ(phases[2].folder, "CDROM/AutoRunSrc");
    EXPECT_EQ(phases[9].folder, "Example7/AutoRunSrc");
    // The first two phases treat each sub-folder as a group of files; the other eight take the
    // files lying directly in their folder.
    for (int i = 0; i < phases.size(); ++i)
        EXPECT_EQ(phases[i].grouped, i < 2) << phases[i].label.toStdString();
}

class DesignerFolder : public ::testing::Test {
protected:
    QTemporaryDir m_designer;
    // Treated as text, its lone LF would become CR LF, and the comparison of bytes would show it.
    const QByteArray m_icon = QByteArrayLiteral("BM\x0A\r\nobject");

    QString at(const QString& relative) const { return m_designer.filePath(relative); }

    // Every phase has work, except Example1 to Example6, whose folders are
    // missing. Pictures in sub-folders look like text to prove they are
    // never touched.
    void SetUp() override
    {
        writeBytes(at("Option/Pages/Main Page/001"), sample::pageTemplate);
        writeBytes(at("Option/Pages/Main Page/002"), sample::pageBlock("MainPage"));
        writeBytes(at("Option/Pages/Main Page/ICONS/001"), sample::pageTemplate);
        writeBytes(at("Option/Pages/Exit Form/001"), sample::pageBlock("ExitPage"));
        writeBytes(at("Option/Objects/Labels/Label001"), sample::labelBlock);
        writeBytes(at("Option/Objects/Labels/ICONS/Label001"), m_icon);
        writeBytes(at("Option/Objects/Labels/Images/back.bmp"), sample::labelBlock);
        writeBytes(at("Option/Objects/Texts/Memo001"), sample::memoBlock);
        writeBytes(at("CDROM/AutoRunSrc/AutoRunSrc.bin"), sample::projectFile);
        writeBytes(at("CDROM/AutoRunSrc/MainPage"), sample::labelBlock + sample::memoBlock);
        // An empty file is counted apart from the converted ones and gives the single "empty" of
        // the summary.
        writeBytes(at("CDROM/AutoRunSrc/SubPage0"), "");
        writeBytes(at("CDROM/AutoRunSrc/Images/MainPageMemo1.bmp"), sample::labelBlock);
        // The name in capitals must still select the page rule. Under the object rule the three
        // marker bytes of the first line would not count as plain text, and the file would be left
        // unpacked.
        writeBytes(at("Example7/AutoRunSrc/AUTORUNSRC.BIN"), sample::projectFile);
        writeBytes(at("Example7/AutoRunSrc/MainPage"), sample::labelBlock);
    }

    // Each call has a recorder of its own, so the returned events belong to this run alone. The
    // summary is optional and is filled in only when a pointer is given.
    QStringList run(TConversionDirection direction, TConversionSummary* summary = nullptr)
    {
        TRecorder recorder;
        recorder.base = m_designer.path();
        const TConversionSummary result = convertTemplates(m_designer.path(), direction, recorder);
        if (summary)
            *summary = result;
        return recorder.events;
    }
};

TEST_F(DesignerFolder, TextToTempReportsEveryPhaseGroupAndFile)
{
    // In grouped phases "all" counts groups and "current" counts the files of one group; in folder
    // phases "all" counts the files themselves. Groups and files come in name order, so Exit Form
    // precedes Main Page although it was written later. Each counter starts at 0 and moves on
    // before the file or group is dealt with: "current 1/2" comes before the report for 001. Main
    // Page has a maximum of 2 because its ICONS sub-folder is not counted.
    QStringList expected = {
        "phase Pages Template +group +current",
        "all 0/2",
        "group Exit Form",
        "all 1/2",
        "current 0/1",
        "current 1/1",
        "file Option/Pages/Exit Form/001 converted",
        "group Main Page",
        "all 2/2",
        "current 0/2",
        "current 1/2",
        "file Option/Pages/Main Page/001 converted",
        "current 2/2",
        "file Option/Pages/Main Page/002 converted",
        "phase Objects Template +group +current",
        "all 0/2",
        "group Labels",
        "all 1/2",
        "current 0/1",
        "current 1/1",
        "file Option/Objects/Labels/Label001 converted",
        "group Texts",
        "all 2/2",
        "current 0/1",
        "current 1/1",
        "file Option/Objects/Texts/Memo001 converted",
        "phase CDROM Template",
        "all 0/3",
        "all 1/3",
        "file CDROM/AutoRunSrc/AutoRunSrc.bin converted",
        "all 2/3",
        "file CDROM/AutoRunSrc/MainPage converted",
        "all 3/3",
        "file CDROM/AutoRunSrc/SubPage0 empty",
    };
    // A missing folder does not skip its phase: the phase is announced with an empty total and
    // reports no files.
    for (int example = 1; example <= 6; ++example)
        expected << QStringLiteral("phase Example%1 Template").arg(example) << "all 0/0";
    expected << "phase Example7 Template"
             << "all 0/2"
             << "all 1/2"
             << "file Example7/AutoRunSrc/AUTORUNSRC.BIN converted"
             << "all 2/2"
             << "file Example7/AutoRunSrc/MainPage converted";

    TConversionSummary summary;
    EXPECT_EQ(run(TConversionDirection::TextToTemp, &summary), expected);
    // Three pages, two objects, two CDROM files and two Example7 files make nine.
    EXPECT_EQ(summary.converted, 9);
    EXPECT_EQ(summary.empty, 1);
    EXPECT_EQ(summary.alreadyInForm + summary.failed, 0);
}

TEST_F(DesignerFolder, TextToTempPacksTheTextsAndLeavesSubFoldersAlone)
{
    const QMap<QString, QByteArray> before = folderSnapshot(m_designer.path());
    run(TConversionDirection::TextToTemp);
    const QMap<QString, QByteArray> after = folderSnapshot(m_designer.path());

    const QStringList packedFiles = {
        "Option/Pages/Main Page/001",   "Option/Pages/Main Page/002",
        "Option/Pages/Exit Form/001",   "Option/Objects/Labels/Label001",
        "Option/Objects/Texts/Memo001", "CDROM/AutoRunSrc/AutoRunSrc.bin",
        "CDROM/AutoRunSrc/MainPage",    "Example7/AutoRunSrc/AUTORUNSRC.BIN",
        "Example7/AutoRunSrc/MainPage",
    };
    // Equal keys mean that no file was added, renamed or lost. This must hold before the loop,
    // which looks up every old path in the new snapshot.
    ASSERT_EQ(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it) {
        // Listed files must unpack to their old text with CR LF line ends. The rest, meaning the
        // sub-folder pictures and the empty SubPage0, must match byte for byte.
        if (packedFiles.contains(it.key()))
            EXPECT_EQ(unpacked(after[it.key()]), withCrLf(it.value())) << it.key().toStdString();
        else
            EXPECT_EQ(after[it.key()], it.value()) << it.key().toStdString();
    }
}

TEST_F(DesignerFolder, TextToTempTwiceChangesNothingTheSecondTime)
{
    run(TConversionDirection::TextToTemp);
    const QMap<QString, QByteArray> once = folderSnapshot(m_designer.path());
    TConversionSummary summary;
    run(TConversionDirection::TextToTemp, &summary);
    // Packing a container again would wrap it a second time, so the second run has to recognise
    // all nine files and leave their bytes as they are.
    EXPECT_EQ(folderSnapshot(m_designer.path()), once);
    EXPECT_EQ(summary.converted, 0);
    EXPECT_EQ(summary.alreadyInForm, 9);
}

TEST_F(DesignerFolder, ToTextGivesThePlainTextBackWithoutEvents)
{
    run(TConversionDirection::TextToTemp);
    TConversionSummary summary;
    run(TConversionDirection::ToText, &summary);
    EXPECT_EQ(summary.converted, 9);
    // The OnMouseEnter line of the sample is gone, while the other lines come back with CR LF
    // ends.
    EXPECT_EQ(readBytes(at("Option/Objects/Labels/Label001")), "object Label1: TMLabel\r\n"
                                                               "  Left = 8\r\n"
                                                               "  Caption = 'Hello'\r\n"
                                                               "end\r\n");
    // This page block has no event lines, so its whole text returns, including the caption that
    // begins with "On".
    EXPECT_EQ(readBytes(at("Option/Pages/Main Page/002")), withCrLf(sample::pageBlock("MainPage")));
    // Both project files came from the same sample, so equal results show that the spelling of the
    // name makes no difference.
    EXPECT_EQ(readBytes(at("Example7/AutoRunSrc/AUTORUNSRC.BIN")),
              readBytes(at("CDROM/AutoRunSrc/AutoRunSrc.bin")));
    EXPECT_FALSE(readBytes(at("CDROM/AutoRunSrc/AutoRunSrc.bin")).contains("OnClick"));
    EXPECT_EQ(readBytes(at("CDROM/AutoRunSrc/SubPage0")), QByteArray());
    EXPECT_EQ(readBytes(at("Option/Objects/Labels/ICONS/Label001")), m_icon);
}

TEST_F(DesignerFolder, ToTextThenTextToTempPacksTheSameTextAgain)
{
    run(TConversionDirection::TextToTemp);
    run(TConversionDirection::ToText);
    // The text after one round trip is the reference, not the samples: expanding has already
    // dropped their event lines and written CR LF. From here on packing must lose nothing, so no
    // withCrLf() is needed in the comparison.
    const QMap<QString, QByteArray> text = folderSnapshot(m_designer.path());
    run(TConversionDirection::TextToTemp);
    const QMap<QString, QByteArray> packedAgain = folderSnapshot(m_designer.path());
    for (const char* file : {"Option/Pages/Main Page/001", "CDROM/AutoRunSrc/AutoRunSrc.bin",
                             "CDROM/AutoRunSrc/MainPage", "Option/Objects/Texts/Memo001"})
        EXPECT_EQ(unpacked(packedAgain[file]), text[file]) << file;
}

TEST_F(DesignerFolder, ToTextHidesOnlyTheGroupInFolderPhases)
{
    // The fixture's files are still plain here, which is why MainPage is reported as "unchanged";
    // the phase layout depends on the direction, not on whether there is work to do.
    const QStringList events = run(TConversionDirection::ToText);
    EXPECT_TRUE(events.contains("phase Pages Template +group +current"));
    EXPECT_TRUE(events.contains("phase CDROM Template +current"));
    EXPECT_TRUE(events.contains("phase Example3 Template +current"));
    EXPECT_TRUE(events.contains("file CDROM/AutoRunSrc/MainPage unchanged"));
}

TEST(EmptyDesignerFolder, GivesEmptyPhasesOnly)
{
    QTemporaryDir designer;
    TRecorder recorder;
    const TConversionSummary summary =
        convertTemplates(designer.path(), TConversionDirection::TextToTemp, recorder);
    QStringList expected;
    // Every phase is announced even when the folder holds nothing, and a missing phase folder does
    // not count as a failure.
    for (const QString& label : allPhaseLabels)
        expected << "phase " + label + (label.endsWith("s Template") ? " +group +current" : "")
                 << "all 0/0";
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(summary.converted + summary.alreadyInForm + summary.empty + summary.failed, 0);
}

} // namespace
