/*
 * Cuts one fuzz input into named sections and writes each, packed, into an emptied project folder.
 * filesOf splits the bytes with the help of nextSeparator, and layOut then replaces the folder's
 * contents. Both keep to one convention: an empty name marks a section that is parsed but not
 * written.
 */
#include "fuzz_project_layout.h"

#include "fuzz_support.h"
#include "project/project_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <vector>

namespace {

struct TLaidFile {
    QString name;
    QByteArray plain;
};

// Where the next line that starts with "=== " begins, at or after `from`.
qsizetype nextSeparator(const QByteArray& input, qsizetype from)
{
    static const QByteArray separatorLine = QByteArrayLiteral("\n=== ");
    if (from == 0 && input.startsWith(separatorLine.mid(1)))
        return 0;
    // Starts one byte early so that the line break just before `from` counts: in "A\n=== B\n=== C"
    // the search from 8 finds the break at 7 and returns 8, leaving B empty.
    const qsizetype at = input.indexOf(separatorLine, qMax<qsizetype>(from - 1, 0));
    return at < 0 ? -1 : at + 1;
}

std::vector<TLaidFile> filesOf(const QByteArray& input)
{
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    std::vector<TLaidFile> files{{projectFileName(), {}}};
    qsizetype start = 0;
    while (start <= input.size()) {
        const qsizetype separator = nextSeparator(input, start);
        files.back().plain = input.mid(start, (separator < 0 ? input.size() : separator) - start);
        if (separator < 0)
            break;
        const qsizetype nameStart = separator + 4;
        qsizetype lineEnd = input.indexOf('\n', nameStart);
        if (lineEnd < 0)
            lineEnd = input.size();
        const QString name =
            QString::fromLatin1(input.mid(nameStart, lineEnd - nameStart)).trimmed();
        // A refused name still opens a section, or its bytes would join the file before it.
        files.push_back({validName.match(name).hasMatch() ? name : QString(), {}});
        start = lineEnd + 1;
    }
    return files;
}

// Writes the files into a fresh AutoRunSrc folder; returns the project file.
QString layOut(const std::vector<TLaidFile>& files)
{
    QDir folder(fuzzScratchFolder() + u'/' + projectFolderName());
    // Files of an earlier input would otherwise leak into this one.
    folder.removeRecursively();
    if (!folder.mkpath(QStringLiteral(".")))
        fuzzFailure("cannot make the project folder");
    for (const TLaidFile& file : files) {
        if (file.name.isEmpty())
            continue;
        // Opening truncates, so of two sections with one name the later wins.
        QFile out(folder.filePath(file.name));
        if (!out.open(QIODevice::WriteOnly) || out.write(packBytes(file.plain)) < 0)
            fuzzFailure("cannot write a project file");
    }
    return folder.filePath(projectFileName());
}

} // namespace

QString layOutProjectFolder(const QByteArray& input)
{
    return layOut(filesOf(input));
}
