#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// One value of component text, by its written syntax.
struct TDfmValue {
    enum class Kind { Integer, Identifier, String, Set, Binary, List };

    Kind kind = Kind::Integer;
    qint64 integer = 0;
    QString text;      // identifier name, or the string's characters
    QStringList items; // set members, or the strings of a list
    QByteArray bytes;  // byte data

    static TDfmValue fromInteger(qint64 value);
    static TDfmValue fromIdentifier(const QString& name);
    static TDfmValue fromString(const QString& text);
    static TDfmValue fromSet(const QStringList& members);
    static TDfmValue fromBinary(const QByteArray& bytes);
    static TDfmValue fromList(const QStringList& strings);

    bool operator==(const TDfmValue&) const = default;
};

// A reading or applying failure, with the line of the text it concerns
// (0 when it concerns no line).
class TDfmError : public std::runtime_error {
public:
    TDfmError(int line, const QString& message);
    int line() const { return m_line; }
    QString message() const { return m_message; }
    // "line N: message", or the message alone without a line.
    QString describe() const;

private:
    int m_line;
    QString m_message;
};
