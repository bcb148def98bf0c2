// Alarm evaluation, channel limits, checking on and off, and the annunciator's box colours.

#include "fixture.h"

// Feeds values into data sets and compares the host calls recorded in AlarmCalls() with the
// expected set, channel, kind, value and state. Because a call is made on a change of state and
// not on each update, the length of the list matters as much as its content. The later tests read
// alarm texts and states back, and follow an annunciator box through the same changes.
TEST_F(GaugeTest, HighAlarmWithHysteresisCallsTheHostOncePerChange) {
    const int id = Set(1);
    WRSetAlarm(id, 1, 10, "HIGH");
    // With limit 10 and hysteresis 1 the alarm sets at 10, holds at 9.5 because that is above 9,
    // and clears at 8.9.
    WRSetAlarmHyst(id, 1, 0);
    for (float v : {10.0f, 9.5f, 8.9f}) {
        Feed(id, {v});
    }
    EXPECT_EQ(AlarmCalls(), (std::vector<AlarmCall>{{id, 0, 1, 10, 1}, {id, 0, 1, 8.9f, 0}}));
}

TEST_F(GaugeTest, EvaluationRulesByKind) {
    struct Case {
        int kind;
        float limit, hysteresis;
        std::vector<float> values;
        std::vector<int> states;  // state reported at each change
    };
    // High-high at 5 with hysteresis 0.5 holds at 4.6 and clears at 4.4, below 4.5. The rate case
    // compares neighbouring values with 2, so the step of 0.5 clears what the step of 3 had set.
    const Case cases[] = {
        {2, 0, 0, {1, 0, 0.0001f}, {1, 0}},      // low: exactly the limit sets
        {3, 5, 0.5f, {5, 4.6f, 4.4f}, {1, 0}},   // high-high with hysteresis
        {5, 2, 0, {0, 3, 3.5f, 10}, {1, 0, 1}},  // rate: jump of 3, then 0.5, then 6.5
        {6, 1, 0, {0.5f, 2, 0.2f}, {1, 0}},      // deviation from setpoint 0
    };
    for (const Case& c : cases) {
        const int id = Set(1);
        WRSetAlarm(id, c.kind, c.limit, "A");
        WRSetAlarmHyst(id, c.hysteresis, 0);
        // Drops the calls of the case before, so the states below belong to this kind alone.
        AlarmCalls().clear();
        for (float v : c.values) {
            Feed(id, {v});
        }
        std::vector<int> states;
        for (const AlarmCall& call : AlarmCalls()) {
            EXPECT_EQ(call.kind, c.kind);
            states.push_back(call.state);
        }
        EXPECT_EQ(states, c.states) << "kind " << c.kind;
        WRFreeDynDataSet(id);
    }
}

TEST_F(GaugeTest, ACheckedOffChannelWithOwnLimitsKeepsItsState) {
    const int id = Set(2);
    WRSetAlarm(id, 1, 10, "HIGH");
    WRSetAlarmCh(id, 1, 1, 100, "OWN");
    // Channel 1 would be in alarm at 200 against its own limit of 100, but its checking is off;
    // channel 0 still answers to the set's limit of 10.
    WREnableAlarmCheckCh(id, 1, 0);
    Feed(id, {20, 200});
    EXPECT_EQ(AlarmCalls(), (std::vector<AlarmCall>{{id, 0, 1, 20, 1}}));
    // Starts at -1, so the 0 expected below proves that the call wrote a state.
    int state = -1;
    EXPECT_EQ(WRGetAlarmState(id, 1, 1, &state), 1);
    EXPECT_EQ(state, 0);
}

TEST_F(GaugeTest, TurningCheckingOffAndOnReportsAStandingAlarmAgain) {
    const int id = Set(1);
    WRSetAlarm(id, 1, 10, "HIGH");
    Feed(id, {20});
    // Switching off makes no call of its own: the expected list holds two entries into the alarm
    // and no end between them.
    WREnableAlarmCheck(id, 0);
    WREnableAlarmCheck(id, 1);
    Feed(id, {20});
    EXPECT_EQ(AlarmCalls(), (std::vector<AlarmCall>{{id, 0, 1, 20, 1}, {id, 0, 1, 20, 1}}));
}

