#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <dlfcn.h>

#include "Interfaces/WcDriver.h"
#include "Tools/simulator/inprocess_bus.h"
#include "Tools/simulator/simulator.h"

namespace corvsim {
namespace {

/// The module as the program binds it: by path and by name.
class InProcessDriver : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("CORVANE_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        handle = dlopen((std::string(bin) + "/CorvSimDriver.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        init = reinterpret_cast<WcNameProc>(dlsym(handle, "WC_Init"));
        open = reinterpret_cast<WcNameProc>(dlsym(handle, "WC_Open"));
        close = reinterpret_cast<WcNameProc>(dlsym(handle, "WC_Close"));
        read = reinterpret_cast<WcFrameProc>(dlsym(handle, "WC_Read"));
        write = reinterpret_cast<WcFrameProc>(dlsym(handle, "WC_Write"));
        timer = reinterpret_cast<WcTimerProc>(dlsym(handle, "WC_Timer"));
        ASSERT_TRUE(init && open && close && read && write && timer);
        InProcessBus::Attach(&sim);
    }
    void TearDown() override {
        InProcessBus::Detach();
        if (handle) dlclose(handle);
    }

    Simulator sim{SimulatorConfig::Demo()};
    void* handle = nullptr;
    WcNameProc init{}, open{}, close{};
    WcFrameProc read{}, write{};
    WcTimerProc timer{};
};

TEST_F(InProcessDriver, ProgramTicksDriveTheBus) {
    ASSERT_EQ(init(u"USBCAN"), WC_OK);
    EXPECT_EQ(init(u"USBCAN"), WC_ERR_LATCHED);
    ASSERT_EQ(open(u"USBCAN,1000000"), WC_OK);
    EXPECT_EQ(open(u"USBCAN,1000000"), WC_ERR_ALREADY_OPEN);

    timer(250);
    EXPECT_EQ(sim.Now(), 250u);
    int heartbeats33 = 0;
    MachineRequestFrame f{};
    while (read(&f) == WC_OK) {
        if (f.station == 33 && f.object == 0x7001) ++heartbeats33;
    }
    EXPECT_EQ(heartbeats33, 3) << "at 1, 101 and 201 ms";
    EXPECT_EQ(read(&f), WC_NO_FRAME);

    // Write RPM_LIMIT := 7001 and take the echo at the next tick.
    MachineRequestFrame w{33, 0x0100, 1, WC_FLAG_ID_BIT18, 2, 0, {0x59, 0x1B}};
    ASSERT_EQ(write(&w), WC_OK);
    timer(255);
    bool echoed = false;
    while (read(&f) == WC_OK) echoed |= f.station == 33 && f.object == 0x0100 && f.data[0] == 0x59;
    EXPECT_TRUE(echoed);
    EXPECT_EQ(sim.FindMachine(33)->Object("RPM_LIMIT")->Word(), 7001);

    sim.GetAdapter().Faults().status = 0x80;
    EXPECT_EQ(write(&w), WC_ERR_BUS);
    sim.GetAdapter().Faults().status = 0x02;
    EXPECT_EQ(write(&w), WC_ERR_QUEUE_FULL);
    sim.GetAdapter().Faults().status = 0;
    sim.GetAdapter().Faults().hungUp = true;
    EXPECT_EQ(read(&f), WC_ERR_LATCHED);
    EXPECT_EQ(close(u"USBCAN"), WC_OK);
    EXPECT_EQ(close(u"USBCAN"), WC_ERR_NOT_OPEN);
}

}  // namespace
}  // namespace corvsim
