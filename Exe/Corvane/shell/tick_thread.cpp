// Absolute 5 ms deadlines on the monotonic clock, so the period does not drift with the work.
#include "shell/tick_thread.h"

#include <pthread.h>
#include <sched.h>
#include <cerrno>
#include <ctime>
#include <system_error>

namespace {
constexpr long kNanosPerMs = 1000000;
constexpr long kNanosPerSecond = 1000000000;

void Advance(timespec& t, long nanos) {
    t.tv_nsec += nanos;
    while (t.tv_nsec >= kNanosPerSecond) {
        t.tv_nsec -= kNanosPerSecond;
        ++t.tv_sec;
    }
}

// The tick thread runs at the highest priority the system grants an ordinary user; a refusal
// leaves it at the normal one.
void RaiseThreadPriority() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}
}  // namespace

bool TickThread::Start(Post post) {
    if (m_thread.joinable()) return true;
    m_post = std::move(post);
    m_run = true;
    try {
        m_thread = std::thread(&TickThread::TickThreadProc, this);
    } catch (const std::system_error&) {
        m_run = false;
        return false;
    }
    return true;
}

void TickThread::Stop() {
    m_run = false;
    if (m_thread.joinable()) m_thread.join();
}

void TickThread::TickThreadProc() {
    pthread_setname_np(pthread_self(), "Corvane tick");
    RaiseThreadPriority();
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    uint32_t tickTime = 0;
    while (m_run) {
        m_post(tickTime);
        Advance(next, static_cast<long>(kPeriodMs) * kNanosPerMs);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
        }
        tickTime += kPeriodMs;
    }
}
