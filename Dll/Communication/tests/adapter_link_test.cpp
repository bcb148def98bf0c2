// The link's supervision, command channel and rings, with the test playing clock, writer and
// reader by hand: one Tick is one 5 ms timer tick followed by its supervision step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Dll/Communication/adapter_link.h"

namespace corvlink {
namespace {

MachineRequestFrame DataFrame(uint16_t length) {
    MachineRequestFrame f{33, 0x0100, 1, WC_FLAG_ID_BIT18, length, 0, {}};
    return f;
}

class Link : public ::testing::Test {
protected:
    AdapterLink link;

    void SetUp() override {
        link.SetOpenState(OpenState::Running);
        link.StartReceiving();
    }
    /// One 5 ms tick.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            link.AdvanceLinkClock(kTickMs);
            link.AdapterPoll();
        }
    }
    /// What the writer sends next, without its padding; empty when it has nothing to send.
    std::string Sent() {
        std::array<char, kWireLineBytes> line{};
        const size_t n = link.BuildNextLine(line);
        if (n == 0) return "";
        EXPECT_EQ(n, kWireLineBytes);
        EXPECT_EQ(line.back(), kCR);
        std::string text(line.data(), n - 1);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    void Receive(const std::string& bytes) {
        link.OnReceived(std::span<const char>(bytes.data(), bytes.size()));
    }
    /// Ticks until the writer has a line to send, at most limit ticks.
    std::string TickUntilSent(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            Tick();
            std::string line = Sent();
            if (!line.empty()) return line;
        }
        return "";
    }
    int Write(uint16_t length = 2) { return link.QueueFrameLine(DataFrame(length)); }
};

TEST_F(Link, SilenceAsksForStatusAndFourUnansweredPollsLatch) {
    // Nothing received for 500 ms: "F". Every 100 ms unanswered it goes again; the fourth
    // unanswered try latches the link 900 ms after the last byte.
    std::vector<uint32_t> sentAt;
    while (link.LinkClock() < 1000 && link.ErrorLatch() == 0) {
        Tick();
        if (Sent() == "F") sentAt.push_back(link.LinkClock());
    }
    EXPECT_THAT(sentAt, ::testing::ElementsAre(500u, 600u, 700u, 800u));
    EXPECT_EQ(link.LinkClock(), 900u);
    EXPECT_EQ(link.ErrorLatch(), kErrorLatched);
    MachineRequestFrame f{};
    EXPECT_EQ(link.DecodeFrameLines(f), kErrorLatched);
    EXPECT_EQ(Write(), kErrorLatched);

    // The next good status clears it.
    EXPECT_EQ(TickUntilSent(), "F");
    Receive("F00\r");
    Tick();
    EXPECT_EQ(link.ErrorLatch(), 0);
    EXPECT_EQ(Write(), WC_OK);
}

TEST_F(Link, BusErrorClosesAndReopensTheChannel) {
    EXPECT_EQ(Write(), WC_OK);
    EXPECT_EQ(Sent(), "T010D010020000");
    ASSERT_EQ(TickUntilSent(), "F");
    Receive("F80\r");
    Tick();
    EXPECT_EQ(link.GetOpenState(), OpenState::Recovering);
    EXPECT_EQ(Write(), WC_ERR_BUS);
    EXPECT_EQ(Sent(), "C");
    Receive("C\r");
    Tick();
    EXPECT_EQ(Sent(), "O");
    Receive("O\r");
    Tick();
    EXPECT_EQ(link.GetOpenState(), OpenState::Running);
    EXPECT_EQ(Sent(), "F") << "a new status poll follows the reopening at once";
    Receive("F00\r");
    Tick();
    EXPECT_EQ(Write(), WC_OK);
}