TEST_F(GaugeTest, ChannelCallsCheckTheirChannelAndCutTexts) {
    const int id = Set(2);
    // A set of two channels accepts only channels 0 and 1.
    EXPECT_EQ(WRSetAlarmCh(id, 2, 1, 1, "x"), 0);
    EXPECT_EQ(WRSetSetpointCh(id, -1, 1), 0);
    EXPECT_EQ(WREnableAlarmCheckCh(id, 5, 1), 0);
    EXPECT_EQ(WRSetAlarmHystCh(id, 2, 1, 1), 0);
    EXPECT_EQ(WRSetAlarm(id, 8, 1, "x"), 0);
    EXPECT_EQ(WRSetAlarm(id, 1, 1, "0123456789012345678901234567890123456789"), 1);
    const char* text = nullptr;
    WRGetAlarmString(id, 0, 1, &text);
    // The 40 characters are cut to 31.
    EXPECT_STREQ(text, "0123456789012345678901234567890");
    EXPECT_EQ(WRSetAlarmCh(id, 1, 0, 0, "NORMAL-TEXT-LONGER"), 1);
    WRSetAlarmCh(id, 1, 1, 5, "H");
    WRGetAlarmString(id, 1, 0, &text);
    // A channel's text for kind 0 is cut to 15 characters, and setting kind 1 on that channel
    // leaves it alone.
    EXPECT_STREQ(text, "NORMAL-TEXT-LON");
}

TEST_F(GaugeTest, AnnunciatorBoxTurnsToColourBAndBack) {
    const int id = Set(1);
    WRSetAlarm(id, 1, 10, "HIGH");
    WRSetAlarmHyst(id, 1, 0);
    const int boxColours[1] = {0x00C0C0C0};
    const int textColours[1] = {0};
    const int panel =
        WRSetAnnun3(graph, id, 11, 0, -1, textColours, boxColours, 0x0000FFFF, 0x000000FF, 1, 1, nullptr, 1);
    ASSERT_NE(panel, 0);
    const int valueText = WRGetAnnVal(graph, panel, 0);
    ASSERT_NE(valueText, 0);
    // The box is the member made right after the panel.
    CkObject* box = nullptr;
    // Object ids start at 1, so the last one equals objectCount and the bound is inclusive. An id
    // may yield null, which the loop passes over.
    for (int i = panel + 1; i <= graph->objectCount && box == nullptr; ++i) {
        CkObject* o = CkObjectById(graph, i);
        box = o != nullptr && o->type == kCkKindBox ? o : nullptr;
    }
    ASSERT_NE(box, nullptr);
    std::vector<CkColour> seen;
    for (float v : {10.0f, 9.5f, 8.9f}) {
        Feed(id, {v});
        seen.push_back(box->Colour());
    }
    // The box keeps the alarm colour at 9.5, inside the hysteresis, and regains its own colour
    // when the alarm clears at 8.9.
    EXPECT_EQ(seen, (std::vector<CkColour>{0x000000FF, 0x000000FF, 0x00C0C0C0}));
    EXPECT_EQ(AlarmCalls().size(), 2u);
    EXPECT_EQ(WRGetAnnTag(graph, valueText, 0), 0) << "not a panel";
}

TEST_F(GaugeTest, PanelRefusesFourHiddenLinesAndEmptyGrids) {
    const int id = Set(1);
    const int box[1] = {0xFFFFFF};
    const int none[4] = {0, 0, 0, 0};
    // Four zero flags leave no line to show, so no panel is made.
    EXPECT_EQ(WRSetAnnun3(graph, id, 6, 0, -1, nullptr, box, 0, 0, 1, 1, none, 1), 0);
    EXPECT_EQ(WRSetAnnun3(graph, id, 6, 0, -1, nullptr, box, 0, 0, 0, 1, nullptr, 1), 0);
    EXPECT_EQ(WRSetAnnun3(graph, id, 6, 0, -1, nullptr, nullptr, 0, 0, 1, 1, nullptr, 1), 0);
    EXPECT_TRUE(Reported(30));
}
