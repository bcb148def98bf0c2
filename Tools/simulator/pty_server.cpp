#include "Tools/simulator/pty_server.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace corvsim {
namespace {

constexpr size_t kReadBlock = 4096;
constexpr size_t kMaxPendingBytes = 1 << 20;  // nobody reads: the adapter overflows
constexpr Millis kMaxCatchUpMs = 200;

}  // namespace

PtyServer::~PtyServer() {
    if (m_keeper >= 0) ::close(m_keeper);
    if (m_master >= 0) ::close(m_master);
}

bool PtyServer::Open(std::string& error) {
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        error = std::string("no pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0) {
        error = "no pseudo-terminal name";
        return false;
    }
    m_path = name;
    // Raw both ways from the start, so nothing the PC sends before it sets the terminal up is
    // echoed or translated.
    termios t{};
    if (tcgetattr(m_master, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(m_master, TCSANOW, &t);
    }
    m_keeper = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    m_start = std::chrono::steady_clock::now();
    m_base = m_sim.Now();
    return true;
}

void PtyServer::HangUp() {
    if (m_keeper >= 0) ::close(m_keeper);
    if (m_master >= 0) ::close(m_master);
    m_keeper = -1;
    m_master = -1;
    m_pending.clear();
}

void PtyServer::Serve(int waitMs, int extraFd) {
    pollfd fds[2] = {{m_master, POLLIN, 0}, {extraFd, POLLIN, 0}};
    const nfds_t count = extraFd >= 0 ? 2 : 1;
    if (m_master >= 0 || extraFd >= 0) {
        ::poll(fds, count, waitMs);
    } else {
        ::usleep(static_cast<useconds_t>(waitMs) * 1000);
    }
    if (m_master >= 0) ReadFromPc();

    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
    const Millis target = m_base + static_cast<Millis>(elapsed.count());
    if (target > m_sim.Now() + kMaxCatchUpMs) {
        m_base -= target - (m_sim.Now() + kMaxCatchUpMs);
    }
    m_sim.AdvanceTo(std::min(target, m_sim.Now() + kMaxCatchUpMs));

    if (m_sim.GetAdapter().Faults().hungUp && m_master >= 0) HangUp();
    if (m_master >= 0) WriteToPc();
}

void PtyServer::ReadFromPc() {
    char block[kReadBlock];
    while (true) {
        const ssize_t n = ::read(m_master, block, sizeof block);
        if (n <= 0) return;
        m_sim.GetAdapter().Receive(block, static_cast<size_t>(n));
    }
}

void PtyServer::WriteToPc() {
    m_pending += m_sim.GetAdapter().TakeOutput();
    if (m_pending.size() > kMaxPendingBytes) m_pending.erase(0, m_pending.size() - kMaxPendingBytes);
    while (!m_pending.empty()) {
        const ssize_t n = ::write(m_master, m_pending.data(), m_pending.size());
        if (n <= 0) return;
        m_pending.erase(0, static_cast<size_t>(n));
    }
}

// ---------------------------------------------------------------- background

BackgroundSimulator::BackgroundSimulator(SimulatorConfig config) : m_sim(std::move(config)) {}

BackgroundSimulator::~BackgroundSimulator() {
    m_run.store(false);
    if (m_thread.joinable()) m_thread.join();
}

bool BackgroundSimulator::Start(std::string& error) {
    if (!m_server.Open(error)) return false;
    m_run.store(true);
    m_thread = std::thread([this] { Run(); });
    return true;
}

void BackgroundSimulator::Call(const std::function<void(Simulator&)>& fn) {
    std::unique_lock<std::mutex> lock(m_lock);
    m_calls.push_back(fn);
    const uint64_t ticket = ++m_posted;
    m_done.wait(lock, [&] { return m_finished >= ticket; });
}

void BackgroundSimulator::Run() {
    while (m_run.load()) {
        m_server.Serve(1);
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_calls.empty()) {
            auto fn = std::move(m_calls.front());
            m_calls.pop_front();
            lock.unlock();
            fn(m_sim);
            lock.lock();
            ++m_finished;
        }
        lock.unlock();
        m_done.notify_all();
    }
}

}  // namespace corvsim
