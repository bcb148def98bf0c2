// The serial device on a pseudo-terminal of the test's own: a reader that waits for bytes sleeps
// until they come, and stopping it from another thread ends its wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Dll/Communication/serial_device.h"

namespace corvlink {
namespace {

class PseudoTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(m_master, 0);
        ASSERT_EQ(grantpt(m_master), 0);
        ASSERT_EQ(unlockpt(m_master), 0);
        ASSERT_EQ(SerialDevice::Open(ptsname(m_master), device), SerialDevice::OpenError::None);
    }
    void TearDown() override {
        device.reset();
        if (m_master >= 0) close(m_master);
    }
    /// What the adapter would send, written to the other end.
    void Send(const std::string& text) {
        ASSERT_EQ(write(m_master, text.data(), text.size()), ssize_t(text.size()));
    }
    /// A read that waits for bytes, on a thread of its own; its status and the bytes read.
    std::future<std::pair<IoStatus, std::string>> StartRead() {
        return std::async(std::launch::async, [this] {
            char block[64];
            const IoResult r = device->Read(block, SerialDevice::kWaitForBytes);
            return std::make_pair(r.status, std::string(block, r.bytes));
        });
    }

    std::unique_ptr<SerialDevice> device;

private:
    int m_master = -1;
};

TEST_F(PseudoTerminal, AReadThatWaitsForBytesEndsWithThemOrWhenStopped) {
    auto first = StartRead();
    Send("F00\r");
    const auto [status, bytes] = first.get();
    EXPECT_EQ(status, IoStatus::Done);
    EXPECT_EQ(bytes, "F00\r");

    auto waiting = StartRead();
    device->StopReading();
    EXPECT_EQ(waiting.get().first, IoStatus::TimedOut) << "the wait ended without bytes";
    Send("late\r");
    EXPECT_EQ(StartRead().get().first, IoStatus::TimedOut) << "a stopped device stays stopped";
}

}  // namespace
}  // namespace corvlink
