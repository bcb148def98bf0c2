#include "shell/driver_binding.h"
#include "Platform/Prompts.h"
#include "Tests/support/fake_bus.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
class Binding : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    CommDriverBinding binding{FAKE_DRIVER_DIR};
    FakeBus lwcl{FAKE_DRIVER_DIR "/CorvLwcl.so"};
    FakeBus comm{FAKE_DRIVER_DIR "/CorvComm.so"};
};

TEST_F(Binding, UsbCanOpensWithItsBitRateAndComPortsWithTheBareName) {
    ASSERT_TRUE(lwcl.Loaded());
    EXPECT_TRUE(binding.ChangePort(PortType::UsbCan));
    EXPECT_EQ(lwcl.LastOpen(), QStringLiteral("USBCAN,1000000"));
    EXPECT_EQ(lwcl.callCount(kFakeInit), 1);
    EXPECT_TRUE(binding.ChangePort(PortType::Com3));
    EXPECT_EQ(lwcl.callCount(kFakeClose), 1);
    EXPECT_EQ(comm.LastOpen(), QStringLiteral("COM3"));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Binding, OptionalEntryPointsMayBeMissing) {
    ASSERT_TRUE(binding.ChangePort(PortType::Com1));  // no WC_Init, no WC_Timer
    binding.DriverTimerTick(5);
    EXPECT_TRUE(binding.IsOpen());
}

TEST_F(Binding, FailuresGiveTheirMessageAndLeaveNoDriver) {
    struct Case {
        PortType port;
        int call;
        int status;
        QString message;
    };
    const Case cases[] = {
        {PortType::None, -1, 0, "Connection opening impossible : no port defined\nChoose a Port"},
        {PortType::UsbFtdi, -1, 0,
         "Connection opening impossible : Dll not adapted or corrupted\nCorvFtdi.dll"},
        {PortType::UsbCan, kFakeOpen, -3,
         "USBCAN:\nConnection opening impossible : Unknown error\nChoose an other Port"},
        {PortType::UsbCan, kFakeOpen, -4,
         "USBCAN:\nConnection opening impossible : Port not existing or not disponible\nChoose an other "
         "Port"},
        {PortType::UsbCan, kFakeInit, -1,
         "USBCAN:\nIrreparable connection error : Connection unplugged or major error\nIf the connection is "
         "plugged, unplug it.\nPlug back the connection and run Corvane again."},
        {PortType::Com2, kFakeOpen, -2,
         "COM2:\nConnection opening impossible : Port already opened\nChoose an other Port"},
    };
    for (const Case& c : cases) {
        prompts.shown.clear();
        if (c.call >= 0) (c.port == PortType::UsbCan ? lwcl : comm).setStatus(c.call, c.status, 0);
        EXPECT_FALSE(binding.ChangePort(c.port));
        EXPECT_FALSE(binding.IsOpen());
        EXPECT_EQ(prompts.shown, QStringList{c.message});
    }
    EXPECT_EQ(lwcl.callCount(kFakeOpen), 2)
        << "the two open failures only: a failed WC_Init keeps WC_Open from being called";
}

TEST_F(Binding, MissingLibraryIsReported) {
    CommDriverBinding nowhere("/nonexistent");
    nowhere.SetPort(PortType::UsbCan);
    EXPECT_FALSE(nowhere.OpenDriver());
    EXPECT_EQ(prompts.shown, QStringList{"Connection opening impossible : Dll missing\nCorvLwcl.dll"});
}

TEST_F(Binding, IrreparableReadClosesTheDriverUntilAPortIsChosenAgain) {
    ASSERT_TRUE(binding.ChangePort(PortType::UsbCan));
    MachineRequestFrame frame{};
    EXPECT_FALSE(binding.ReadCanFrame(frame)) << "nothing queued";
    lwcl.setStatus(kFakeRead, -1, 0);
    EXPECT_FALSE(binding.ReadCanFrame(frame));
    EXPECT_FALSE(binding.IsOpen());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith("USBCAN:\nIrreparable connection error"));
    const int writes = lwcl.callCount(kFakeWrite);
    EXPECT_FALSE(binding.WriteCanFrame(frame));
    EXPECT_EQ(lwcl.callCount(kFakeWrite), writes) << "the driver is not called";
    EXPECT_TRUE(binding.ChangePort(PortType::UsbCan));
    EXPECT_TRUE(binding.WriteCanFrame(frame));
}

TEST_F(Binding, FramesCrossBothWays) {
    ASSERT_TRUE(binding.ChangePort(PortType::UsbCan));
    lwcl.Queue(Announcement(20, 0x8000));
    MachineRequestFrame in{};
    ASSERT_TRUE(binding.ReadCanFrame(in));
    EXPECT_EQ(in.station, 20);
    ASSERT_TRUE(binding.WriteCanFrame(in));
    ASSERT_EQ(lwcl.Written().size(), 1u);
    EXPECT_EQ(FrameIdentifier(lwcl.Written()[0]), (20u << 19) | 0x7000u);
}
}  // namespace
