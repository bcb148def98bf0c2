/*
 * Checks how this PC finds a free station number on the bus: it listens for 2000 time units, notes
 * which PC stations send heartbeats, then takes a free one that its port type allows. The fixture
 * drives NetworkJoin by calling Step with a rising time and a reader that hands out the frames of
 * the other PCs. A full network is reported once and the listening goes on, so a station that
 * falls silent can still be taken.
 */
#include "shell/network_join.h"
#include "Tests/support/fake_bus.h"

#include <deque>
#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
// Runs the join tick by tick; every tick hears one heartbeat of each of the other PCs.
class Join : public ::testing::Test {
protected:
    // Steps from one time to the other in fives, both ends included, and stops early on Joined. A
    // later call carries on with the same join, so times must not go back between calls.
    NetworkJoin::Result Run(uint32_t from, uint32_t to, PortType port) {
        NetworkJoin::Result last = NetworkJoin::Result::Listening;
        for (uint32_t t = from; t <= to; t += 5) {
            // The time is compared for equality, so leaveAt must be one of the stepped times, and
            // others must not be empty then.
            if (t == leaveAt) others.erase(others.begin());
            // A fresh queue for each tick; the reader answers false once it is empty, which ends
            // the reading of that tick.
            std::deque<uint16_t> heard(others.begin(), others.end());
            last = join.Step(t, port, [&](MachineRequestFrame& f) {
                if (heard.empty()) return false;
                f = Announcement(heard.front(), 0x8000);
                heard.pop_front();
                return true;
            });
            if (last == NetworkJoin::Result::NetworkFull) ++fullReports;
            if (last == NetworkJoin::Result::Joined) return last;
        }
        return last;
    }

    NetworkJoin join;
    std::vector<uint16_t> others;
    uint32_t leaveAt = UINT32_MAX;
    int fullReports = 0;
};

TEST_F(Join, SerialPortTakesStation12AfterListening) {
    // The first tick is at 100, so 2095 is 1995 into the window and still listening; 2100
    // completes the 2000.
    EXPECT_EQ(Run(100, 2095, PortType::Com1), NetworkJoin::Result::Listening);
    EXPECT_EQ(join.OwnStation(), NetworkJoin::kNotJoined);
    EXPECT_EQ(Run(2100, 2100, PortType::Com1), NetworkJoin::Result::Joined)
        << "the window began at the first tick";
    EXPECT_EQ(join.OwnStation(), 12);
    const MachineRequestFrame& beat = join.Heartbeat();
    EXPECT_EQ(FrameIdentifier(beat), 0x607000u);
    EXPECT_EQ(beat.length, 2);
    EXPECT_EQ(beat.data[0], 0x00);
    EXPECT_EQ(beat.data[1], 0x80);
    EXPECT_TRUE(join.HeartbeatDue(2100));
}

TEST_F(Join, SerialStationHeardMeansNetworkFullOnce) {
    others = {12};
    EXPECT_NE(Run(0, 10000, PortType::Com3), NetworkJoin::Result::Joined);
    EXPECT_EQ(fullReports, 1);
    EXPECT_FALSE(join.Joined());
}

TEST_F(Join, UsbPortTakesTheFirstFreeStation) {
    others = {13, 14, 16};
    EXPECT_EQ(Run(0, 2000, PortType::UsbCan), NetworkJoin::Result::Joined);
    EXPECT_TRUE(join.Heard(13));
    EXPECT_TRUE(join.Heard(16));
    EXPECT_EQ(join.OwnStation(), 15);
}

TEST_F(Join, FramesOfOtherObjectsOrStationsAreNotHeartbeats) {
    others = {12};
    // A data frame of station 12 and an announcement of a machine do not mark a PC heard.
    for (uint32_t t = 0; t <= 2000; t += 5) {
        int n = 0;
        join.Step(t, PortType::Com1, [&](MachineRequestFrame& f) {
            if (n++ > 0) return false;
            f = Announcement(12, 0x8000);
            // Only the object is changed, so the frame still carries station 12 and just the
            // object can rule it out.
            f.object = 0x6FFF;
            return true;
        });
    }
    // 12 is the one station a serial port can take, so joining there proves that it was not marked
    // as heard.
    EXPECT_EQ(join.OwnStation(), 12);
}

TEST_F(Join, FullUsbNetworkReportsOnceAndJoinsWhenAPcLeaves) {
    // Stations 13 to 19 are all that a USB port may take; 12 is free here and still does not help.
    others = {13, 14, 15, 16, 17, 18, 19};
    leaveAt = 8000;  // station 13 leaves
    EXPECT_EQ(Run(0, 12000, PortType::UsbFtdi), NetworkJoin::Result::Joined);
    EXPECT_EQ(fullReports, 1);
    EXPECT_EQ(join.OwnStation(), 13);
}

TEST_F(Join, RestartListensAgain) {
    Run(0, 2000, PortType::Com2);
    ASSERT_TRUE(join.Joined());
    // The window starts anew at 5000, so the join comes at 7000 and not at once.
    join.Restart(5000);
    EXPECT_FALSE(join.Joined());
    EXPECT_EQ(Run(5000, 6995, PortType::Com2), NetworkJoin::Result::Listening);
    EXPECT_EQ(Run(7000, 7000, PortType::Com2), NetworkJoin::Result::Joined);
}
}  // namespace
