#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace tavigo {

// The file-system calls the store makes while it writes, each replaceable so that a test can make
// the disk refuse in ways no test machine can be made to (an I/O error on a flush, say). Each behaves
// as its POSIX namesake: on failure it returns -1 with errno set. The defaults are the real calls.
struct WakeStoreSystemCalls {
    // mkostemp: creates and opens a new file whose name ends in the template's "XXXXXX".
    std::function<int(char* pathTemplate)> createUniqueFile = [](char* pathTemplate) {
        return ::mkostemp(pathTemplate, O_CLOEXEC);
    };
    std::function<ssize_t(int fd, const void* data, size_t size)> write = ::write;
    std::function<int(int fd)> syncFileData = ::fdatasync;
    std::function<int(const char* from, const char* to)> link = ::link;
    std::function<int(const char* from, const char* to)> rename = ::rename;
    // fsync on an open folder: makes its entries (names added, replaced or removed) durable.
    std::function<int(int folderFd)> syncFolder = ::fsync;
};

}  // namespace tavigo
