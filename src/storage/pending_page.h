#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A page the player has read but not shown yet: enough to build its window
// the first time an action or the start-up sequence needs it.
struct mt_AutoList {
    QStringList blockLines; // the page's block from the project file, markers included
    QByteArray objectData;  // the packed object file of the page; empty when missing
    QString PageName;
    QString TabName;
    qint32 Width = 0;
    qint32 Height = 0;
    QString Caption;
};
