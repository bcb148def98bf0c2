// What History replays of the teeth-test statuses.
#include "scopes/teeth_replay.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The counter is split low half first: 0x00011234 becomes the words 0x1234 and 0x0001. Word 0 is
// the length, 8 bytes for four words.
TeethTestStatus Status(uint32_t counter, uint16_t flags) {
    TeethTestStatus s;
    s.words = {8, static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16), flags};
    return s;
}

constexpr uint16_t kOn = 0x0101;   // flywheel tested, high
constexpr uint16_t kOff = 0x0001;  // flywheel tested, low
// kOn with bit 14 added, the mark of a counter restart. After it the difference between two
// counters means nothing, so a fixed gap takes its place.
constexpr uint16_t kRestartOn = 0x4101;

TEST(TeethReplay, EveryHundredCounterUnitsOfAGapIsOneSampleOfTheEarlierLevels) {
    struct Case {
        const char* what;
        std::vector<TeethTestStatus> statuses;
        uint32_t maxSamples;
        // A run is a level mask and a number of samples: {2, 3} is three samples with only the
        // second tested sensor high.
        std::vector<TeethReplayRun> expected;
    };
    // A status is drawn out until the next one arrives, so the last status adds no sample of its
    // own. The gap is an unsigned 32-bit difference: from 0xFFFFF000 to 0x00000800 it is 0x1800 =
    // 6144 units, or 61 samples, while 5000 to 3000 comes out as almost the whole range and is cut
    // to the limit. The cut takes the oldest samples: 10000 high and 20 low with a limit of 100
    // leave 80 high and 20 low.
    const Case cases[] = {
        {"steady", {Status(0, kOn), Status(2000, kOff), Status(4000, kOn)}, 30000, {{1, 20}, {0, 20}}},
        {"what is left under 100 units counts in the next gap",
         {Status(0, kOn), Status(2050, kOff), Status(2100, kOn)},
         30000,
         {{1, 20}, {0, 1}}},
        {"statuses closer than 100 units add up",
         {Status(0, kOn), Status(60, kOn), Status(120, kOn), Status(180, kOff)},
         30000,
         {{1, 1}}},
        {"a gap larger than the history", {Status(0, kOn), Status(10'000'000, kOff)}, 30000, {{1, 30000}}},
        {"the newest samples are kept",
         {Status(0, kOn), Status(1'000'000, kOff), Status(1'002'000, kOn)},
         100,
         {{1, 80}, {0, 20}}},
        {"older pairs past the cut are left out",
         {Status(0, kOff), Status(5000, kOn), Status(3'005'000, kOff)},
         30000,
         {{1, 30000}}},
        {"a wrapping counter goes on", {Status(0xFFFFF000, kOn), Status(0x00000800, kOff)}, 30000, {{1, 61}}},
        {"a counter stepping back is a long gap",
         {Status(5000, kOn), Status(3000, kOff)},
         30000,
         {{1, 30000}}},
        {"after a restart the gap is 500000", {Status(0, kRestartOn), Status(10, kOff)}, 30000, {{1, 5000}}},
        {"two restarts begin a new time base",
         {Status(0, kRestartOn), Status(9'000'000, kRestartOn), Status(1000, kOff)},
         30000,
         {{1, 5000}}},
        {"one status replays nothing", {Status(0, kOn)}, 30000, {}},
        {"two sensors", {Status(0, 0x0405), Status(300, 0x0105)}, 30000, {{2, 3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeethReplay::Runs(c.statuses, c.maxSamples), c.expected) << c.what;
    }
}

TEST(TeethStatusRing, FreezingGivesTheKeptStatusesOldestFirst) {
    TeethStatusRing ring;
    for (uint32_t i = 0; i < 5; ++i) ring.Store(Status(i, kOn));
    ring.Freeze();
    ASSERT_EQ(ring.FrozenCount(), 5);
    EXPECT_EQ(ring.Frozen().front().Counter(), 0u);
    EXPECT_EQ(ring.Frozen().back().Counter(), 4u);
    // These stores bring the total to 3002 in a ring of 3000, so the index wraps to 2 and statuses
    // 0 and 1 are overwritten.
    for (uint32_t i = 5; i < 3002; ++i) ring.Store(Status(i, kOn));
    EXPECT_TRUE(ring.Wrapped());
    EXPECT_EQ(ring.Index(), 2);
    // The oldest status now lies at the write index, not in slot 0, so the frozen order has to
    // begin there.
    ring.Freeze();
    ASSERT_EQ(ring.FrozenCount(), 3000);
    EXPECT_EQ(ring.Frozen().front().Counter(), 2u);
    EXPECT_EQ(ring.Frozen().back().Counter(), 3001u);
}

}  // namespace
