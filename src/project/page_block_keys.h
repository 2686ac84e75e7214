#pragma once

#include "page_frame.h"
#include "storage/page_record.h"

#include <QList>
#include <QPair>
#include <QStringList>

using TKeyValues = QList<QPair<QString, QString>>;

// The key lines of a page block, in the stored order: " Key = value".
QStringList pageBlockKeyLines(const A_CForm& page, const TPageFrame& frame);

// Applies stored keys to a record and the window values of its page: keys
// that are both the record's and the window's go to both. Unknown keys are
// ignored; the last of a repeated key wins. Throws TProjectError naming the
// key when an integer or colour is malformed, before changing anything.
void applyPageKeys(const TKeyValues& keys, A_CForm& page, TPageFrame& frame, const QString& where);

// "Key = value" split at the first "=", both sides trimmed; lines without
// "=" are left out.
TKeyValues keyValuesOf(const QStringList& lines);
