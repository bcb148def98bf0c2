/*
 * Checks that values written to a machine outlive the simulator through its state file, and that a
 * file with unfit lines still gives its good ones.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Tools/simulator/tests/bus_probe.h"

namespace corvsim::testing {
namespace {

class StateFile : public ::testing::Test {
protected:
    // The process id keeps test runs that go on side by side from sharing a file; TearDown removes
    // it so that the next test starts without stored values.
    std::string path = ::testing::TempDir() + "corvsim-state-" + std::to_string(::getpid());
    void TearDown() override { std::remove(path.c_str()); }
    SimulatorConfig Config() const {
        SimulatorConfig config = OneMachine();
        config.statePath = path;
        return config;
    }
};

TEST_F(StateFile, WrittenValuesSurviveARestartOfTheSimulator) {
    {
        Simulator sim(Config());
        BusProbe pc(sim.GetBus());
        pc.Request(33, ObjectType::Usr, 0x0100, Bytes({0x59, 0x1B}));
        sim.Advance(1);
        sim.FindMachine(33)->SetValue("VSYS_POSSESS", Bytes({'M', 'E', 0}));
        // The test saves nothing itself: state that is still dirty here has to be written as the
        // simulator is destroyed at the closing brace, before the second one loads it.
        EXPECT_TRUE(sim.StateDirty());
    }
    Simulator again(Config());
    EXPECT_EQ(again.FindMachine(33)->Object("RPM_LIMIT")->Word(), 7001);
    EXPECT_EQ(TextOf(again.FindMachine(33)->Object("VSYS_POSSESS")->Value()), "ME");
    EXPECT_EQ(again.FindMachine(33)->Object("IDLE_TARGET")->Word(), 850) << "untouched values as built";
}

TEST_F(StateFile, LinesThatDoNotFitAreSkipped) {
    {
        std::ofstream out(path);
        out << "# corvane-sim stored values: station data-id bytes\n"
               "33 010100 5A1B\n"   // RPM_LIMIT 7002
               "33 010101 5A\n"     // IDLE_TARGET: one byte, the wrong shape
               "33 010010 0000\n"   // a measure is not stored
               "99 010100 0000\n"   // no such machine
               "33 zz 0000\n"
               "33 000001 -\n";     // an empty text has no NUL: refused
    }
    Simulator sim(Config());
    Machine& m = *sim.FindMachine(33);
    EXPECT_EQ(m.Object("RPM_LIMIT")->Word(), 7002);
    EXPECT_EQ(m.Object("IDLE_TARGET")->Word(), 850);
    EXPECT_EQ(TextOf(m.Object("VSYS_DOMAINE")->Value()), "DEMO:SIM4:0000000001");
    // Loading stored values does not count as a change, and neither does skipping a line.
    EXPECT_FALSE(sim.StateDirty());
}

}  // namespace
}  // namespace corvsim::testing
