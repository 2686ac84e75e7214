#include "light_browser_view.h"

#include "local_page.h"
#include "navigation_target.h"
#include "remote_page_loader.h"

#include "platform/stored_path.h"
#include "services/refusal_notice.h"
#include "services/shell_service.h"
#include "services/web_address.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

bool isWebAddress(const QUrl& address)
{
    return address.scheme() == u"http" || address.scheme() == u"https";
}

// A page from the network: its links may lead to other web pages only, not
// to files of this computer or to other programs.
bool isWebPage(const QUrl& address)
{
    return !address.isEmpty() && !address.isLocalFile();
}

bool sameDocument(const QUrl& a, const QUrl& b)
{
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

// What a refused resource loads as: a value that is not null, or the document
// would read the file by itself.
QVariant refusedResource(int type)
{
    if (type == QTextDocument::ImageResource)
        return QImage();
    return QString();
}

} // namespace

TLightBrowserView::TLightBrowserView(QWidget* parent)
    : QTextBrowser(parent)
    , m_remote(new TRemotePageLoader(this))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TLightBrowserView::follow);
    connect(m_remote, &TRemotePageLoader::loaded, this, &TLightBrowserView::showDocument);
}

void TLightBrowserView::setNavigationRequest(TNavigationRequest request)
{
    m_request = std::move(request);
}

void TLightBrowserView::setLocalRoot(const QString& folder)
{
    m_localRoot = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

void TLightBrowserView::open(const QUrl& address)
{
    if (address.isLocalFile() && !m_localRoot.isEmpty() &&
        !pathConfinedTo(m_localRoot, address.toLocalFile())) {
        tellRefused(outsideDiscNotice(address.toLocalFile()));
        return;
    }
    m_remote->abort();
    if (address.isLocalFile()) {
        // A folder's address ends in a slash so that its listing's links lead into it.
        QUrl shown = address;
        if (QFileInfo(address.toLocalFile()).isDir() && !address.path().endsWith(u'/'))
            shown.setPath(address.path() + u'/');
        showDocument(shown, localPageHtml(shown));
    } else if (isWebAddress(address)) {
        m_remote->load(address);
    } else if (address.isValid() && !address.isRelative()) {
        // Mail and ftp addresses go to their programs and the page stays; any
        // other scheme would start a program of this computer.
        const std::optional<QUrl> other = webOrMailAddress(address.toString());
        if (!other)
            tellRefused(notAnAddressNotice(address.toDisplayString()));
        else if (!shellService().openAddress(*other))
            tellRefused(notOpenedNotice(address.toDisplayString()));
    }
}

void TLightBrowserView::showNothing()
{
    m_remote->abort();
    m_address.clear();
    m_html.clear();
    clear();
    clearHistory();
}

void TLightBrowserView::follow(const QUrl& target)
{
    if (isWebPage(m_address) && !isWebAddress(target)) {
        tellRefused(webPageLinkNotice(target.toDisplayString()));
        return;
    }
    if (!m_request || m_request(target))
        open(target);
}

void TLightBrowserView::showDocument(const QUrl& address, const QString& html)
{
    const QScopedValueRollback showing(m_showing, true);
    const bool reloading = sameDocument(address, source());
    m_address = address;
    m_html = html;
    if (reloading) {
        // setSource keeps the text it shows for its own address.
        reload();
        if (address.hasFragment())
            scrollToAnchor(address.fragment());
        else
            verticalScrollBar()->setValue(0);
    } else {
        setSource(address, QTextDocument::HtmlResource);
    }
    // Going back or forward would pass by the navigation request.
    clearHistory();
}

void TLightBrowserView::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    if (m_showing)
        QTextBrowser::doSetSource(name, type);
    else
        follow(name); // the browser's own moves (Alt+Up: home) are asked for like links
}

QVariant TLightBrowserView::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource)
        return sameDocument(name, m_address) ? QVariant(m_html) : QVariant();
    const QUrl resource = name.isRelative() ? m_address.resolved(name) : name;
    if (!mayEmbed(resource))
        return refusedResource(type);
    return QTextBrowser::loadResource(type, resource);
}

bool TLightBrowserView::mayEmbed(const QUrl& resource) const
{
    if (!m_address.isLocalFile() || !resource.isLocalFile())
        return false;
    const QString page = m_address.toLocalFile();
    const QFileInfo shown(page);
    const QString ownFolder = shown.isDir() ? page : shown.path();
    const bool inRoot = !m_localRoot.isEmpty() && pathConfinedTo(m_localRoot, page);
    // Followed through ".." and links: "../../x" and a link out of the folder
    // stay out.
    return pathConfinedTo(inRoot ? m_localRoot : ownFolder, resource.toLocalFile()).has_value();
}
