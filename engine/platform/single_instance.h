#pragma once

#include <filesystem>

// The single-instance lock: an exclusive flock on a lock file, held until
// the object is destroyed or the process ends.
class InstanceLock
{
public:
    enum class Result
    {
        kAcquired,
        kHeldElsewhere,  // another process (or descriptor) holds it
        kUnavailable,    // the lock file could not be opened
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result Acquire(const std::filesystem::path& lockFile);
    // Tries the lock files of InstanceLockPaths in turn until one opens.
    Result Acquire();
    void Release();

private:
    int m_fd = -1;
};

// Where the lock file may live, best first: $XDG_RUNTIME_DIR/Kalverin.lock,
// the save folder, /tmp/Kalverin-<uid>.lock.
std::filesystem::path InstanceLockPath(int choice);
constexpr int kInstanceLockChoices = 3;
