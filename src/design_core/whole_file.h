#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with `bytes` as a whole: they are written beside it and
// take its name only once complete, so that a failure leaves the old file.
// Throws TProjectError naming the file and the reason.
void writeWholeFile(const QString& path, const QByteArray& bytes);
