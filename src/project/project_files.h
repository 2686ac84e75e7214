#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Where a base folder keeps its project, and the packed form of its files.

inline QString projectFolderName()
{
    return QStringLiteral("AutoRunSrc");
}

inline QString projectFileName()
{
    return QStringLiteral("AutoRunSrc.bin");
}

// The lines of a packed file; an unreadable or damaged file gives what
// could be unpacked. Nothing when the file does not exist.
std::optional<QStringList> readPackedLines(const QString& path);
QStringList unpackLines(const QByteArray& packed);
// The same for input that must be whole: a container that is cut short,
// damaged, followed by more bytes or no container at all throws
// TProjectError "`name`: fault".
QStringList unpackWholeLines(const QByteArray& packed, const QString& name);
// The same as the unpacked bytes, not yet split into lines nor decoded.
QByteArray unpackWholeBytes(const QByteArray& packed, const QString& name);
// The container of plain bytes.
QByteArray packBytes(QByteArray plain);
QByteArray packLines(const QStringList& lines);
// The same for the lines of a text (split at CR LF, CR or LF).
QByteArray packText(const QString& text);
