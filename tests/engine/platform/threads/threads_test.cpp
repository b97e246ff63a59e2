/*
 * Starts two threads on one shared counter and joins both before reading it, so a total of 2 shows
 * that each body ran with its argument.
 */
#include "engine/platform/threads.h"

#include <atomic>

#include <gtest/gtest.h>

namespace {

void CountUp(void* argument)
{
    auto* counter = static_cast<std::atomic<int>*>(argument);
    SleepMs(1);
    counter->fetch_add(1);
}

} // namespace

TEST(Threads, StartedThreadsRunTheirBodyAndJoin)
{
    std::atomic<int> counter{0};
    std::thread first = StartThread(CountUp, &counter);
    std::thread second = StartThread(CountUp, &counter);
    ASSERT_TRUE(first.joinable());
    first.join();
    second.join();
    EXPECT_EQ(counter.load(), 2);
}
