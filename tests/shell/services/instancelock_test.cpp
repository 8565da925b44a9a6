#include "shell/services/instancelock.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace shell_services_instancelock_test {

using shell::TInstanceLock;

namespace {

// One instance in a process of its own: it answers "first" or "second" once it holds its lock.
struct Instance
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString answer;

    explicit Instance(const QString &folder)
    {
        process->start(QStringLiteral(QUINTARO_INSTANCE_LOCK_HELPER), {folder});
        EXPECT_TRUE(process->waitForStarted(10000));
        while (!process->canReadLine() && process->waitForReadyRead(10000)) {
        }
        answer = QString::fromLatin1(process->readLine()).trimmed();
    }
    ~Instance() { end(); }
    void end() // as a program ends
    {
        if (process->state() == QProcess::NotRunning)
            return;
        process->closeWriteChannel();
        EXPECT_TRUE(process->waitForFinished(10000));
    }
    void kill()
    {
        process->kill();
        EXPECT_TRUE(process->waitForFinished(10000));
    }
};

} // namespace

TEST(TInstanceLock, OnlyTheFirstOfTheRunningInstancesIsFirst)
{
    QTemporaryDir folder;
    Instance one(folder.path());
    EXPECT_EQ(one.answer, QStringLiteral("first"));
    Instance two(folder.path());
    EXPECT_EQ(two.answer, QStringLiteral("second"));

    // With the first gone and the second still running, a third is not first either.
    one.end();
    Instance three(folder.path());
    EXPECT_EQ(three.answer, QStringLiteral("second"));

    // Killed holders leave their lock files behind; they block no one.
    two.kill();
    three.kill();
    Instance four(folder.path());
    EXPECT_EQ(four.answer, QStringLiteral("first"));
    four.end();

    TInstanceLock here(folder.path());
    EXPECT_TRUE(here.AcquireFirst());
    EXPECT_TRUE(here.IsHeld());
    Instance five(folder.path());
    EXPECT_EQ(five.answer, QStringLiteral("second"));
    here.Release(); // as before an installer starts
    EXPECT_FALSE(here.IsHeld());
    five.end();
}

} // namespace shell_services_instancelock_test
} // namespace
