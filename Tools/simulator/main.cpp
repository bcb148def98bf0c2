// corvane-sim: the simulated bus served on a pseudo-terminal. The first line on standard output
// is the terminal's path; point CORVANE_CAN_DEVICE at it. See docs/simulator.md.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Tools/simulator/control_commands.h"
#include "Tools/simulator/pty_server.h"
#include "Tools/simulator/simulator.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

constexpr int kServeWaitMs = 1;
constexpr corvsim::Millis kSaveEveryMs = 1000;

const char* kUsage =
    "usage: corvane-sim [--demo] [--state FILE] [--print-path] [--control FIFO] [--do COMMAND]...\n"
    "  --demo          two engines (stations 33, 34) and another PC (station 14)\n"
    "  --machine N     one more engine on station N (20-1022)\n"
    "  --pc N          one more PC on station N (12-19)\n"
    "  --state FILE    keep the machines' stored values in FILE across runs\n"
    "  --print-path    print only the terminal's path on standard output\n"
    "  --control FIFO  read commands from the named pipe FIFO (made when missing)\n"
    "  --do COMMAND    run a command at start (see --help-commands)\n";

/// Commands, one per line, from a named pipe that any script can write to.
class ControlFifo {
public:
    bool Open(const std::string& path) {
        if (::mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) return false;
        m_read = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Our own writer keeps the pipe from reporting end-of-file between two scripts.
        m_write = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return m_read >= 0;
    }
    ~ControlFifo() {
        if (m_read >= 0) ::close(m_read);
        if (m_write >= 0) ::close(m_write);
    }
    [[nodiscard]] int Fd() const { return m_read; }
    void Poll(corvsim::Simulator& sim) {
        if (m_read < 0) return;
        char block[1024];
        ssize_t n;
        while ((n = ::read(m_read, block, sizeof block)) > 0) m_buffer.append(block, static_cast<size_t>(n));
        for (size_t end; (end = m_buffer.find('\n')) != std::string::npos;) {
            const std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            const auto result = corvsim::RunCommand(sim, line);
            if (!result.message.empty() && result.message != "ok")
                std::fprintf(stderr, "corvane-sim: %s: %s\n", line.c_str(), result.message.c_str());
        }
        if (m_buffer.size() > 4096) m_buffer.clear();
    }

private:
    int m_read = -1;
    int m_write = -1;
    std::string m_buffer;
};

bool ParseStation(const char* text, unsigned low, unsigned high, uint16_t& out) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (!end || *end || v < low || v > high) return false;
    out = static_cast<uint16_t>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Ended by a signal, it still saves its state; that holds from the first line it prints.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    corvsim::SimulatorConfig config;
    config.machines.clear();
    bool pathOnly = false;
    std::string controlPath;
    std::vector<std::string> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        uint16_t station = 0;
        if (arg == "--demo") {
            const auto demo = corvsim::SimulatorConfig::Demo();
            config.machines.insert(config.machines.end(), demo.machines.begin(), demo.machines.end());
            config.otherPcs.insert(config.otherPcs.end(), demo.otherPcs.begin(), demo.otherPcs.end());
        } else if (arg == "--machine" && hasValue && ParseStation(argv[i + 1], 20, 1022, station)) {
            corvsim::MachineConfig machine;
            machine.station = station;
            machine.serial = station;
            machine.engineSeed = station;
            config.machines.push_back(machine);
            ++i;
        } else if (arg == "--pc" && hasValue && ParseStation(argv[i + 1], 12, 19, station)) {
            config.otherPcs.push_back(station);
            ++i;
        } else if (arg == "--state" && hasValue) {
            config.statePath = argv[++i];
        } else if (arg == "--control" && hasValue) {
            controlPath = argv[++i];
        } else if (arg == "--do" && hasValue) {
            commands.emplace_back(argv[++i]);
        } else if (arg == "--print-path") {
            pathOnly = true;
        } else if (arg == "--help-commands") {
            std::fputs(corvsim::CommandHelp().c_str(), stdout);
            return 0;
        } else {
            std::fputs(kUsage, arg == "--help" ? stdout : stderr);
            return arg == "--help" ? 0 : 2;
        }
    }

    corvsim::Simulator sim(config);
    corvsim::PtyServer server(sim);
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "corvane-sim: %s\n", error.c_str());
        return 1;
    }
    ControlFifo control;
    if (!controlPath.empty() && !control.Open(controlPath)) {
        std::fprintf(stderr, "corvane-sim: cannot open control pipe %s\n", controlPath.c_str());
        return 1;
    }
    std::printf("%s\n", server.Path().c_str());
    if (!pathOnly) std::printf("corvane-sim: %zu machines on the bus; Ctrl-C ends\n", config.machines.size());
    std::fflush(stdout);

    for (const std::string& command : commands) {
        const auto result = corvsim::RunCommand(sim, command);
        if (!result.ok || result.message != "ok")
            std::fprintf(stderr, "corvane-sim: %s: %s\n", command.c_str(), result.message.c_str());
    }

    corvsim::Millis nextSave = sim.Now() + kSaveEveryMs;
    while (!g_stop) {
        server.Serve(kServeWaitMs, control.Fd());
        control.Poll(sim);
        if (sim.Now() >= nextSave) {
            nextSave = sim.Now() + kSaveEveryMs;
            if (sim.StateDirty() && !sim.SaveState())
                std::fprintf(stderr, "corvane-sim: cannot write %s\n", config.statePath.c_str());
        }
    }
    return sim.SaveState() ? 0 : 1;
}
