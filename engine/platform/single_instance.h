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
        kHeldElsewhere, // another process (or descriptor) holds it
        kUnavailable,   // the lock file could not be opened
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result Acquire(const std::filesystem::path& lockFile);
    // The lock file of InstanceLockPath, its folder made when missing; no
    // other file is tried.
    Result Acquire();
    void Release();

private:
    int m_fd = -1;
};

// The user's one lock file: $XDG_RUNTIME_DIR/Kalverin.lock when that folder
// is absolute, else Kalverin.lock in the save folder the environment names,
// else /tmp/Kalverin-<uid>.lock. Decided from the environment alone, never
// from which file opens, so every instance of the user takes the same one.
std::filesystem::path InstanceLockPath();
