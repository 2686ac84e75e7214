#pragma once

#include <QString>

#include <stdexcept>

// A project that cannot be read or written, with a message for the author.
class TProjectError : public std::runtime_error {
public:
    explicit TProjectError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
