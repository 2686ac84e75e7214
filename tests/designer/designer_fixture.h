#pragma once

#include "designer/main_form.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

inline void copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
    }
}

// A dialog's control by its object name; a test that names a missing one
// stops there rather than crashing.
template <class Control> Control& control(QDialog& dialog, const char* name)
{
    auto* found = dialog.findChild<Control*>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file of the saved project, by its path in the base folder.
inline QMap<QString, QByteArray> savedProject(const QString& baseFolder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(QDir(baseFolder).filePath(QStringLiteral("AutoRunSrc")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(baseFolder).relativeFilePath(path), fileBytes(path));
    }
    return files;
}

// A designer folder of a test's own: a stand-in for the executable (what a
// save copies as the player) and, when asked, shipped projects beside it.
class TDesignerFolder {
public:
    static constexpr const char* executableBytes = "the designer's executable";

    TDesignerFolder()
    {
        writeFile(executablePath(), executableBytes);
        QFile::setPermissions(executablePath(),
                              QFile::permissions(executablePath()) | QFileDevice::ExeOwner);
    }

    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    QString executablePath() const { return filePath(QStringLiteral("Quillmere")); }
    QString settingsFile() const { return filePath(QStringLiteral("Quillmere.ini")); }

    // A copy of a shipped project (CDROM, Example1, ...) as the build packed it.
    QString addShippedProject(const QString& name = QStringLiteral("CDROM")) const
    {
        copyFolder(QStringLiteral(QUILL_BIN_DIR "/") + name, filePath(name));
        return filePath(name);
    }

    TDesignerStart start() const
    {
        TDesignerStart start;
        start.executablePath = executablePath();
        start.testRunSwitch = QStringLiteral("7065mkpeek5607");
        start.showSplash = false;
        return start;
    }

private:
    QTemporaryDir m_folder;
};

// The designer started in the folder: shown, its start project open.
inline std::unique_ptr<TMainForm> startDesigner(const TDesignerFolder& folder)
{
    auto form = std::make_unique<TMainForm>(folder.start());
    form->show();
    EXPECT_TRUE(form->hasStarted());
    return form;
}
