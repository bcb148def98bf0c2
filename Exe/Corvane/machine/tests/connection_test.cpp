// The connection watchdog, the mirror words and the identifier change.
#include "machine/connection_watchdog.h"
#include "machine/identifier_change.h"
#include "machine/mirror_words.h"
#include "machine/polling_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {
// Ticks every 5 ms from first to last; the clock of the first tick that reported a loss.
std::optional<uint32_t> TickUntilLost(ConnectionWatchdog& watchdog, uint32_t first, uint32_t last) {
    for (uint32_t clock = first; clock != last; clock += 5) {
        if (watchdog.Tick(clock)) return clock;
    }
    return std::nullopt;
}
}  // namespace

TEST(Watchdog, TwentyQuietStepsLoseTheConnection) {
    ConnectionWatchdog watchdog;
    watchdog.OnHeartbeat(0x8000, false, 1000);
    EXPECT_EQ(TickUntilLost(watchdog, 1005, 6000), 3000u);
}

TEST(Watchdog, StepsCountAcrossAClockThatWraps) {
    ConnectionWatchdog watchdog;
    const uint32_t start = 0xFFFFFF00u;
    watchdog.OnHeartbeat(0x8000, false, start);
    EXPECT_EQ(TickUntilLost(watchdog, start + 5, start + 4000), start + 2000);
}

TEST(Watchdog, TwoHeartbeatsInOneTickRaiseTheLimitUntilTenRegularOnes) {
    ConnectionWatchdog watchdog;
    watchdog.OnHeartbeat(0x8000, false, 100);
    watchdog.OnHeartbeat(0x8000, true, 200);
    watchdog.OnHeartbeat(0x8000, true, 200);
    EXPECT_EQ(watchdog.Limit(), ConnectionWatchdog::kRaisedLimit);
    for (uint32_t i = 1; i <= 9; ++i) watchdog.OnHeartbeat(0x8000, true, 200 + 100 * i);
    EXPECT_EQ(watchdog.Limit(), ConnectionWatchdog::kRaisedLimit);
    watchdog.OnHeartbeat(0x8000, true, 1200);
    EXPECT_EQ(watchdog.Limit(), ConnectionWatchdog::kNormalLimit);
}

TEST(Watchdog, ARaisedLimitToleratesTenSecondsAndASwitchOffLowersIt) {
    ConnectionWatchdog watchdog;
    watchdog.OnHeartbeat(0x8000, false, 100);
    watchdog.OnHeartbeat(0x8000, true, 200);
    watchdog.OnHeartbeat(0x8000, true, 200);
    EXPECT_EQ(TickUntilLost(watchdog, 205, 20000), 10200u);
    watchdog.OnHeartbeat(0x8000, true, 300);
    watchdog.OnHeartbeat(0x8000, true, 300);
    watchdog.OnHeartbeat(0xFF00, true, 400);
    EXPECT_EQ(watchdog.Limit(), ConnectionWatchdog::kNormalLimit);
}

TEST(MirrorWords, WordsComeFromThisPcsRangeAndAReturnedOneIsReusedLast) {
    MirrorWordPool pool;
    MachineMirrorWords words;
    words.SetLimit(MachineMirrorWords::DefaultLimit(40));
    EXPECT_EQ(words.Lend(0x10010, pool, 13), 0xB400);
    EXPECT_EQ(words.Lend(0x10011, pool, 13), 0xB401);
    EXPECT_EQ(words.Holder(0xB401), 0x10011u);
    EXPECT_TRUE(words.IsLentTo(0xB400, 0x10010));
    EXPECT_FALSE(words.IsLentTo(0xB400, 0x10011));
    words.GiveBack(0xB400, pool, true);
    words.GiveBack(0xB400, pool, true);  // a second give-back must not put the index in the ring twice
    EXPECT_FALSE(words.Holder(0xB400));
    std::vector<uint16_t> lent;
    lent.reserve(1022);
    MachineMirrorWords others;
    others.SetLimit(2000);
    for (int i = 0; i < 1022; ++i) lent.push_back(others.Lend(2, pool, 13));
    EXPECT_EQ(lent.front(), 0xB402);
    EXPECT_EQ(lent.back(), 0xB7FF);
    EXPECT_EQ(others.Lend(2, pool, 13), 0) << "one index always stays in the ring";
    words.GiveBack(0xB401, pool, true);
    EXPECT_EQ(others.Lend(2, pool, 13), 0xB400) << "the first index given back comes after all others";
}

TEST(MirrorWords, AMachineLendsUpToItsLimitAndAGenericOneNone) {
    MirrorWordPool pool;
    MachineMirrorWords bus;
    bus.SetLimit(MachineMirrorWords::DefaultLimit(8));
    for (uint32_t i = 0; i < 16; ++i) EXPECT_NE(bus.Lend(i, pool, 12), 0);
    EXPECT_EQ(bus.Lend(99, pool, 12), 0);
    MachineMirrorWords generic;
    generic.SetLimit(MachineMirrorWords::DefaultLimit(7));
    EXPECT_EQ(generic.Lend(1, pool, 12), 0);
}

