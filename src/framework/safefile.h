#pragma once

#include "framework/exception.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

// Reading and writing the user's files so that nothing can hang the program or lose what was saved.

// The largest file the program reads as a document: far above any real request, and small enough
// that a mistaken or hostile file cannot exhaust the memory. A file of 64 MiB or more is refused.
inline constexpr qint64 MaxUserFileSize = 64 * 1024 * 1024 - 1;

// A file larger than its reader takes; the message says what is taken.
class EFileTooLarge : public Exception
{
public:
    using Exception::Exception;
};

// A write failed for lack of space on the disk (or of the user's quota).
class EDiskFull : public Exception
{
public:
    using Exception::Exception;
};

// Reads a whole file, which must be a regular file (a named pipe or a device would block the read
// or never end) of at most maxSize bytes, or one of the program's resources (":/..."). Throws
// EFileTooLarge for a larger file, Exception with a Hungarian message otherwise.
QByteArray ReadRegularFile(const QString &fileName, qint64 maxSize = MaxUserFileSize);
// Opens a regular file for reading into file, for readers that stream it; the same checks but the
// size. Throws Exception with a Hungarian message otherwise.
void OpenRegularFile(QFile &file, const QString &fileName);

// Removes the temporary files that killed saves of fileName left beside it (see
// WriteFileAtomically); the openers call it, so that none waits for the next save.
void RemoveLeftSaveCopies(const QString &fileName);

// Writes the bytes to a temporary file beside the target and renames it over the target only when
// every byte is on the disk: a full disk, a failed flush or an interrupted save leaves the old file
// as it was. The temporary file is named "<name>.quintaro-mentes-" and six letters or digits; one
// that a killed save left behind is removed by the next open or save of the same file, and no
// other file beside the target is ever touched. A link is followed and stays a link. beforeRename
// runs between the complete write and the rename; an exception from it fails the save the same
// way. Throws Exception with a Hungarian message on any failure (EDiskFull for a full disk).
void WriteFileAtomically(const QString &fileName, const QByteArray &bytes,
                         const std::function<void()> &beforeRename = {});
