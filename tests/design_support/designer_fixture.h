#pragma once

#include "support/folder_files.h"

#include "designer/main_form.h"

#include <QCryptographicHash>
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

inline void makeExecutable(const QString& path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

// A line of a prepared runtime's manifest: size, SHA-256, disc path.
inline QByteArray manifestEntry(const QString& path, const QByteArray& bytes)
{
    return QByteArray::number(bytes.size()) + ' ' +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + ' ' +
           path.toUtf8() + '\n';
}

// A designer folder of a test's own: a stand-in for the executable, the
// player's runtime as a build prepares it beside the designer (what a save
// carries), and, when asked, shipped projects beside it.
class TDesignerFolder {
public:
    static constexpr const char* executableBytes = "the designer's executable";

    TDesignerFolder()
    {
        writeFile(executablePath(), executableBytes);
        makeExecutable(executablePath());
        prepareRuntime(runtimeFiles());
    }

    // As a new build lays it out: these files (by disc path), the start
    // script and the player executable, and the manifest naming them.
    void prepareRuntime(const QMap<QString, QByteArray>& files) const
    {
        removeRuntime();
        QByteArray manifest;
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            writeFile(runtimePath(file.key()), file.value());
            manifest += manifestEntry(file.key(), file.value());
        }
        makeExecutable(runtimePath(QStringLiteral("autorun.sh")));
        makeExecutable(runtimePath(QStringLiteral("AutoRunLib/autorun")));
        writeFile(runtimePath(QStringLiteral("manifest")), manifest);
    }

    // The runtime's files by their disc paths.
    static const QMap<QString, QByteArray>& runtimeFiles()
    {
        static const QMap<QString, QByteArray> files{
            {QStringLiteral("autorun.sh"), "#!/bin/sh\n"},
            {QStringLiteral("AutoRunLib/autorun"), "the player"},
            {QStringLiteral("AutoRunLib/lib/libQt6Core.so.6"), "core 1"},
            {QStringLiteral("quillmere-media.so"), "the media plugin"},
            {QStringLiteral("quillmere-web.so"), "the web plugin"},
        };
        return files;
    }
    QString runtimePath(const QString& path) const
    {
        return filePath(QStringLiteral("disc-player/") + path);
    }
    // As a designer copied without it.
    void removeRuntime() const { QDir(filePath(QStringLiteral("disc-player"))).removeRecursively(); }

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
