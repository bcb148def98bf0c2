// WRUpdateData for 8 channels with history, alarms and a bound scrolling trace: the cost of
// storing, evaluating and invalidating one sample, painting aside. Target: at most 2 us,
// however long the history.

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <cmath>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "corvane-bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void WRUpdateData_8Channels_History_Alarms_Trace_Target2us(benchmark::State& state) {
    App();
    RTContext context;
    CkInitContext(&context);
    InitRTDll(&context);
    CkPage* page = CkCreatePage(&context, 1, nullptr, QStringLiteral("BENCH"), kCkWhite);
    CkResizePage(page, QSize(800, 400));
    CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    CkSetWorld(graph, 0, 10, 0, 1);
    const int set = WRDefineDynDataSet("Bench", 8, "V", nullptr, static_cast<int>(state.range(0)), nullptr);
    for (int kind = 1; kind <= 4; ++kind) {
        WRSetAlarm(set, kind, kind % 2 == 1 ? 0.9f : 0.1f, "ALARM");
    }
    WRSetAlarmHyst(set, 0.01f, 0);
    const int colours[8] = {1, 2, 3, 4, 5, 6, 9, 12};
    WRSetScrollGraph(graph, set, 0.01f, 0.8f, 1, 0, nullptr, nullptr, colours);
    float values[8];
    int i = 0;
    for (auto _ : state) {
        for (int c = 0; c < 8; ++c) {
            values[c] = 0.5f + 0.45f * std::sin(0.01f * static_cast<float>(i + 13 * c));
        }
        WRUpdateData(set, values, graph);
        ++i;
        if ((i & 1023) == 0) {
            state.PauseTiming();
            graph->dirty = QRegion();  // what the window's paint would take
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    KillRTPage(1);
    RTCleanup(&context);
}
BENCHMARK(WRUpdateData_8Channels_History_Alarms_Trace_Target2us)->Arg(3000)->Arg(300000);

}  // namespace
