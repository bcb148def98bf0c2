// This PC on a bus where two other PCs already talk: it listens, takes a station and beats.
#include "Platform/Prompts.h"
#include "Tests/support/fake_bus.h"
#include "Tests/support/qt_print.h"
#include "machine/machine.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {
class BusWithTwoPcs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.Loaded());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
        doc.Attach(&driver, &queue, nullptr);
        ASSERT_TRUE(doc.OnNewDocument());
    }
    // One tick of the program; stations 13 and 14 beat once a second.
    void Tick() {
        if (now % 1000 == 0) {
            bus.Queue(Announcement(13, 0x8000));
            bus.Queue(Announcement(14, 0x8000));
        }
        doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
        // Ticks under a box run inside this one and record their own frames first.
        for (size_t i = sentAt.size(); i < bus.Written().size(); ++i) sentAt.push_back(now);
        now += 5;
    }
    void TickUntil(uint32_t end) {
        while (now <= end) Tick();
    }

    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    CommDriverBinding driver{FAKE_DRIVER_DIR};
    FakeBus bus{FAKE_DRIVER_DIR "/CorvLwcl.so"};
    CCorvDoc doc{CORVANE_DATA_DIR};
    MessageReceiver queue{[this](const PostedMessage& m) { doc.HandleFrameMessage(m); }};
    uint32_t now = 0;
    std::vector<uint32_t> sentAt;
};

TEST_F(BusWithTwoPcs, SilentForTwoSecondsThenBeatsEverySecondAlsoUnderABox) {
    TickUntil(1995);
    EXPECT_TRUE(bus.Written().empty()) << "the PC only listens for 2 s";
    TickUntil(3500);

    // A box stays open for 2.5 s; the ticks go on inside it.
    prompts.whileOpen = [this] { TickUntil(6000); };
    ShowBox("A box that stays open", Box::IconInformation);
    TickUntil(7000);

    EXPECT_EQ(doc.Join().OwnStation(), 15);
    EXPECT_EQ(sentAt, (std::vector<uint32_t>{2000, 3000, 4000, 5000, 6000, 7000}));
    for (const MachineRequestFrame& frame : bus.Written()) {
        EXPECT_EQ(FrameIdentifier(frame), 0x787000u);
        EXPECT_EQ(frame.flags & WC_FLAG_REMOTE, 0);
        ASSERT_EQ(frame.length, 2);
        EXPECT_EQ(frame.data[0], 0x00);
        EXPECT_EQ(frame.data[1], 0x80);
    }
}

TEST_F(BusWithTwoPcs, ABoxRaisedInsideTheTickKeepsTheHeartbeatAndIsNotEnteredAgain) {
    TickUntil(2100);
    bus.Queue(Announcement(20, 0x8000));
    TickUntil(2105);
    CCorvMac* machine = doc.GetMachine(8);
    ASSERT_NE(machine, nullptr);
    // The machine never answers under its new station: 2 s after the command its tick says so.
    machine->RequestIdentifierChange(50);
    uint32_t boxAt = 0;
    uint32_t clockUnderBox = 0;
    prompts.whileOpen = [&] {
        if (boxAt != 0) return;
        boxAt = now;
        TickUntil(boxAt + 2500);
        clockUnderBox = machine->Clock();
    };
    TickUntil(7000);

    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0],
              "SUPERVISOR MACHINE 20\nThe transmission ID is not at the requested value\n"
              "Modification command failed");
    EXPECT_EQ(clockUnderBox, boxAt) << "the machine tick that opened the box is not entered again";
    EXPECT_EQ(machine->Clock(), 7000u) << "it goes on once the box is closed";
    std::vector<uint32_t> beats;
    for (size_t i = 0; i < bus.Written().size(); ++i) {
        if (bus.Written()[i].object == 0x7000 && bus.Written()[i].station == 15) beats.push_back(sentAt[i]);
    }
    EXPECT_EQ(beats, (std::vector<uint32_t>{2000, 3000, 4000, 5000, 6000, 7000}))
        << "beats under the box too";
}

TEST_F(BusWithTwoPcs, AllPcStationsTakenMeansOneMessageThenAStationOnceOneLeaves) {
    for (uint16_t station = 15; station <= 19; ++station) bus.Queue(Announcement(station, 0x8000));
    // 13 and 14 beat every second; 15 to 19 answer in every window until 5 s.
    while (now <= 9000) {
        if (now < 5000 && now % 1000 == 500) {
            for (uint16_t station = 15; station <= 19; ++station) bus.Queue(Announcement(station, 0x8000));
        }
        Tick();
    }
    QCoreApplication::sendPostedEvents(&queue);
    EXPECT_EQ(prompts.shown, QStringList{"Too mutch PC already connected on CorvNet, impossible to insert "
                                         "in\nFirst deconnect an other PC"});
    EXPECT_EQ(doc.Join().OwnStation(), 15);
    ASSERT_FALSE(sentAt.empty());
    EXPECT_EQ(sentAt.front(), 8000u) << "the window of 6 s to 8 s heard only 13 and 14";
}
}  // namespace