TEST(IdentifierChange, TheCommandGoesOnceAndTheVerdictComesAfterTwoSeconds) {
    IdentifierChange change;
    change.Request(300);
    std::vector<MachineRequestFrame> sent;
    bool accept = false;
    auto send = [&](const MachineRequestFrame& frame) {
        sent.push_back(frame);
        return accept;
    };
    EXPECT_EQ(change.Step(1000, 40, 0x7028, send), IdentifierChange::Outcome::Waiting);
    accept = true;
    EXPECT_EQ(change.Step(1005, 40, 0x7028, send), IdentifierChange::Outcome::Waiting);
    EXPECT_EQ(change.Step(1010, 40, 0x7028, send), IdentifierChange::Outcome::Waiting);
    ASSERT_EQ(sent.size(), 2u) << "a refused send is tried again, an accepted one not";
    const MachineRequestFrame& frame = sent.back();
    EXPECT_EQ(frame.station, 40);
    EXPECT_EQ(frame.object, 0x7028);
    EXPECT_EQ(frame.type, 0);
    EXPECT_EQ(frame.flags, WC_FLAG_ID_BIT18);
    EXPECT_EQ(frame.length, 4);
    EXPECT_EQ(std::vector<uint8_t>(frame.data, frame.data + 4),
              (std::vector<uint8_t>{0x80, 0xFB, 0x2C, 0x01}));
    EXPECT_EQ(change.Step(3004, 40, 0x7028, send), IdentifierChange::Outcome::Waiting);
    EXPECT_EQ(change.Step(3005, 40, 0x7028, send), IdentifierChange::Outcome::Failed);
    EXPECT_FALSE(change.InProgress());

    change.Request(300);
    change.Step(0, 40, 0x7028, send);
    EXPECT_EQ(change.Step(2000, 300, 0x7028, send), IdentifierChange::Outcome::Succeeded);
}

TEST(PollingWalkTest, ARefusedFrameEndsTheTickAndTheNextResumesAfterIt) {
    PollingWalk walk;
    walk.Reset(10);
    for (size_t i = 0; i < 10; ++i) walk.MarkBusy(i);
    std::vector<size_t> visited;
    bool refuse = true;
    auto visit = [&](size_t index) {
        visited.push_back(index);
        if (index != 4 || !refuse) return PollingWalk::Visit::Busy;
        refuse = false;
        return PollingWalk::Visit::Refused;
    };
    EXPECT_FALSE(walk.Run(visit));
    EXPECT_EQ(visited, (std::vector<size_t>{0, 1, 2, 3, 4}));
    visited.clear();
    EXPECT_TRUE(walk.Run(visit));
    EXPECT_EQ(visited, (std::vector<size_t>{5, 6, 7, 8, 9, 0, 1, 2, 3, 4}));
}

TEST(PollingWalkTest, ADriverThatTakesFewerFramesThanTheBusyItemsStarvesNoneOfThem) {
    // Items that always have a frame to send, and a driver that takes the same number of frames
    // at every tick: one item more than it takes was refused at every tick, for good.
    struct Case {
        std::vector<size_t> busy;
        int framesPerTick;
    };
    const Case cases[] = {
        {{0, 3}, 1},
        {{0, 3, 6}, 2},
        {{1, 4, 7, 8}, 3},
        {{0, 2, 4, 6}, 1},
    };
    constexpr int kTicks = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.busy.size() << " busy, " << c.framesPerTick << " per tick");
        PollingWalk walk;
        walk.Reset(10);
        for (size_t index : c.busy) walk.MarkBusy(index);
        std::map<size_t, int> sent;
        for (int tick = 0; tick < kTicks; ++tick) {
            int left = c.framesPerTick;
            walk.Run([&](size_t index) {
                if (std::find(c.busy.begin(), c.busy.end(), index) == c.busy.end())
                    return PollingWalk::Visit::Idle;
                if (left == 0) return PollingWalk::Visit::Refused;
                --left;
                ++sent[index];
                return PollingWalk::Visit::Busy;
            });
        }
        // The driver's frames are shared: each item gets at least a third of its even share.
        const int share = kTicks * c.framesPerTick / static_cast<int>(c.busy.size());
        for (size_t index : c.busy) EXPECT_GE(sent[index], share / 3) << "item " << index;
    }
}

TEST(PollingWalkTest, IdleItemsComeRoundWithinTwentyTicksAndBusyOnesAtEveryTick) {
    PollingWalk walk;
    walk.Reset(100);
    std::vector<int> visits(100, 0);
    auto visit = [&](size_t index) {
        ++visits[index];
        return index == 42 ? PollingWalk::Visit::Busy : PollingWalk::Visit::Idle;
    };
    for (size_t tick = 0; tick < PollingWalk::kSweepTicks; ++tick) walk.Run(visit);
    for (size_t i = 0; i < visits.size(); ++i) {
        if (i == 42) continue;
        EXPECT_EQ(visits[i], 1) << i;
    }
    EXPECT_GE(visits[42], 9) << "busy from its first visit on";
    walk.MarkBusy(97);
    walk.Run(visit);
    EXPECT_EQ(visits[97], 2) << "a marked item is visited at the next tick";
    walk.Run(visit);
    EXPECT_EQ(visits[97], 2) << "and left alone once idle";
}
