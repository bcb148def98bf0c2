// The object registry around the objects: type sizes, on-demand updates, the clock-driven
// updates of alarm lines and grids, the hit test with its flash, and the edit request.

#include "fixture.h"

namespace {

std::uint32_t& Now() {
    static std::uint32_t ms = 0;
    return ms;
}

class Registry : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        savedClock = CkSetClockHook([] { return Now(); });
        set = Set(1);
        WRSetAlarm(set, 1, 0.75f, "HIGH");
        const int shown[5] = {0, 1, 0, 0, 0};
        lines = WRSetAlarmLines(graph, set, 0, 1, shown, nullptr, nullptr, nullptr);
    }
    // One tick of the one-second timer at a time in milliseconds: true when it redrew the lines.
    bool Tick(std::uint32_t ms) {
        graph->dirty = QRegion();
        UpdateTimerProc(nullptr, 0, 0, ms);
        return !graph->dirty.isEmpty();
    }
    void TearDown() override {
        GaugeTest::TearDown();
        CkSetClockHook(savedClock);
    }
    CkClockHook savedClock = nullptr;
    int set = 0;
    int lines = 0;
};

}  // namespace

TEST_F(Registry, TypeSizesAndOnDemandUpdates) {
    EXPECT_EQ(WRGetDynTypeSize(DK_SCROLL_GRAPH), 1880);
    EXPECT_EQ(WRGetDynTypeSize(DK_XY_GRAPH), 1880);
    EXPECT_EQ(WRGetDynTypeSize(DK_ALARM_LINES), 392);
    EXPECT_EQ(WRGetDynTypeSize(DK_CHILD_CONTROL), 368);
    EXPECT_EQ(WRGetDynTypeSize(kCkKindAxis), 0);
    EXPECT_EQ(WRUpdateObj(graph, 99), 0);
    graph->dirty = QRegion();
    EXPECT_NE(WRUpdateObj(graph, lines), 0);
    EXPECT_FALSE(graph->dirty.isEmpty());
}

TEST_F(Registry, APeriodicObjectIsUpdatedOnceItsPeriodHasElapsed) {
    Now() = 100000;  // second 100
    EXPECT_EQ(SetObjTimeUpdate(graph, lines, 5), 0);
    EXPECT_TRUE(Tick(100000)) << "the first tick updates at once";
    for (std::uint32_t second = 101; second < 105; ++second) {
        EXPECT_FALSE(Tick(second * 1000)) << second;
    }
    EXPECT_TRUE(Tick(105000));
    EXPECT_FALSE(Tick(109999));
    EXPECT_TRUE(Tick(110000));
    EXPECT_TRUE(Tick(3000)) << "a clock that wrapped updates at once";
    SetObjTimeUpdate(graph, lines, 65536);  // taken as 0: every tick
    EXPECT_TRUE(Tick(3000));
    EXPECT_TRUE(Tick(3000));
    WRStopObjTimeUpdate(graph, lines);
    EXPECT_FALSE(Tick(60000));
}

TEST_F(Registry, OnlyAlarmLinesAndGridsRunOnTheClock) {
    const int text = WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    CkClearErrors();
    EXPECT_EQ(SetObjTimeUpdate(graph, text, 1), 0);
    EXPECT_TRUE(Reported(30));
    EXPECT_EQ(SetObjTimeUpdate(graph, 77, 1), 0);
    EXPECT_TRUE(Reported(56));
    EXPECT_EQ(SetObjTimeUpdate(nullptr, lines, 1), 0);
}

TEST_F(Registry, CleanupTakesTheContextsObjectsOffTheClock) {
    SetObjTimeUpdate(graph, lines, 1);
    ASSERT_EQ(StartUpdateTimer(), 1);
    RTCleanup(&context);
    EXPECT_EQ(StopUpdateTimer(), 0) << "the table emptied and its timer stopped";
    InitRTDll(&context);
}

TEST_F(Registry, ClicksSelectLinesFirstThenOtherObjectsAndFlashThem) {
    const int text = WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    const QRect box = CkObjectById(graph, text)->rect;
    // The high line of 0.75 lies at 299 - trunc(0.75 x 299) = 75.
    struct Click {
        QPoint at;
        int selected;
        int waited;
    };
    const Click clicks[] = {
        {{200, 77}, lines, 200},    // exactly two pixels from the line
        {{200, 78}, 0, 0},          // three pixels away: nothing
        {box.center(), text, 250},  // the text's box, in the second pass
        {{box.center().x(), 75}, lines, 200},
    };
    for (const Click& click : clicks) {
        Waited() = 0;
        CkSetLastMouse(graph, click.at);
        EXPECT_EQ(rtObjFind(graph->window), click.selected) << click.at.x() << "," << click.at.y();
        EXPECT_EQ(graph->selected, click.selected);
        EXPECT_EQ(Waited(), click.waited);
        EXPECT_TRUE(graph->flash.isEmpty()) << "the flash is taken away again";
    }
}

TEST_F(Registry, EditingWithoutASelectedObjectShowsTheQuestionCursorAndCancels) {
    graph->selected = 0;
    Waited() = 0;
    EXPECT_EQ(rtDefEditObject(graph), 2);
    EXPECT_EQ(Waited(), 300);
}
