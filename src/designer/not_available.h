#pragma once

#include <QString>

class QAction;

// Commands whose work the designer does not do yet are present and say so
// when chosen, instead of doing nothing.
QString notAvailableText(const QString& command);
void routeToNotAvailable(QAction& action);
