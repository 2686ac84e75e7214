#pragma once

#include "project/project_files.h"
#include "project/project_lines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A base folder made from a plain-text project fixture: every file of the
// fixture's AutoRunSrc folder is packed as the program stores it.
class TPackedFixture {
public:
    explicit TPackedFixture(const QString& name)
    {
        const QDir source(QStringLiteral(QUILL_FIXTURES "/projects/") + name + "/AutoRunSrc");
        const QString target = m_folder.filePath("AutoRunSrc");
        QDir().mkpath(target);
        for (const QString& file : source.entryList(QDir::Files)) {
            QFile plain(source.filePath(file));
            EXPECT_TRUE(plain.open(QIODevice::ReadOnly));
            QFile packed(QDir(target).filePath(file));
            EXPECT_TRUE(packed.open(QIODevice::WriteOnly));
            packed.write(packLines(decodeProjectLines(plain.readAll())));
        }
    }

    QString baseFolder() const { return m_folder.path(); }
    QString projectFile() const { return m_folder.filePath("AutoRunSrc/AutoRunSrc.bin"); }

private:
    QTemporaryDir m_folder;
};
