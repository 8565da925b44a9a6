#pragma once

#include <sys/resource.h>

// While it lives, no file of this process can grow beyond the given size: a write past it fails
// with EFBIG in the kernel, as a write to a full disk fails with ENOSPC. Small files are written
// by Qt's buffer at the final flush, so this makes exactly that flush fail.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit FPrevious{};
    void (*FPreviousHandler)(int) = nullptr;
};
