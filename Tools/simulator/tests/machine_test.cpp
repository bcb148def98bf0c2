#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "Tools/simulator/machine_object.h"
#include "Tools/simulator/system_objects.h"
#include "Tools/simulator/tests/bus_probe.h"

namespace corvsim::testing {
namespace {

using ::testing::ElementsAre;

class OneMachineBus : public ::testing::Test {
protected:
    Simulator sim{OneMachine()};
    BusProbe pc{sim.GetBus()};
    Machine& machine = *sim.FindMachine(33);

    std::vector<uint16_t> HeartbeatStates(uint16_t station = 33, uint16_t object = 0x7001) const {
        std::vector<uint16_t> states;
        for (const auto& f : pc.On(station, ObjectType::Sys, object)) states.push_back(f.Word(0));
        return states;
    }
    std::vector<CanFrame> Faults() const { return pc.On(33, ObjectType::Sys, SysObject::Faults); }
};

TEST_F(OneMachineBus, HeartbeatEveryHundredMillisecondsOnItsSerialObject) {
    sim.Advance(1000);
    const auto beats = pc.On(33, ObjectType::Sys, 0x7001);
    ASSERT_EQ(beats.size(), 10u);
    // T0108700120080: station 33, object 0x7001, state 0x8000.
    EXPECT_EQ(beats[0].id, 0x01087001u);
    EXPECT_EQ(beats[0].length, 2);
    EXPECT_EQ(beats[0].Word(0), 0x8000);
}

TEST_F(OneMachineBus, ReadCodesAnswerOnceStreamOrStop) {
    struct Case {
        uint8_t code;
        size_t answersIn100ms;
    };
    const Case cases[] = {{1, 1}, {5, 6}, {6, 21}, {2, 1}};
    for (const Case& c : cases) {
        pc.Clear();
        pc.Read(33, ObjectType::Usr, 0x0100, c.code);  // RPM_LIMIT, a setting that does not change
        sim.Advance(100);
        EXPECT_EQ(pc.On(33, ObjectType::Usr, 0x0100).size(), c.answersIn100ms) << "code " << int{c.code};
        pc.Read(33, ObjectType::Usr, 0x0100, 0);
        sim.Advance(1);
    }
    pc.Clear();
    sim.Advance(100);
    EXPECT_TRUE(pc.On(33, ObjectType::Usr, 0x0100).empty()) << "code 0 stops the stream";
}

TEST_F(OneMachineBus, StreamOnChangeFollowsTheValue) {
    pc.Read(33, ObjectType::Usr, 0x0101, 2);  // IDLE_TARGET
    sim.Advance(10);
    machine.SetValue("IDLE_TARGET", Words({900}));
    sim.Advance(10);
    const auto answers = pc.On(33, ObjectType::Usr, 0x0101);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].Word(0), 850);
    EXPECT_EQ(answers[1].Word(0), 900);
}

TEST_F(OneMachineBus, WriteIsEchoedAndKept) {
    pc.Request(33, ObjectType::Usr, 0x0100, Bytes({0x59, 0x1B}));  // 7001
    sim.Advance(1);
    const auto echo = pc.On(33, ObjectType::Usr, 0x0100);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].Word(0), 7001);
    EXPECT_EQ(machine.Object("RPM_LIMIT")->Word(), 7001);
    EXPECT_THAT(machine.Object("RPM_LIMIT")->Writes(), ElementsAre(Bytes({0x59, 0x1B})));
}

