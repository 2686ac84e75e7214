#include "web_address.h"

#include <QStringList>

namespace {

// An address that names its scheme ("mailto:", "https://") is taken as it
// stands; anything else ("www.example.com") is read the way a browser's
// address bar would. A scheme with a dot is a host followed by a port.
QUrl addressUrl(const QString& address)
{
    const QUrl asWritten(address, QUrl::StrictMode);
    if (asWritten.isValid() && !asWritten.scheme().isEmpty() &&
        !asWritten.scheme().contains(QLatin1Char('.')))
        return asWritten;
    return QUrl::fromUserInput(address);
}

bool isWebScheme(const QString& scheme)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("ftp")};
    return schemes.contains(scheme, Qt::CaseInsensitive);
}

} // namespace

std::optional<QUrl> webOrMailAddress(const QString& address)
{
    const QString written = address.trimmed();
    if (written.isEmpty())
        return std::nullopt;
    const QUrl url = addressUrl(written);
    if (!url.isValid())
        return std::nullopt;
    if (url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0)
        return url.path().isEmpty() ? std::nullopt : std::optional<QUrl>(url);
    if (isWebScheme(url.scheme()) && !url.host().isEmpty())
        return url;
    return std::nullopt;
}
