/*
 * Connects an action so that triggering it shows a message naming it, with mnemonic markers
 * removed: "&Find" is reported as "Find".
 */
#include "not_available.h"

#include "services/message_service.h"

#include <QAction>

QString notAvailableText(const QString& command)
{
    return QStringLiteral("\"%1\" is not available in this version of the designer yet.")
        .arg(command);
}

void routeToNotAvailable(QAction& action)
{
    QObject::connect(&action, &QAction::triggered, &action, [&action] {
        showInformation(notAvailableText(action.text().remove(QLatin1Char('&'))));
    });
}