TEST_F(Link, UnansweredCloseIsFollowedByOpenAllTheSame) {
    ASSERT_EQ(TickUntilSent(), "F");
    Receive("F80\r");
    Tick();
    // "C" goes out, then three more tries 100 ms apart; none is answered, so "O" follows.
    std::vector<std::pair<std::string, uint32_t>> sent;
    for (int i = 0; i < 200 && (sent.empty() || sent.back().first != "O"); ++i) {
        std::string line = Sent();
        if (line.empty()) {
            Tick();
        } else {
            sent.emplace_back(line, link.LinkClock());
        }
    }
    const uint32_t start = sent.front().second;
    std::vector<std::pair<std::string, uint32_t>> expected = {
        {"C", start}, {"C", start + 100}, {"C", start + 200}, {"C", start + 300}, {"O", start + 400}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(link.ErrorLatch(), 0) << "a lost close is no link failure";
    Receive("O\r");
    Tick();
    EXPECT_EQ(link.GetOpenState(), OpenState::Running);
    EXPECT_EQ(Sent(), "F");
}

TEST_F(Link, FullTransmitQueueHoldsFramesButNotCommands) {
    ASSERT_EQ(TickUntilSent(), "F");
    Receive("F02\r");
    Tick();
    EXPECT_EQ(Write(), WC_ERR_QUEUE_FULL);
    EXPECT_EQ(Sent(), "C");
    // The public protocol's lone CR answers "C" and "O" as well.
    Receive("\r");
    Tick();
    EXPECT_EQ(Sent(), "O");
    Receive("\r");
    Tick();
    EXPECT_EQ(Sent(), "F");
    Receive("F00\r");
    Tick();
    EXPECT_EQ(Write(), WC_OK);
    EXPECT_EQ(Sent(), "T010D010020000");
}

TEST_F(Link, RefusedStatusPollsAreRetriedWithoutEnd) {
    ASSERT_EQ(TickUntilSent(), "F");
    for (int i = 0; i < 10; ++i) {
        Receive("F\a");
        Tick();
        ASSERT_EQ(Sent(), "F") << "try " << i;
    }
    EXPECT_EQ(link.ErrorLatch(), 0);
}

TEST_F(Link, BadlyEndedStatusRepliesUseUpTheTries) {
    ASSERT_EQ(TickUntilSent(), "F");
    for (int i = 0; i < 3; ++i) {
        Receive("F000\r");
        Tick();
        ASSERT_EQ(Sent(), "F");
    }
    Receive("F000\r");
    Tick();
    EXPECT_EQ(link.ErrorLatch(), kErrorLatched);
}

TEST_F(Link, RepliesStartAtALineStartWithTheirLetter) {
    ASSERT_EQ(TickUntilSent(), "F");
    // An "F" inside traffic is no reply; the line is traffic and the poll still waits.
    Receive("T010900102F00B\r");
    MachineRequestFrame f{};
    EXPECT_EQ(link.DecodeFrameLines(f), WC_OK);
    EXPECT_EQ(f.data[0], 0xF0);
    Tick(19);
    EXPECT_EQ(Sent(), "") << "still waiting for the reply";
    Receive("F00\r");
    Tick();
    EXPECT_EQ(link.ErrorLatch(), 0);
    EXPECT_EQ(TickUntilSent(), "F");
    EXPECT_EQ(link.LinkClock(), 1000u) << "500 ms after the last byte received";
}

TEST_F(Link, StrayBelAsksForStatusAtTheNextTick) {
    Tick();
    Receive("\a");
    Tick();
    EXPECT_EQ(Sent(), "F");
}

TEST_F(Link, SteadyTrafficStillPollsEverySecond) {
    std::vector<uint32_t> polls;
    for (int i = 0; i < 500; ++i) {
        Receive("T010900102B80B\r");
        Tick();
        if (Sent() == "F") {
            polls.push_back(link.LinkClock());
            Receive("F00\r");
        }
    }
    EXPECT_THAT(polls, ::testing::ElementsAre(1000u, 2000u));
}

TEST_F(Link, SendRingKeepsOneByteFree) {
    // 245 bytes queued: five 27-byte lines and ten 11-byte lines. An 11-byte line needs 12 free.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Write(8), WC_OK);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Write(0), WC_OK);
    EXPECT_EQ(Write(0), WC_ERR_QUEUE_FULL);
    EXPECT_EQ(Sent(), "T010D010080000000000000000");
    EXPECT_EQ(Write(0), WC_OK) << "room again once a line went";
}

TEST_F(Link, FramesWhoseLengthHasNoDigitAreRefusedUnsent) {
    struct Case {
        uint16_t flags;
        uint16_t length;
        int result;
        const char* sent;
    };
    const Case cases[] = {
        {WC_FLAG_ID_BIT18, 8, WC_OK, "T010D010080000000000000000"},
        {WC_FLAG_ID_BIT18, 9, WC_ERR_BUS, ""},
        {WC_FLAG_ID_BIT18, 0x100, WC_ERR_BUS, ""},
        {WC_FLAG_ID_BIT18 | WC_FLAG_REMOTE, 6, WC_OK, "R010D01006"},
        {WC_FLAG_ID_BIT18 | WC_FLAG_REMOTE, 9, WC_ERR_BUS, ""},
        {WC_FLAG_ID_BIT18 | WC_FLAG_REMOTE, 0xDD, WC_ERR_BUS, ""},  // '0' + 0xDD would be a CR
    };
    for (const Case& c : cases) {
        MachineRequestFrame f = DataFrame(c.length);
        f.flags = c.flags;
        EXPECT_EQ(link.QueueFrameLine(f), c.result) << c.length;
        EXPECT_EQ(Sent(), c.sent) << c.length;
    }
}

TEST_F(Link, FullReceiveRingDropsWholeNewLines) {
    const std::string line = "T010900102B80B\r";
    uint64_t fed = 0;
    while (link.DroppedLines() == 0) {
        Receive(line);
        ++fed;
    }
    // Half a line arrives while the ring is full: it must not be spliced onto anything.
    Receive("T01090010");
    Receive("2C80C\r");
    MachineRequestFrame f{};
    uint64_t read = 0;
    while (link.DecodeFrameLines(f) == WC_OK) {
        ASSERT_EQ(f.data[0], 0xB8);
        ++read;
    }
    EXPECT_EQ(read, fed - 1);
    EXPECT_EQ(link.DroppedLines(), 2u);
    Receive("T010900102C80C\r");
    ASSERT_EQ(link.DecodeFrameLines(f), WC_OK);
    EXPECT_EQ(f.data[0], 0xC8);
}

TEST_F(Link, ClosedLinkRefusesFrames) {
    link.SetOpenState(OpenState::SettingUp);
    EXPECT_EQ(Write(), WC_ERR_NOT_OPEN);
    EXPECT_EQ(TickUntilSent(300), "") << "no status poll while setting up";
}

TEST(LinkWriterWakeUp, IsRememberedUntilTheWriterLooks) {
    AdapterLink link;
    std::atomic<bool> run{true};
    link.WakeWriter();
    link.WaitForWriterWork(run);  // returns at once: the wake-up came before the wait
    SUCCEED();
}

TEST(LinkCommandSlot, WaitForABusySlotEndsAfter500ms) {
    AdapterLink link;
    link.SetOpenState(OpenState::Running);
    link.StartReceiving();
    auto tick = [&] {
        link.AdvanceLinkClock(kTickMs);
        link.AdapterPoll();
    };
    std::array<char, kWireLineBytes> line{};
    while (link.BuildNextLine(line) == 0) tick();  // the status poll holds the slot from 500 ms
    const uint32_t start = link.LinkClock();

    std::atomic<bool> done{false};
    bool answered = true;
    std::thread requester([&] {
        answered = link.SendAdapterCommand("C\r");
        done = true;
    });
    // The adapter refuses every poll, so the slot never comes free.
    for (int spins = 0; !done && spins < 2000000; ++spins) {
        if (link.LinkClock() - start < 600) {
            if (link.BuildNextLine(line) != 0) link.OnReceived(std::span<const char>("F\a", 2));
            tick();
        } else {
            std::this_thread::yield();
            tick();
        }
    }
    requester.join();
    EXPECT_FALSE(answered);
    EXPECT_GE(link.LinkClock() - start, 500u);
}

}  // namespace
}  // namespace corvlink
