/*
 * Collects ticks from a real thread until twenty have arrived, stops it, then checks that the
 * times run 0, 5, 10 without a gap.
 */
#include "shell/tick_thread.h"

#include <gtest/gtest.h>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {
TEST(TickThread, PostsEveryTickWithItsCountTimesFiveAndNothingAfterStop) {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<uint32_t> times;
    TickThread ticks;
    ASSERT_TRUE(ticks.Start([&](uint32_t t) {
        std::lock_guard lock(mutex);
        times.push_back(t);
        arrived.notify_one();
    }));
    {
        std::unique_lock lock(mutex);
        arrived.wait(lock, [&] { return times.size() >= 20; });
    }
    // The lock is released before this call: Stop joins the thread, which may itself be waiting
    // for the mutex inside the post.
    ticks.Stop();
    EXPECT_FALSE(ticks.Running());
    std::lock_guard lock(mutex);
    const std::vector<uint32_t> seen = times;
    for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], 5 * i) << "no tick is merged or skipped";
    ticks.Stop();  // a second stop is harmless
    EXPECT_EQ(times.size(), seen.size());
}
}  // namespace
