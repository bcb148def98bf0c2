// The whole program as a user starts it: build/bin/Corvane in a process of its own on the
// simulated bus, with a fresh profile of its own. Measured from outside, as the user sees it:
// the time from the start of the process to its main window on the X server, and the share of a
// core that it takes afterwards while nobody touches it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <algorithm>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWindowTimeout = std::chrono::seconds(20);
constexpr auto kSettle = std::chrono::seconds(5);  // the machines connect and go online
constexpr auto kIdleSpan = std::chrono::seconds(10);

std::string BinFolder() {
    if (const char* bin = std::getenv("CORVANE_BIN_DIR")) return bin;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return ".";
    std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.find_last_of('/'));
}

/// A child process started with posix_spawn and ended by SIGTERM.
class Child {
public:
    bool Start(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
               int stdoutFd = -1) {
        // The child's own settings replace the bench's (which may run on the offscreen platform).
        const auto overridden = [&](const char* entry) {
            const std::string_view e(entry);
            return std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& own) {
                const size_t eq = own.find('=');
                return e.size() > eq && e.substr(0, eq + 1) == std::string_view(own).substr(0, eq + 1);
            });
        };
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            if (!overridden(*e)) env.emplace_back(*e);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(env.size() + 1);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        const int rc = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) m_pid = -1;
        return m_pid > 0;
    }
    ~Child() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    [[nodiscard]] pid_t Pid() const { return m_pid; }

    /// User and system time of the process so far, in seconds.
    [[nodiscard]] double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        unsigned long long utime = 0;
        unsigned long long stime = 0;
        // After the command: state is field 3; utime and stime are fields 14 and 15.
        for (int index = 3; index <= 15 && fields >> field; ++index) {
            if (index == 14) utime = std::stoull(field);
            if (index == 15) stime = std::stoull(field);
        }
        return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t m_pid = -1;
};

/// Whether a viewable top-level window of the X server is titled "Corvane..." (the main frame).
bool MainWindowShown(xcb_connection_t* x) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, screen->root), nullptr);
    if (tree == nullptr) return false;
    bool found = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
        const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        if (!viewable) continue;
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            x, xcb_get_property(x, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        if (name != nullptr) {
            const std::string title(static_cast<const char*>(xcb_get_property_value(name)),
                                    static_cast<size_t>(xcb_get_property_value_length(name)));
            found = title.rfind("Corvane", 0) == 0;
        }
        free(name);
    }
    free(tree);
    return found;
}

/// What runs on the simulated bus besides the adapter.
enum class Bus {
    Demo,         ///< the two demo engines, their measures moving
    StillValues,  ///< the demo engines, their live measures held where they start
    NoMachine,    ///< the adapter alone
};

/// corvane-sim with the demo engines, and a fresh profile that talks to it and opens the demo
/// TuneWare by itself, as ./run prepares them.
struct DemoBus {
    Child sim;
    std::string device;
    std::string profile;
    Bus kind = Bus::Demo;

    bool Start(std::string& error) {
        char folder[] = "/tmp/corvane-program-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr) return false;
        profile = folder;
        int out[2];
        if (pipe(out) != 0) return false;
        std::vector<std::string> args = {BinFolder() + "/corvane-sim", "--state", profile + "/sim-state",
                                         "--print-path"};
        if (kind != Bus::NoMachine) args.emplace_back("--demo");
        if (kind == Bus::StillValues) {
            for (const char* hold : {"machine 33 hold on", "machine 34 hold on"}) {
                args.emplace_back("--do");
                args.emplace_back(hold);
            }
        }
        const bool started = sim.Start(args, {}, out[1]);
        close(out[1]);
        char line[256] = {};
        size_t n = 0;
        while (started && n < sizeof line - 1 && read(out[0], line + n, 1) == 1 && line[n] != '\n') ++n;
        close(out[0]);
        device.assign(line, n);
        if (device.rfind("/dev/", 0) != 0) {
            error = "corvane-sim did not start (" + BinFolder() + ")";
            return false;
        }
        const std::string config = profile + "/config/Halver";
        std::filesystem::create_directories(config);
        std::ofstream conf(config + "/Corvane.conf");
        conf << "[Settings]\nPortTrans=9\n[DefaultTunewares]\n";
        for (const char* machine : {"SIM4%3A0000000001", "SIM4%3A0000000002"}) {
            conf << machine << "=\"" << BinFolder() << "/Demo.CrvTwr\"\n";
        }
        return true;
    }
    ~DemoBus() {
        std::error_code ignored;
        if (!profile.empty()) std::filesystem::remove_all(profile, ignored);
    }
};

