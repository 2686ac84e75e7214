#pragma once

#include <QString>

// A name for a file or folder that stays inside the folder it is made in:
// not blank, no slash or backslash, not "." or "..".
inline bool isPlainName(const QString& name)
{
    return !name.trimmed().isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar());
}
