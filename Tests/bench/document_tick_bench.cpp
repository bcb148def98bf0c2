// The document tick with both demo engines of the simulator online on the demo TuneWare, its
// pages open in their tabs and its dashboards on their boards: the CPU time that one simulated
// second (200 ticks) of the whole program costs this thread, the in-process simulator and the
// paints under Qt's offscreen platform included. It is part of the idle figure (at most 2% of a
// core in all). The ticks are driven back to back, never paced, so the run is the same each time:
// under callgrind with --toggle-collect='CCorvDoc::OnTick(unsigned int)' the counts are zeroed
// before the measured seconds and dumped after them, which gives the exact instructions of the
// tick's own work in those seconds.
#include <benchmark/benchmark.h>

#include "Platform/PostedMessages.h"
#include "Tests/bench/whole_program.h"
#include "Tests/support/demo_tuneware.h"
#include "machine/machine.h"
#include "machine/state_bits.h"
#include "shell/frame_messages.h"
#include "shell/tick_thread.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {
using bench::App;
using bench::Program;
using bench::ThreadSeconds;
constexpr int kEngines[] = {33, 34};
constexpr int kTicksPerSecond = 200;
constexpr int kSettleTicks = 2 * kTicksPerSecond;

CCorvMac* MachineOf(Program& program, int station) {
    return program.Doc().GetMachine(program.Doc().GetSlotOfStation(station));
}

void BM_DocumentTick_TwoDemoEnginesOnTheDemoTuneware_PartOfTheIdleFigure(benchmark::State& state) {
    if (App() == nullptr) {
        state.SkipWithError("no QApplication");
        return;
    }
    Program program("{DATA}\n", {1600, 1000}, Program::Board::With);
    const QString demo = bench::BinDir() + QStringLiteral("/Demo.CrvTwr");
    for (int station : kEngines) {
        const bool online =
            program.TickUntil([&] { return demotwr::HardwareIdRead(MachineOf(program, station)); }) &&
            MachineOf(program, station)->OpenTuneware(demo) == 1 && program.TickUntil([&] {
                return MachineOf(program, station)->Has(MachineStateFlags::DataOnline);
            });
        if (!online) {
            state.SkipWithError(
                ("engine " + std::to_string(station) + " did not come online: " + program.Shown()).c_str());
            return;
        }
    }
    for (int t = 0; t < kSettleTicks; ++t) program.Tick();
    double seconds = 0;
    int simulated = 0;
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        const double before = ThreadSeconds();
        for (int t = 0; t < kTicksPerSecond; ++t) program.Tick();
        seconds += ThreadSeconds() - before;
        ++simulated;
    }
    CALLGRIND_DUMP_STATS_AT("measured seconds");
    state.counters["cpu_ms_per_simulated_s"] = 1000.0 * seconds / simulated;
}
BENCHMARK(BM_DocumentTick_TwoDemoEnginesOnTheDemoTuneware_PartOfTheIdleFigure)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

double ProcessSeconds() {
    timespec clock{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &clock);
    return static_cast<double>(clock.tv_sec) + static_cast<double>(clock.tv_nsec) * 1e-9;
}

// What the tick costs before it does any work: the tick thread waking every 5 ms and posting, and
// the UI thread's event loop woken to deliver each tick to a handler that only counts it. With
// the driver's own idle (BM_Driver_IdleOpen: its clock wakes every 5 ms too) this is the floor
// under the idle figure, whatever the document does in its tick.
void BM_TickThread_PostingToAReceiverThatDoesNothing_FloorOfTheIdleFigure(benchmark::State& state) {
    if (App() == nullptr) {
        state.SkipWithError("no QApplication");
        return;
    }
    constexpr auto kSpan = std::chrono::seconds(10);
    for (auto _ : state) {
        std::atomic<int> delivered{0};
        MessageReceiver receiver([&](const PostedMessage& message) {
            if (message.message == UM_TICK) delivered.fetch_add(1, std::memory_order_relaxed);
        });
        TickThread ticks;
        if (!ticks.Start([&](uint32_t tickTime) { receiver.Post(UM_TICK, 0, static_cast<intptr_t>(tickTime)); })) {
            state.SkipWithError("the tick thread did not start");
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(kSpan, &loop, &QEventLoop::quit);
        const int deliveredBefore = delivered.load();
        const auto start = std::chrono::steady_clock::now();
        const double before = ProcessSeconds();
        loop.exec();
        const double used = ProcessSeconds() - before;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int deliveredAfter = delivered.load();
        ticks.Stop();
        state.counters["core_percent"] = 100.0 * used / wall;
        state.counters["ticks_per_s"] = (deliveredAfter - deliveredBefore) / wall;
    }
    state.SetLabel("part: the 5 ms tick alone, with no work in it");
}
BENCHMARK(BM_TickThread_PostingToAReceiverThatDoesNothing_FloorOfTheIdleFigure)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
