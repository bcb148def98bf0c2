// The dashboards of the whole program on the in-process bus, with the demo engine of the
// simulator: 59 live gauge windows (panels, bar graphs, LED graphs and meters; the scopes join
// them once they exist) cost at most 12% of a core and the whole program at most 200 MB. For two
// seconds of real time the program's thread handles its ticks, 59 new values every 20 ms, the
// board's pushes every 100 ms and the paints of the windows; the thread's CPU time over the wall
// time is the share of a core. The same two seconds with an empty board give the share of the
// ticks and of the in-process simulator, which runs on this thread too: the difference is what
// the gauges cost. The resident memory of the process is read with the 59 windows open.
// The benchmarks run under Qt's offscreen platform, so the painting is done in this process too.
#include <benchmark/benchmark.h>

#include "Tests/bench/whole_program.h"
#include "dashboards/board.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {
using bench::App;
using bench::Online;
using bench::Program;
using bench::ThreadSeconds;
using Clock = std::chrono::steady_clock;
constexpr auto kTickPeriod = std::chrono::milliseconds(5);
constexpr int kGauges = 59;
constexpr uint16_t kFirstValue = 0x1000;

/// 59 values the engine sends unasked and one gauge on each: panels, bars, LED graphs, meters.
std::string FiftyNineGauges() {
    std::string data = "{DATA}\n", display = "{DISPLAY}\n", board = "{BOARD}\n", items;
    const std::string alarms = ",AMI0=1000,AMA0=50000,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF";
    for (int i = 0; i < kGauges; ++i) {
        const std::string name = "VALUE_" + std::to_string(i);
        data += "VAR(" + name + ",USR=" + std::to_string(kFirstValue + i) + ",MAX=65535,EMA=TRUE)\n";
        items += (i == 0 ? "" : ",") + name;
        display += "ITEM(" + name + ",TITLE=\"Value " + std::to_string(i) + "\")\n";
        std::string common = "NAME=\"Gauge " + std::to_string(i) + "\",VAR0=" + name + ",UNIT=\"u\"";
        common += alarms;
        switch (i % 4) {
            case 0:
                board += "ANNUN(" + common + ",AHY0=100)\n";
                break;
            case 1:
                board += "BARVER(" + common + ",AHY0=100,VMI0=0,VMA0=65535,VCE0=0,NBET=6,NBTI=3)\n";
                break;
            case 2: {
                std::string leds = "LEDHOR(" + common + ",AHY0=100";
                for (int s = 0; s < 5; ++s) {
                    leds += ",VMI" + std::to_string(s) + "=" + std::to_string(s * 13107) + ",VMA" +
                            std::to_string(s) + "=" + std::to_string(s * 13107 + 13106) + ",VCL" +
                            std::to_string(s) + "=10";
                }
                board += leds + ")\n";
                break;
            }
            default:
                board += "METERROUND(" + common +
                         ",VMI0=0,VMA0=65535,BAKC=0xFFFFFF,LBLC=0x800000,NDC0=0x404040,NBET=9,NBTI=9)\n";
                break;
        }
    }
    return data + display +
           "{INTERFACE}\nFNCAPP(ENGINE,TITLE=\"Engine\",SUPPAG(VALUES,TITLE=\"Values\",LISTVAR(ALL,ITEMS=(" +
           items + "))))\n" + board;
}

/// The resident memory of the process in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
    }
    return 0;
}

enum class Windows { Shown, OffTheScreen };

/// 59 gauges fed a new value every 20 ms: the UI thread's share of a core, with and without them.
void MeasureGauges(benchmark::State& state, Windows windows) {
    if (App() == nullptr) {
        state.SkipWithError("no QApplication");
        return;
    }
    Program program(FiftyNineGauges(), {1100, 700}, Program::Board::With);
    if (!program.BringOnline(Online::DataOnline)) {
        state.SkipWithError(("the engine did not come online: " + program.Shown()).c_str());
        return;
    }
    CCorvMac* engine = program.Engine();
    auto* board = dynamic_cast<CCorvBoard*>(engine->Board());
    uint16_t round = 0;
    auto sendRound = [&] {
        ++round;
        for (int i = 0; i < kGauges; ++i) {
            program.SendValue(static_cast<uint16_t>(kFirstValue + i),
                              static_cast<uint16_t>(round * 331 + i * 1111));
        }
    };
    // Every gauge holds a value and shows before the measure starts.
    for (int i = 0; i < 40; ++i) {
        sendRound();
        for (int t = 0; t < 4; ++t) program.Tick();
    }
    int shown = 0;
    for (int index = 0; board != nullptr && index < board->ElementCount(); ++index) {
        const BoardElement* element = board->GetElement(index);
        shown += element != nullptr && element->window && element->window->isVisible() ? 1 : 0;
    }
    if (shown != kGauges) {
        state.SkipWithError("not every gauge window is shown");
        return;
    }
    if (windows == Windows::OffTheScreen) {
        for (int index = 0; index < board->ElementCount(); ++index) {
            const BoardElement* element = board->GetElement(index);
            if (element != nullptr && element->window) element->window->hide();
        }
        // A window follows the screen only from its first paint on: one that never painted
        // would still be fed, and the figure would not be the one it claims.
        for (int index = 0; index < board->ElementCount(); ++index) {
            const BoardElement* element = board->GetElement(index);
            if (element != nullptr && element->window && element->window->OnScreen()) {
                state.SkipWithError("a hidden gauge window still counts as on the screen");
                return;
            }
        }
    }
    constexpr int kTicksPerRound = 4;  // 20 ms
    constexpr int kRounds = 100;       // 2 s
    auto run = [&] {
        const double cpuBefore = ThreadSeconds();
        const auto wallBefore = Clock::now();
        auto next = wallBefore + kTickPeriod;
        for (int r = 0; r < kRounds; ++r) {
            sendRound();
            for (int t = 0; t < kTicksPerRound; ++t) {
                program.Tick();
                std::this_thread::sleep_until(next);
                next += kTickPeriod;
            }
        }
        const double cpu = ThreadSeconds() - cpuBefore;
        return cpu / std::chrono::duration<double>(Clock::now() - wallBefore).count();
    };
    double share = 0, without = 0, resident = 0;
    for (auto _ : state) {
        share = run();
        resident = ResidentMegabytes();
        // The same two seconds with an empty board: what remains is the ticks and the simulator.
        board->Clear();
        without = run();
    }
    state.counters["whole_thread_percent"] = share * 100;
    state.counters["gauges_share_percent"] = (share - without) * 100;
    state.counters["resident_MB"] = resident;
    state.counters["windows"] = shown;
}

void BM_Dashboards_59LiveGauges_TargetAtMost12PercentOfACoreAnd200MB(benchmark::State& state) {
    MeasureGauges(state, Windows::Shown);
}
BENCHMARK(BM_Dashboards_59LiveGauges_TargetAtMost12PercentOfACoreAnd200MB)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same gauges with their windows hidden: what feeding them costs while nobody sees them.
void BM_Dashboards_59GaugesOffTheScreen_TargetGaugesShareAtMost1PercentOfACore(benchmark::State& state) {
    MeasureGauges(state, Windows::OffTheScreen);
}
BENCHMARK(BM_Dashboards_59GaugesOffTheScreen_TargetGaugesShareAtMost1PercentOfACore)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
