// A bus machine connects, is named from its domain, loses its connection and comes back.
#include "machine/tests/machine_fixture.h"

#include "machine/state_bits.h"
#include "machine/system_objects.h"

using namespace machinetest;

namespace {
class Connection : public MachineFixture {};

// What a fully connected machine shows. The tests compare the masked word with the whole mask, so
// one missing bit is enough to fail.
constexpr uint32_t kConnected = MachineStateFlags::PageObjectsOnline |
                                MachineStateFlags::SystemObjectsAConfirmed |
                                MachineStateFlags::StartupStage1Done | MachineStateFlags::StartupStage2Done |
                                MachineStateFlags::SystemObjectsBConfirmed;
}  // namespace

TEST_F(Connection, AMachineHeardOnTheBusConnectsAndTakesTheNameOfItsDomain) {
    Make(40);
    // Until the domain is read, the name is made from the station number.
    EXPECT_EQ(machine->GetName(), "COMPUTER MACHINE 40");
    EXPECT_EQ(machine->GetStatusText(), "No connection");
    RunFor(500);
    EXPECT_EQ(machine->StateCode(), 0x8000);
    EXPECT_EQ(machine->GetStatusText(), "Nominal working");
    // The last two parts of the domain HALVER:DEMO:V8:042 become the name.
    EXPECT_EQ(machine->GetName(), "V8:042");
    EXPECT_EQ(machine->StateWord() & kConnected, kConnected);
    EXPECT_EQ(machine->IdentificationText(), "HALVER:DEMO:V8:042");
    EXPECT_EQ(host.postedCount(StateArgument::ConnectedWhileHeld), 1) << "the system checks ran once";
    for (int right : {1, 2, 6, 7, 16, 20, 21, 24}) EXPECT_EQ(machine->GetAccessLevel(right), 0) << right;
    EXPECT_EQ(machine->GetAccessLevel(Right::Firmware), Level::Unknown) << "no TuneWare yet";
    // One read each: an answer that has arrived is not asked for again while the connection lasts.
    EXPECT_EQ(ReadsOf(SystemObject::DomainId), 1);
    EXPECT_EQ(ReadsOf(SystemObject::CalendarId), 1);
    EXPECT_EQ(ReadsOf(SystemObject::MirrorLimitId), 1) << "read, though never required";
}

// Checks both sides of the limit: after 1900 ms of silence the state still stands, after 2100 ms
// it is -1.
TEST_F(Connection, TwoSecondsOfSilenceLoseTheConnectionAndHeartbeatsBringItBack) {
    Make(40);
    RunFor(500);
    alive = false;
    RunFor(1900);
    EXPECT_EQ(machine->StateCode(), 0x8000);
    RunFor(200);
    EXPECT_EQ(machine->StateCode(), -1);
    EXPECT_EQ(machine->GetStatusText(), "No connection");
    EXPECT_EQ(host.postedCount(StateArgument::ConnectionLost), 1);
    EXPECT_EQ(host.statuses.back(), "No connection");
    const CCorvDatDat* domain = machine->FindDat(SystemObject::DomainId);
    ASSERT_NE(domain, nullptr);
    EXPECT_EQ(domain->State() & ItemState::Online, 0u) << "the items left the walk";
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::PageObjectsOnline,
              MachineStateFlags::PageObjectsOnline)
        << "a plain loss keeps the pages online, or the machine never reconnects";

    alive = true;
    RunFor(500);
    EXPECT_EQ(machine->StateCode(), 0x8000);
    EXPECT_EQ(machine->StateWord() & kConnected, kConnected) << "unchanged answers confirm the objects again";
    // The second read belongs to the reconnection. It brings the same domain, so no change of
    // identity is posted.
    EXPECT_EQ(ReadsOf(SystemObject::DomainId), 2);
    EXPECT_EQ(host.postedCount(StateArgument::IdentityChanged), 0);
}

// Goes through three states with heartbeats in between: 0xFC80, in which silence is ignored, then
// 0xFFC0, then back to 0x8000.
TEST_F(Connection, AMachineProgrammingIsNeverLostToSilence) {
    Make(40);
    RunFor(500);
    state = 0xFC80;
    RunFor(100);
    ASSERT_EQ(machine->StateCode(), 0xFC80);
    alive = false;
    // Longer than both the usual two seconds and the ten allowed after a backlog, so neither limit
    // can be at work.
    RunFor(15000);
    EXPECT_EQ(machine->StateCode(), 0xFC80);
    EXPECT_EQ(host.postedCount(StateArgument::ConnectionLost), 0);
    alive = true;
    state = 0xFFC0;
    RunFor(100);
    EXPECT_EQ(machine->StateCode(), 0xFFC0) << "programming ends in the switching-off family";
    state = 0x8000;
    RunFor(100);
    // The heartbeats had resumed before this, so the event comes from the change of state and not
    // from silence.
    EXPECT_EQ(host.postedCount(StateArgument::ConnectionLost), 1) << "leaving 0xFFxx is a new connection";
    EXPECT_EQ(machine->StateCode(), 0x8000);
}