TEST_F(OneMachineBus, RefusedRequestsGiveFaultFrames) {
    struct Case {
        const char* what;
        CanFrame request;
        std::vector<uint8_t> fault;
    };
    const Case cases[] = {
        // Unknown USR 0x10 as machine-protocol shows it, here for 0x0999.
        {"unknown read", CanFrame::Remote(33, ObjectType::Usr, 0x0999, 1),
         Bytes({0x99, 0x09, 0x01, 0x01, 0x05})},
        {"unknown write", CanFrame::Data(33, ObjectType::Usr, 0x0999, {1, 0}, true),
         Bytes({0x99, 0x09, 0x41, 0x01, 0x05})},
        {"measure write", CanFrame::Data(33, ObjectType::Usr, 0x0010, {1, 0}, true),
         Bytes({0x10, 0x00, 0x41, 0x02, 0x06})},
        {"wrong length", CanFrame::Data(33, ObjectType::Usr, 0x0100, {1}, true),
         Bytes({0x00, 0x01, 0x41, 0x01, 0x03})},
        // GRP: the group object, the type, then the item number before the code.
        {"unknown group read", CanFrame::Data(33, ObjectType::Grp, 0x0C01, {0x99, 0x09, 0x01}, true),
         Bytes({0x01, 0x0C, 0x03, 0x99, 0x09, 0x01, 0x05})},
        {"unknown group write", CanFrame::Data(33, ObjectType::Grp, 0x0C01, {0x99, 0x09, 0x05, 0x00}, true),
         Bytes({0x01, 0x0C, 0x43, 0x99, 0x09, 0x01, 0x05})},
    };
    for (const Case& c : cases) {
        pc.Clear();
        pc.Send(c.request);
        sim.Advance(1);
        const auto faults = Faults();
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_EQ(pc.BytesOf(faults[0]), c.fault) << c.what;
    }
}

TEST_F(OneMachineBus, FaultOnRequestRefusesAsOftenAsAsked) {
    machine.Faults().onRequest[UsrId(0x0100)] = {FaultCode::Busy, 2};
    for (int i = 0; i < 3; ++i) {
        pc.Read(33, ObjectType::Usr, 0x0100, 1);
        sim.Advance(1);
    }
    ASSERT_EQ(Faults().size(), 2u);
    EXPECT_EQ(pc.BytesOf(Faults()[0]), Bytes({0x00, 0x01, 0x01, 0x0D, 0x04}));
    EXPECT_EQ(pc.On(33, ObjectType::Usr, 0x0100).size(), 1u);
}

TEST_F(OneMachineBus, FrameFaultsHitTheNextAnswers) {
    struct Case {
        const char* what;
        void (*arm)(MachineFaults&);
        std::vector<uint8_t> answer;  // of a read of RPM_LIMIT (7000 = 58 1B)
    };
    const Case cases[] = {
        {"corrupt", [](MachineFaults& f) { f.corruptFrames = 1; }, Bytes({0xA7, 0x1B})},
        {"wrong", [](MachineFaults& f) { f.wrongFrames = 1; }, Bytes({0x58})},
        {"none", [](MachineFaults&) {}, Bytes({0x58, 0x1B})},
    };
    for (const Case& c : cases) {
        pc.Clear();
        c.arm(machine.Faults());
        pc.Read(33, ObjectType::Usr, 0x0100, 1);
        sim.Advance(1);
        const auto answers = pc.On(33, ObjectType::Usr, 0x0100);
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_EQ(pc.BytesOf(answers[0]), c.answer) << c.what;
    }
    machine.Faults().dropFrames = 1;
    pc.Clear();
    pc.Read(33, ObjectType::Usr, 0x0100, 1);
    sim.Advance(1);
    EXPECT_TRUE(pc.On(33, ObjectType::Usr, 0x0100).empty()) << "dropped";
}

TEST_F(OneMachineBus, TargetedFaultsLoseARequestMuteAReadOrMisEchoAWrite) {
    const uint32_t limit = UsrId(0x0100);  // RPM_LIMIT, 7000
    const auto exchange = [&](const CanFrame& request) {
        pc.Clear();
        pc.Send(request);
        sim.Advance(5);
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : pc.On(33, ObjectType::Usr, 0x0100)) out.push_back(pc.BytesOf(f));
        return out;
    };
    const CanFrame write7001 = CanFrame::Data(33, ObjectType::Usr, 0x0100, {0x59, 0x1B}, true);
    const CanFrame write7002 = CanFrame::Data(33, ObjectType::Usr, 0x0100, {0x5A, 0x1B}, true);
    const CanFrame read = CanFrame::Remote(33, ObjectType::Usr, 0x0100, 1);

    machine.Faults().lostRequests[limit] = 1;
    EXPECT_TRUE(exchange(write7001).empty()) << "the first write never arrives";
    EXPECT_EQ(machine.Object("RPM_LIMIT")->Word(), 7000);
    EXPECT_THAT(exchange(write7001), ElementsAre(Bytes({0x59, 0x1B}))) << "the next one does";

    pc.Read(33, ObjectType::Usr, 0x0100, 5);  // a stream every 20 ms
    sim.Advance(1);
    machine.Faults().unanswered.insert(limit);
    EXPECT_TRUE(exchange(read).empty()) << "no answer, no fault, the stream is silent";
    EXPECT_TRUE(Faults().empty());
    EXPECT_THAT(exchange(write7002), ElementsAre(Bytes({0x5A, 0x1B}))) << "writes are still served";
    pc.Read(33, ObjectType::Usr, 0x0100, 0);
    sim.Advance(1);
    machine.Faults().unanswered.clear();

    machine.Faults().wrongEchoes[limit] = 1;
    EXPECT_THAT(exchange(write7001), ElementsAre(Bytes({0xA6, 0x1B})));
    EXPECT_EQ(machine.Object("RPM_LIMIT")->Word(), 7002) << "a wrongly echoed write is not taken";
    EXPECT_THAT(exchange(write7001), ElementsAre(Bytes({0x59, 0x1B})));
    EXPECT_EQ(machine.Object("RPM_LIMIT")->Word(), 7001);
}

