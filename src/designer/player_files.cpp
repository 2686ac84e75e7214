#include "player_files.h"

QString playerFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("autorun.exe");
#else
    return QStringLiteral("autorun");
#endif
}

QVector<TPlayerFile> playerFilesToCarry(const QString& executablePath)
{
    return {{executablePath, playerFileName()}};
}
