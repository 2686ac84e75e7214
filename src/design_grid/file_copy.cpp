#include "file_copy.h"

#include "services/message_service.h"

#include <QFile>
#include <QFileInfo>

bool copyPickedFile(const QString& source, const QString& target)
{
    if (QFileInfo(source) == QFileInfo(target))
        return true;
    if (QFileInfo::exists(target)) {
        const TMessageAnswer answer = messageService().show(
            u'"' + QFileInfo(target).fileName() + QStringLiteral("\" already exists, replace it?"),
            QStringLiteral("Information"), TMessageIcon::Question, TMessageButtons::YesNo);
        if (answer != TMessageAnswer::Yes)
            return false;
    }
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        showInformation(
            QStringLiteral("Cannot open file \"%1\". %2").arg(source, from.errorString()));
        return false;
    }
    const QByteArray bytes = from.readAll();
    QFile to(target);
    if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate) || to.write(bytes) != bytes.size()) {
        showInformation(
            QStringLiteral("Cannot create file \"%1\". %2").arg(target, to.errorString()));
        return false;
    }
    return true;
}
