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

#include "FakeHost.h"
#include "Platform/PostedMessages.h"
#include "Platform/Profile.h"
#include "Platform/Prompts.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/inprocess_bus.h"
#include "Tools/simulator/machine.h"
#include "dashboards/board.h"
#include "machine/action_dll.h"
#include "machine/machine_state.h"
#include "pages/tab_view.h"
#include "shell/board_binding.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/pages_binding.h"
#include "support/cipher_key.h"

#include <time.h>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kTickPeriod = std::chrono::milliseconds(5);
constexpr uint32_t kTickMs = 5;
constexpr int kStation = 33;
constexpr int kMaxTicks = 4000;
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

QApplication* App() {
    static int argc = 1;
    static char name[] = "corvane-bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

QString BinDir() {
    const QByteArray bin = qgetenv("CORVANE_BIN_DIR");
    return bin.isEmpty() ? QStringLiteral(PAGES_BENCH_BIN_DIR) : QString::fromLocal8Bit(bin);
}

double ThreadSeconds() {
    timespec clock{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &clock);
    return static_cast<double>(clock.tv_sec) + static_cast<double>(clock.tv_nsec) * 1e-9;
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

/// The document, the real views and the in-process driver over a demo simulator, with the demo
/// engine's TuneWare of a given register open and online.
class Program {
public:
    explicit Program(const std::string& registerBody, QSize windowSize) {
        UseCipherKeyFile(BinDir() + QStringLiteral("/Corvane.ini"));
        QFile::copy(BinDir() + QStringLiteral("/CorvSimDriver.so"), m_folder.filePath("CorvLwcl.so"));
        corvsim::InProcessBus::Attach(&m_sim);
        m_tuneware = m_folder.filePath("Demo.CrvTwr");
        demotwr::Write(m_tuneware, registerBody);
        m_binding = std::make_unique<PagesBinding>(m_doc, m_queue, &m_window);
        m_boards = std::make_unique<BoardBinding>(m_doc, m_queue, &m_window, m_binding->TabWidget());
        m_doc.SetPartsMaker([this](CCorvMac& machine) {
            MachineParts parts;
            parts.tuningStore = std::make_unique<AcceptingTuningStore>(machine);
            parts.board = std::make_unique<CCorvBoard>(machine, *m_boards);
            return parts;
        });
        auto* layout = new QHBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_binding->TreeWidget());
        layout->addWidget(m_binding->TabWidget(), 1);
        m_binding->TreeWidget()->setFixedWidth(220);
        m_window.resize(windowSize);
        m_window.show();
        m_doc.Attach(&m_driver, &m_queue, m_binding.get());
        m_doc.OnNewDocument();
        m_driver.ChangePort(PortType::UsbCan);
    }
    ~Program() {
        m_doc.OnCloseDocument();
        m_boards.reset();
        m_doc.Attach(nullptr, nullptr, nullptr);
        m_driver.CloseDriver();
        corvsim::InProcessBus::Detach();
    }

    void Tick() {
        m_doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(m_now)});
        QCoreApplication::sendPostedEvents(&m_queue);
        QApplication::processEvents();
        m_now += kTickMs;
    }
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
        return done();
    }
    /// The engine connects and takes the TuneWare; true when its pages are open.
    bool BringOnline() {
        return TickUntil([&] { return demotwr::HardwareIdRead(Engine()); }) &&
               Engine()->OpenTuneware(m_tuneware) == 1 &&
               TickUntil([&] { return Engine()->Has(MachineState::DataOnline); });
    }
    CCorvMac* Engine() const { return m_doc.GetMachine(m_doc.GetSlotOfStation(kStation)); }
    CCorvView& View() { return *m_binding->Pages().View(); }
    corvsim::Simulator& Sim() { return m_sim; }
    CCorvDoc& Doc() { return m_doc; }
    std::string Shown() const { return m_prompts.shown.join(u'|').toStdString(); }
    uint32_t Now() const { return m_now; }

private:
    /// The benchmark keeps a profile of its own, set before the document reads it.
    struct OwnProfile {
        explicit OwnProfile(const QTemporaryDir& folder) { Profile::UseFile(folder.filePath("profile.ini")); }
    };

    /// The benchmark executable exports the action libraries' fake host: here it hands every
    /// request to the program, as the program's own ACTIONDLL would.
    struct ProgramActionHost {
        ProgramActionHost() { host.forward = &ServeActionCall; }
        FakeHost host;
    };

    ProgramActionHost m_actionHost;
    QTemporaryDir m_folder;
    OwnProfile m_profile{m_folder};
    QString m_tuneware;
    corvsim::Simulator m_sim{corvsim::SimulatorConfig::Demo()};
    ScriptedPrompts m_prompts;
    ScriptedPrompts::Scope m_scope{m_prompts};
    CommDriverBinding m_driver{m_folder.path()};
    CCorvDoc m_doc{BinDir()};
    MessageReceiver m_queue{[this](const PostedMessage& m) { m_doc.HandleFrameMessage(m); }};
    QWidget m_window;
    std::unique_ptr<PagesBinding> m_binding;
    std::unique_ptr<BoardBinding> m_boards;
    uint32_t m_now = 0;
};

void BM_Dashboards_59LiveGauges_TargetAtMost12PercentOfACoreAnd200MB(benchmark::State& state) {
    if (App() == nullptr) {
        state.SkipWithError("no QApplication");
        return;
    }
    Program program(FiftyNineGauges(), {1100, 700});
    if (!program.BringOnline()) {
        state.SkipWithError(("the engine did not come online: " + program.Shown()).c_str());
        return;
    }
    CCorvMac* engine = program.Engine();
    auto* board = dynamic_cast<CCorvBoard*>(engine->Board());
    uint16_t round = 0;
    auto sendRound = [&] {
        ++round;
        for (int i = 0; i < kGauges; ++i) {
            MachineRequestFrame frame{};
            frame.station = kStation;
            frame.object = static_cast<uint16_t>(kFirstValue + i);
            frame.type = 1;
            frame.length = 2;
            const auto value = static_cast<uint16_t>(round * 331 + i * 1111);
            frame.data[0] = static_cast<uint8_t>(value);
            frame.data[1] = static_cast<uint8_t>(value >> 8);
            program.Doc().DispatchFrame(frame, program.Now());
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
BENCHMARK(BM_Dashboards_59LiveGauges_TargetAtMost12PercentOfACoreAnd200MB)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
