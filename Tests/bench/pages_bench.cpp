// The pages of the whole program on the in-process bus, with the demo engine of the simulator:
//  - from a key press to the write frame on the wire at most 10 ms: ticks run at their real 5 ms
//    pace and the key comes at a random moment between two; the time runs until the driver
//    handed the write to the bus;
//  - a page of 100 values changing at 50 Hz costs at most 10% of a core: for two seconds of real
//    time, the program's thread handles its ticks, 100 new values every 20 ms and the paints of a
//    window that shows all 100 rows; the thread's CPU time over the wall time is the share of a
//    core. The same two seconds without the values are measured first: the difference is what
//    the changing page costs (the rest is the ticks of the program and of the in-process
//    simulator, which runs on this thread too).
// The benchmarks run under Qt's offscreen platform, so the painting is done in this process too.
#include <benchmark/benchmark.h>

#include "Tests/bench/whole_program.h"
#include "Tools/simulator/machine_object.h"
#include "pages/page_window.h"
#include "pages/tab_view.h"
#include "pages/var_list.h"
#include "shell/frame_messages.h"

#include <QKeyEvent>
#include <chrono>
#include <random>
#include <thread>

namespace {
using bench::App;
using bench::kEngineStation;
using bench::Online;
using bench::Program;
using bench::ThreadSeconds;
using Clock = std::chrono::steady_clock;
constexpr auto kTickPeriod = std::chrono::milliseconds(5);

const char* const kSettingsRegister = R"REG({DATA}
VAR(RPM_LIMIT,USR=256,MIN=1000,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
{DISPLAY}
ITEM(RPM_LIMIT,TITLE="Speed limit (rpm)",HELP="Speed at which the limiter cuts in")
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",SUPPAG(SETTINGS,TITLE="Settings",LISTVAR(LIMITS,ITEMS=(RPM_LIMIT))))
)REG";

constexpr int kValues = 100;
constexpr uint16_t kFirstValue = 0x1000;

/// 100 values the engine sends unasked, on one page.
std::string HundredValues() {
    std::string data = "{DATA}\n";
    std::string items;
    for (int i = 0; i < kValues; ++i) {
        const std::string name = "VALUE_" + std::to_string(i);
        data += "VAR(" + name + ",USR=" + std::to_string(kFirstValue + i) + ",MAX=65535,EMA=TRUE)\n";
        items += (i == 0 ? "" : ",") + name;
    }
    return data +
           "{INTERFACE}\nFNCAPP(ENGINE,TITLE=\"Engine\",SUPPAG(VALUES,TITLE=\"Values\",LISTVAR(ALL,ITEMS=(" +
           items + "))))\n";
}

void BM_Pages_KeyPressToFrameOnTheWire_TargetAtMost10ms(benchmark::State& state) {
    if (App() == nullptr) {
        state.SkipWithError("no QApplication");
        return;
    }
    Program program(kSettingsRegister, {1000, 600});
    if (!program.BringOnline(Online::PagesOpen)) {
        state.SkipWithError("the engine did not come online");
        return;
    }
    const corvsim::MachineObject* limit = program.Sim().FindMachine(kEngineStation)->Object("RPM_LIMIT");
    program.TickUntil([&] {
        const auto* rows = dynamic_cast<CVarListCtrl*>(program.View().CurrentList(0));
        return rows != nullptr && rows->CurrentRow() == 0 && !rows->ValueOf(0).trimmed().isEmpty();
    });
    std::mt19937 random(7);
    std::uniform_int_distribution<int> phase(0, 4900);
    double worst = 0;
    double sum = 0;
    int64_t count = 0;
    bool up = true;
    auto next = Clock::now() + kTickPeriod;
    for (auto _ : state) {
        const uint64_t before = limit->WriteCount();
        // The key comes at some moment between two ticks.
        std::this_thread::sleep_until(next - kTickPeriod + std::chrono::microseconds(phase(random)));
        const auto pressed = Clock::now();
        QKeyEvent press(QEvent::KeyPress, up ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier);
        QApplication::sendEvent(&program.View(), &press);
        up = !up;
        double latency = -1;
        for (int i = 0; i < 100 && latency < 0; ++i) {
            std::this_thread::sleep_until(next);
            next += kTickPeriod;
            program.Tick();
            if (limit->WriteCount() > before)
                latency = std::chrono::duration<double>(Clock::now() - pressed).count();
        }
        if (latency < 0) {
            state.SkipWithError("no write reached the machine");
            return;
        }
        state.SetIterationTime(latency);
        worst = std::max(worst, latency);
        sum += latency;
        ++count;
        // The echo comes back before the next key.
        for (int i = 0; i < 2; ++i) {
            std::this_thread::sleep_until(next);
            next += kTickPeriod;
            program.Tick();
        }
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["mean_ms"] = count > 0 ? sum / static_cast<double>(count) * 1000 : 0;
}
BENCHMARK(BM_Pages_KeyPressToFrameOnTheWire_TargetAtMost10ms)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void BM_Pages_100ValuesAt50Hz_TargetAtMost10PercentOfACore(benchmark::State& state) {
    if (App() == nullptr) {
        state.SkipWithError("no QApplication");
        return;
    }
    // Tall enough to show every row: each changed value is painted.
    Program program(HundredValues(), {1100, 2200});
    if (!program.BringOnline(Online::PagesOpen)) {
        state.SkipWithError("the engine did not come online");
        return;
    }
    CCorvMac* engine = program.Engine();
    auto* rows = dynamic_cast<CVarListCtrl*>(program.View().CurrentList(0));
    if (rows == nullptr) {
        state.SkipWithError("no page of values");
        return;
    }
    constexpr int kTicksPerRound = 4;  // 20 ms
    constexpr int kRounds = 100;       // 2 s
    uint16_t round = 0;
    auto sendRound = [&] {
        ++round;
        for (int i = 0; i < kValues; ++i) {
            program.SendValue(static_cast<uint16_t>(kFirstValue + i), static_cast<uint16_t>(round * 7 + i));
        }
    };
    // Every row holds a value before the measure starts.
    sendRound();
    program.Tick();
    // The share of a core that two seconds of ticks take, with or without the rounds of values.
    auto run = [&](bool values) {
        const double cpuBefore = ThreadSeconds();
        const auto wallBefore = Clock::now();
        auto next = wallBefore + kTickPeriod;
        for (int r = 0; r < kRounds; ++r) {
            if (values) sendRound();
            for (int t = 0; t < kTicksPerRound; ++t) {
                program.Tick();
                std::this_thread::sleep_until(next);
                next += kTickPeriod;
            }
        }
        const double cpu = ThreadSeconds() - cpuBefore;
        return cpu / std::chrono::duration<double>(Clock::now() - wallBefore).count();
    };
    double idle = 0;
    double busy = 0;
    double cellsPerRound = 0;
    for (auto _ : state) {
        idle = run(false);
        const long cellsBefore = rows->CellsPainted();
        busy = run(true);
        cellsPerRound = static_cast<double>(rows->CellsPainted() - cellsBefore) / kRounds;
        state.SetIterationTime(busy - idle);
    }
    state.counters["page_share_percent"] = (busy - idle) * 100;
    state.counters["ticks_share_percent"] = idle * 100;
    state.counters["cells_painted_per_round"] = cellsPerRound;
    state.counters["values_shown"] = rows->DefinedRows();
    (void)engine;
}
BENCHMARK(BM_Pages_100ValuesAt50Hz_TargetAtMost10PercentOfACore)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
}  // namespace
