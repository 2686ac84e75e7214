/*
 * Checks what the shell service starts, hands to the desktop, prints and recycles.
 * DesktopOpenerRecorder catches the links that would reach the desktop's opener, while small
 * scripts from writeArgumentRecorder stand in for programs and write down how they were called.
 * Those scripts run as separate processes, so linesOnceWritten waits for their output file. The
 * last tests redirect the wastebasket to a temporary folder and swap in another service.
 */
#include "services/shell_service.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QStringList desktopSchemes{"file", "mailto", "http", "https"};

// Takes the place of the desktop's opener for the usual schemes.
class DesktopOpenerRecorder : public QObject {
    Q_OBJECT
public:
    DesktopOpenerRecorder()
    {
        for (const QString& scheme : desktopSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    // Handlers hold for the whole process, so they are removed to give the schemes back to the
    // desktop for later tests.
    ~DesktopOpenerRecorder() override
    {
        for (const QString& scheme : desktopSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public Q_SLOTS:
    // Qt calls this by its name, so it has to be a slot, and the class needs Q_OBJECT and the .moc
    // include at the end of the file.
    void record(const QUrl& url) { opened.append(url); }
};

// A program that writes its working folder and then each of its arguments on
// a line of their own into `output`; the file appears in one piece.
void writeArgumentRecorder(const QString& programPath, const QString& output)
{
    QFile program(programPath);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // pwd -P prints the folder with links resolved, which is why it is compared with
    // m_canonicalFolder.
    program.write("#!/bin/sh\n"
                  "{ pwd -P; for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done; } > '" +
                  output.toUtf8() + ".part' && mv '" + output.toUtf8() + ".part' '" +
                  output.toUtf8() + "'\n");
    // Linux refuses to run a file that is still open for writing, so it is closed before a test
    // starts it.
    program.close();
    ASSERT_TRUE(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
}

QStringList linesOnceWritten(const QString& path)
{
    if (!QTest::qWaitFor([&] { return QFile::exists(path); }, 10000))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The final line break leaves an empty last element: "a\nb\n" splits into "a", "b" and "". An
    // empty file also gives one element, so last() is valid.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class ShellService : public ::testing::Test {
protected:
    QTemporaryDir m_folder;
    // Initialised from m_folder, so it must stay declared after it.
    QString m_canonicalFolder = QDir(m_folder.path()).canonicalPath();
    DesktopOpenerRecorder m_desktop;
};

TEST_F(ShellService, StartsAProgramInItsFolderWithShellCharactersAsPlainArguments)
{
    const QString program = m_folder.filePath("program.sh");
    const QString output = m_folder.filePath("arguments.txt");
    writeArgumentRecorder(program, output);

    EXPECT_TRUE(shellService().open(program, R"(a "b c" d; rm -rf x)"));

    // The quotes join b and c into one argument, and the semicolon stays part of "d;" instead of
    // ending a command.
    EXPECT_EQ(linesOnceWritten(output),
              (QStringList{m_canonicalFolder, "a", "b c", "d;", "rm", "-rf", "x"}));
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

TEST_F(ShellService, GivesEverythingButProgramsToTheDesktopOpener)
{
    QFile document(m_folder.filePath("read me.txt"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("docs"));

    struct Case {
        QString target;
        QUrl expected;
    };
    // A folder is executable too, yet it is opened, not started.
    const std::vector<Case> cases{
        {m_folder.filePath("read me.txt"), QUrl::fromLocalFile(m_folder.filePath("read me.txt"))},
        {m_folder.filePath("docs"), QUrl::fromLocalFile(m_folder.filePath("docs"))},
        {"mailto:x@y.z", QUrl("mailto:x@y.z")},
        {"https://example.com/a?b=c", QUrl("https://example.com/a?b=c")},
        {"www.example.com", QUrl("http://www.example.com")},
        {"www.example.com:8080/shop", QUrl("http://www.example.com:8080/shop")},
    };
    for (const Case& c : cases) {
        m_desktop.opened.clear();
        EXPECT_TRUE(shellService().open(c.target, "ignored parameters")) << c.target.toStdString();
        EXPECT_EQ(m_desktop.opened, QList<QUrl>{c.expected}) << c.target.toStdString();
    }
}

TEST_F(ShellService, AFileWithTheExecBitThatIsNoProgramGoesToTheOpener)
{
    // As a FAT or exFAT stick shows every file: each with the exec bit.
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // half.sh has just the first of the two characters #! that open a script, and empty has
    // neither, so files shorter than that mark are covered too.
    const std::vector<Case> cases{
        {"readme.txt", "Read me first.\n"},
        {"empty", ""},
        {"setup.exe", "MZ\x90\x00"},
        {"half.sh", "#"},
    };
    for (const Case& c : cases) {
        const QString path = m_folder.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        m_desktop.opened.clear();
        EXPECT_TRUE(shellService().open(path, "ignored")) << c.name;
        EXPECT_EQ(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(path)}) << c.name;
    }
}

TEST_F(ShellService, AnAddressGoesToTheOpenerButALocalOneDoesNot)
{
    const QString program = m_folder.filePath("program.sh");
    writeArgumentRecorder(program, m_folder.filePath("started.txt"));
    EXPECT_TRUE(shellService().openAddress(QUrl("https://example.com")));
    EXPECT_FALSE(shellService().openAddress(QUrl::fromLocalFile(program)));
    EXPECT_FALSE(shellService().openAddress(QUrl("relative/page.html")));
    // The recorder takes file links too, so a local address passed on would show up here as a
    // second entry.
    EXPECT_EQ(m_desktop.opened, QList<QUrl>{QUrl("https://example.com")});
}

TEST_F(ShellService, OpensNothingForAnEmptyTarget)
{
    EXPECT_FALSE(shellService().open(QString(), QString()));
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

TEST_F(ShellService, PrintsThroughThePrintCommandWithTheFileAsOneArgument)
{
    const QString commands = m_folder.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(commands));
    const QString output = m_folder.filePath("printed.txt");
    writeArgumentRecorder(commands + "/lp", output);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front, so its lp is found before a real one, while the script still finds
    // mv through the rest.
    qputenv("PATH", QFile::encodeName(commands) + ':' + path);

    const QString document = m_folder.filePath("my file; rm x.txt");
    const bool started = shellService().print(document);
    // Put back before the checks, so that a failed one cannot leave later tests with the changed
    // path.
    qputenv("PATH", path);

    EXPECT_TRUE(started);
    const QStringList lines = linesOnceWritten(output);
    ASSERT_FALSE(lines.isEmpty());
    // The first line is the working folder. The rest must be a single line, so the name was
    // neither split at its spaces nor cut at the semicolon.
    EXPECT_EQ(lines.mid(1), QStringList{document});
}

TEST(DesktopShell, RecycledFoldersGoToTheWastebasketWithEverythingInThem)
{
    QTemporaryDir home;
    QTemporaryDir work;
    // XDG_DATA_HOME moves only the wastebasket of the home file system; a folder on another one
    // could go elsewhere.
    if (QStorageInfo(work.path()) != QStorageInfo(QDir::home()))
        GTEST_SKIP() << "the temporary folder has a wastebasket of its own";
    // qgetenv gives an empty result for an unset variable as well as an empty one, so whether it
    // was set is kept apart.
    const bool dataHomeSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const QString folder = work.filePath("Old Group");
    QDir().mkpath(folder + "/ICONS");
    QFile file(folder + "/ICONS/Label001");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const bool recycled = shellService().recycle(folder);
    if (dataHomeSet)
        qputenv("XDG_DATA_HOME", dataHome);
    else
        qunsetenv("XDG_DATA_HOME");

    EXPECT_TRUE(recycled);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(home.filePath("Trash/files/Old Group/ICONS/Label001")));
}

class ReplacementShell : public TShellService {
public:
    bool open(const QString&, const QString&) override { return false; }
    bool openAddress(const QUrl&) override { return false; }
    bool print(const QString&) override { return false; }
    bool recycle(const QString&) override { return false; }
};

TEST(ShellServiceChoice, UsesTheServiceSetUntilItIsCleared)
{
    ReplacementShell replacement;
    setShellService(&replacement);
    EXPECT_EQ(&shellService(), &replacement);
    // The replacement is a local object, so it must be withdrawn before the test ends.
    setShellService(nullptr);
    EXPECT_NE(&shellService(), &replacement);
}

} // namespace

#include "shell_service_test.moc"
