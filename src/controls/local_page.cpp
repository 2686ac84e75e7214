/*
 * Turns a local address into HTML through a chain of tests whose order matters: folder, existence,
 * picture, text. Each failure ends in a page that tells the reason, so the caller gets HTML either
 * way.
 */
#include "local_page.h"

#include "browser_pages.h"
#include "web_page_text.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QUrl>

namespace {

bool isWebPageFile(const QFileInfo& file)
{
    static const QStringList suffixes{QStringLiteral("htm"), QStringLiteral("html"),
                                      QStringLiteral("shtml"), QStringLiteral("xhtml")};
    // Only the part after the last dot counts, in any case, so INDEX.HTM is a web page.
    return suffixes.contains(file.suffix(), Qt::CaseInsensitive);
}

bool isPicture(const QFileInfo& file)
{
    // Looks at the file's content, so a picture with a misleading suffix is still found.
    return !QImageReader::imageFormat(file.filePath()).isEmpty();
}

bool isText(const QFileInfo& file)
{
    // Types derived from plain text, such as program sources, count too.
    return QMimeDatabase().mimeTypeForFile(file).inherits(QStringLiteral("text/plain"));
}

} // namespace

QString localPageHtml(const QUrl& address)
{
    const QFileInfo file(address.toLocalFile());
    if (file.isDir())
        return folderListingPage(file.filePath());
    if (!file.exists())
        return failurePage(address, QStringLiteral("The file does not exist."));
    // The suffix outranks the content: a file named as a web page is neither shown as a picture
    // nor turned away as unknown.
    if (!isWebPageFile(file) && isPicture(file))
        return picturePage(file.fileName());
    if (!isWebPageFile(file) && !isText(file))
        return failurePage(address, QStringLiteral("This kind of file cannot be shown here."));
    QFile source(file.filePath());
    if (!source.open(QIODevice::ReadOnly))
        return failurePage(address, source.errorString());
    const QByteArray bytes = source.readAll();
    // A web page is passed on as raw bytes for decodedWebPage to decode, while other texts are
    // read as UTF-8.
    return isWebPageFile(file) ? decodedWebPage(bytes) : plainTextPage(QString::fromUtf8(bytes));
}
