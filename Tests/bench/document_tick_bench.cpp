// The document tick with both demo engines of the simulator online on the demo TuneWare, its
// pages open in their tabs and its dashboards on their boards: the CPU time that one simulated
// second (200 ticks) of the whole program costs this thread, the in-process simulator and the
// paints under Qt's offscreen platform included. It is part of the idle figure (at most 2% of a
// core in all). The ticks are driven back to back, never paced, so the run is the same each time:
// under callgrind with --toggle-collect='CCorvDoc::OnTick(unsigned int)' the counts are zeroed
// before the measured seconds and dumped after them, which gives the exact instructions of the
// tick's own work in those seconds.
#include <benchmark/benchmark.h>

#include "Tests/bench/whole_program.h"
#include "Tests/support/demo_tuneware.h"
#include "machine/machine.h"
#include "machine/state_bits.h"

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

}  // namespace
