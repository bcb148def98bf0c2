// This PC on a bus where two other PCs already talk: it listens, takes a station and beats.
#include "Platform/Prompts.h"
#include "Tests/support/fake_bus.h"
#include "Tests/support/qt_print.h"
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
        const size_t before = bus.Written().size();
        doc.HandleFrameMessage({FrameMessage::Tick, 0, static_cast<intptr_t>(now)});
        for (size_t i = before; i < bus.Written().size(); ++i) sentAt.push_back(now);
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
