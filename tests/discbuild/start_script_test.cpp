// The disc's start script (autorun.sh, as the build lays it out) with a
// stand-in player, on systems that offer different message programs: when the
// player cannot run, the visitor is told through the first program there is
// and the disc's folder opens; when it runs, nobody is told anything.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TStartCase {
    const char* name;
    // Programs on the system, "name" or "name=status" for one that fails.
    QStringList programs;
    bool xDisplay;
    // The player cannot be loaded: it needs a library that is nowhere.
    bool playerMissesALibrary;
    int playerStatus;
    int scriptStatus;
    // Calls as "program | argument | ...", with {disc}, {notice}, {message}.
    QStringList calls;
    // Where the runtime lies: a save stopped between the renames of a swap
    // leaves the complete one under AutoRunLib.new and none under AutoRunLib.
    QString runtimeFolder = QStringLiteral("AutoRunLib");
    // The runtime's list of the files a start reads; the project's files
    // AutoRunSrc/Main and AutoRunSrc/Sub are there, AutoRunLib/lib is not.
    QStringList startOrder = {};
};

void PrintTo(const TStartCase& startCase, std::ostream* out)
{
    *out << startCase.name;
}

const QString zenity = QStringLiteral(
    "zenity | --info | --title=This menu cannot start | --text={message}");
const QString opensDisc = QStringLiteral("xdg-open | {disc}");
const QStringList allPrograms{"zenity", "kdialog", "gxmessage", "xmessage", "notify-send",
                              "xdg-open", "gio"};

