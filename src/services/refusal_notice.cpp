#include "refusal_notice.h"

#include "message_service.h"

void tellRefused(const QString& text)
{
    messageService().show(text, QStringLiteral("ERROR"), TMessageIcon::Error, TMessageButtons::Ok);
}

QString outsideDiscNotice(const QString& name)
{
    return QStringLiteral("\"%1\" leads outside the disc; it is not opened.").arg(name);
}

QString notOpenedNotice(const QString& name)
{
    return QStringLiteral("\"%1\" could not be opened.").arg(name);
}

QString notAnAddressNotice(const QString& address)
{
    return QStringLiteral("\"%1\" is not a web or e-mail address; it is not opened.").arg(address);
}

QString webPageLinkNotice(const QString& target)
{
    return QStringLiteral("A web page cannot open \"%1\": its links lead only to other web pages.")
        .arg(target);
}
