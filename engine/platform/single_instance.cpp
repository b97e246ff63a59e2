/*
 * Holds a non-blocking flock on a per-user file through an open descriptor, so the kernel drops
 * the lock even if the process crashes. Acquire without arguments picks the path and makes its
 * folder, then hands over to the other overload.
 */
#include "engine/platform/single_instance.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/save_folder.h"

InstanceLock::~InstanceLock()
{
    Release();
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& lockFile)
{
    // A lock still held through the old descriptor would make flock on a new one fail.
    Release();
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Result::kUnavailable;
    int locked;
    do
        locked = flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Read errno before close, which may overwrite it.
        bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? Result::kHeldElsewhere : Result::kUnavailable;
    }
    m_fd = fd;
    return Result::kAcquired;
}

InstanceLock::Result InstanceLock::Acquire()
{
    const std::filesystem::path path = InstanceLockPath();
    std::error_code error;
    // The error is ignored because a missing folder makes the open fail, giving kUnavailable.
    std::filesystem::create_directories(path.parent_path(), error);
    return Acquire(path);
}

void InstanceLock::Release()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

std::filesystem::path InstanceLockPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/')
        return std::filesystem::path(runtime) / "Kalverin.lock";
    const std::filesystem::path saveFolder = FindSaveFolder();
    if (!saveFolder.empty())
        return saveFolder / "Kalverin.lock";
    return "/tmp/Kalverin-" + std::to_string(getuid()) + ".lock";
}
