#include "Dll/Communication/link_threads.h"

#include <array>
#include <chrono>
#include <system_error>

#include "Dll/Communication/thread_priority.h"

namespace corvlink {
namespace {

constexpr int kIoWaitMs = 50;
constexpr auto kTick = std::chrono::milliseconds(kTickMs);
// After a stall (a suspended process) the clock goes on from now instead of racing to catch up.
constexpr auto kMaxLag = std::chrono::milliseconds(50);
constexpr size_t kReadBlockBytes = 4096;

}  // namespace

// ---------------------------------------------------------------- clock

bool TimerThread::Start() {
    if (Running()) return true;
    m_run.store(true);
    try {
        m_thread = std::thread([this] { TimerThreadProc(); });
    } catch (const std::system_error&) {
        m_run.store(false);
        return false;
    }
    return true;
}

void TimerThread::Stop() {
    m_run.store(false);
    if (m_thread.joinable()) m_thread.join();
}

void TimerThread::TimerThreadProc() {
    NameCurrentThread("link timer");
    RaiseCurrentThreadPriority(ThreadPriority::Highest);
    auto next = std::chrono::steady_clock::now();
    while (m_run.load()) {
        next += kTick;
        std::this_thread::sleep_until(next);
        const auto now = std::chrono::steady_clock::now();
        if (now - next > kMaxLag) next = now;
        m_link.AdvanceLinkClock(kTickMs);
        m_link.AdapterPoll();
    }
}

// ---------------------------------------------------------------- device

bool DeviceThreads::Start() {
    m_run.store(true);
    try {
        m_writer = std::thread([this] { WriterThreadProc(); });
        m_reader = std::thread([this] { ReaderThreadProc(); });
    } catch (const std::system_error&) {
        Stop();
        return false;
    }
    return true;
}

void DeviceThreads::Stop() {
    m_run.store(false);
    m_link.WakeWriter();
    m_device.StopReading();
    { std::lock_guard<std::mutex> lock(m_pauseLock); }
    m_pauseCv.notify_all();
    if (m_writer.joinable()) m_writer.join();
    if (m_reader.joinable()) m_reader.join();
}

void DeviceThreads::Pause() {
    std::unique_lock<std::mutex> lock(m_pauseLock);
    m_pauseCv.wait_for(lock, std::chrono::milliseconds(kIoWaitMs), [this] { return !m_run.load(); });
}

void DeviceThreads::WriterThreadProc() {
    NameCurrentThread("link writer");
    RaiseCurrentThreadPriority(ThreadPriority::TimeCritical);
    std::array<char, kWireLineBytes> line{};
    size_t length = 0;
    size_t sent = 0;
    while (m_run.load()) {
        m_link.WaitForWriterWork(m_run);
        while (m_run.load()) {
            if (sent == length) {
                length = m_link.BuildNextLine(line);
                sent = 0;
                if (length == 0) break;
            }
            const IoResult r =
                m_device.Write(std::span<const char>(line.data() + sent, length - sent), kIoWaitMs);
            switch (r.status) {
                case IoStatus::Done:
                    sent += r.bytes;
                    break;
                case IoStatus::TimedOut:
                    break;
                case IoStatus::Gone:
                    // The line is lost with the device; a command in flight fails.
                    m_link.OnDeviceGone();
                    sent = length;
                    Pause();
                    break;
                case IoStatus::Failed:
                    Pause();
                    break;
            }
        }
    }
}

void DeviceThreads::ReaderThreadProc() {
    NameCurrentThread("link reader");
    RaiseCurrentThreadPriority(ThreadPriority::TimeCritical);
    m_link.StartReceiving();
    std::array<char, kReadBlockBytes> block{};
    while (m_run.load()) {
        const IoResult r = m_device.Read(block, SerialDevice::kWaitForBytes);
        if (r.status == IoStatus::Done) {
            m_link.OnReceived(std::span<const char>(block.data(), r.bytes));
        } else if (r.status != IoStatus::TimedOut) {
            Pause();
        }
    }
    m_device.PurgeInput();
}

}  // namespace corvlink
