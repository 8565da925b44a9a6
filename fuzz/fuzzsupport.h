#pragma once

// What the fuzz targets that run the program's models share: a core application and a message
// service that shows nothing, each made once per process, and the input written to a file.

#include "framework/usermessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Refused files are the expected outcome for most inputs; their messages are not shown.
class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

// The core application that the models' files, texts and timers need; made on the first call.
inline void StartCoreApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// The core application, and the message service that answers every question with its default
// button; made on the first call.
inline void StartSilentApplication()
{
    StartCoreApplication();
    static SilentMessages messages;
    static IUserMessages *previous = SetUserMessages(&messages);
    (void)previous;
}

// A temporary folder that lasts as long as the process: in memory where the system offers a
// memory file system, so that writing each input and its saved copy costs no disk work.
inline QTemporaryDir &WorkFolder()
{
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/quintaro-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/quintaro-fuzz-XXXXXX"));
    return folder;
}

// Writes the input to a file of that name in the work folder: its path, or empty when the file
// cannot be made.
inline QString WriteInputFile(const uint8_t *data, size_t size, const QString &fileName)
{
    const QString path = WorkFolder().filePath(fileName);
    // Written in one call, past the device's buffer: its chunks would cost each input an
    // allocation more than the open that the target measures.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return {};
    if (file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        return {};
    return path;
}

} // namespace fuzz
