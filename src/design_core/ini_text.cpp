/*
 * Keeps an INI file's bytes decoded as UTF-8 and answers each lookup by walking the lines again
 * from the top, so nothing is indexed or cached. The typed readers all rest on value(): boolean()
 * goes through integer(), which hands the stored text to iniInteger(), and a key that is missing
 * or cannot be read ends in the caller's default.
 */
#include "ini_text.h"

#include <QStringList>

TIniText::TIniText(const QByteArray& bytes)
    : m_text(QString::fromUtf8(bytes))
{
}

std::optional<QString> TIniText::value(const QString& section, const QString& key) const
{
    bool inSection = false;
    const QStringList lines = m_text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        // Trimming also takes off the carriage return that splitting at line feeds leaves on
        // Windows lines.
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Set anew at each header, so a section that appears twice is searched both times.
            inSection =
                line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0)
            continue;
        // Only the first equals sign divides the line: "a=b=c" gives "b=c" for the key "a".
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

std::optional<int> iniInteger(const QString& text)
{
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok, base);
    // Hexadecimal values are bit patterns: "$FF000018" is a negative colour.
    const bool fits = base == 16 ? number <= 0xFFFFFFFFLL : number <= 0x80000000LL;
    // One sign was taken off above, so a second one, as in "--5", is refused here.
    if (!ok || digits.isEmpty() || digits.startsWith(QLatin1Char('-')) ||
        digits.startsWith(QLatin1Char('+')) || !fits)
        return std::nullopt;
    const qint64 value = negative ? -number : number;
    // "$FF000018" is 4278190104 at this point and becomes -16777192.
    if (base == 16)
        return static_cast<int>(static_cast<quint32>(value));
    // The limit above lets 2147483648 through for the sake of -2147483648; without the minus sign
    // it is refused here.
    if (value > 0x7FFFFFFFLL)
        return std::nullopt;
    return static_cast<int>(value);
}

int TIniText::integer(const QString& section, const QString& key, int defaultValue) const
{
    const std::optional<QString> stored = value(section, key);
    if (!stored)
        return defaultValue;
    return iniInteger(*stored).value_or(defaultValue);
}

bool TIniText::boolean(const QString& section, const QString& key, bool defaultValue) const
{
    return integer(section, key, defaultValue ? 1 : 0) != 0;
}

QString TIniText::text(const QString& section, const QString& key,
                       const QString& defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}
