#pragma once
/// The driver's threads around one AdapterLink.
///
/// TimerThread lives from WC_Init until the library unloads: every 5 ms it adds 5 to the link
/// clock and runs one supervision step. (One thread for both keeps an idle open driver well below
/// 1% of a core; a step takes microseconds, so no tick waits for it.)
/// DeviceThreads live while the device is open: the writer sends what the link hands it, the
/// reader hands the link what arrives, in blocks. The writer looks at its run flag at least every
/// 50 ms; the reader sleeps until bytes come, and Stop wakes it. Both pause between failing tries,
/// so stopping never hangs.
/// Start and Stop are called from the caller's thread; Stop joins.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Dll/Communication/adapter_link.h"
#include "Dll/Communication/serial_device.h"

namespace corvlink {

class TimerThread {
public:
    explicit TimerThread(AdapterLink& link) : m_link(link) {}
    ~TimerThread() { Stop(); }
    TimerThread(const TimerThread&) = delete;
    TimerThread& operator=(const TimerThread&) = delete;

    /// False when the thread could not be started.
    bool Start();
    void Stop();
    [[nodiscard]] bool Running() const { return m_thread.joinable(); }

private:
    void TimerThreadProc();

    AdapterLink& m_link;
    std::atomic<bool> m_run{false};
    std::thread m_thread;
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
    void WriterThreadProc();
    void ReaderThreadProc();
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
