// The engine teeth test's hot path: one status of the five sensors into the test's scope, as the
// dialog takes it: its counter turned into samples by the sample clock, its levels stored and
// pushed to the stacked lanes. The unit streams a status on every level change, several hundred a
// second while the engine cranks. Target: 20 us a status. And History, which replays what the
// scope kept.

#include "scopes/teeth_definition.h"
#include "scopes/teeth_scope.h"
#include "scopes/teeth_status.h"

#include "whole_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

void BM_TeethStatusIntoTheScope_Target20us(benchmark::State& state) {
    bench::App();
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Teeth"), 0x001F);
    uint32_t counter = 0;
    TeethTestStatus status{{8, 0, 0, 0x011F}};
    CScopetDialog scope(nullptr, 8, definition, status);
    scope.resize(900, 500);
    if (!scope.Build()) {
        state.SkipWithError("no scope");
        return;
    }
    TeethSampleClock clock;
    clock.Start(status);
    uint16_t levels = 0;
    for (auto _ : state) {
        counter += 2000;
        levels = static_cast<uint16_t>((levels + 1) & 0x1F);
        status.words = {8, static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16),
                        static_cast<uint16_t>(0x001F | levels << 8)};
        const TeethSampleStep step = clock.Advance(status);
        for (uint32_t i = 0; i < step.fillers; ++i) scope.Push();
        scope.StoreStatus(status);
        scope.Push();
        benchmark::DoNotOptimize(scope.PushedSamples());
    }
}
BENCHMARK(BM_TeethStatusIntoTheScope_Target20us)->Unit(benchmark::kMicrosecond);

// Pressing "History" with the last 3000 statuses kept: the whole history (30000 samples of five
// lanes) is replayed and shown. Target: 100 ms, a press that answers at once.
void BM_TeethHistoryReplay_Target100ms(benchmark::State& state) {
    bench::App();
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Teeth"), 0x001F);
    TeethTestStatus status{{8, 0, 0, 0x011F}};
    CScopetDialog scope(nullptr, 8, definition, status);
    scope.resize(900, 500);
    if (!scope.Build()) {
        state.SkipWithError("no scope");
        return;
    }
    uint32_t counter = 0;
    uint16_t levels = 0;
    const auto feed = [&](int statuses) {
        for (int i = 0; i < statuses; ++i) {
            counter += 2000;
            levels = static_cast<uint16_t>((levels + 1) & 0x1F);
            status.words = {8, static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16),
                            static_cast<uint16_t>(0x001F | levels << 8)};
            scope.StoreStatus(status);
            scope.Push();
        }
    };
    feed(3000);
    for (auto _ : state) {
        if (!scope.ShowHistory(true)) {
            state.SkipWithError("History refused");
            return;
        }
        state.PauseTiming();
        scope.ShowHistory(false);
        feed(600);  // a screen again, which History needs
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TeethHistoryReplay_Target100ms)->Unit(benchmark::kMillisecond);

}  // namespace