TEST_F(OneMachineBus, SilenceAndPowerStopEverything) {
    machine.Faults().silent = true;
    sim.Advance(500);
    EXPECT_TRUE(pc.received.empty());
    machine.Faults().silent = false;
    machine.PowerOff();
    sim.Advance(500);
    pc.Read(33, ObjectType::Usr, 0x0100, 1);
    sim.Advance(10);
    EXPECT_TRUE(pc.received.empty());
    machine.PowerOn();
    sim.Advance(1);
    EXPECT_THAT(HeartbeatStates(), ElementsAre(0x8000));
}

TEST_F(OneMachineBus, RestartSwitchesOffThenIsSilentThenComesBack) {
    machine.SetValue("RPM_LIMIT", Words({6500}));
    sim.Advance(50);
    pc.Clear();
    machine.Restart(MachineState::SwitchingOff);
    sim.Advance(1000);
    // 300 ms of 0xFF00 (at 0, 100, 200), 500 ms of silence, then back as before (800, 900, 1000).
    EXPECT_THAT(HeartbeatStates(), ElementsAre(0xFF00, 0xFF00, 0xFF00, 0x8000, 0x8000, 0x8000));
    EXPECT_EQ(pc.received[3].time - pc.received[2].time, 600u);
    EXPECT_EQ(machine.Object("RPM_LIMIT")->Word(), 6500) << "stored values survive";
    EXPECT_EQ(machine.Restarts(), 1u);
}

TEST_F(OneMachineBus, RestartCommandRestartsAndIsAnsweredWithItsSum) {
    // Write opening of RSTMAC (64) on mirror word 0xB400, then [heartbeat object, 0xFF00].
    pc.Request(33, ObjectType::Sys, SysObject::WriteOpenSys, Words({0xB400, SysObject::Restart}));
    sim.Advance(1);
    pc.Request(33, ObjectType::Sys, 0xB400, Bytes({0x01, 0x70, 0x00, 0xFF}));
    sim.Advance(200);
    const auto acks = pc.On(33, ObjectType::Sys, SysObject::WriteOpenSys);
    ASSERT_EQ(acks.size(), 1u);
    const auto sums = pc.On(33, ObjectType::Sys, 0xB400);
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(pc.BytesOf(sums[0]), Bytes({0x70, 0x01}));
    EXPECT_THAT(HeartbeatStates(), ::testing::Contains(0xFF00));
}

TEST_F(OneMachineBus, IdentifierChangeAnnouncesTheFormerStationFirst) {
    // 33 to 40: 80 FB 28 00 to the heartbeat object, then T0140700122100.
    pc.Request(33, ObjectType::Sys, 0x7001, Bytes({0x80, 0xFB, 0x28, 0x00}));
    sim.Advance(300);
    EXPECT_EQ(machine.Station(), 40);
    const auto beats = pc.On(40, ObjectType::Sys, 0x7001);
    ASSERT_GE(beats.size(), 2u);
    EXPECT_EQ(beats[0].id, 0x01407001u);
    EXPECT_EQ(pc.BytesOf(beats[0]), Bytes({0x21, 0x00}));
    EXPECT_EQ(beats[1].Word(0), 0x8000);
}

