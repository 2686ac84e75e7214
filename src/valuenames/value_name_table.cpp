#include "value_name_table.h"

QString textOfValue(const TValueNameTable& table, int value)
{
    for (const TValueName& row : table.rows)
        if (row.value == value)
            return QString::fromLatin1(row.text);
    return QString::fromLatin1(table.textForOtherValue);
}

std::optional<int> findValueOfText(const TValueNameTable& table, const QString& text)
{
    for (const TValueName& row : table.rows)
        if (text == QLatin1String(row.text))
            return row.value;
    return std::nullopt;
}

int valueOfText(const TValueNameTable& table, const QString& text)
{
    return findValueOfText(table, text).value_or(table.valueForOtherText);
}

QStringList stringListOf(std::span<const char* const> texts)
{
    QStringList list;
    // The cast is needed because span sizes are unsigned and Qt's are signed.
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}
