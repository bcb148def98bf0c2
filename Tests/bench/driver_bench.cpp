// The CAN adapter driver over a pseudo-terminal, against corvane-sim in a process of its own, so
// that the CPU time measured here is the driver's (and the reading loop's) alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Dll/Communication/adapter_driver.h"

namespace {

constexpr uint32_t kFrames = 100000;
constexpr uint32_t kFramesPerSecond = 6000;
constexpr uint16_t kFloodStation = 30;  // corvane-sim's flood source
constexpr auto kProgramTick = std::chrono::milliseconds(5);

// RUSAGE_SELF adds up every thread of this process, so threads the driver runs are counted along
// with the caller, while the forked simulator is left out.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The environment variable wins; otherwise the folder of the running executable is used, or the
// current folder when the link cannot be read. readlink writes no terminating zero, so the string
// is built from the returned length.
std::string BinFolder() {
    if (const char* bin = std::getenv("CORVANE_BIN_DIR")) return bin;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return ".";
    std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.find_last_of('/'));
}

/// corvane-sim with an empty bus and a control pipe, ended by its process id.
class SimulatorProcess {
public:
    // Blocks until the child has printed its first line, which is taken as the device path, or has
    // closed its output. The process id in the control name keeps benchmarks running side by side
    // from sharing one.
    bool Start(std::string& error) {
        m_control = "/tmp/corvane-bench-" + std::to_string(getpid()) + ".ctl";
        int out[2];
        if (pipe(out) != 0) return false;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            const std::string sim = BinFolder() + "/corvane-sim";
            execl(sim.c_str(), sim.c_str(), "--print-path", "--control", m_control.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output the
            // child inherited from the benchmark.
            _exit(127);
        }
        // With this copy of the write end still open, the read below would never see end of file
        // if the child died before printing a line.
        close(out[1]);
        char line[256] = {};
        size_t n = 0;
        while (n < sizeof line - 1 && read(out[0], line + n, 1) == 1 && line[n] != '\n') ++n;
        close(out[0]);
        m_path.assign(line, n);
        // A failed exec leaves the line empty, so it ends here too.
        if (m_path.rfind("/dev/", 0) != 0) {
            error = "corvane-sim did not start (" + BinFolder() + ")";
            return false;
        }
        return true;
    }
    // The control path is opened without O_CREAT: if it does not exist, the command is dropped
    // silently.
    void Command(const std::string& text) const {
        const int fd = open(m_control.c_str(), O_WRONLY);
        if (fd < 0) return;
        const std::string line = text + "\n";
        (void)!write(fd, line.data(), line.size());
        close(fd);
    }
    // Waiting after the signal reaps the child, and the control path is removed only once the
    // simulator has gone.
    ~SimulatorProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (!m_control.empty()) unlink(m_control.c_str());
    }
    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    pid_t m_pid = -1;
    std::string m_path;
    std::string m_control;
};

/// One driver opened on a fresh simulator.
struct OpenDriver {
    // Declared before the driver, so destroyed after it: the device outlives its user.
    SimulatorProcess sim;
    corvlink::CCorvLwclApp driver{corvlink::OpenSpec::NameAndBitRate};
    std::string error;

    bool Open() {
        if (!sim.Start(error)) return false;
        // The overwrite flag matters, as each simulator may get a different path.
        setenv("CORVANE_CAN_DEVICE", sim.Path().c_str(), 1);
        if (driver.Init(u"USBCAN") != WC_OK || driver.OpenAdapter(u"USBCAN,1000000") != WC_OK) {
            error = "the driver did not open " + sim.Path();
            return false;
        }
        return true;
    }
};

void BM_Driver_Receive100kFramesAt6000PerSecond(benchmark::State& state) {
    for (auto _ : state) {
        OpenDriver link;
        if (!link.Open()) {
            state.SkipWithError(link.error.c_str());
            return;
        }
        const double cpuBefore = CpuSeconds();
        link.sim.Command("flood " + std::to_string(kFramesPerSecond) + " " + std::to_string(kFrames));
        uint32_t received = 0;
        uint32_t outOfOrder = 0;
        // The flood lasts about 16.7 s (100000 / 6000); the deadline ends the loop if the last
        // frames never arrive.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Read the way the program does: everything pending, once per 5 ms tick.
        while (received < kFrames && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kProgramTick);
            MachineRequestFrame f{};
            while (link.driver.Read(&f) == WC_OK) {
                if (f.station != kFloodStation) continue;
                // The first four data bytes hold the frame's number, lowest byte first: 0x10,
                // 0x27, 0, 0 is 10000. The cast keeps the top byte's shift out of the sign bit.
                const uint32_t n =
                    f.data[0] | f.data[1] << 8 | f.data[2] << 16 | static_cast<uint32_t>(f.data[3]) << 24;
                // The expected number restarts after each frame, so one gap counts once: 0, 1, 3,
                // 4 gives 1, not 2.
                outOfOrder += n != received;
                received = n + 1;
            }
        }
        const double cpu = CpuSeconds() - cpuBefore;
        // The divisor is 100, so the target of 0.012 allows 1.2 s of CPU time for the whole flood.
        state.counters["cpu_s_per_1000"] = cpu / (kFrames / 1000.0);
        state.counters["lost"] = kFrames - received;
        state.counters["out_of_order"] = outOfOrder;
        state.counters["dropped_lines"] = static_cast<double>(link.driver.Link().DroppedLines());
        link.driver.CloseAdapter(u"USBCAN");
    }
    state.SetLabel("target: none lost, in order, cpu_s_per_1000 <= 0.012");
}
BENCHMARK(BM_Driver_Receive100kFramesAt6000PerSecond)->Iterations(1)->Unit(benchmark::kSecond);

void BM_Driver_IdleOpen(benchmark::State& state) {
    constexpr auto kIdle = std::chrono::seconds(5);
    for (auto _ : state) {
        OpenDriver link;
        if (!link.Open()) {
            state.SkipWithError(link.error.c_str());
            return;
        }
        // Taken after the open, so starting the simulator and opening the adapter stay out of the
        // figure; 1% of the 5 s is 50 ms.
        const double cpuBefore = CpuSeconds();
        std::this_thread::sleep_for(kIdle);
        const double cpu = CpuSeconds() - cpuBefore;
        state.counters["core_percent"] = 100.0 * cpu / std::chrono::duration<double>(kIdle).count();
        link.driver.CloseAdapter(u"USBCAN");
    }
    state.SetLabel("target: core_percent <= 1");
}
BENCHMARK(BM_Driver_IdleOpen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
