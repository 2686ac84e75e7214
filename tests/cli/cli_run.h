/*
 * Runs the command-line tool as a separate process and hands back its exit code and both output
 * streams, so tests see what a user would see. Fixture projects are packed through the same path.
 */
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// One run of the command-line tool.
struct TCliRun {
    int exitCode = -1;
    QString out;
    QString errors;
};

inline TCliRun runCli(const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILL_BIN_DIR "/quillmere-cli"), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A plain-text fixture project of tests/fixtures/projects, packed into a
// base folder by the tool.
inline void packFixtureProject(const QString& name, const QString& baseFolder)
{
    const QDir source(QStringLiteral(QUILL_FIXTURES "/projects/") + name +
                      QStringLiteral("/AutoRunSrc"));
    // The folder has to exist first, because the tool does not create missing folders for its
    // output.
    QDir().mkpath(baseFolder + "/AutoRunSrc");
    // ASSERT leaves just this helper, so the calling test goes on after a failed pack.
    for (const QString& file : source.entryList(QDir::Files))
        ASSERT_EQ(
            runCli({"pack", source.filePath(file), baseFolder + "/AutoRunSrc/" + file}).exitCode,
            0);
}
