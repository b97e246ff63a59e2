#include "engine/platform/single_instance.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

std::filesystem::path LockFile()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::filesystem::path(runtime != nullptr ? runtime : "/tmp") / "instance-test.lock";
}

}  // namespace

TEST(SingleInstance, SecondLockFailsUntilTheFirstIsReleased)
{
    InstanceLock first;
    InstanceLock second;
    ASSERT_EQ(first.Acquire(LockFile()), InstanceLock::Result::kAcquired);
    EXPECT_EQ(second.Acquire(LockFile()), InstanceLock::Result::kHeldElsewhere);
    first.Release();
    EXPECT_EQ(second.Acquire(LockFile()), InstanceLock::Result::kAcquired);
}

TEST(SingleInstance, AnotherProcessFindsTheLockHeld)
{
    InstanceLock lock;
    ASSERT_EQ(lock.Acquire(LockFile()), InstanceLock::Result::kAcquired);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The inherited descriptor is closed first, as a fresh process has none.
        lock.Release();
        InstanceLock mine;
        _exit(mine.Acquire(LockFile()) == InstanceLock::Result::kHeldElsewhere ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child's attempt did not disturb the holder.
    InstanceLock again;
    EXPECT_EQ(again.Acquire(LockFile()), InstanceLock::Result::kHeldElsewhere);
}

TEST(SingleInstance, UnopenableFileIsUnavailableAndPathsFallBack)
{
    InstanceLock lock;
    EXPECT_EQ(lock.Acquire("/nonexistent-folder/Kalverin.lock"), InstanceLock::Result::kUnavailable);
    EXPECT_EQ(InstanceLockPath(0), std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "Kalverin.lock");
    EXPECT_EQ(InstanceLockPath(2), "/tmp/Kalverin-" + std::to_string(getuid()) + ".lock");
    EXPECT_EQ(lock.Acquire(), InstanceLock::Result::kAcquired);
    EXPECT_TRUE(std::filesystem::exists(InstanceLockPath(0)));
}
