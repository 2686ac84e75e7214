/*
 * Builds small HTML pages as strings for content that has no page of its own. Text shown between
 * tags goes through toHtmlEscaped, file names used as addresses through hrefOf. The picture and
 * folder pages link by bare name, so they work only when loaded with the folder's address, ending
 * in a slash, as their base.
 */
#include "browser_pages.h"

#include "services/page_fetcher.h"

#include <QDir>
#include <QUrl>

namespace {

QString hrefOf(const QString& fileName)
{
    // Quotes, spaces, # and ? are encoded as well, so the result fits a quoted attribute: a
    // b#1.png becomes a%20b%231.png.
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

} // namespace

QString failurePage(const QUrl& address, const QString& reason)
{
    return u"<html><body><p><b>This page cannot be shown.</b></p><p>" +
           address.toDisplayString().toHtmlEscaped() + u"</p><p>" + reason.toHtmlEscaped() +
           u"</p></body></html>";
}

QString plainTextPage(const QString& text)
{
    return u"<html><body><pre>" + text.toHtmlEscaped() + u"</pre></body></html>";
}

QString cutPageNote()
{
    return QStringLiteral("<hr><p><i>The rest of this page is not shown: only its first %1 MiB "
                          "are read.</i></p>")
        .arg(webPageSizeCap / (1024 * 1024));
}

QString picturePage(const QString& fileName)
{
    return u"<html><body><img src=\"" + hrefOf(fileName) + u"\"></body></html>";
}

QString folderListingPage(const QString& folder)
{
    const QDir dir(folder);
    QString html = u"<html><body><h3>" + dir.dirName().toHtmlEscaped() + u"</h3>";
    // Without QDir::Hidden, hidden entries stay out of the listing.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // A sub folder's address ends in a slash, so that the links of its own
        // listing lead into it.
        const QString tail = entry.isDir() ? QStringLiteral("/") : QString();
        const QString name = entry.fileName();
        html += u"<p><a href=\"" + hrefOf(name) + tail + u"\">" +
                QString(name + tail).toHtmlEscaped() + u"</a></p>";
    }
    return html + u"</body></html>";
}
