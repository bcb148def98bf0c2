/*
 * Gives a gauge test a fresh chart context with one 400 by 300 graph, and tears both down
 * afterwards. Set defines a data set and Feed pushes one sample of it through WRUpdateData. Alarm
 * calls arrive in RecordAlarm and collect in a static list that SetUp empties, while waits add up
 * in a static total that runs on from test to test.
 */
#pragma once
// A context with one page and one graph, hooks that record instead of asking or waiting, and
// a recorder of alarm calls.

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include <gtest/gtest.h>
#include <vector>

struct AlarmCall {
    int set, channel, kind;
    float value;
    int state;
    bool operator==(const AlarmCall& o) const {
        return set == o.set && channel == o.channel && kind == o.kind && value == o.value && state == o.state;
    }
};

inline std::vector<AlarmCall>& AlarmCalls() {
    static std::vector<AlarmCall> calls;
    return calls;
}
inline void RecordAlarm(int set, int channel, int kind, float value, int state) {
    AlarmCalls().push_back({set, channel, kind, value, state});
}
inline int& Waited() {
    static int ms = 0;
    return ms;
}

class GaugeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CkSetBoxHook([](const QString&, const QString&, CkBoxStyle) { return CkAnswer::Yes; });
        CkSetWaitHook([](int ms) { Waited() += ms; });
        CkInitContext(&context);
        InitRTDll(&context);
        WRSetAlarmProc(RecordAlarm);
        // The list is static, so without this a test would start with the alarm calls of the one
        // before it.
        AlarmCalls().clear();
        CkClearErrors();
        page = CkCreatePage(&context, 1, nullptr, QStringLiteral("PAGE1"), kCkWhite);
        CkResizePage(page, QSize(400, 300));
        graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    }
    void TearDown() override {
        KillRTPage(1);
        RTCleanup(&context);
    }
    bool Reported(int code) const {
        for (const CkErrorRecord& e : CkErrors()) {
            if (e.code == code) {
                return true;
            }
        }
        return false;
    }
    int Set(int channels, int history = 0, const char* name = "Engine") {
        return WRDefineDynDataSet(name, channels, "rpm", nullptr, history, nullptr);
    }
    void Feed(int set, std::initializer_list<float> values, CkGraph* g = nullptr) {
        // The update takes a writable pointer, which an initializer_list cannot give. No count is
        // passed along, so the caller must supply one value per channel of the set.
        std::vector<float> v(values);
        WRUpdateData(set, v.data(), g != nullptr ? g : graph);
    }

    RTContext context;
    CkPage* page = nullptr;
    CkGraph* graph = nullptr;
};
