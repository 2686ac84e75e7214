/*
 * Parses stored numbers and colours, giving nothing for text that does not parse.
 */
#include "project_values.h"

std::optional<qint32> integerOf(const QString& text)
{
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(u'$'))
        value = static_cast<qint64>(text.mid(1).toUInt(&ok, 16));
    else
        value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Hexadecimal may use all 32 bits and wraps, so $FFFFFFFF becomes -1; decimal text must
    // already fit an int.
    return static_cast<qint32>(static_cast<quint32>(value));
}

std::optional<TColor> colourOf(const QString& text)
{
    TColor named = 0;
    if (identToColour(text, named))
        return named;
    return integerOf(text);
}
