/*
 * Hands an address to an external program found on PATH and judges by its exit whether the opening
 * worked. OpenURL blocks for a bounded time, first for the start and then for the end, and returns
 * the result of an early exit directly. A process that outlives both waits becomes a child of
 * FRunning, and its later failure goes to FOnLateFailure. The destructor kills what is still
 * running.
 */
#include "shell/services/shellopener.h"

#include <QObject>
#include <QProcess>
#include <QStandardPaths>

namespace shell {

namespace {

bool endedWell(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

TProcessShellOpener::TProcessShellOpener(QString program, int waitMs)
    : FProgram(std::move(program))
    , FWaitMs(waitMs)
    , FRunning(std::make_unique<QObject>())
{}

TProcessShellOpener::~TProcessShellOpener()
{
    // An opener still running is ended; a browser it started stays.
    for (QProcess *process : FRunning->findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        // Disconnected first, since a killed process does not end normally and would otherwise be
        // reported through FOnLateFailure.
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
    }
}

QString TProcessShellOpener::ProgramPath() const
{
    return QStandardPaths::findExecutable(FProgram);
}

int TProcessShellOpener::RunningCount() const
{
    return int(FRunning->findChildren<QProcess *>(Qt::FindDirectChildrenOnly).size());
}

bool TProcessShellOpener::OpenURL(const QUrl &url)
{
    const QString program = ProgramPath();
    if (program.isEmpty())
        return false;
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QIODevice::ReadOnly);
    if (!process->waitForStarted(FWaitMs))
        return false;
    // waitForFinished also returns false for a process that has already ended, so the state is
    // asked too.
    if (process->waitForFinished(FWaitMs) || process->state() == QProcess::NotRunning)
        return endedWell(*process);
    // Still running: something is showing the address. The opener is kept until it ends.
    QProcess *running = process.release();
    running->setParent(FRunning.get());
    QObject::connect(running, &QProcess::finished, running, [this, running, url] {
        running->deleteLater();
        if (!endedWell(*running) && FOnLateFailure)
            FOnLateFailure(url);
    });
    return true;
}

} // namespace shell
