// Child controls: scroll-bar positions, button groups, toggles and LEDs.

#include "fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Drives scroll bars, buttons and LEDs through the exported calls and, for mouse presses, through
// events sent to the button's window. The Buttons callback counts its calls and keeps the last
// states in these file-wide variables, which outlive a test, so a test resets the count just
// before the part it measures. State changes are read back through the exported calls, not taken
// from the callback alone.
int g_calls = 0;
int g_lastNew = -1, g_lastOld = -1;
int Buttons(DkGraph, int, int newState, int oldState) {
    ++g_calls;
    g_lastNew = newState;
    g_lastOld = oldState;
    return 1;
}
// Does nothing, but a bar needs some callback: creation with a null one returns 0.
int Scrolls(DkGraph, int, float*, float*) {
    return 1;
}

}  // namespace

TEST_F(GaugeTest, ScrollBarPositionsFollowTheStep) {
    const int id = WRSetScrBarControl(graph, Scrolls, 0.9f, 0.1f, 0.95f, 0.9f, 0, 0, 100, 0.3f, 10, 0);
    ASSERT_NE(id, 0);
    float step = 0;
    WRGetScrBar(graph, id, nullptr, nullptr, &step, nullptr);
    // The range of 100 holds 333 whole steps of 0.3, so the step is stretched to 100/333, about
    // 0.3003, to end exactly on the maximum.
    EXPECT_NEAR(step, 100.0f / 333, 1e-5);
    WRSetScrollPos(graph, id, 50);
    float value = 0;
    WRGetScrollPos(graph, id, &value);
    // 50 lies at 166.5 steps and goes to step 167, about 50.15.
    EXPECT_NEAR(value, 167 * 100.0f / 333, 1e-4);
    WRSetScrollPos(graph, id, 500);
    WRGetScrollPos(graph, id, &value);
    EXPECT_EQ(value, 100) << "held within the range";
    EXPECT_EQ(WRSetScrBarControl(graph, nullptr, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0), 0);
}

TEST_F(GaugeTest, ABarWithoutStepsHasOnePositionAtItsMinimum) {
    // An empty range and a zero step both leave no step to divide the range by.
    for (auto [minimum, maximum, step] : {std::tuple{5.0f, 5.0f, 1.0f}, std::tuple{0.0f, 10.0f, 0.0f}}) {
        const int id = WRSetScrBarControl(graph, Scrolls, 0, 0, 0.1f, 1, 0, minimum, maximum, step, 1, 3);
        float value = -1;
        WRSetScrollPos(graph, id, 7);
        WRGetScrollPos(graph, id, &value);
        EXPECT_EQ(value, minimum);
    }
}

TEST_F(GaugeTest, ButtonGroupIdsStatesAndLimits) {
    char captions[3][32] = {"A", "B", "C"};
    for (int i = 1; i < 3; ++i) {
        WRSetLEDControl(graph, 0.1f, 0.1f, 0.05f, 0x00404040, 10, 8);  // ids 1..2 before the group
    }
    // Takes id 3, so the group must get id 4.
    WRSetLEDControl(graph, 0.1f, 0.1f, 0.05f, 0x00404040, 10, 8);
    const int group =
        WRSetButtonGroup(graph, Buttons, 0, 0.1f, 0.1f, 0.5f, 0.2f, 0xC0C0C0, 3, 1, &captions[0][0], 0);
    ASSERT_EQ(group, 4);
    EXPECT_NE(WRGetButtonWindow(graph, group, 2), nullptr);
    EXPECT_EQ(WRGetButtonWindow(graph, group, 3), nullptr);
    g_calls = 0;
    // The call returns the previous state, so 0 can mean an earlier index 0 or a refusal; the
    // state is therefore read back as well.
    EXPECT_EQ(WRChangeButtonState(graph, group, 0), 0) << "the current index";
    EXPECT_EQ(WRChangeButtonState(graph, group, 2), 0);
    EXPECT_EQ(WRGetButtonState(graph, group), 2);
    // Only the change to 2 reached the host; naming the current index made no call.
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_lastNew, 2);
    EXPECT_EQ(WRChangeButtonState(graph, group, 7), 0) << "outside the group";
    EXPECT_EQ(WRGetButtonState(graph, group), 2);
    char many[21][32] = {};
    // Both 21 buttons and a single one are refused.
    EXPECT_EQ(WRSetButtonGroup(graph, Buttons, 0, 0, 0, 1, 1, 0, 21, 1, &many[0][0], 0), 0);
    EXPECT_EQ(WRSetButtonGroup(graph, Buttons, 0, 0, 0, 1, 1, 0, 1, 1, &many[0][0], 0), 0);
}

