/*
 * Tests the pack and unpack commands from outside, comparing their files with containers built
 * independently by the oracle helpers. Each test works in its own temporary folder: it writes
 * inputs there, runs the tool and inspects the exit code, the messages and what is left on disk.
 * Failed runs must leave neither partial output nor changes to an existing file.
 */
#include "cli_run.h"
#include "support/container_oracle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ContainerCommands : public ::testing::Test {
protected:
    QTemporaryDir m_folder;

    QString path(const QString& name) const { return m_folder.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString& name) const
    {
        QFile file(path(name));
        // A missing file reads as empty, so a caller that expects empty content must check
        // separately that the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ContainerCommands, PackIsByteExactAndUnpackRestores)
{
    // The sizes sit on the edges of chunking: nothing, one byte, exactly one chunk, and one byte
    // more, which needs a second chunk. The last input is 3 << 20, or 3145728 bytes, and spans
    // many chunks.
    const QByteArray inputs[] = {{},
                                 "x",
                                 QByteArray(oracle::Chunk, 'a'),
                                 QByteArray(oracle::Chunk + 1, 'a'),
                                 oracle::randomBytes(40000),
                                 oracle::textBytes(3 << 20)};
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.size());
        writeFile("in", input);
        ASSERT_EQ(runCli({"pack", path("in"), path("packed")}).exitCode, 0);
        EXPECT_EQ(readFile("packed"), oracle::expectedContainer(input));
        ASSERT_EQ(runCli({"unpack", path("packed"), path("out")}).exitCode, 0);
        // Needed for the empty input, where a missing output would also compare equal.
        EXPECT_TRUE(QFile::exists(path("out")));
        EXPECT_EQ(readFile("out"), input);
    }
}

TEST_F(ContainerCommands, BadContainersWriteNoOutputAndSayWhereTheyBreak)
{
    const QByteArray good = oracle::expectedContainer(oracle::textBytes(20000));
    QByteArray damaged = good;
    // XOR with a nonzero value is certain to change the byte while the length stays the same.
    damaged[10] = char(damaged[10] ^ 0x33);
    struct Row {
        const char* name;
        QByteArray container;
        const char* message;
    };
    // Chopping 4 bytes removes just the end marker, whereas 20 also cuts into the data before it.
    // The oversized row announces 40000 bytes, above the limit of 16384 named in the message.
    const Row rows[] = {
        {"truncated", good.chopped(20), "cut off"},
        {"no terminator", good.chopped(4), "without the end marker"},
        {"oversized chunk", oracle::lengthBytes(40000) + QByteArray(40000, 'x'), "exceeds 16384"},
        {"damaged chunk", damaged, "byte offset 0 is damaged"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile("bad", row.container);
        const TCliRun result = runCli({"unpack", path("bad"), path("never")});
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.errors.contains(row.message)) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.contains("byte offset")) << result.errors.toStdString();
        EXPECT_FALSE(QFile::exists(path("never")));
        // Hidden files are listed too, so a leftover temporary file with a leading dot would also
        // fail the test.
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"bad"});
    }
}

TEST_F(ContainerCommands, AFailedUnpackLeavesAnExistingOutputAsItWas)
{
    // The cut comes at the end of three chunks, so the damage shows after earlier data has
    // unpacked well. Writing straight into the output would already have destroyed the old
    // content.
    const QByteArray good = oracle::expectedContainer(oracle::textBytes(3 * oracle::Chunk));
    writeFile("bad", good.chopped(20));
    writeFile("out", "kept from before");
    EXPECT_NE(runCli({"unpack", path("bad"), path("out")}).exitCode, 0);
    EXPECT_EQ(readFile("out"), "kept from before");
}

TEST_F(ContainerCommands, AnOutputThatCannotBeWrittenIsNamed)
{
    writeFile("in", oracle::textBytes(1000));
    writeFile("packed", oracle::expectedContainer(oracle::textBytes(1000)));
    const QString unreachable = path("missing-folder/out");
    for (const char* command : {"pack", "unpack"}) {
        SCOPED_TRACE(command);
        const TCliRun result =
            runCli({command, path(command == QLatin1String("pack") ? "in" : "packed"), unreachable});
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.errors.contains(unreachable + ": cannot be written"))
            << result.errors.toStdString();
    }
}

TEST_F(ContainerCommands, MissingInputAndBadUsageFail)
{
    const TCliRun missing = runCli({"pack", path("absent"), path("out")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.errors.contains("absent"));
    EXPECT_FALSE(QFile::exists(path("out")));
    // An unknown command is a usage error with its own exit code, 2.
    EXPECT_EQ(runCli({"squash", "a", "b"}).exitCode, 2);
}

} // namespace
