/*
 * Writes through a QSaveFile; a failed open, a short write and a failed commit all end in the same
 * TProjectError with the file's own error text.
 */
#include "whole_file.h"

#include "project/project_error.h"

#include <QDir>
#include <QSaveFile>

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    throw TProjectError(QStringLiteral("%1 could not be written: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
}
