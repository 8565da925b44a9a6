#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings logged while it lives (one collector at a time); other messages go on to
// the handler that was installed before it.
class WarningLog
{
public:
    WarningLog()
    {
        sActive = this;
        FPrevious = qInstallMessageHandler(&Handle);
    }
    ~WarningLog()
    {
        qInstallMessageHandler(FPrevious);
        sActive = nullptr;
    }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;

    const QStringList &Warnings() const { return FWarnings; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && sActive) {
            sActive->FWarnings << message;
            return;
        }
        if (sActive && sActive->FPrevious)
            sActive->FPrevious(type, context, message);
    }

    static inline WarningLog *sActive = nullptr;
    QtMessageHandler FPrevious = nullptr;
    QStringList FWarnings;
};
