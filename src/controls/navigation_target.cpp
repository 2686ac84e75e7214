#include "navigation_target.h"

#include "platform/stored_path.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withBackslashes(QString path)
{
    return path.replace(u'/', u'\\');
}

// The folder whose files a local page links to by plain names.
QString folderOf(const QUrl& page)
{
    if (!page.isLocalFile())
        return {};
    const QFileInfo shown(page.toLocalFile());
    return QDir::cleanPath(shown.isDir() ? shown.filePath() : shown.path());
}

// The query and fragment as the link wrote them: a "?" in a command's
// argument would otherwise be lost.
QString querySuffix(const QUrl& target)
{
    QString suffix;
    if (target.hasQuery())
        suffix += u'?' + target.query(QUrl::FullyDecoded);
    if (target.hasFragment())
        suffix += u'#' + target.fragment(QUrl::FullyDecoded);
    return suffix;
}

} // namespace

QString navigationTargetText(const QUrl& shownPage, const QUrl& target)
{
    if (!target.isLocalFile())
        return target.toString();
    const QString path = target.toLocalFile();
    const QString folder = folderOf(shownPage);
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (folder.isEmpty() || !path.startsWith(prefix))
        return withBackslashes(path) + querySuffix(target);
    // With the page in /d, the target /d/docs/a.txt becomes "\d\docs/a.txt".
    return withBackslashes(prefix) + path.mid(prefix.size()) + querySuffix(target);
}

bool isLocalPageIn(const QUrl& page, const QString& baseFolder)
{
    return page.isLocalFile() && pathConfinedTo(baseFolder, page.toLocalFile()).has_value();
}
