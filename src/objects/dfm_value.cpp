/*
 * Builds values that set the kind and the one field that kind uses. The other fields keep their
 * defaults, so the member-wise comparison finds two values equal when they come from the same
 * factory and equal input. The error type keeps line and message apart and joins them only on
 * request.
 */
#include "dfm_value.h"

TDfmValue TDfmValue::fromInteger(qint64 value)
{
    TDfmValue v;
    v.kind = Kind::Integer;
    v.integer = value;
    return v;
}

TDfmValue TDfmValue::fromIdentifier(const QString& name)
{
    TDfmValue v;
    v.kind = Kind::Identifier;
    v.text = name;
    return v;
}

TDfmValue TDfmValue::fromString(const QString& text)
{
    TDfmValue v;
    v.kind = Kind::String;
    v.text = text;
    return v;
}

TDfmValue TDfmValue::fromSet(const QStringList& members)
{
    TDfmValue v;
    v.kind = Kind::Set;
    v.items = members;
    return v;
}

TDfmValue TDfmValue::fromBinary(const QByteArray& bytes)
{
    TDfmValue v;
    v.kind = Kind::Binary;
    v.bytes = bytes;
    return v;
}

TDfmValue TDfmValue::fromList(const QStringList& strings)
{
    TDfmValue v;
    v.kind = Kind::List;
    v.items = strings;
    return v;
}

TDfmError::TDfmError(int line, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_line(line)
    , m_message(message)
{
}

QString TDfmError::describe() const
{
    // The message goes in last, so a percent sequence inside it is left alone.
    return m_line > 0 ? QStringLiteral("line %1: %2").arg(m_line).arg(m_message) : m_message;
}