TEST_F(GaugeTest, TogglesAndLedsFlipWithoutCallingTheHost) {
    const int toggle = WRSetButtonControl(graph, Buttons, 1, 0, 0.1f, 0.1f, 0.3f, 0.2f, 0xC0C0C0, "RUN", 0);
    const int led = WRSetLEDControl(graph, 0.5f, 0.5f, 0.05f, 0x00202020, 10, 8);
    g_calls = 0;
    for (int id : {toggle, led}) {
        // The state flips whatever the last argument is: 0 turns it on here and 1 turns it off
        // below. The return value is the state before the flip.
        EXPECT_EQ(WRChangeButtonState(graph, id, 0), 0);
        EXPECT_EQ(WRGetButtonState(graph, id), 1);
        EXPECT_EQ(WRChangeButtonState(graph, id, 1), 1);
        EXPECT_EQ(WRGetButtonState(graph, id), 0);
    }
    EXPECT_EQ(g_calls, 0);
}

TEST_F(GaugeTest, OnlyTheLeftButtonPressesAButton) {
    const int toggle = WRSetButtonControl(graph, Buttons, 1, 0, 0.1f, 0.1f, 0.3f, 0.2f, 0xC0C0C0, "RUN", 0);
    auto* window = static_cast<QWidget*>(WRGetButtonWindow(graph, toggle, 0));
    ASSERT_NE(window, nullptr);
    // sendEvent delivers at once, so the state can be checked right after a click without running
    // the event loop.
    auto click = [&](Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), window->mapToGlobal(QPointF(2, 2)), button,
                          button, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), window->mapToGlobal(QPointF(2, 2)),
                            button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &press);
        QApplication::sendEvent(window, &release);
    };
    g_calls = 0;
    click(Qt::RightButton);
    click(Qt::MiddleButton);
    EXPECT_EQ(WRGetButtonState(graph, toggle), 0);
    EXPECT_EQ(g_calls, 0);
    click(Qt::LeftButton);
    EXPECT_EQ(WRGetButtonState(graph, toggle), 1);
    // Unlike a change made through the exported call, a mouse click on a toggle does reach the
    // host.
    EXPECT_EQ(g_calls, 1);
}

TEST_F(GaugeTest, AButtonDeletedWhileDrawnPressedLeavesTheDelayNothingToRedraw) {
    // A graph of its own, so that deleting it leaves the fixture's graph alone.
    CkGraph* other = CkCreateGraph(page, QRectF(0, 0, 0.5, 0.5));
    const int push = WRSetButtonControl(other, Buttons, 0, 0, 0.1f, 0.1f, 0.9f, 0.9f, 0xC0C0C0, "GO", 0);
    g_calls = 0;
    EXPECT_EQ(WRChangeButtonState(other, push, 1), 1);
    EXPECT_EQ(g_calls, 1);
    WRDeleteRTGraph(other);
    // Called directly instead of waiting for the delay, so the result does not depend on timing.
    ButtonDelayEnd(nullptr, 0, 0, 0);  // the graph is gone: nothing of it may be read
    EXPECT_EQ(g_calls, 1);
}
