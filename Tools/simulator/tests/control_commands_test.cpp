#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Tools/simulator/control_commands.h"
#include "Tools/simulator/system_objects.h"
#include "Tools/simulator/tests/bus_probe.h"

namespace corvsim::testing {
namespace {

TEST(ControlCommands, SwitchFaultsAndStates) {
    Simulator sim(SimulatorConfig::Demo());
    Machine& m = *sim.FindMachine(33);
    AdapterFaults& a = sim.GetAdapter().Faults();
    struct Case {
        const char* command;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"machine 33 drop 3", [&] { return m.Faults().dropFrames == 3; }},
        {"machine 33 corrupt 2", [&] { return m.Faults().corruptFrames == 2; }},
        {"machine 33 wrong 1", [&] { return m.Faults().wrongFrames == 1; }},
        {"machine 33 silent on", [&] { return m.Faults().silent; }},
        {"machine 33 fault RPM_LIMIT 0602 6",
         [&] {
             return m.Faults().onRequest[UsrId(0x0100)].code == 0x0602 &&
                    m.Faults().onRequest[UsrId(0x0100)].count == 6;
         }},
        {"machine 33 lose 0 32 2", [&] { return m.Faults().lostRequests[32] == 2; }},
        {"machine 33 mute IDLE_TARGET on", [&] { return m.Faults().unanswered.count(UsrId(0x0101)) == 1; }},
        {"machine 33 badecho RPM_LIMIT", [&] { return m.Faults().wrongEchoes[UsrId(0x0100)] == 1; }},
        {"machine 33 badsum 100", [&] { return m.Faults().wrongSums == 100; }},
        {"machine 33 mute IDLE_TARGET off", [&] { return m.Faults().unanswered.empty(); }},
        {"machine 33 identity 77", [&] { return m.HeartbeatObject() == 0x704D; }},
        {"machine 33 blank on", [&] { return m.StateCode() == MachineState::ApplicationMissing; }},
        {"machine 33 power off", [&] { return !m.PoweredOn(); }},
        {"machine 34 engine throttle 40",
         [&] {
             sim.Advance(3000);
             return std::abs(sim.FindMachine(34)->Engine()->Readings().throttlePercent - 40) < 0.1;
         }},
        {"machine 34 hold on",
         [&] {
             const std::vector<uint8_t> rpm = sim.FindMachine(34)->Object("ENGINE_RPMMES_0")->Value();
             sim.Advance(3000);
             return sim.FindMachine(34)->Object("ENGINE_RPMMES_0")->Value() == rpm;
         }},
        {"adapter status 80", [&] { return a.status == 0x80; }},
        {"adapter mute on", [&] { return a.mute; }},
        {"adapter lonecr on", [&] { return a.loneCrAnswers; }},
        {"adapter garbage 12", [&] { return a.garbageBytes == 12; }},
        {"adapter hangup", [&] { return a.hungUp; }},
        {"pc 12 on", [&] { return sim.FindPc(12) && sim.FindPc(12)->Present(); }},
        {"pc 14 off", [&] { return !sim.FindPc(14)->Present(); }},
        {"flood 100 5", [&] { return sim.Flood() != nullptr; }},
    };
    for (const Case& c : cases) {
        const CommandResult r = RunCommand(sim, c.command);
        EXPECT_TRUE(r.ok) << c.command << ": " << r.message;
        EXPECT_TRUE(c.holds()) << c.command;
    }
    for (const char* bad : {"machine 99 drop 1", "machine 33 drop x", "machine 33 fault NOPE 0602",
                            "machine 33 lose 4 32", "machine 33 mute NOPE on", "machine 33 mute RPM_LIMIT",
                            "machine 33 hold", "adapter status 100", "pc 20 on", "flood 0 1", "launch"}) {
        EXPECT_FALSE(RunCommand(sim, bad).ok) << bad;
    }
    EXPECT_TRUE(RunCommand(sim, "# a comment").ok);
}

}  // namespace
}  // namespace corvsim::testing
