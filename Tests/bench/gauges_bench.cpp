// Dialkit's hot paths, painting aside:
//  - WRUpdateData for 8 channels with history, alarms and a bound scrolling trace: storing,
//    evaluating and invalidating one sample. Target: at most 2 us, however long the history.
//  - WRUpdateData feeding an XY graph of 4 pairs keeping 1000 points each. Target: 5 us.
//  - WRCalcPID, one step of a loop with derivative, filter and rate limit. Target: 1 us.
//  - A graph of seven objects (scrolling trace, meter, bars, texts, time axis and labels) over
//    a set with 3000 samples of history saved into a graph file and restored into an empty
//    graph. Target: 2 ms.
//  - The repaint of a small window's value texts (a lone value fitted to its box, a meter's
//    value, clock labels) after each sample: 30 us while the readings come back (an idling
//    engine), 60 us when every reading is new.
//  - The repaint of four framed value boxes (two bevelled, a plain frame, a double frame) after
//    each sample, their readings coming back: 40 us.

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include "whole_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

/// One graph over the whole of a page of the given size, on a fresh gauge library context that
/// the caller keeps; its world runs 0 to 10 across and 0 to `top` up.
CkGraph* OneGraphPage(RTContext& context, QSize size, float top) {
    bench::App();
    CkInitContext(&context);
    InitRTDll(&context);
    CkPage* page = CkCreatePage(&context, 1, nullptr, QStringLiteral("BENCH"), kCkWhite);
    CkResizePage(page, size);
    CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    CkSetWorld(graph, 0, 10, 0, top);
    return graph;
}

