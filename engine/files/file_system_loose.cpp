/*
 * Reads a regular file whole through POSIX calls, giving an empty buffer on failure.
 */
#include "engine/files/file_system_loose.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileBuffer ReadLooseFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    FileBuffer buffer;
    struct stat info
    {};
    // Asked of the open descriptor, so the type and size belong to the very file being read.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        buffer = FileBuffer::Allocate(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (!buffer.Empty() && done < buffer.size) {
            const ssize_t n = read(fd, buffer.bytes.get() + done, buffer.size - done);
            if (n < 0 && errno == EINTR)
                continue;
            // Zero here means the file ended before its stated size; dropping the partial buffer
            // also ends the loop.
            if (n <= 0)
                buffer = {};
            else
                done += static_cast<size_t>(n);
        }
    }
    close(fd);
    return buffer;
}
