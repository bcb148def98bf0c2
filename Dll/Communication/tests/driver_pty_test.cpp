/*
 * Drives the driver through its public calls against a simulated adapter and judges it by its
 * return codes, the frames it delivers and the lines the adapter recorded. The fixture starts the
 * simulator, publishes the terminal's path in CORVANE_CAN_DEVICE and initialises the driver; each
 * test then decides when to open. Adapter faults are switched on and off through sim.Call, before
 * the open when the setup commands are to meet them and after it when a running link is. The
 * driver works on its own threads, so effects that take time are polled for with Eventually.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include "Dll/Communication/adapter_driver.h"
#include "Dll/Communication/tests/pty_fixture.h"

namespace corvlink::testing {
namespace {

using corvsim::Simulator;

// Pads to 61 characters and adds the CR, which gives 62 bytes: "V" becomes the letter, 60 blanks
// and the CR.
std::string Padded(const std::string& text) {
    std::string line = text;
    line.resize(61, ' ');
    return line + '\r';
}

class DriverOnSimulator : public SimulatedAdapter {
protected:
    // The base class sets the device path that a later open picks up, so it runs first.
    void SetUp() override {
        SimulatedAdapter::SetUp();
        ASSERT_EQ(driver.Init(u"USBCAN"), WC_OK);
    }
    int Open() { return driver.OpenAdapter(u"USBCAN,1000000"); }
    /// Asks machine 33 for RPM_LIMIT and waits for the answer.
    bool ReadsRpmLimit() {
        // The request is a remote frame of length 1, while the answer is a data frame of length 2
        // with the same station, object and type. Frames read on the way to the answer are
        // discarded, so a test cannot look for them afterwards.
        MachineRequestFrame ask{33, 0x0100, 1, WC_FLAG_ID_BIT18 | WC_FLAG_REMOTE, 1, 0, {}};
        if (driver.Write(&ask) != WC_OK) return false;
        return Eventually([&] {
            MachineRequestFrame f{};
            while (driver.Read(&f) == WC_OK) {
                if (f.station == 33 && f.object == 0x0100 && f.type == 1 && f.length == 2) return true;
            }
            return false;
        });
    }
    std::vector<std::string> AdapterLines() {
        std::vector<std::string> lines;
        // The lambda fills a local variable by reference, so this relies on Call having run it by
        // the time it returns.
        sim.Call([&](Simulator& s) { lines = s.GetAdapter().Lines(); });
        return lines;
    }

    // As a member of the derived class the driver is destroyed before the base's simulator, so the
    // other end of the terminal still exists while the driver shuts down.
    CCorvLwclApp driver{OpenSpec::NameAndBitRate};
};

TEST_F(DriverOnSimulator, OpeningSetsUpTheChannelInLinesOf62Bytes) {
    ASSERT_EQ(Open(), WC_OK);
    const auto lines = AdapterLines();
    // More lines may already have followed the setup, so only a minimum is asked for. It must be
    // an ASSERT, because the copy below reads ten elements.
    ASSERT_GE(lines.size(), 10u);
    const std::vector<std::string> expected = {
        Padded(""),      Padded(""),          Padded(""),          Padded("V"),  Padded("C"),
        Padded("s0014"), Padded("M00000000"), Padded("mFFFFFFFF"), Padded("Z0"), Padded("O")};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), expected);
    EXPECT_TRUE(ReadsRpmLimit());
    EXPECT_EQ(driver.CloseAdapter(u"USBCAN"), WC_OK);
    EXPECT_EQ(AdapterLines().back(), Padded("C"));
}

TEST_F(DriverOnSimulator, OpenArgumentsAreCheckedFirst) {
    struct Case {
        const char16_t* portSpec;
        int result;
    };
    // The cases share one driver and their order counts: the first accepted open leaves the
    // adapter open, which is why the same arguments are then refused as already open.
    const Case cases[] = {
        {u"USBCAN,1000000,1", WC_ERR_LATCHED},
        {u"USBCAN", WC_ERR_LATCHED},
        {u"usbcan,1000000", WC_ERR_LATCHED},
        {u"USBCAN,999", WC_ERR_LATCHED},
        {u"USBCAN,500000", WC_OK},
        {u"USBCAN,500000", WC_ERR_ALREADY_OPEN},
    };
    for (const Case& c : cases) EXPECT_EQ(driver.OpenAdapter(c.portSpec), c.result);
    EXPECT_EQ(driver.Init(u"USBCAN"), WC_ERR_LATCHED) << "initialised once";
    // A name that does not match leaves the open adapter alone, as the successful close after it
    // shows.
    EXPECT_EQ(driver.CloseAdapter(u"COM1"), WC_ERR_NOT_OPEN);
    EXPECT_EQ(driver.CloseAdapter(u"USBCAN"), WC_OK);
    EXPECT_EQ(driver.CloseAdapter(u"USBCAN"), WC_ERR_NOT_OPEN);
    // The path is looked up at each open, so changing the variable is enough to point the same
    // driver at another device.
    setenv("CORVANE_CAN_DEVICE", "/nonexistent/tty", 1);
    EXPECT_EQ(Open(), WC_ERR_NO_DEVICE);
    setenv("CORVANE_CAN_DEVICE", "/dev/null", 1);
    EXPECT_EQ(Open(), WC_ERR_STATE_READ) << "not a terminal: its settings cannot be read";
}

// Built without the sanitizers only: their own checks open descriptors too, so with none left
// they fail themselves.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(DriverOnSimulator, AReaderThatCannotBeWokenCountsAsAReaderThatDidNotStart) {
    // The device takes the lowest free descriptor; a limit just above it leaves none for the
    // counter that ends the reader's wait.
    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    // The limit is one above the highest descriptor allowed. If the lowest free one is 7, a limit
    // of 8 lets the device have 7 and leaves nothing for the next request.
    tight.rlim_cur = static_cast<rlim_t>(lowestFree) + 1;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    const int result = Open();
    // Restored before the result is judged, since the second open needs descriptors again.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(result, WC_ERR_THREADS);
    EXPECT_EQ(Open(), WC_OK) << "a failed open leaves the driver closed and ready";
}
#endif

TEST_F(DriverOnSimulator, OpenWithoutInitIsRefused) {
    CCorvLwclApp fresh(OpenSpec::NameAndBitRate);
    EXPECT_EQ(fresh.OpenAdapter(u"USBCAN,1000000"), WC_ERR_LATCHED);
    EXPECT_EQ(fresh.Init(u""), WC_ERR_LATCHED);
}

TEST_F(DriverOnSimulator, PublicProtocolShortAnswersOpenToo) {
    // Set before the open, so that the setup commands themselves get the short answers.
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().loneCrAnswers = true; });
    ASSERT_EQ(Open(), WC_OK);
    EXPECT_TRUE(ReadsRpmLimit());
}

TEST_F(DriverOnSimulator, RefusingAdapterCannotBeOpened) {
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().refuseCommands = true; });
    EXPECT_EQ(Open(), WC_ERR_STATE_WRITE);
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().refuseCommands = false; });
    EXPECT_EQ(Open(), WC_OK) << "a failed open leaves the driver closed and ready";
}

TEST_F(DriverOnSimulator, MuteAdapterCannotBeOpenedAndGivesUpAfterTheVersion) {
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().mute = true; });
    // The clock need not stand at zero here, so the test measures a difference.
    const uint32_t before = driver.Link().LinkClock();
    EXPECT_EQ(Open(), WC_ERR_STATE_WRITE);
    // Three blank lines and "V", each waited for 500 ms of the driver's clock: 2 s, then no more.
    EXPECT_GE(driver.Link().LinkClock() - before, 2000u);
    // The comparison covers the whole record, so a "C" or any other command sent after the
    // unanswered "V" would fail it.
    EXPECT_EQ(AdapterLines(), (std::vector<std::string>{Padded(""), Padded(""), Padded(""), Padded("V")}));
}

TEST_F(DriverOnSimulator, BusErrorRefusesWritesUntilTheStatusIsGood) {
    ASSERT_EQ(Open(), WC_OK);
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().status = 0x80; });
    MachineRequestFrame ask{33, 0x0100, 1, WC_FLAG_ID_BIT18 | WC_FLAG_REMOTE, 1, 0, {}};
    // Writes are still accepted until a status poll has brought back the 0x80, so the refusal has
    // to be waited for.
    EXPECT_TRUE(Eventually([&] { return driver.Write(&ask) == WC_ERR_BUS; }));
    EXPECT_TRUE(Eventually([&] {
        const auto lines = AdapterLines();
        // The search skips the ten setup lines, which hold a "C" and an "O" of their own. Each
        // find starts at the hit before it, so the order is checked while other lines may lie
        // between. A missing line yields end(), and the later searches then yield end() as well.
        const auto f80 = std::find(lines.begin() + 10, lines.end(), Padded("F"));
        const auto c = std::find(f80, lines.end(), Padded("C"));
        const auto o = std::find(c, lines.end(), Padded("O"));
        return o != lines.end() && std::find(o, lines.end(), Padded("F")) != lines.end();
    })) << "F, then C, O and F again";
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().status = 0; });
    EXPECT_TRUE(Eventually([&] { return driver.Write(&ask) == WC_OK; }));
    EXPECT_TRUE(ReadsRpmLimit());
}

TEST_F(DriverOnSimulator, GarbageFromTheAdapterIsDroppedAndFramesFlowOn) {
    ASSERT_EQ(Open(), WC_OK);
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().garbageBytes = 4000; });
    EXPECT_TRUE(ReadsRpmLimit());
    // Kept outside the lambda so that stations add up over several polls. Ten are required because
    // Each also holds for an empty list.
    std::vector<uint16_t> stations;
    EXPECT_TRUE(Eventually([&] {
        MachineRequestFrame f{};
        while (driver.Read(&f) == WC_OK) stations.push_back(f.station);
        return stations.size() >= 10;
    })) << "heartbeats keep coming";
    EXPECT_THAT(stations, ::testing::Each(33)) << "no frame made of garbage";
    EXPECT_EQ(driver.Link().ErrorLatch(), 0);
}

TEST_F(DriverOnSimulator, HangUpLatchesTheLinkAndClosingStillEnds) {
    ASSERT_EQ(Open(), WC_OK);
    sim.Call([](Simulator& s) { s.GetAdapter().Faults().hungUp = true; });
    EXPECT_TRUE(Eventually([&] {
        MachineRequestFrame f{};
        return driver.Read(&f) == kErrorLatched;
    }));
    EXPECT_EQ(driver.CloseAdapter(u"USBCAN"), WC_OK);
}

TEST_F(DriverOnSimulator, SecondOpenOfAPseudoTerminalWorksAndSettingsComeBack) {
    // The test's own descriptor reads the settings before and after the driver's use. It also
    // keeps the terminal open between the rounds, and O_NOCTTY stops it from becoming the
    // controlling terminal.
    const int fd = ::open(sim.Path().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios before{};
    ASSERT_EQ(tcgetattr(fd, &before), 0);
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Open(), WC_OK) << "round " << round;
        EXPECT_TRUE(ReadsRpmLimit());
        ASSERT_EQ(driver.CloseAdapter(u"USBCAN"), WC_OK);
        termios after{};
        ASSERT_EQ(tcgetattr(fd, &after), 0);
        EXPECT_EQ(after.c_cflag, before.c_cflag);
        EXPECT_EQ(after.c_iflag, before.c_iflag);
        EXPECT_EQ(after.c_lflag, before.c_lflag);
        EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
    }
    ::close(fd);
}

TEST_F(DriverOnSimulator, ManyFramesArriveInOrder) {
    ASSERT_EQ(Open(), WC_OK);
    constexpr uint32_t kFrames = 3000;
    sim.Call([](Simulator& s) { s.StartFlood(6000, kFrames); });
    uint32_t next = 0;
    bool inOrder = true;
    EXPECT_TRUE(Eventually([&] {
        MachineRequestFrame f{};
        while (driver.Read(&f) == WC_OK) {
            // Other stations' frames, such as the machine's heartbeats, share the stream and carry
            // no counter.
            if (f.station != corvsim::FloodSource::kStation) continue;
            const uint32_t n =
                f.data[0] | f.data[1] << 8 | f.data[2] << 16 | static_cast<uint32_t>(f.data[3]) << 24;
            inOrder &= n == next;
            // Continuing from the number just seen lets the loop reach the last frame even after a
            // gap, while inOrder stays false from the first mismatch on.
            next = n + 1;
        }
        return next == kFrames;
    }));
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(next, kFrames);
}

}  // namespace
}  // namespace corvlink::testing
