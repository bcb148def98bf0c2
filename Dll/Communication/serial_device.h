#pragma once
/// The adapter's serial device: a terminal device in raw mode at 921600 baud, 8 data bits, even
/// parity, one stop bit. A pseudo-terminal drops the parity bit; that is tolerated. The settings
/// found at open are put back at close, so the next open starts from them again.
///
/// Reads and writes never wait longer than the time-out given, so the threads that use them can
/// look at their run flags. One thread writes and one reads; opening and closing happen while
/// neither runs.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include <termios.h>

namespace corvlink {

enum class IoStatus {
    Done,     // bytes moved (bytes > 0)
    TimedOut, // nothing moved within the time-out; try again
    Gone,     // the device went away (unplugged, hung up)
    Failed,   // another error; try again after a pause
};

struct IoResult {
    IoStatus status;
    size_t bytes;
};

class SerialDevice {
public:
    enum class OpenError { None, Missing, StateUnreadable, StateUnwritable };

    /// Opens and configures path; on failure out stays empty.
    static OpenError Open(const std::string& path, std::unique_ptr<SerialDevice>& out);
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    IoResult Write(std::span<const char> bytes, int timeoutMs);
    IoResult Read(std::span<char> bytes, int timeoutMs);
    /// Drops whatever the device has received and not yet delivered.
    void PurgeInput();
    /// Asks a USB serial converter for a 2 ms latency timer; silently does nothing elsewhere.
    void LowerLatency();

    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    SerialDevice(int fd, std::string path, const termios& saved) : m_fd(fd), m_path(std::move(path)), m_saved(saved) {}
    int m_fd;
    std::string m_path;
    termios m_saved;
};

/// True for the errors that mean the device is no longer there.
[[nodiscard]] bool IsDeviceGoneError(int error);

}  // namespace corvlink
