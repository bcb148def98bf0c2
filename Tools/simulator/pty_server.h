#pragma once
/// Serves the simulated adapter on a pseudo-terminal in real time: bytes the PC writes to the
/// terminal go to the adapter, what the adapter says goes back, and the simulation follows the
/// real clock millisecond by millisecond (after a stall it goes on from now, it does not race).
///
/// PtyServer runs on the thread that calls Serve. BackgroundSimulator runs one in a thread of its
/// own for tests and benchmarks of the real driver; Call runs a function on that thread, so the
/// simulation is only ever touched by one thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Tools/simulator/simulator.h"

namespace corvsim {

class PtyServer {
public:
    explicit PtyServer(Simulator& simulator) : m_sim(simulator) {}
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    /// Creates the terminal in raw mode; false (and a reason) when the system has none to give.
    bool Open(std::string& error);
    /// The path the PC opens (/dev/pts/N).
    [[nodiscard]] const std::string& Path() const { return m_path; }
    /// One round: waits at most waitMs for bytes (or for the other fds given), moves bytes both
    /// ways and brings the simulation up to the real clock.
    void Serve(int waitMs, int extraFd = -1);

private:
    void ReadFromPc();
    void WriteToPc();
    void HangUp();

    Simulator& m_sim;
    int m_master = -1;
    int m_keeper = -1;  // our own hold on the terminal, so it stays up while no PC has it open
    std::string m_path;
    std::string m_pending;
    std::chrono::steady_clock::time_point m_start;
    Millis m_base = 0;
};

class BackgroundSimulator {
public:
    explicit BackgroundSimulator(SimulatorConfig config);
    ~BackgroundSimulator();

    /// Starts serving; false when no terminal could be had.
    bool Start(std::string& error);
    [[nodiscard]] const std::string& Path() const { return m_server.Path(); }
    /// Runs fn on the serving thread and waits for it.
    void Call(const std::function<void(Simulator&)>& fn);

private:
    void Run();

    Simulator m_sim;
    PtyServer m_server{m_sim};
    std::atomic<bool> m_run{false};
    std::mutex m_lock;
    std::condition_variable m_done;
    std::deque<std::function<void(Simulator&)>> m_calls;
    uint64_t m_posted = 0;
    uint64_t m_finished = 0;
    std::thread m_thread;
};

}  // namespace corvsim
