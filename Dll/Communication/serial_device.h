#pragma once
/// The adapter's serial device: a terminal device in raw mode at 921600 baud, 8 data bits, even
/// parity, one stop bit. A pseudo-terminal drops the parity bit; that is tolerated. The settings
/// found at open are put back at close, so the next open starts from them again.
///
/// Writes never wait longer than the time-out given, so the writer can look at its run flag. A read
/// may wait until bytes come (kWaitForBytes), since StopReading ends the wait from another thread;
/// a quiet open device then costs its reader no wake-ups. One thread writes and one reads; opening
/// and closing happen while neither runs.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include <termios.h>

namespace corvlink {

enum class IoStatus {
    Done,      // bytes moved (bytes > 0)
    TimedOut,  // nothing moved within the time-out; try again
    Gone,      // the device went away (unplugged, hung up)
    Failed,    // another error; try again after a pause
};

struct IoResult {
    IoStatus status;
    size_t bytes;
};

class SerialDevice {
public:
    /// NoStopEvent: the counter that ends a waiting read could not be had, so no reader could
    /// be stopped; the driver counts it as a reader that did not start.
    enum class OpenError { None, Missing, StateUnreadable, StateUnwritable, NoStopEvent };
    /// A read's time-out that waits until bytes come or StopReading is called.
    static constexpr int kWaitForBytes = -1;

    /// Opens and configures path; on failure out stays empty.
    static OpenError Open(const std::string& path, std::unique_ptr<SerialDevice>& out);
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    IoResult Write(std::span<const char> bytes, int timeoutMs);
    /// TimedOut once StopReading has been called: a waiting read returns at once, and so does
    /// every read after it.
    IoResult Read(std::span<char> bytes, int timeoutMs);
    /// Thread-safe: ends the wait of the read under way and of every later one.
    void StopReading();
    /// Drops whatever the device has received and not yet delivered.
    void PurgeInput();
    /// Asks a USB serial converter for a 2 ms latency timer; silently does nothing elsewhere.
    void LowerLatency();

    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    SerialDevice(int fd, int stopFd, std::string path, const termios& saved)
        : m_fd(fd), m_stopFd(stopFd), m_path(std::move(path)), m_saved(saved) {}
    int m_fd;
    int m_stopFd;  ///< an event counter that StopReading raises
    std::string m_path;
    termios m_saved;
};

/// True for the errors that mean the device is no longer there.
[[nodiscard]] bool IsDeviceGoneError(int error);

}  // namespace corvlink
