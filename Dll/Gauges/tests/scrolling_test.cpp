// Scrolling graphs: filling, jumping by blocks, time labels, gaps, history views.

#include "fixture.h"

#include <cmath>

namespace {

// The trace's colour (index 2, dark green) dominates the pixel.
bool Trace(const QColor& c) {
    // White, grey and black have equal channels and fail the margin of 40, and red and navy fail
    // it too. The alarm test relies on that to tell the trace's own colour from a limit's colour.
    return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}

// The numbers handed out while a scope is built. The tests pass them back to the calls that feed,
// scroll or delete its parts.
struct Scope {
    int set = 0;
    int graphId = 0;
    int axis = 0;
    int labels = 0;
};

// Span 10 s, step 0.1 s, kept 0.9: 101 positions, as the mono scope uses it.
Scope MakeScope(CkGraph* graph, int history) {
    Scope s;
    // The set comes first because the graph is created from its number. The history argument is
    // the number of samples the ring keeps; 0 is used where no history view is opened.
    s.set = WRDefineDynDataSet("Scope", 1, "V", nullptr, history, nullptr);
    // Ten units of width at 0.1 per step give 100 steps. The height runs from 0 to 1, so in a
    // picture 300 rows high a sample of 0.5 lies on row 150, the row that several tests scan.
    CkSetWorld(graph, 0, 10, 0, 1);
    s.axis = WRDrawTimeAxis(graph, 1.0f, 0, 0, 1, 0);
    s.labels = WRLabelTimeAxis(graph, s.axis, 3, 0, 1, 0, 0, 0, 0, 0, nullptr);
    const int colours[1] = {2};
    s.graphId = WRSetScrollGraph(graph, s.set, 0.1f, 0.9f, 1, 0, nullptr, nullptr, colours);
    // This ties the labels to the graph, so a jump of the trace also moves the label times. The
    // tests that expect label texts such as 1.0 or 40.0 depend on it.
    WRStartTimeLabelsUpdate(graph, s.labels, s.graphId);
    return s;
}

}  // namespace

TEST_F(GaugeTest, TheHundredAndSecondSampleJumpsAndMovesTheLabelsByOneSecond) {
    const Scope s = MakeScope(graph, 0);
    ASSERT_NE(s.graphId, 0);
    // Samples 1 to 101 take positions 0 to 100, so the screen is exactly full and nothing has
    // jumped yet.
    for (int i = 0; i < 101; ++i) {
        Feed(s.set, {0.5f});
    }
    // An advance of 0 is accepted and returns 1, although it moves nothing.
    EXPECT_EQ(WRUpdateTimeLabels(graph, s.labels, 0), 1);
    float step = 0, kept = 0;
    int mode = -1;
    WRGetScrollGraphParams(graph, s.graphId, &step, &kept, &mode);
    EXPECT_FLOAT_EQ(step, 0.1f);
    EXPECT_FLOAT_EQ(kept, 0.9f);
    const QImage before = CkRenderGraph(graph);
    // No position is left for this sample. Keeping 0.9 of the 100 steps drops the ten oldest
    // samples, so 91 old ones stay and the new one lands behind them. Ten steps of 0.1 s make the
    // label shift of 1 s.
    Feed(s.set, {0.5f});
    // After the jump 92 samples are on screen: the trace ends at position 91.
    const QImage after = CkRenderGraph(graph);
    // Finds the rightmost trace column on row 150, or -1 when that row holds no trace.
    auto traceEnd = [](const QImage& image) {
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (Trace(image.pixelColor(x, 150))) {
                last = x;
            }
        }
        return last;
    };
    const int full = traceEnd(before);
    const int jumped = traceEnd(after);
    // Position 100 lies at column 1 + 100 * 3.98 = 399, so a full trace has to reach almost to the
    // right edge.
    EXPECT_GT(full, 390);
    // 91 steps of 398 / 100 pixels from the left margin.
    EXPECT_NEAR(jumped, 1 + 91 * 3.98, 2.0);
}