void WRUpdateData_8Channels_History_Alarms_Trace_Target2us(benchmark::State& state) {
    RTContext context;
    CkGraph* graph = OneGraphPage(context, QSize(800, 400), 1);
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

struct Library {
    RTContext context;
    CkPage* page = nullptr;
    Library() {
        bench::App();
        CkInitContext(&context);
        InitRTDll(&context);
        page = CkCreatePage(&context, 1, nullptr, QStringLiteral("BENCH"), kCkWhite);
        CkResizePage(page, QSize(800, 400));
    }
    ~Library() {
        KillRTPage(1);
        RTCleanup(&context);
    }
    CkGraph* Graph() {
        CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        CkSetWorld(graph, 0, 1, 0, 1);
        return graph;
    }
};

void WRUpdateData_XY_4Pairs_1000Points_Target5us(benchmark::State& state) {
    Library library;
    CkGraph* graph = library.Graph();
    CkSetWorld(graph, -1, 1, -1, 1);
    const int set = WRDefineDynDataSet("Pairs", 8, "V", nullptr, 0, nullptr);
    const int colours[4] = {1, 2, 3, 4};
    const int widths[4] = {1, 2, 1, 2};
    WRSetXYGraph(graph, set, 1000, nullptr, widths, colours);
    float values[8];
    int i = 0;
    for (auto _ : state) {
        for (int p = 0; p < 4; ++p) {
            const float t = 0.013f * static_cast<float>(i) + static_cast<float>(p);
            values[2 * p] = 0.9f * std::sin(t);
            values[2 * p + 1] = 0.9f * std::cos(1.5f * t);
        }
        WRUpdateData(set, values, graph);
        ++i;
        if ((i & 1023) == 0) {
            state.PauseTiming();
            graph->dirty = QRegion();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(WRUpdateData_XY_4Pairs_1000Points_Target5us);

void WRCalcPID_Target1us(benchmark::State& state) {
    Library library;
    const int process = WRDefineDynDataSet("Process", 1, "%", nullptr, 0, nullptr);
    const int output = WRDefineDynDataSet("Output", 1, "%", nullptr, 0, nullptr);
    const int pid =
        WRDefinePID(process, output, "Loop", 50, 2, 0.5f, 0.1f, 0, 100, 0, 0, 100, 100, 0, 20, 1, 0.2f, 0);
    float measured = 20;
    float out = 0;
    for (auto _ : state) {
        WRCalcPID(pid, measured, &out);
        measured += 0.01f * (out - measured);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(WRCalcPID_Target1us);

void SaveAndRestore_Graph_7Objects_Target2ms(benchmark::State& state) {
    Library library;
    CkGraph* graph = library.Graph();
    const int set = WRDefineDynDataSet("Bench", 4, "V", nullptr, 3000, nullptr);
    WRSetAlarm(set, 1, 0.9f, "HIGH");
    WRSetAlarm(set, 2, 0.1f, "LOW");
    const int colours[4] = {1, 2, 3, 4};
    WRSetScrollGraph(graph, set, 0.001f, 0.8f, 1, 0, nullptr, nullptr, colours);
    WRSetMeter(graph, set, 0, 0, 1, 0.2f, 0.5f, 0.3f, 225, -45, 1, nullptr, 0.05f, 0.1f, 1, 0, 0, 1, 0, 1, 0,
               0, 0, 0, 0, 0, 0, 0, nullptr);
    WRSetBargraph(graph, set, 0, 0, 0.6f, 0.9f, -1, nullptr, nullptr, nullptr);
    WRSetDynText(graph, set, -1, 0.05f, 0.05f, 0.5f, 0.3f, 8, 1, nullptr, 15, 1, 5, 2, 0, 0);
    WRSetAlarmText(graph, set, 0, 0.1f, 0.9f, 0, 0, -1, 0, -1, nullptr, nullptr, 6, 0);
    const int time = WRDrawTimeAxis(graph, 0.1f, 1, 0, 1, 0);
    WRLabelTimeAxis(graph, time, 6, 1, -1, 13, 59, 50, 0, 0, nullptr);
    float values[4];
    for (int i = 0; i < 3000; ++i) {
        for (int c = 0; c < 4; ++c) {
            values[c] = 0.5f + 0.45f * std::sin(0.01f * static_cast<float>(i + 13 * c));
        }
        WRUpdateData(set, values, graph);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        CkSaveGraph(graph, &file);
        bytes = static_cast<std::size_t>(file.size());
        file.close();
        file.open(QIODevice::ReadOnly);
        CkGraph* twin = library.Graph();
        if (!CkRestoreGraph(twin, &file)) {
            state.SkipWithError("the graph file does not restore");
            break;
        }
        state.PauseTiming();
        CkDeleteGraph(twin);
        WRFreeDynDataSet(set + 1);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveAndRestore_Graph_7Objects_Target2ms)->Unit(benchmark::kMicrosecond);

// Paints a graph's dirty region into the window's image, as the window would.
void PaintDirtyRegion(CkGraph* graph, QImage& image) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    CkPaintGraph(graph, painter, graph->dirty);
    graph->dirty = QRegion();
}

// A small gauge window's value texts repainted as an idling engine's readings come and go: a
// lone value that steps its font down to fit its box, a meter with its value under the hub and
// a time axis with clock labels, fed from a round of `readings` readings; each sample's dirty
// region is painted as the window would paint it.
void RepaintValueTexts(benchmark::State& state, int readings) {
    RTContext context;
    CkGraph* graph = OneGraphPage(context, QSize(240, 160), 100);
    const int set = WRDefineDynDataSet("Idle", 1, "rpm", nullptr, 0, nullptr);
    const int colours[1] = {9};
    WRSetMeter(graph, set, 0, 0, 10000, 0.3f, 0.5f, 0.25f, 310, 230, 2, colours, 0.05f, 10, 1, 0, 0, 0, 1, 1,
               0, 0.4f, 0, 0, 0, 0, 0, 0, nullptr);
    WRSetDynText(graph, set, 0, 0.6f, 0.1f, 0.68f, 0.16f, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    const int time = WRDrawTimeAxis(graph, 2.0f, 1, 0, 1, 0);
    WRLabelTimeAxis(graph, time, 6, 1, -1, 13, 59, 50, 0, 0, nullptr);
    QImage image(CkGraphSize(graph), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    int i = 0;
    for (auto _ : state) {
        float value = 850.0f + 0.5f * static_cast<float>(i % readings);
        WRUpdateData(set, &value, graph);
        PaintDirtyRegion(graph, image);
        ++i;
    }
    KillRTPage(1);
    RTCleanup(&context);
}

// An idling engine: its readings come back.
void Gauges_RepaintOfRecurringValueTexts_Target30us(benchmark::State& state) {
    RepaintValueTexts(state, 16);
}
BENCHMARK(Gauges_RepaintOfRecurringValueTexts_Target30us);

// Every reading new: the texts cost what drawing them afresh costs.
void Gauges_RepaintOfNewValueTexts_Target60us(benchmark::State& state) {
    RepaintValueTexts(state, 1 << 30);
}
BENCHMARK(Gauges_RepaintOfNewValueTexts_Target60us);

// Four value boxes in frames, as a gauge window's readouts stand, fed an idling engine's
// readings: each sample repaints the cells whose text changed, inside the frames.
void Gauges_RepaintOfFramedValueBoxes_Target40us(benchmark::State& state) {
    RTContext context;
    CkGraph* graph = OneGraphPage(context, QSize(320, 200), 100);
    const int set = WRDefineDynDataSet("Readouts", 4, "V", nullptr, 0, nullptr);
    struct Box {
        int channel;
        float x1, y1, x2, y2;
        int frameColour, frameWidth, background, style;
    };
    const Box boxes[] = {
        {0, 0.05f, 0.05f, 0.45f, 0.3f, 0, 1, 7, 1},
        {1, 0.55f, 0.05f, 0.95f, 0.3f, 0, 2, 15, 2},
        {2, 0.05f, 0.5f, 0.45f, 0.75f, 0, 1, 15, 0},
        {3, 0.55f, 0.5f, 0.95f, 0.75f, 0, 1, 14, 5},
    };
    const int colours[1] = {9};
    for (const Box& b : boxes) {
        WRSetDynText(graph, set, b.channel, b.x1, b.y1, b.x2, b.y2, b.frameColour, b.frameWidth, colours,
                     b.background, 0, 6, 1, 0, b.style);
    }
    QImage image(CkGraphSize(graph), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    int i = 0;
    for (auto _ : state) {
        float values[4];
        for (int c = 0; c < 4; ++c) {
            values[c] = 850.0f + 0.5f * static_cast<float>((i + 5 * c) % 16);
        }
        WRUpdateData(set, values, graph);
        PaintDirtyRegion(graph, image);
        ++i;
    }
    KillRTPage(1);
    RTCleanup(&context);
}
BENCHMARK(Gauges_RepaintOfFramedValueBoxes_Target40us);

}  // namespace
