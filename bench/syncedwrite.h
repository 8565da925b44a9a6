#pragma once

// The baseline of a save that reaches the disk: the bare library's serialisation written as a
// save writes a file, to a new file beside the target, every byte synced to the disk, then renamed
// over the target. The saves are set against it as well as against the serialisation to memory,
// so that their ratio measures the program's work rather than the disk's.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

// Writes the bytes to path + ".tmp", syncs them and renames the file over path; false on any
// failure.
inline bool WriteSyncedAndRename(const std::string &path, const char *data, std::size_t size)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += std::size_t(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Runs the benchmark's loop: the parsed file serialised to memory by libxml2 and written and
// synced as above, to target.
inline void BareSerialiseWriteSync(benchmark::State &state, const QByteArray &bytes,
                                   const QString &target)
{
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
    if (!doc) {
        state.SkipWithError("the file did not parse");
        return;
    }
    const std::string path = target.toLocal8Bit().toStdString();
    for (auto _ : state) {
        xmlChar *buffer = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc, &buffer, &size);
        const bool written =
            WriteSyncedAndRename(path, reinterpret_cast<const char *>(buffer), std::size_t(size));
        xmlFree(buffer);
        if (!written) {
            state.SkipWithError("the file could not be written");
            break;
        }
    }
    xmlFreeDoc(doc);
}