TEST_F(OneMachineBus, IdentityChangeMovesTheHeartbeatObject) {
    machine.ChangeIdentity(0x123);
    sim.Advance(200);
    EXPECT_FALSE(pc.On(33, ObjectType::Sys, 0x7123).empty());
    EXPECT_TRUE(pc.On(33, ObjectType::Sys, 0x7001).empty());
}

TEST_F(OneMachineBus, BlankMachineRefusesItsApplication) {
    machine.SetBlank(true);
    sim.Advance(1);
    EXPECT_EQ(HeartbeatStates().back(), MachineState::ApplicationMissing);
    pc.Clear();
    pc.Read(33, ObjectType::Usr, 0x0100, 1);
    sim.Advance(1);
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_EQ(pc.BytesOf(Faults()[0]), Bytes({0x00, 0x01, 0x01, 0x01, 0x04}));
}

TEST_F(OneMachineBus, GroupVariablesTravelOnTheGroupObject) {
    // Read [n, code], write [n, value]; answers [n, value] on the group object 0x0C01.
    pc.Request(33, ObjectType::Grp, 0x0C01, Bytes({0x01, 0x00, 0x00, 0x05}));
    sim.Advance(1);
    pc.Request(33, ObjectType::Grp, 0x0C01, Bytes({0x01, 0x00, 0x01}));
    sim.Advance(1);
    const auto frames = pc.On(33, ObjectType::Grp, 0x0C01);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(pc.BytesOf(frames[0]), Bytes({0x01, 0x00, 0x00, 0x05}));
    EXPECT_EQ(pc.BytesOf(frames[1]), Bytes({0x01, 0x00, 0x00, 0x05}));
}

TEST_F(OneMachineBus, TeethTestModeAsksForResetAndRunsAfterTheRestart) {
    pc.Request(33, ObjectType::Usr, 0x0104, Bytes({0x01, 0x00}));
    sim.Advance(1);
    EXPECT_EQ(machine.StateCode(), MachineState::ResetWanted);
    pc.Request(33, ObjectType::Sys, SysObject::WriteOpenSys, Words({0xB400, SysObject::Restart}));
    sim.Advance(1);
    pc.Request(33, ObjectType::Sys, 0xB400, Bytes({0x01, 0x70, 0x00, 0xFF}));
    sim.Advance(1000);
    EXPECT_EQ(machine.StateCode(), MachineState::TestState);
    sim.Advance(300);
    const auto status = pc.On(33, ObjectType::Usr, 0x0111);
    ASSERT_GT(status.size(), 10u);
    EXPECT_EQ(status[0].Word(2) & 0x4000, 0x4000) << "the first marks the counter restart";
    EXPECT_EQ(status[1].Word(2) & 0x4000, 0);
    EXPECT_EQ(status[0].Word(2) & 0x1F, 0x1F);
}

TEST_F(OneMachineBus, APowerCycleRunsTheTeethTestUntilTheModeIsWrittenBack) {
    // The tuner switches the unit off and on instead of accepting the reset.
    struct Step {
        uint8_t mode;
        uint16_t stateAfterPowerCycle;
    };
    for (const Step& step : {Step{1, MachineState::TestState}, Step{1, MachineState::TestState},
                             Step{0, MachineState::Nominal}}) {
        pc.Request(33, ObjectType::Usr, 0x0104, Bytes({step.mode, 0x00}));
        sim.Advance(1);
        machine.PowerOff();
        sim.Advance(2000);
        machine.PowerOn();
        sim.Advance(1);
        EXPECT_EQ(machine.StateCode(), step.stateAfterPowerCycle) << "mode " << int(step.mode);
    }
}

TEST(MachineObjectRecord, KeepsTheLastWritesOfALongRunAndCountsThemAll) {
    MachineObject map(0x10300, "IGNITION_MAP", ObjectKind::WordImage, {0, 0}, true);
    for (int i = 0; i < 100; ++i) map.RecordWrite(std::vector<uint8_t>{static_cast<uint8_t>(i), 0});
    EXPECT_EQ(map.WriteCount(), 100u);
    ASSERT_EQ(map.Writes().size(), 64u);
    EXPECT_EQ(map.Writes().front(), (std::vector<uint8_t>{36, 0}));
    EXPECT_EQ(map.Writes().back(), (std::vector<uint8_t>{99, 0}));
}
}  // namespace
}  // namespace corvsim::testing