/// Starts the program on the demo bus and waits for its main window; false with a reason.
bool StartProgram(DemoBus& bus, Child& program, Clock::duration& toWindow, std::string& error) {
    if (!bus.Start(error)) return false;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        xcb_disconnect(x);
        error = "no X server (run under xvfb-run)";
        return false;
    }
    const auto start = Clock::now();
    if (!program.Start({BinFolder() + "/Corvane"},
                       {"XDG_CONFIG_HOME=" + bus.profile + "/config", "CORVANE_CAN_DEVICE=" + bus.device,
                        "QT_QPA_PLATFORM=xcb"})) {
        xcb_disconnect(x);
        error = "Corvane did not start";
        return false;
    }
    bool shown = false;
    while (!(shown = MainWindowShown(x)) && Clock::now() - start < kWindowTimeout) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    toWindow = Clock::now() - start;
    xcb_disconnect(x);
    if (!shown) error = "no main window within 20 s";
    return shown;
}

void BM_Program_StartToMainWindow_TargetAtMost500ms(benchmark::State& state) {
    for (auto _ : state) {
        DemoBus bus;
        Child program;
        Clock::duration toWindow{};
        std::string error;
        if (!StartProgram(bus, program, toWindow, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(toWindow).count());
    }
    state.SetLabel("target: at most 500 ms from the process start to the main window shown");
}
BENCHMARK(BM_Program_StartToMainWindow_TargetAtMost500ms)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

/// Unmaps every viewable top-level window of the X server: the program goes on, but nothing is
/// exposed, so nothing is painted or sent to the server. Answers how many it unmapped.
int UnmapViewableWindows() {
    int unmapped = 0;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) == 0) {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, screen->root), nullptr);
        if (tree != nullptr) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                xcb_get_window_attributes_reply_t* attributes =
                    xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
                if (attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
                    xcb_unmap_window(x, children[i]);
                    ++unmapped;
                }
                free(attributes);
            }
            free(tree);
        }
        xcb_flush(x);
    }
    xcb_disconnect(x);
    return unmapped;
}

/// Unmaps the program's windows until none has come for two seconds, also those it opens late:
/// the dashboards' windows come once the machines are online and their TuneWare read, which may
/// take longer than the settling time.
void UnmapEveryWindow() {
    constexpr auto kRound = std::chrono::milliseconds(500);
    constexpr int kQuietRounds = 4;
    const auto start = Clock::now();
    for (int quiet = 0; quiet < kQuietRounds && Clock::now() - start < kWindowTimeout;) {
        quiet = UnmapViewableWindows() > 0 ? 0 : quiet + 1;
        std::this_thread::sleep_for(kRound);
    }
}

enum class Windows { Shown, Unmapped };

/// The share of a core that the program takes over kIdleSpan once it has settled.
void MeasureIdle(benchmark::State& state, Bus kind, Windows windows) {
    for (auto _ : state) {
        DemoBus bus;
        bus.kind = kind;
        Child program;
        Clock::duration toWindow{};
        std::string error;
        if (!StartProgram(bus, program, toWindow, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::this_thread::sleep_for(kSettle);
        if (windows == Windows::Unmapped) UnmapEveryWindow();
        const double before = program.CpuSeconds();
        std::this_thread::sleep_for(kIdleSpan);
        const double used = program.CpuSeconds() - before;
        state.counters["core_percent"] = 100.0 * used / std::chrono::duration<double>(kIdleSpan).count();
    }
}

void BM_Program_IdleOnTheDemoBus_TargetAtMost2PercentOfACore(benchmark::State& state) {
    MeasureIdle(state, Bus::Demo, Windows::Shown);
    state.SetLabel("target: core_percent <= 2 (two demo engines online, nobody at the keys)");
}
BENCHMARK(BM_Program_IdleOnTheDemoBus_TargetAtMost2PercentOfACore)->Iterations(1)->Unit(benchmark::kSecond);

// The parts of the figure above: what the program costs with no machine, with its machines but
// nothing painted, and with every window shown but values that do not move.
void BM_Program_IdleWithNoMachine_PartOfTheIdleFigure(benchmark::State& state) {
    MeasureIdle(state, Bus::NoMachine, Windows::Shown);
    state.SetLabel("part: the ticks, the driver and the main window with no machine on the bus");
}
BENCHMARK(BM_Program_IdleWithNoMachine_PartOfTheIdleFigure)->Iterations(1)->Unit(benchmark::kSecond);

void BM_Program_IdleOnTheDemoBusWithNoWindowShown_PartOfTheIdleFigure(benchmark::State& state) {
    MeasureIdle(state, Bus::Demo, Windows::Unmapped);
    state.SetLabel("part: both engines online, every window unmapped, so nothing is painted");
}
BENCHMARK(BM_Program_IdleOnTheDemoBusWithNoWindowShown_PartOfTheIdleFigure)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_Program_IdleOnTheDemoBusWithStillValues_PartOfTheIdleFigure(benchmark::State& state) {
    MeasureIdle(state, Bus::StillValues, Windows::Shown);
    state.SetLabel("part: both engines online, every window shown, their measures held still");
}
BENCHMARK(BM_Program_IdleOnTheDemoBusWithStillValues_PartOfTheIdleFigure)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