TEST_F(Connection, ABacklogOfHeartbeatsToleratesTenSecondsOfSilence) {
    Make(40);
    RunFor(500);
    Beat(0x8000);
    Beat(0x8000);  // two in one tick: the PC is catching up
    alive = false;
    // Far beyond the usual two seconds but under ten; the 600 ms that follow bring the silence to
    // 10100 ms.
    RunFor(9500);
    EXPECT_EQ(machine->StateCode(), 0x8000);
    RunFor(600);
    EXPECT_EQ(machine->StateCode(), -1);
}

TEST_F(Connection, AnotherHeartbeatObjectIsAnotherMachineOnTheStation) {
    Make(40);
    RunFor(500);
    // The station keeps number 40 and its heartbeats go on; only the object they arrive on
    // changes.
    heartbeatObject = 0x7005;
    RunFor(100);
    EXPECT_EQ(host.postedCount(StateArgument::IdentityChanged), 1);
    // The old connection is given up at once, without any silence, so that everything is read
    // again for the new machine.
    EXPECT_EQ(host.postedCount(StateArgument::ConnectionLost), 1);
    EXPECT_EQ(machine->HeartbeatObject(), 0x7005);
    RunFor(500);
    EXPECT_EQ(machine->StateWord() & kConnected, kConnected) << "the system register is bound again";
}

TEST_F(Connection, ADifferentDomainAfterAReconnectionIsAChangeOfIdentity) {
    Make(40);
    RunFor(500);
    alive = false;
    // Past the two-second limit, so the connection is really lost before the answer changes. The
    // new domain is then first seen by the read that follows the reconnection.
    RunFor(2100);
    answers[SystemObject::DomainId] = Text("HALVER:DEMO:V8:043");
    alive = true;
    RunFor(500);
    EXPECT_EQ(host.postedCount(StateArgument::IdentityChanged), 1);
    EXPECT_EQ(machine->IdentificationText(), "HALVER:DEMO:V8:043");
    EXPECT_EQ(machine->GetName(), "V8:043");
    RunFor(500);
    EXPECT_EQ(machine->StateWord() & kConnected, kConnected);
}

TEST_F(Connection, AShortHeartbeatOrFaultFrameIsDropped) {
    Make(40);
    // Sent before any heartbeat, so the state is still the -1 of a machine never heard.
    machine->OnFrame(DataFrame(40, 0x7000, {0x00}), now);
    EXPECT_EQ(machine->StateCode(), -1) << "one byte cannot hold a state word";
    RunFor(500);
    // Boxes may have been shown while connecting, so the last check compares with this count and
    // not with zero.
    const size_t before = prompts.shown.size();
    for (const std::vector<uint8_t>& fault :
         {std::vector<uint8_t>{1, 0, 0, 1}, std::vector<uint8_t>{0x42, 0, 3, 1, 0, 1}}) {
        machine->OnFrame(DataFrame(40, 2048, fault), now);
        EXPECT_EQ(machine->FaultCode(), 0) << fault.size() << " bytes";
    }
    // The one frame here that is taken, five bytes long: the leading 1 is the data id, and the
    // last two bytes, low one first, make the code 0x0501.
    machine->OnFrame(DataFrame(40, 2048, {1, 0, 0, 0x01, 0x05}), now);
    EXPECT_EQ(machine->FaultDataId(), 1u);
    EXPECT_EQ(machine->FaultCode(), 0x0501);
    EXPECT_EQ(prompts.shown.size(), before) << "no item fault opens a box";
}

TEST_F(Connection, RemoteFramesAndFramesWithTheRequestBitAreIgnored) {
    Make(40);
    for (uint16_t flags : {WC_FLAG_REMOTE, WC_FLAG_ID_BIT18}) {
        // Low byte first this is state 0x8000, a heartbeat that would connect the machine; only
        // the flags can be the reason it is ignored.
        MachineRequestFrame beat = DataFrame(40, 0x7000, {0x00, 0x80});
        beat.flags = flags;
        machine->OnFrame(beat, now);
    }
    EXPECT_EQ(machine->StateCode(), -1);
}

