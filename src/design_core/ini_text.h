#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The values of an INI file as Windows' profile functions read them:
// section and key names compared without regard to letter case, blanks
// around names and values dropped, the first of two equal keys winning.
// Lines that are neither a section nor a key are skipped.
class TIniText {
public:
    explicit TIniText(const QByteArray& bytes);

    std::optional<QString> value(const QString& section, const QString& key) const;
    // A decimal number with an optional sign, or "$" or "0x" and hexadecimal
    // digits taken as a 32-bit value; anything else gives the default.
    int integer(const QString& section, const QString& key, int defaultValue) const;
    // Any number but 0 is true; text that is no number gives the default.
    bool boolean(const QString& section, const QString& key, bool defaultValue) const;
    QString text(const QString& section, const QString& key, const QString& defaultValue) const;

private:
    QString m_text;
};

// The number forms integer() accepts; empty when the text is none of them.
std::optional<int> iniInteger(const QString& text);
