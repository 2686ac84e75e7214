#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// One value of an enumerated setting and the text it travels as.
struct TValueName {
    int value;
    const char* text;
};

// The two directions of one enumerated setting share the rows but not the
// fallbacks: each direction has its own answer for what it does not know.
struct TValueNameTable {
    std::span<const TValueName> rows;
    const char* textForOtherValue;
    int valueForOtherText;
};

// The text of the first row holding value, else the table's text for other values.
QString textOfValue(const TValueNameTable& table, int value);

// The value of the first row whose text equals text exactly (letter case and
// blanks count); nothing when no row has that text.
std::optional<int> findValueOfText(const TValueNameTable& table, const QString& text);

// As findValueOfText, else the table's value for other texts.
int valueOfText(const TValueNameTable& table, const QString& text);

QStringList stringListOf(std::span<const char* const> texts);