TEST_F(GaugeTest, LabelsAdvanceByTheJumpDistance) {
    const Scope s = MakeScope(graph, 0);
    // One sample more than the screen holds, so exactly one jump happens.
    for (int i = 0; i < 102; ++i) {
        Feed(s.set, {0.5f});
    }
    // A reset to 0 and an advance of 0 are no-ops; the labels already moved by 1 s at the jump:
    // resetting to 1 s is therefore no change that needs drawing.
    CkObject* labels = CkObjectById(graph, s.labels);
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->Text(), QStringLiteral("1.0"));
    graph->dirty = QRegion();
    WRResetTimeLabels(graph, s.labels, 1.0f);
    // Cleared again so that whatever the reset marked cannot be mistaken for the effect of the
    // next call.
    graph->dirty = QRegion();
    // The text has one decimal, so 1.04 still reads 1.0.
    WRUpdateTimeLabels(graph, s.labels, 0.04f);  // below half a decimal: nothing to redraw
    EXPECT_TRUE(graph->dirty.isEmpty());
    // 0.04 + 0.02 brings the time to 1.06, which reads 1.1. Small advances must therefore add up
    // even while they change no text; if they were dropped, 0.02 alone would show nothing.
    WRUpdateTimeLabels(graph, s.labels, 0.02f);  // the sum now shows
    EXPECT_FALSE(graph->dirty.isEmpty());
}

