#pragma once
/// The tick source: a thread of its own that posts one tick every 5 ms. The tick's time is the
/// count of wake-ups × 5 from 0, never wall time, and every tick is posted on its own (none is
/// merged); the receiver absorbs a backlog. The thread touches only its run flag and the post.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

class TickThread {
public:
    static constexpr uint32_t kPeriodMs = 5;
    /// Called on the tick thread with the tick time; must only post.
    using Post = std::function<void(uint32_t tickTime)>;

    TickThread() = default;
    ~TickThread() { Stop(); }
    TickThread(const TickThread&) = delete;
    TickThread& operator=(const TickThread&) = delete;

    /// Starts the thread; false when it cannot be started.
    bool Start(Post post);
    /// Clears the run flag and joins the thread; no tick is posted after it returns.
    void Stop();
    [[nodiscard]] bool Running() const { return m_thread.joinable(); }

private:
    void TickThreadProc();

    Post m_post;
    std::atomic<bool> m_run{false};
    std::thread m_thread;
};
