#include "Dll/Communication/serial_device.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace corvlink {
namespace {

constexpr speed_t kBaudRate = B921600;
constexpr const char* kLatencyTimerMs = "2";

void ConfigureRaw(termios& t) {
    cfmakeraw(&t);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARODD | CSTOPB | CRTSCTS | HUPCL);
    t.c_cflag |= CS8 | PARENB | CREAD | CLOCAL;
    // Parity checking on, a byte that fails it arrives as NUL; no flow control either way.
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | IGNPAR | PARMRK);
    t.c_iflag |= INPCK;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, kBaudRate);
    cfsetospeed(&t, kBaudRate);
}

std::string Basename(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool IsDeviceGoneError(int error) {
    return error == EIO || error == ENXIO || error == ENODEV;
}

SerialDevice::OpenError SerialDevice::Open(const std::string& path, std::unique_ptr<SerialDevice>& out) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return OpenError::Missing;
    termios saved{};
    if (tcgetattr(fd, &saved) != 0) {
        ::close(fd);
        return OpenError::StateUnreadable;
    }
    termios wanted = saved;
    ConfigureRaw(wanted);
    if (tcsetattr(fd, TCSANOW, &wanted) != 0) {
        // A pseudo-terminal has no parity; once it has dropped the bit it refuses it with EINVAL.
        wanted.c_cflag &= ~static_cast<tcflag_t>(PARENB);
        if (errno != EINVAL || tcsetattr(fd, TCSANOW, &wanted) != 0) {
            tcsetattr(fd, TCSANOW, &saved);
            ::close(fd);
            return OpenError::StateUnwritable;
        }
    }
    const int stopFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (stopFd < 0) {
        tcsetattr(fd, TCSANOW, &saved);
        ::close(fd);
        return OpenError::NoStopEvent;
    }
    tcflush(fd, TCIFLUSH);
    out.reset(new SerialDevice(fd, stopFd, path, saved));
    return OpenError::None;
}

SerialDevice::~SerialDevice() {
    tcsetattr(m_fd, TCSANOW, &m_saved);
    ::close(m_fd);
    ::close(m_stopFd);
}

IoResult SerialDevice::Write(std::span<const char> bytes, int timeoutMs) {
    pollfd p{m_fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    if (ready == 0) return {IoStatus::TimedOut, 0};
    if (ready < 0) return {errno == EINTR ? IoStatus::TimedOut : IoStatus::Failed, 0};
    const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
    if (n > 0) return {IoStatus::Done, static_cast<size_t>(n)};
    if (n == 0 || errno == EAGAIN || errno == EINTR) return {IoStatus::TimedOut, 0};
    return {IsDeviceGoneError(errno) ? IoStatus::Gone : IoStatus::Failed, 0};
}

IoResult SerialDevice::Read(std::span<char> bytes, int timeoutMs) {
    pollfd p[] = {{m_fd, POLLIN, 0}, {m_stopFd, POLLIN, 0}};
    const int ready = ::poll(p, 2, timeoutMs);
    if (ready == 0) return {IoStatus::TimedOut, 0};
    if (ready < 0) return {errno == EINTR ? IoStatus::TimedOut : IoStatus::Failed, 0};
    // The counter is never read back, so a stopped device stays stopped.
    if (p[1].revents != 0) return {IoStatus::TimedOut, 0};
    const ssize_t n = ::read(m_fd, bytes.data(), bytes.size());
    if (n > 0) return {IoStatus::Done, static_cast<size_t>(n)};
    // A terminal that reports readable and then gives nothing has been hung up.
    if (n == 0) return {IoStatus::Gone, 0};
    if (errno == EAGAIN || errno == EINTR) return {IoStatus::TimedOut, 0};
    return {IsDeviceGoneError(errno) ? IoStatus::Gone : IoStatus::Failed, 0};
}

void SerialDevice::StopReading() {
    const uint64_t one = 1;
    (void)!::write(m_stopFd, &one, sizeof one);
}

void SerialDevice::PurgeInput() {
    tcflush(m_fd, TCIFLUSH);
}

void SerialDevice::LowerLatency() {
    char resolved[PATH_MAX];
    if (!realpath(m_path.c_str(), resolved)) return;
    const std::string name = Basename(resolved);
    if (name.rfind("ttyUSB", 0) != 0) return;
    std::ofstream timer("/sys/bus/usb-serial/devices/" + name + "/latency_timer");
    if (timer) timer << kLatencyTimerMs;
}

}  // namespace corvlink
