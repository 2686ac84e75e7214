#pragma once

#include "platform/colour.h"

#include <QString>

#include <optional>

// The value encodings of project and page files.

inline QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Only the exact "True" is true.
inline bool booleanOf(const QString& text)
{
    return text == QLatin1String("True");
}

// Decimal, or hexadecimal after a leading "$"; nothing for anything else.
std::optional<qint32> integerOf(const QString& text);

// A colour name in any letter case, or an integer as above.
std::optional<TColor> colourOf(const QString& text);