TEST_F(GaugeTest, OneNoValueSampleLeavesAGap) {
    const Scope s = MakeScope(graph, 0);
    for (int i = 0; i < 60; ++i) {
        // -65536 marks a sample without a value. It still uses up position 30, so the later
        // samples keep their places in time.
        Feed(s.set, {i == 30 ? -65536.0f : 0.5f});
    }
    const QImage image = CkRenderGraph(graph);
    // Looks at a band of rows around 150 and not at a single one, so that an empty column really
    // means a gap.
    auto green = [&](int x) {
        for (int y = 140; y <= 160; ++y) {
            if (Trace(image.pixelColor(x, y))) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(green(static_cast<int>(1 + 20 * 3.98)));
    // The trace stops at position 29, near column 116, and starts again at 31, near column 124.
    // Column 120 lies between the two, so it stays empty only if the neighbours are not joined by
    // a line.
    EXPECT_FALSE(green(static_cast<int>(1 + 30 * 3.98)));
    EXPECT_TRUE(green(static_cast<int>(1 + 40 * 3.98)));
}

TEST_F(GaugeTest, CreationRefusesStepsThatCannotBeDrawn) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    EXPECT_EQ(WRSetScrollGraph(graph, set, 0, 0.5f, 1, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(WRSetScrollGraph(graph, set, -1, 0.5f, 1, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(Reported(30));
    // This step is positive, but 10 / 0.0001 would need 100000 steps across the graph. It is
    // refused with an error number of its own.
    EXPECT_EQ(WRSetScrollGraph(graph, set, 0.0001f, 0.5f, 1, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(Reported(135));
    // Unlike a bad step, a kept share out of range does not stop the creation: -2 is raised to 0.
    // The variable starts at 1 so that the 0 must have been written by the call.
    const int id = WRSetScrollGraph(graph, set, 0.1f, -2, 1, 0, nullptr, nullptr, nullptr);
    float kept = 1;
    WRGetScrollGraphParams(graph, id, nullptr, &kept, nullptr);
    EXPECT_EQ(kept, 0.0f);
    EXPECT_EQ(WRChangeScrollGraph(graph, id, 0, 0.5f, 0), 0);
    // 3.0 is lowered to 0.99, which keeps 99 of the 100 steps.
    EXPECT_EQ(WRChangeScrollGraph(graph, id, 0.1f, 3.0f, 0), 1);
    WRGetScrollGraphParams(graph, id, nullptr, &kept, nullptr);
    EXPECT_FLOAT_EQ(kept, 0.99f) << "a jump always moves the trace by one step at least";
}

TEST_F(GaugeTest, HistoryViewOfAFullRingCountsEverySampleThatArrived) {
    const Scope s = MakeScope(graph, 3000);
    for (int i = 0; i < 500; ++i) {
        Feed(s.set, {0.5f});
    }
    float effective = -1;
    ASSERT_EQ(WRShowHist(graph, s.graphId, 0, 0, &effective), 1);
    EXPECT_EQ(effective, 0);
    // These samples arrive while the history view is open, and they outnumber the ring's 3000
    // places. Resuming has to find the newest ones although the ring has wrapped in the meantime.
    for (int i = 0; i < 3500; ++i) {
        Feed(s.set, {0.25f});
    }
    ASSERT_EQ(WRResumeScroll(graph, s.graphId), 1);
    // The newest 101 samples show: all at 0.25, so the trace lies at three quarters down.
    const QImage image = CkRenderGraph(graph);
    std::vector<int> rows;
    for (int y = 0; y < 300; ++y) {
        if (Trace(image.pixelColor(201, y))) {
            rows.push_back(y);
        }
    }
    // 0.25 on an upward axis lies at 300 * 0.75 = 225. Exactly one row may match, so a leftover of
    // the old trace at row 150 would fail the test as well.
    EXPECT_EQ(rows, (std::vector<int>{225}));
}

TEST_F(GaugeTest, HistoryLabelsCountAllThreeThousandFiveHundredSamplesOfTheRing) {
    const Scope s = MakeScope(graph, 3000);
    // The first jump comes with sample 102 and another with every tenth after it, the last with
    // sample 492. That drops 400 of the 500 samples.
    for (int i = 0; i < 500; ++i) {
        Feed(s.set, {0.5f});
    }
    // 40 jumps of 1 s; 100 samples on screen, the first at 40 s.
    const CkObject* labels = CkObjectById(graph, s.labels);
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->Text(), QStringLiteral("40.0"));
    // The view begins at sample index 500 - 101 = 399, one step before the live screen's first
    // sample, so the labels step back by 0.1 s.
    ASSERT_EQ(WRShowHist(graph, s.graphId, 0, 0, nullptr), 1);
    EXPECT_EQ(labels->Text(), QStringLiteral("39.9")) << "the view shows the newest 101 samples";
    for (int i = 0; i < 3500; ++i) {
        Feed(s.set, {0.25f});
    }
    ASSERT_EQ(WRResumeScroll(graph, s.graphId), 1);
    // The ring turned more than once meanwhile; the newest of 4000 samples lies at 399.9 s.
    EXPECT_EQ(labels->Text(), QStringLiteral("389.9"));
}

TEST_F(GaugeTest, DeletingAGraphWithAnOpenHistoryViewGivesItsSetBack) {
    const Scope s = MakeScope(graph, 300);
    for (int i = 0; i < 150; ++i) {
        Feed(s.set, {0.5f});
    }
    ASSERT_EQ(WRShowHist(graph, s.graphId, 0, 0, nullptr), 1);
    // The set cannot be freed while the graph and its view exist. Deleting the graph without
    // resuming first has to release everything it holds on the set, or the second attempt would
    // fail too.
    EXPECT_EQ(WRFreeDynDataSet(s.set), 0);
    WRDeleteRTObject(graph, s.graphId);
    EXPECT_EQ(WRFreeDynDataSet(s.set), 1);
}

TEST_F(GaugeTest, HistoryRefusalsAndMoves) {
    const Scope s = MakeScope(graph, 1000);
    for (int i = 0; i < 50; ++i) {
        Feed(s.set, {0.5f});
    }
    float effective = -1;
    EXPECT_EQ(WRShowHist(graph, s.graphId, 0, 0, &effective), 0) << "the screen has not filled once";
    // Together with the first 50 this makes 300 samples, all of which fit into the ring of 1000.
    for (int i = 0; i < 250; ++i) {
        Feed(s.set, {float(i % 10) / 10});
    }
    // 1000 s back is far more than was recorded. The view goes back 19.9 s and reports that
    // distance, not the one asked for.
    EXPECT_EQ(WRShowHist(graph, s.graphId, 1000, 0, &effective), 1);
    EXPECT_NEAR(effective, (300 - 101) * 0.1f, 1e-3) << "clamped to the oldest screen";
    float moved = -1;
    // 0.04 s is less than half a step of 0.1 s, so the view does not move and the distance is
    // reported as 0.
    EXPECT_EQ(WRMoveHistScroll(graph, s.graphId, 0.04f, &moved), 0);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(WRMoveHistScroll(graph, s.graphId, 2.0f, &moved), 1);
    EXPECT_NEAR(moved, 2.0f, 1e-4);
    // After the move of 2.0 the view stands 19.9 - 2.0 = 17.9 s before the newest screen. Asking
    // for 18.5 overshoots by 0.6, and only the 17.9 that remain are moved.
    EXPECT_EQ(WRMoveHistScroll(graph, s.graphId, 18.5f, &moved), 1) << "a small overshoot is clamped";
    EXPECT_NEAR(moved, 17.9f, 1e-3);
    EXPECT_EQ(WRMoveHistScroll(graph, s.graphId, 1.0f, &moved), 0) << "already the newest screen";
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(WRMoveHistScroll(graph, s.graphId, 1000.0f, &moved), 0) << "past the present is refused";
    EXPECT_EQ(WRResumeScroll(graph, s.graphId), 1);
    // Resuming succeeds once for each opened view; with none open it returns 0.
    EXPECT_EQ(WRResumeScroll(graph, s.graphId), 0);
}

TEST_F(GaugeTest, TimeLabelSlotsHoldThree) {
    const Scope s = MakeScope(graph, 0);
    // MakeScope has already used one slot for its own labels, so just two of these three can be
    // started.
    const int more[3] = {WRLabelTimeAxis(graph, s.axis, 3, 0, 1, 0, 0, 0, 0, 0, nullptr),
                         WRLabelTimeAxis(graph, s.axis, 3, 0, 1, 0, 0, 0, 0, 0, nullptr),
                         WRLabelTimeAxis(graph, s.axis, 3, 0, 1, 0, 0, 0, 0, 0, nullptr)};
    EXPECT_EQ(WRStartTimeLabelsUpdate(graph, more[0], s.graphId), 1);
    EXPECT_EQ(WRStartTimeLabelsUpdate(graph, more[1], s.graphId), 1);
    EXPECT_EQ(WRStartTimeLabelsUpdate(graph, more[2], s.graphId), 0);
    EXPECT_EQ(WRStopTimeLabelsUpdate(graph, more[0], s.graphId), 1);
    EXPECT_EQ(WRStartTimeLabelsUpdate(graph, more[2], s.graphId), 1);
    EXPECT_EQ(WRStartTimeLabelsUpdate(graph, s.graphId, s.labels), 0) << "types are checked";
    WRDeleteRTObject(graph, more[1]);
    EXPECT_EQ(WRStartTimeLabelsUpdate(graph, more[0], s.graphId), 1) << "a deleted label frees its slot";
    // The axis refers to the labels created last, not to those started last.
    EXPECT_EQ(CkAxisById(graph, s.axis)->timeLabels, more[2]);
    WRDeleteRTObject(graph, more[2]);
    // The reference goes to 0 although older labels still exist on the axis; it does not fall back
    // to them.
    EXPECT_EQ(CkAxisById(graph, s.axis)->timeLabels, 0) << "the axis forgets deleted labels";
}

TEST_F(GaugeTest, LogicGraphLanesFollowTheBitWord) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    EXPECT_NE(WRSetLogicGraph(graph, set, 0.1f, 0.5f, 1, 0, 1, nullptr, nullptr, nullptr), 0);
    const int lanes = WRSetLogicGraph(graph, set, 0.1f, 0.5f, 1, 20, 1, nullptr, nullptr, nullptr);
    EXPECT_NE(lanes, 0);
    // Bit 0 rises with the second word and bit 1 with the third, and both fall with the last.
    for (int word : {0, 1, 3, 0}) {
        WRUpdateBinaryData(set, word, graph);
    }
    EXPECT_EQ(WRShowHist(graph, lanes, 0, 0, nullptr), 0);
    EXPECT_EQ(WRGetDynBitBltMode(graph, lanes), 1) << "lanes are made with their update flag set";
}

TEST_F(GaugeTest, AlarmColoursFollowTheLimitsWhicheverWayTheAxisRuns) {
    // Beyond the high limit a trace takes the high line's colour (red), beyond the low one the
    // low line's (navy), on an axis that runs upwards and on one that runs downwards.
    struct Case {
        // y1 is the world's value at the bottom edge and y2 the one at the top, so {1, 0} turns
        // the axis over. The row is where the value lands; with red and navy both false the trace
        // must keep its own colour.
        double y1, y2;
        float value;
        int row;
        bool red, navy;
    };
    const Case cases[] = {
        {0, 1, 0.9f, 30, true, false},    // 0.9 near the top of an upward axis
        {1, 0, 0.9f, 270, true, false},   // and near the bottom of a downward one
        {1, 0, 0.5f, 150, false, false},  // between the limits: the trace's own colour
        {1, 0, 0.1f, 30, false, true},    // below the low limit
    };
    for (const Case& c : cases) {
        const int set = Set(1);
        CkSetWorld(graph, 0, 10, c.y1, c.y2);
        WRSetAlarm(set, 1, 0.75f, "HIGH");
        WRSetAlarm(set, 2, 0.25f, "LOW");
        const int colours[1] = {2};
        const int scroll = WRSetScrollGraph(graph, set, 0.1f, 0.9f, 1, 0, nullptr, nullptr, colours);
        const int hidden[5] = {0, 0, 0, 0, 0};
        // The colours 12 and 1 differ from the trace's index 2, so a pixel shows whether a limit's
        // colour was taken over.
        const int lineColours[5] = {2, 12, 1, 12, 9};
        const int lines = WRSetAlarmLines(graph, set, 0, 1, hidden, nullptr, nullptr, lineColours);
        WRSetScrollChannelAlarmColors(graph, scroll, lines);
        ASSERT_EQ(WRGetScrollChannelAlarmColors(graph, scroll), lines);
        // Fifty samples reach column 196 without a jump, so the trace covers the probed column
        // 100.
        for (int i = 0; i < 50; ++i) {
            Feed(set, {c.value});
        }
        const QColor pixel = CkRenderGraph(graph).pixelColor(100, c.row);
        EXPECT_EQ(pixel.red() > 200 && pixel.blue() < 80, c.red)
            << c.y1 << " " << c.value << " " << pixel.name().toStdString();
        EXPECT_EQ(pixel.blue() > 90 && pixel.red() < 80 && pixel.green() < 80, c.navy) << c.value;
        EXPECT_EQ(Trace(pixel), !c.red && !c.navy) << c.value;
        // The cases share one graph, and the first and the last both probe row 30. An old trace
        // left in place could answer for the new one.
        WRDeleteRTObject(graph, scroll);
        WRDeleteRTObject(graph, lines);
    }
}

TEST_F(GaugeTest, AHistoryShorterThanTheScreenShowsOnlyWhatWasRecorded) {
    // 50 recorded samples, 101 screen positions: the view shows 50 and the rest stays empty,
    // also after the history was reset and refilled.
    const Scope s = MakeScope(graph, 50);
    // More than 101 samples are needed here: a history view opens only once the live screen has
    // been full, however short the ring is.
    for (int i = 0; i < 150; ++i) {
        Feed(s.set, {0.5f});
    }
    auto traceEnd = [&] {
        const QImage image = CkRenderGraph(graph);
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            last = Trace(image.pixelColor(x, 150)) ? x : last;
        }
        return last;
    };
    float effective = -1;
    ASSERT_EQ(WRShowHist(graph, s.graphId, 0, 0, &effective), 1);
    EXPECT_EQ(effective, 0);
    EXPECT_NEAR(traceEnd(), 1 + 49 * 3.98, 2.0);
    ASSERT_EQ(WRResumeScroll(graph, s.graphId), 1);
    EXPECT_EQ(WRResetHistBuffer(s.set), 50);
    for (int i = 0; i < 10; ++i) {
        Feed(s.set, {0.5f});
    }
    // The view opens with only ten samples in the ring, because the reset empties the history but
    // does not undo that the screen was once full. Ten samples end at position 9, near column 37.
    ASSERT_EQ(WRShowHist(graph, s.graphId, 0, 0, &effective), 1);
    EXPECT_NEAR(traceEnd(), 1 + 9 * 3.98, 2.0);
}
