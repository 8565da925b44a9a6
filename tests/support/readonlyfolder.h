#pragma once

#include <QString>

// While it lives, nothing can be written into the folder: for an ordinary user its permissions
// are taken away; root, whom permissions do not stop, gets the folder bound over itself
// read-only (as a read-only mount or a locked-down share would be). Active() is false when
// neither could be done; the test then skips with Error().
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool Active() const { return FActive; }
    const QString &Error() const { return FError; }

private:
    QString FPath;
    bool FActive = false;
    bool FMounted = false;
    QString FError;
};
