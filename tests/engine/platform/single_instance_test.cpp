/*
 * Checks that a lock file admits one holder at a time, both between objects in one process and
 * between processes. It also checks where the default lock file is placed. Acquire tells three
 * outcomes apart: lock taken, lock held by another, and file that cannot be opened. The default
 * path comes from the runtime folder, or from the save folder when there is no usable runtime
 * folder.
 */
#include "engine/platform/single_instance.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/save_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scratch_folder.h"

namespace {

std::filesystem::path LockFile()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::filesystem::path(runtime != nullptr ? runtime : "/tmp") / "instance-test.lock";
}

} // namespace

TEST(SingleInstance, SecondLockFailsUntilTheFirstIsReleased)
{
    InstanceLock first;
    // Both objects live in one process, so the lock must belong to the object and not to the
    // process as a whole.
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
    if (child == 0) {
        // The inherited descriptor is closed first, as a fresh process has none.
        lock.Release();
        InstanceLock mine;
        // The child reports through its exit status. _exit ends it at once, without running the
        // exit handlers and buffered output it inherited from the test program.
        _exit(mine.Acquire(LockFile()) == InstanceLock::Result::kHeldElsewhere ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has meaning only if the child ended normally, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child's attempt did not disturb the holder.
    InstanceLock again;
    // The child released its inherited copy, yet the parent must still hold the lock.
    EXPECT_EQ(again.Acquire(LockFile()), InstanceLock::Result::kHeldElsewhere);
}

TEST(SingleInstance, UnopenableFileIsUnavailable)
{
    InstanceLock lock;
    // A missing parent folder must not be mistaken for another running instance.
    EXPECT_EQ(lock.Acquire("/nonexistent-folder/Kalverin.lock"),
              InstanceLock::Result::kUnavailable);
}

TEST(SingleInstance, LockPathFollowsTheEnvironmentAlone)
{
    ScopedEnv runtime("XDG_RUNTIME_DIR");
    ScopedEnv dataHome("XDG_DATA_HOME");
    // A relative runtime folder counts as unset.
    const struct
    {
        const char* runtime; // null: unset
        const char* dataHome;
        std::filesystem::path expected;
    } cases[] = {
        {"/run/user/7", "/data", "/run/user/7/Kalverin.lock"},
        {nullptr, "/data", "/data/QVR/Kalverin/Kalverin.lock"},
        {"relative", "/data", "/data/QVR/Kalverin/Kalverin.lock"},
    };
    for (const auto& c : cases) {
        c.runtime ? setenv("XDG_RUNTIME_DIR", c.runtime, 1) : unsetenv("XDG_RUNTIME_DIR");
        setenv("XDG_DATA_HOME", c.dataHome, 1);
        EXPECT_EQ(InstanceLockPath(), c.expected) << (c.runtime ? c.runtime : "unset");
    }
}

// A first run without a runtime folder: the first instance makes the save
// folder after taking the lock; a second one started then must find the
// same lock held.
TEST(SingleInstance, FirstRunWithoutARuntimeFolderHasOneLock)
{
    ScopedEnv runtime("XDG_RUNTIME_DIR");
    ScopedEnv dataHome("XDG_DATA_HOME");
    ScratchFolder scratch("lock");
    // Sends the default path to the save folder, which does not exist yet under the scratch
    // folder.
    unsetenv("XDG_RUNTIME_DIR");
    setenv("XDG_DATA_HOME", (scratch.Path() / "data").c_str(), 1);

    InstanceLock first;
    ASSERT_EQ(first.Acquire(), InstanceLock::Result::kAcquired);
    // The folder appears between the two attempts. If the path depended on whether it exists, the
    // second instance would lock a different file and both would run.
    std::filesystem::create_directories(FindSaveFolder());
    InstanceLock second;
    EXPECT_EQ(second.Acquire(), InstanceLock::Result::kHeldElsewhere);
    first.Release();
    EXPECT_EQ(second.Acquire(), InstanceLock::Result::kAcquired);
}