TEST_F(Connection, TheIdentifierChangeIsSentOnceAndAMachineThatIgnoresItIsReported) {
    Make(40);
    RunFor(500);
    // Drops the traffic of the connection, so that the frames counted below all follow the
    // request.
    host.sent.clear();
    answered = 0;
    machine->RequestIdentifierChange(300);
    // One 5 ms tick short of two seconds: the command has gone out once and no box is open yet.
    // The 10 ms run further down crosses the limit.
    RunFor(1995);
    std::vector<MachineRequestFrame> commands;
    for (const auto& frame : host.sent)
        if (frame.object == 0x7000) commands.push_back(frame);
    ASSERT_EQ(commands.size(), 1u);
    // The last two bytes are the new number, low byte first: 0x2C, 0x01 is 0x012C, or 300.
    EXPECT_EQ(std::vector<uint8_t>(commands[0].data, commands[0].data + 4),
              (std::vector<uint8_t>{0x80, 0xFB, 0x2C, 0x01}));
    EXPECT_TRUE(prompts.shown.isEmpty());
    RunFor(10);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0],
              "V8:042\nThe transmission ID is not at the requested value\nModification command failed");

    prompts.shown.clear();
    machine->RequestIdentifierChange(300);
    RunFor(100);
    // Reaching the requested number within the two seconds ends the wait, so the longer run after
    // it opens no box.
    machine->SetNumber(300);  // the document moved it when it answered under 300
    RunFor(2000);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// Here the connection goes while the change is still awaited, so the user is asked to check the
// result instead of being told that it failed.
TEST_F(Connection, ASwitchOffDuringAnIdentifierChangeIsReported) {
    Make(40);
    RunFor(500);
    machine->RequestIdentifierChange(300);
    alive = false;
    RunFor(2100);
    ASSERT_FALSE(prompts.shown.isEmpty());
    // Only the last box is checked, and only its ending, so other boxes may come before it.
    EXPECT_TRUE(prompts.shown.back().endsWith("Do verify that the command succeded"));
}

TEST_F(Connection, AGenericMachineNeedsNoConnectionForItsDomainAndPossessor) {
    // Number 0 in slot 0 makes the generic machine, whose name counts from 1.
    Make(0, 0);
    EXPECT_EQ(machine->GetName(), "GENERIC MACHINE 1");
    EXPECT_EQ(machine->GetStatusText(), "Connection not possible on this virtual machine");
    RunFor(100);
    // Both rights are granted although nothing was sent and no heartbeat counted as a connection.
    EXPECT_EQ(machine->GetAccessLevel(Right::Domain), 0);
    EXPECT_EQ(machine->GetAccessLevel(Right::Possessor), 0);
    EXPECT_TRUE(host.sent.empty()) << "a generic machine sends nothing";
    // Zero means that no mirror word was given.
    EXPECT_EQ(machine->AllocMirrorWord(1), 0);
}

TEST_F(Connection, AMachineRegisterThatDoesNotDeclareASystemObjectAsNeededIsRefused) {
    const std::string original = host.machineRegister;
    // Swaps the three letters of the declaration's keyword and leaves the object's name and the
    // rest of the register in place, so this one declaration is all that is wrong.
    host.machineRegister.replace(host.machineRegister.find("SPT(VSYS_IDHSYST"), 3, "BUF");
    // Made directly, so that the answer of Initialize can be checked.
    machine = std::make_unique<CCorvMac>(40, 8, host);
    EXPECT_EQ(machine->Initialize(), 0);
    // First the box that names the offending object, then the one that declares the register
    // unusable.
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0],
              "System error : the machine register does not match the Corvane version\n"
              "VSYS_IDHSYST\nContact HALVER");
    EXPECT_EQ(prompts.shown[1],
              "Definitive error on Corvane system Register\nClose software\nContact HALVER");
}

TEST_F(Connection, AnAcceptedUnlockConfirmsItsObjectAndShowsTheSecurityReport) {
    answers.erase(SystemObject::UnlockId);  // the machine refuses to read it
    Make(40);
    RunFor(500);
    // A single unread object of the table is enough to hold back its confirmation.
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::SystemObjectsAConfirmed, 0u);
    // Stands in for the missing read: it confirms the unlock object, which completes table A, and
    // the security report opens on that.
    machine->OnUnlockAccepted();
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::UnlockAccepted, MachineStateFlags::UnlockAccepted);
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::SystemObjectsAConfirmed,
              MachineStateFlags::SystemObjectsAConfirmed);
    EXPECT_EQ(host.windows.securityShown, 1);
    // Table A is confirmed by now, so a repeated unlock must not open the report again.
    machine->OnUnlockAccepted();
    EXPECT_EQ(host.windows.securityShown, 1) << "only while table A waits for it";
}
