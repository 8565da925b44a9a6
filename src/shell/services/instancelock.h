#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace shell {

// Tells the first running instance of the program from later ones (only the first may start a
// downloaded installer).
class IInstanceLock
{
public:
    virtual ~IInstanceLock() = default;
    // Takes this instance's lock, held until Release or the end of the process; true when no
    // other running instance holds one.
    virtual bool AcquireFirst() = 0;
    virtual void Release() = 0;
};

// Each instance holds a lock file of its own, "<pid>.lock" in the folder "instances" of the
// configuration folder, and is first when, under a short guard lock, no other lock file there is
// held. One shared lock file would not do: after the first instance ends, a third one would find
// it free and count as first while the second still runs. A lock file left by a killed process
// is recognised as stale (its process is gone) and removed, so it blocks no one.
class TInstanceLock : public IInstanceLock
{
public:
    // folder: where the lock files lie; "" for "instances" in the configuration folder.
    explicit TInstanceLock(const QString &folder = {});
    ~TInstanceLock() override;
    TInstanceLock(const TInstanceLock &) = delete;
    TInstanceLock &operator=(const TInstanceLock &) = delete;

    // A folder that cannot be made or a guard held too long count as "not first": the
    // conservative answer, since it only keeps an installer from starting.
    bool AcquireFirst() override;
    void Release() override;
    bool IsHeld() const;

private:
    QString FFolder;
    std::unique_ptr<QLockFile> FOwn; // Owned; held while this instance runs
};

} // namespace shell
