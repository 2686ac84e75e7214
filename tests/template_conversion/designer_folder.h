#pragma once

#include "storage/compressed_stream.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A designer folder in a temporary place, filled with plain-text templates
// and projects, for the conversion tests.

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline QByteArray packed(QByteArray plain)
{
    QBuffer source(&plain);
    source.open(QIODevice::ReadOnly);
    QBuffer result;
    EXPECT_TRUE(TCompressCtrl().CompressStream(source, result));
    return result.data();
}

// The plain bytes of a container; fails the test when it is no whole one.
inline QByteArray unpacked(QByteArray container)
{
    QBuffer source(&container);
    source.open(QIODevice::ReadOnly);
    QBuffer result;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(source, result, report);
    EXPECT_TRUE(report.complete) << report.problem.toStdString();
    EXPECT_LT(report.damagedChunkOffset, 0);
    return result.data();
}

// Every file under the folder by its relative path, with its bytes.
inline QMap<QString, QByteArray> folderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// Texts as a person writes them: LF line ends, marker lines as bytes.
namespace sample {

inline const QByteArray hintHeader = "\xAA\xBB\x44\n"
                                     "object TCustomHintLabel\n"
                                     "  Caption = 'Sample'\n"
                                     "  OnClick = HintClick\n"
                                     "end\n"
                                     "\x44\xBB\xAA\n";

inline QByteArray pageBlock(const QByteArray& tabName)
{
    return "\xAA\x55\n"
           " PageName = " +
           tabName + "\n TabName = " + tabName +
           "\n"
           " Caption = On the road\n"
           " QuillmereVer = 7\n"
           "\x55\xAA\n";
}

inline const QByteArray labelBlock = "object Label1: TMLabel\n"
                                     "  Left = 8\n"
                                     "  Caption = 'Hello'\n"
                                     "    OnMouseEnter = Label1Enter\n"
                                     "end\n";

inline const QByteArray memoBlock = "object Memo1 : TMMemo\n"
                                    "  Name = Memo1\n"
                                    "  Lines0 =Once upon a time\n"
                                    "  Lines1 =  On the hill\n"
                                    "end\n";

inline const QByteArray projectFile = hintHeader + pageBlock("MainPage");
inline const QByteArray pageTemplate = pageBlock("MainPage") + labelBlock;

} // namespace sample

// The text as the conversion stores it: CR LF after every line.
inline QByteArray withCrLf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}
