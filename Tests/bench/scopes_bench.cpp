// The scopes' hot paths:
//  - One sample of an eight-channel scope: every channel's raw value read, stored in its ring,
//    normalised and handed to the data set and the trace. It runs at every 5 ms tick while a
//    scope fills its first screen, with eight live texts to keep. Target: 20 us, 0.4 % of a tick.
//  - One second of a running stacked scope of four channels on the screen: ten samples, each
//    followed by the paint of what it invalidated, at the size the scope opens with and at the
//    demo's compact size. The board's idle budget is 2 % of a core for everything it shows;
//    a scope's share is a tenth of it. Target: 2 ms a second, 0.2 % of a core.
//  - A history file of four eight-channel scopes of 3000 samples each, deciphered, walked and
//    checked record by record against the scopes' channels. Target: 5 ms.

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"
#include "scopes/history_file.h"
#include "scopes/scope_graph.h"
#include "support/cipher.h"

#include "whole_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <map>

namespace {

/// Eight variables whose values turn over with every read.
class BenchItems final : public ScopeItems {
public:
    std::optional<uint32_t> FindByName(const std::string& name) const override {
        return static_cast<uint32_t>(name[1] - '0');
    }
    bool Exists(uint32_t) const override { return true; }
    bool IsShown(uint32_t) const override { return true; }
    bool IsAvailable(uint32_t) const override { return true; }
    std::optional<uint16_t> RawValue(uint32_t id) const override {
        m_tick += 7;
        return static_cast<uint16_t>((m_tick * (id + 1)) % 1000);
    }
    std::string Name(uint32_t id) const override { return "V" + std::to_string(id); }
    QString NameText(uint32_t id, int) const override { return QString::number(id); }
    RawLimits Limits(uint32_t) const override { return {0, 1000}; }
    QString DisplayText(uint32_t, uint16_t raw) const override { return QString::number(raw); }

private:
    mutable uint32_t m_tick = 0;
};

DEVBOARD EightChannels() {
    DEVBOARD d;
    d.type = GaugeType::MixedScope;
    for (int c = 0; c < 8; ++c) {
        d.variables.push_back("V" + std::to_string(c));
        d.lowValues.push_back(0);
        d.highValues.push_back(1000);
    }
    d.firstCount = 10;
    d.secondCount = 11;
    return d;
}

int IgnoreButton(DkGraph, int, int, int) {
    return 1;
}
int IgnoreScroll(DkGraph, int, float*, float*) {
    return 1;
}

void ScopeSample_8Channels_Target20us(benchmark::State& state) {
    bench::App();
    RTContext context;
    CkInitContext(&context);
    InitRTDll(&context);
    CkPage* page = CkCreatePage(&context, 1, nullptr, QStringLiteral("BENCH"), 0xD0D0D0);
    CkResizePage(page, QSize(540, 432));
    CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    BenchItems items;
    ScopeRecorder recorder;
    recorder.Configure(EightChannels(), true, items, 0, 1);
    const int set = WRDefineDynDataSet("", 8, "", nullptr, kScopeRingLength, nullptr);
    ScopeGraph scope(recorder, items);
    const CkColour colours[8] = {0x0000C0, 0xC00000, 0x008000, 0x800080,
                                 0x008080, 0x808000, 0x404040, 0x0080FF};
    scope.Build(graph, {ScopeKind::Mixed, set, QString(), colours, IgnoreButton, IgnoreScroll});
    int i = 0;
    for (auto _ : state) {
        scope.Push(recorder.Sample(items));
        if ((++i & 1023) == 0) {
            state.PauseTiming();
            graph->dirty = QRegion();  // what the window's paint would take
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    KillRTPage(1);
    RTCleanup(&context);
}
BENCHMARK(ScopeSample_8Channels_Target20us);

void ScopeOnScreen_OneSecondRunning_4ChannelsStacked_Target2ms(benchmark::State& state) {
    bench::App();
    RTContext context;
    CkInitContext(&context);
    InitRTDll(&context);
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CkPage* page = CkCreatePage(&context, 1, nullptr, QStringLiteral("BENCH"), 0xD0D0D0);
    CkResizePage(page, size);
    CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    BenchItems items;
    ScopeRecorder recorder;
    DEVBOARD d = EightChannels();
    d.type = GaugeType::StackedScope;
    d.variables.resize(4);
    recorder.Configure(d, true, items, 0, 1);
    const int set = WRDefineDynDataSet("", 4, "", nullptr, kScopeRingLength, nullptr);
    ScopeGraph scope(recorder, items);
    const CkColour colours[4] = {0x0000C0, 0xC0C0C0, 0x00C000, 0x00FFFF};
    scope.Build(graph, {ScopeKind::Stacked, set, QString(), colours, IgnoreButton, IgnoreScroll});
    QImage screen(size, QImage::Format_RGB32);
    const auto paint = [&] {
        QPainter painter(&screen);
        CkPaintGraph(graph, painter, graph->dirty.isEmpty() ? QRegion() : graph->dirty);
        graph->dirty = QRegion();
    };
    paint();
    for (int i = 0; i < 2 * kScopeRingLength / 10; ++i) {  // past the first screen and its jumps
        scope.Push(recorder.Sample(items));
    }
    paint();
    for (auto _ : state) {
        for (int sample = 0; sample < 10; ++sample) {
            scope.Push(recorder.Sample(items));
            paint();
        }
    }
    KillRTPage(1);
    RTCleanup(&context);
}
BENCHMARK(ScopeOnScreen_OneSecondRunning_4ChannelsStacked_Target2ms)
    ->Args({540, 477})
    ->Args({245, 230})
    ->Unit(benchmark::kMillisecond);

void ScopeHistoryFile_Read4x8Channels3000Samples_Target5ms(benchmark::State& state) {
    const CipherKey key = *CipherKey::FromText("Corvane-Halver-1");
    std::vector<ScopeHistoryRecord> scopes(4);
    std::vector<std::vector<std::string>> expected;
    for (int s = 0; s < 4; ++s) {
        for (int c = 0; c < 8; ++c) {
            scopes[s].names.push_back("SCOPE" + std::to_string(s) + "_CHANNEL" + std::to_string(c));
            scopes[s].samples.emplace_back(kScopeHistoryLength, static_cast<uint16_t>(c * 100));
        }
        expected.push_back(scopes[s].names);
    }
    ByteBuffer file = EncodeScopeHistoryFile(scopes);
    EncipherBuffer(file, key);
    for (auto _ : state) {
        const HistoryFileReading reading =
            ReadScopeHistoryFile(file, &key, expected, HistoryFileUse::EveryScope);
        benchmark::DoNotOptimize(reading.scopes.data());
    }
}
BENCHMARK(ScopeHistoryFile_Read4x8Channels3000Samples_Target5ms)->Unit(benchmark::kMillisecond);

}  // namespace
