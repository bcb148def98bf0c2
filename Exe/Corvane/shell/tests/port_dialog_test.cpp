/*
 * Checks the dialog that selects the transmission channel and the document's rule on when that
 * channel may change. The dialog is tested alone, by its buttons and by Choose. The rule is tested
 * on a real document fed by the fake bus: frames are queued, ticks carry the document through its
 * listening time, and MayChangePort is asked once it has joined.
 */
#include "shell/port_dialog.h"
#include "Platform/Prompts.h"
#include "Tests/support/fake_bus.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QRadioButton>

namespace {
QStringList ButtonTexts(const CCorvPortDialog& dialog) {
    QStringList texts;
    for (const QRadioButton* button : dialog.findChildren<QRadioButton*>()) texts.append(button->text());
    return texts;
}

TEST(PortDialog, OpensOnTheCurrentPortAndAnswersTheChosenOne) {
    CCorvPortDialog dialog(PortType::UsbCan, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Transmission channel selection"));
    EXPECT_EQ(ButtonTexts(dialog), (QStringList{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
                                                "COM8", "USB-CAN", "USB-FTDI"}));
    EXPECT_EQ(dialog.Chosen(), PortType::UsbCan);
    // Index 2 is COM3 in the button order checked above; a new button in front of it would shift
    // this.
    dialog.findChildren<QRadioButton*>()[2]->click();
    EXPECT_EQ(dialog.Chosen(), PortType::Com3);
    dialog.Choose(PortType::UsbFtdi);
    EXPECT_EQ(dialog.Chosen(), PortType::UsbFtdi);

    CCorvPortDialog none(PortType::None, nullptr);
    EXPECT_EQ(none.Chosen(), PortType::None) << "no button is selected without a port";
}

// The port may change only while this PC is alone on the bus.
TEST(PortChange, RefusedOnceABusMachineOrAnotherPcIsKnown) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    CommDriverBinding driver{FAKE_DRIVER_DIR};
    FakeBus bus{FAKE_DRIVER_DIR "/CorvLwcl.so"};
    ASSERT_TRUE(bus.Loaded());
    ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
    struct Case {
        const char* what;
        // Station 3 is a generic machine and does not block the change, while station 17 is
        // another PC and does.
        std::vector<MachineRequestFrame> heard;  // while listening
        bool mayChange;
    };
    const Case cases[] = {
        {"alone", {}, true},
        {"a generic machine only", {Announcement(3, 0x8000)}, true},
        {"another PC", {Announcement(17, 0x8000)}, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own document, because what one has heard or added would decide the
        // next case; the driver and the bus are shared.
        CCorvDoc doc(CORVANE_DATA_DIR);
        doc.Attach(&driver, nullptr, nullptr);
        ASSERT_TRUE(doc.OnNewDocument());
        // Queued before the first tick, so that the frames are heard while the document is still
        // listening.
        for (const MachineRequestFrame& frame : c.heard) bus.Queue(frame);
        // Ticks up to 2100 pass the listening time of 2000, so the join is settled before the
        // question is asked.
        for (uint32_t now = 0; now <= 2100; now += 5)
            doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
        ASSERT_TRUE(doc.Join().Joined()) << c.what;
        EXPECT_EQ(doc.MayChangePort(), c.mayChange) << c.what;
        if (c.mayChange) {
            ASSERT_EQ(doc.AddMachine(20), 1);
            EXPECT_FALSE(doc.MayChangePort()) << c.what << ", then a bus machine";
        }
    }
}
}  // namespace
