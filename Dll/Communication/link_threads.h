#pragma once
/// The driver's threads around one AdapterLink.
///
/// ClockThreads live from WC_Init until the library unloads: a timer that adds 5 ms to the link
/// clock on every tick, and a poll thread that runs one supervision step per tick (a tick that
/// comes while the step still runs is remembered once, never queued).
/// DeviceThreads live while the device is open: the writer sends what the link hands it, the
/// reader hands the link what arrives, in blocks. Both look at their run flag at least every
/// 50 ms and pause between failing tries, so stopping never hangs.
/// Start and Stop are called from the caller's thread; Stop joins.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Dll/Communication/adapter_link.h"
#include "Dll/Communication/serial_device.h"

namespace corvlink {

class ClockThreads {
public:
    explicit ClockThreads(AdapterLink& link) : m_link(link) {}
    ~ClockThreads() { Stop(); }
    ClockThreads(const ClockThreads&) = delete;
    ClockThreads& operator=(const ClockThreads&) = delete;

    /// False when a thread could not be started (nothing then runs).
    bool Start();
    void Stop();
    [[nodiscard]] bool Running() const { return m_timer.joinable(); }

private:
    void TimerLoop();
    void PollLoop();

    AdapterLink& m_link;
    std::atomic<bool> m_run{false};
    std::mutex m_lock;
    std::condition_variable m_tick;
    bool m_tickPending = false;
    std::thread m_timer;
    std::thread m_poll;
};

class DeviceThreads {
public:
    DeviceThreads(AdapterLink& link, SerialDevice& device) : m_link(link), m_device(device) {}
    ~DeviceThreads() { Stop(); }
    DeviceThreads(const DeviceThreads&) = delete;
    DeviceThreads& operator=(const DeviceThreads&) = delete;

    bool Start();
    void Stop();

private:
    void WriterLoop();
    void ReaderLoop();
    /// Waits up to 50 ms, less when Stop comes.
    void Pause();

    AdapterLink& m_link;
    SerialDevice& m_device;
    std::atomic<bool> m_run{false};
    std::mutex m_pauseLock;
    std::condition_variable m_pauseCv;
    std::thread m_writer;
    std::thread m_reader;
};

}  // namespace corvlink