const TStartCase startCases[] = {
    {"TheMenuRuns", allPrograms, true, false, 0, 0, {}},
    {"TheSessionEndsTheMenu", allPrograms, true, false, 143, 143, {}},
    {"ThePlayerAborts", allPrograms, true, false, 134, 1, {zenity, opensDisc}},
    {"ThePlayerFails", allPrograms, true, false, 1, 1, {zenity, opensDisc}},
    {"ALibraryIsMissing", allPrograms, true, true, 0, 1, {zenity, opensDisc}},
    {"KdialogWithoutZenity",
     {"kdialog", "xmessage", "notify-send", "xdg-open"}, true, true, 0, 1,
     {"kdialog | --title | This menu cannot start | --msgbox | {message}", opensDisc}},
    {"GxmessageOnX",
     {"gxmessage", "xmessage", "xdg-open"}, true, true, 0, 1,
     {"gxmessage | -center | -title | This menu cannot start | -file | {notice}", opensDisc}},
    {"XmessageOnX",
     {"xmessage", "notify-send", "xdg-open"}, true, true, 0, 1,
     {"xmessage | -center | -title | This menu cannot start | -file | {notice}", opensDisc}},
    {"ANotificationWithoutX",
     {"xmessage", "notify-send", "xdg-open"}, false, true, 0, 1,
     {"notify-send | This menu cannot start | {message}", opensDisc}},
    {"TheNoticeOpensWithoutANotificationDaemon",
     {"notify-send=1", "xdg-open"}, true, true, 0, 1,
     {"notify-send | This menu cannot start | {message}", "xdg-open | {notice}", opensDisc}},
    {"GioWithoutXdgOpen", {"gio"}, true, true, 0, 1,
     {"gio | open | {notice}", "gio | open | {disc}"}},
    {"NoProgramAtAll", {}, true, true, 0, 1, {}},
    {"TheRuntimeWaitsUnderItsNewName", allPrograms, true, false, 0, 0, {}, "AutoRunLib.new"},
    // In one pass, in the list's order, what is there of it.
    {"TheStartFilesAreReadAhead", allPrograms + QStringList{"cat"}, true, false, 0, 0,
     {"cat | -- | {disc}/autorun.sh | {disc}/AutoRunLib/start-order | {disc}/AutoRunLib/autorun"
      " | {disc}/AutoRunSrc/Main | {disc}/AutoRunSrc/Sub"},
     "AutoRunLib",
     {"autorun.sh", "AutoRunLib/start-order", "AutoRunLib/autorun", "AutoRunLib/lib/gone.so",
      "AutoRunSrc/*"}},
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool copyFile(const QString& from, const QString& to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}

class StartScript : public ::testing::TestWithParam<TStartCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temporary.isValid());
        const QString prepared = QStringLiteral(QUILL_BIN_DIR "/disc-player/");
        ASSERT_TRUE(copyFile(prepared + "autorun.sh", m_disc + "autorun.sh"));
        ASSERT_TRUE(copyFile(prepared + "AutoRunLib/cannot-start.txt", notice()));
        QFile manifest(runtime() + "manifest");
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write("0 0 autorun\n");
        manifest.close();
        const QString player = runtime() + "autorun";
        ASSERT_TRUE(copyFile(QStringLiteral(QUILL_STAND_IN_PLAYER), player));
        if (GetParam().playerMissesALibrary) {
            ASSERT_EQ(QProcess::execute(QStringLiteral(QUILL_PATCHELF),
                                        {"--add-needed", "libquill-nowhere.so.1", player}),
                      0);
        }
        if (!GetParam().startOrder.isEmpty()) {
            QFile list(runtime() + "start-order");
            ASSERT_TRUE(list.open(QIODevice::WriteOnly));
            list.write(GetParam().startOrder.join('\n').toUtf8() + '\n');
            list.close();
            for (const char* name : {"Main", "Sub"})
                ASSERT_TRUE(copyFile(notice(), m_disc + "AutoRunSrc/" + QLatin1String(name)));
        }
        ASSERT_TRUE(QDir().mkpath(m_programs));
        ASSERT_TRUE(QDir().mkpath(m_calls));
        for (const QString& program : GetParam().programs)
            addProgram(program.section('=', 0, 0), program.section('=', 1).toInt());
    }

    // A program that records each call in a file of its own, since the
    // script starts some of them in the background.
    void addProgram(const QString& name, int status)
    {
        QFile file(m_programs + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\n"
                                  "{ printf '%s' %1; for a in \"$@\"; do printf ' | %s' \"$a\"; "
                                  "done; } >\"%2call.$$\"\nexit %3\n")
                       .arg(name, m_calls)
                       .arg(status)
                       .toUtf8());
        file.close();
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }

    QString runtime() const { return m_disc + GetParam().runtimeFolder + '/'; }
    QString notice() const { return runtime() + "cannot-start.txt"; }

    QStringList recordedCalls() const
    {
        QStringList calls;
        for (const QString& name : QDir(m_calls).entryList(QDir::Files))
            calls << QString::fromUtf8(fileBytes(m_calls + name));
        calls.sort();
        return calls;
    }

    QStringList expectedCalls() const
    {
        QStringList calls;
        for (QString call : GetParam().calls)
            calls << call.replace("{message}", QString::fromUtf8(fileBytes(notice())))
                         .replace("{notice}", notice())
                         .replace("{disc}", m_disc.chopped(1));
        calls.sort();
        return calls;
    }

    QTemporaryDir m_temporary;
    // A medium's label may have a space.
    const QString m_disc = m_temporary.filePath("Our Disc") + '/';
    const QString m_programs = m_temporary.filePath("bin") + '/';
    const QString m_calls = m_temporary.filePath("calls") + '/';
};

TEST_P(StartScript, TellsTheVisitorOnlyWhenTheMenuCannotRun)
{
    const TStartCase& startCase = GetParam();
    QProcessEnvironment environment;
    environment.insert("PATH", m_programs.chopped(1));
    environment.insert("HOME", m_temporary.path());
    if (startCase.xDisplay)
        environment.insert("DISPLAY", ":0");
    QProcess script;
    script.setProcessEnvironment(environment);
    // As a desktop starts it: through the shell, for a disc without exec bits.
    script.start("/bin/sh", {m_disc + "autorun.sh", QString::number(startCase.playerStatus)});
    ASSERT_TRUE(script.waitForFinished(30000));
    EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(script.exitCode(), startCase.scriptStatus) << script.readAllStandardError().data();
    const QStringList expected = expectedCalls();
    // Programs started in the background may record after the script ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordedCalls().size() >= expected.size(); }, 10000));
    EXPECT_EQ(recordedCalls(), expected);
}

INSTANTIATE_TEST_SUITE_P(Systems, StartScript, ::testing::ValuesIn(startCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
