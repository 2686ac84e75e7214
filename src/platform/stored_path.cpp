/*
 * Turns stored paths into local ones, keeps them inside a folder, and turns local ones back.
 * resolveStoredPath() only joins names and leaves ".." in the path; pathConfinedTo() then follows
 * it and every link before comparing, and resolveConfinedStoredPath() is the two in that order.
 * storedPathIn() goes the other way by text alone and never looks at the disk.
 */
#include "stored_path.h"

#include "folder_stand_in.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString findComponent(const QString& folder, const QString& name)
{
    // The exact name goes first: it saves listing the folder, and where "a.txt" and "A.txt" both
    // exist it picks the one that was written.
    if (QFileInfo::exists(folder + u'/' + name))
        return name;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

// The path with every symbolic link and ".." of its existing part followed;
// what does not exist (yet) is appended as it is written, cleaned. Empty for
// a path through a link that leads nowhere (or in a circle): where it leads
// is not known.
QString followedPath(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString existing = absolute;
    QStringList missing;
    // Goes up until something exists, gathering the names left behind. With only /disc there,
    // /disc/new/a.txt leaves "new" and "a.txt" in missing and gives the real path of /disc
    // followed by /new/a.txt.
    for (;;) {
        const QFileInfo info(existing);
        if (info.exists()) {
            const QString found = info.canonicalFilePath();
            return QDir::cleanPath(missing.isEmpty() ? found : found + u'/' + missing.join(u'/'));
        }
        // exists() looks at a link's target, so a broken link ends up here. Treated as a merely
        // missing name, it would pass for a path inside the folder.
        if (info.isSymLink())
            return {};
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return QDir::cleanPath(absolute);
        missing.prepend(existing.mid(slash + 1));
        existing.truncate(slash);
    }
}

// Compares the text only: both paths are followed already.
bool isPathInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    // The slash keeps /disc2/x from counting as inside /disc; the root already ends in one.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return path == folder || path.startsWith(prefix);
}

} // namespace

QString resolveStoredPath(const QString& baseFolder, const QString& storedPath)
{
    QString path = baseFolder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QStringList parts =
        QString(storedPath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    // Each name is looked up in the folder found for the names before it, so the order matters: a
    // later name can only be matched once its parent has its real spelling.
    for (const QString& part : parts)
        path = standInFor(path + u'/' + findComponent(path, part));
    return path;
}

std::optional<QString> resolveConfinedStoredPath(const QString& baseFolder,
                                                 const QString& storedPath)
{
    return pathConfinedTo(baseFolder, resolveStoredPath(baseFolder, storedPath));
}

std::optional<QString> pathConfinedTo(const QString& folder, const QString& path)
{
    if (folder.isEmpty())
        return std::nullopt;
    // Both sides are followed, or a base folder reached through a link would not match its own
    // files.
    const QString followed = followedPath(path);
    if (!isPathInside(followed, followedPath(folder)))
        return std::nullopt;
    return followed;
}

std::optional<QString> storedPathIn(const QString& baseFolder, const QString& path)
{
    QString base = QDir::cleanPath(baseFolder);
    const QString full = QDir::cleanPath(path);
    if (!base.endsWith(u'/'))
        base += u'/';
    // The base without its added slash: for /disc/ this compares with /disc.
    if (full.compare(base.chopped(1), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\\");
    if (!full.startsWith(base, Qt::CaseInsensitive))
        return std::nullopt;
    // With base /disc/, the path /disc/a/b.txt becomes "\a\b.txt".
    return u'\\' + full.mid(base.size()).replace(u'/', u'\\');
}
