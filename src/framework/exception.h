#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Faults of the program and of bad documents. The message is the Hungarian text the user sees.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message)
        : FMessage(message)
        , FWhat(message.toUtf8())
    {}
    const QString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};
