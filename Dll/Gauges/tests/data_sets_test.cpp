// Data sets: definition, the valid range, history reads, block and binary updates, rebinding.

#include "fixture.h"

#include <cmath>

// Defines data sets, updates them and reads them back as last values, history, extremes and bits.
// The fixture's Set and Feed do the common steps, and refusals are checked by a 0 result, often
// together with the error number reported. The later tests cover the ties between sets and
// objects: a bound set cannot be freed, and an update marks only the graphs it concerns.
TEST_F(GaugeTest, DefinitionNamesAndRefusesCountsOutsideOneToThirtyTwo) {
    const int id = WRDefineDynDataSet(nullptr, 2, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(id, 1);
    for (int count : {0, 33, -1}) {
        EXPECT_EQ(WRDefineDynDataSet("x", count, nullptr, nullptr, 0, nullptr), 0) << count;
    }
    EXPECT_TRUE(Reported(30));
    // 0x120 is 288, whose low byte 0x20 is 32, the largest count allowed. The id 2 also shows that
    // the refused definitions used up no id.
    EXPECT_EQ(WRDefineDynDataSet("x", 0x120, nullptr, nullptr, 0, nullptr), 2) << "the low byte counts";
}

TEST_F(GaugeTest, TheTwoHundredthSetIsRefused) {
    // Ids 1 to 199 can be given out; the next request returns 0.
    for (int i = 1; i <= 199; ++i) {
        ASSERT_EQ(Set(1), i);
    }
    EXPECT_EQ(Set(1), 0);
    EXPECT_TRUE(Reported(59));
}

TEST_F(GaugeTest, ValidRangeKeepsLimitsReplacesBeyondAndNaN) {
    WRSetDynDataValidRange(-10, 10, 99);
    const int id = Set(4);
    // Both limits belong to the range, so 10 and -10 stay. NaN compares false with any bound, so
    // it needs its own check to be replaced like 10.5.
    float v[4] = {10, -10, 10.5f, NAN};
    WRUpdateData(id, v, graph);
    float last[4];
    WRGetLastData(id, last, nullptr);
    EXPECT_EQ(last[0], 10);
    EXPECT_EQ(last[1], -10);
    EXPECT_EQ(last[2], 99);
    EXPECT_EQ(last[3], 99);
    EXPECT_EQ(context.badData, 1);
}

TEST_F(GaugeTest, DefaultValidRangePassesTheScopesNoValueMark) {
    const int id = Set(1);
    Feed(id, {-65536.0f});
    float last = 0;
    WRGetLastData(id, &last, nullptr);
    EXPECT_EQ(last, -65536.0f);
}

TEST_F(GaugeTest, HistoryOfAWrappedRingReadsBackInOrder) {
    // After six values the ring of four holds 3, 4, 5 and 6.
    const int id = Set(1, 4);
    for (float s : {1, 2, 3, 4, 5, 6}) {
        Feed(id, {s});
    }
    struct Case {
        int back, wanted;
        std::vector<float> expected;
        int copied;
    };
    // Results are aligned to the end of the buffer. Asking for 10 values from 4 back gives six
    // zeros and then 3 to 6, and the return value counts only the 4 copied.
    const Case cases[] = {
        {3, 3, {4, 5, 6}, 3},
        {4, 10, {0, 0, 0, 0, 0, 0, 3, 4, 5, 6}, 4},
        {1, 1, {6}, 1},
    };
    for (const Case& c : cases) {
        std::vector<float> out(c.expected.size(), 0.0f);
        EXPECT_EQ(WRGetHistData(id, 0, out.data(), c.back, c.wanted), c.copied);
        EXPECT_EQ(out, c.expected) << c.back << " back, " << c.wanted << " wanted";
    }
}

TEST_F(GaugeTest, HistoryReadsRefuseBadChannelsAndCounts) {
    const int id = Set(2, 8);
    Feed(id, {1, 2});
    float out[4] = {};
    EXPECT_EQ(WRGetHistData(id, 2, out, 0, 1), 0);
    EXPECT_EQ(WRGetHistData(id, -1, out, 0, 1), 0);
    EXPECT_EQ(WRGetHistData(id, 0, out, -1, 1), 0);
    EXPECT_EQ(WRGetHistData(id, 0, out, 0, -3), 0);
    float lo = 0, hi = 0;
    EXPECT_EQ(WRGetMinMaxValues(id, 2, &lo, &hi), 0);
    // Channel -1 stands for all channels here, so the extremes span 1 and 2; the history read
    // above refuses it.
    EXPECT_EQ(WRGetMinMaxValues(id, -1, &lo, &hi), 1);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
    // A set defined without a history has nothing to read, which is reported as an error.
    const int bare = Set(1);
    EXPECT_EQ(WRGetHistData(bare, 0, out, 0, 1), 0);
    EXPECT_TRUE(Reported(134));
}

TEST_F(GaugeTest, BlockUpdateEndsOnItsLastTwoSamplesWithAlarmsEvaluated) {
    const int id = Set(1, 10);
    WRSetAlarm(id, 1, 5, "HIGH");
    float block[3] = {1, 7, 8};
    WRUpdateBlockData(id, block, 3, graph);
    float last = 0, previous = 0;
    WRGetLastData(id, &last, &previous);
    EXPECT_EQ(previous, 7);
    EXPECT_EQ(last, 8);
    // Both 7 and 8 exceed the limit of 5, yet the single call carries 8: alarms are evaluated on
    // the block's last sample only.
    EXPECT_EQ(AlarmCalls(), (std::vector<AlarmCall>{{id, 0, 1, 8, 1}}));
    float out[3];
    EXPECT_EQ(WRGetHistData(id, 0, out, 3, 3), 3);
}

TEST_F(GaugeTest, BitsBeyondThirtyOneChangeNothing) {
    const int id = Set(1);
    WRSetBit(id, 3, 1, graph);
    // Shifting a 32-bit value by 40 or -1 is undefined in C++, so such bit numbers must be turned
    // away before the shift.
    WRSetBit(id, 40, 1, graph);
    WRSetBit(id, -1, 1, graph);
    EXPECT_EQ(WRGetBinData(id), 8u);
    // Setting bit 1 exclusively clears bit 3, so 8 becomes 2.
    WRSetBitExclusive(id, 1, graph);
    EXPECT_EQ(WRGetBinData(id), 2u);
    WRUpdateBinaryData(id, 0x12345, graph);
    // Only the low 16 bits of 0x12345 are taken over.
    EXPECT_EQ(WRGetBinData(id), 0x2345u);
}

TEST_F(GaugeTest, BoundSetsCannotBeFreedAndRebindingMovesTheCounts) {
    const int a = Set(1);
    const int b = Set(1);
    const int text = WRSetDynText(graph, a, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    ASSERT_NE(text, 0);
    EXPECT_EQ(WRFreeDynDataSet(a), 0);
    // Rebinding moves the text's hold from one set to the other: a can be freed from now on, and b
    // cannot until the text is deleted.
    EXPECT_EQ(WRReconnectDynDataSet(graph, text, b), 1);
    EXPECT_EQ(WRGetDynDataSet(graph, text), b);
    EXPECT_EQ(WRFreeDynDataSet(a), 1);
    EXPECT_EQ(WRFreeDynDataSet(b), 0);
    WRDeleteRTObject(graph, text);
    EXPECT_EQ(WRFreeDynDataSet(b), 1);
    const int axis = CkCreateAxis(graph, true, 0, 1, 0.1, 0);
    CkClearErrors();
    EXPECT_EQ(WRReconnectDynDataSet(graph, axis, a), 0);
    // The call above named a freed set; this one names a live set, so the axis alone is the reason
    // for the refusal.
    EXPECT_EQ(WRReconnectDynDataSet(graph, axis, Set(1)), 0);
    EXPECT_TRUE(Reported(29)) << "an axis binds no data set";
}

TEST_F(GaugeTest, UpdatesReachOnlyTheGivenGraphOrTheMarkedPages) {
    const int id = Set(1);
    CkGraph* other = CkCreateGraph(page, QRectF(0, 0, 0.5, 0.5));
    CkPage* last = CkCreatePage(&context, 60, nullptr, QStringLiteral("P60"), kCkWhite);
    CkGraph* onSixty = CkCreateGraph(last, QRectF(0, 0, 1, 1));
    const int here = WRSetDynText(graph, id, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    const int there = WRSetDynText(other, id, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    WRSetDynText(onSixty, id, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    // Creating the texts may already have marked these graphs, so the regions are emptied to show
    // the updates' marks alone.
    for (CkGraph* g : {graph, other, onSixty}) {
        g->dirty = QRegion();
    }
    Feed(id, {5}, graph);
    EXPECT_FALSE(graph->dirty.isEmpty());
    EXPECT_TRUE(other->dirty.isEmpty());
    float v = 6;
    // Without a graph the update goes to all marked pages, so the second graph is now reached as
    // well.
    WRUpdateData(id, &v, nullptr);
    EXPECT_FALSE(other->dirty.isEmpty());
    EXPECT_TRUE(onSixty->dirty.isEmpty()) << "page 60 is never visited";
    (void)here, (void)there;
    KillRTPage(60);
}

TEST_F(GaugeTest, CleanupLeavesSurvivingObjectsHarmless) {
    const int id = Set(1);
    const int text = WRSetDynText(graph, id, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    RTCleanup(&context);
    EXPECT_EQ(context.extension, nullptr);
    const QImage image = CkRenderGraph(graph);  // draws nothing from the freed set
    EXPECT_FALSE(image.isNull());
    WRDeleteRTObject(graph, text);
    EXPECT_EQ(CkObjectById(graph, text), nullptr);
    // Sets the extension up again, since the cleanup above removed it from the context.
    InitRTDll(&context);
}
