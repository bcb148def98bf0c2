/*
 * Checks the table that gives each machine a slot and finds it again by slot or by station.
 * Generic stations fill the slots from 0 and bus stations those from 8, in order of arrival, so a
 * slot number says nothing about the station in it. AddMachine and ChangeStation answer 1 or 0,
 * and the tests look up both directions afterwards, since the two must agree. FakeHost records the
 * slots that were added and supplies the text a machine starts from.
 */
#include "shell/machine_table.h"
#include "Platform/Prompts.h"
#include "shell/tests/fake_host.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
TEST(MachineTable, GenericAndBusMachinesFillTheirSlotsInOrder) {
    FakeHost host;
    MachineTable table;
    EXPECT_EQ(table.AddMachine(3, host), 1);
    EXPECT_EQ(table.AddMachine(25, host), 1);
    EXPECT_EQ(table.AddMachine(0, host), 1);
    EXPECT_EQ(table.AddMachine(20, host), 1);
    EXPECT_EQ(table.GetSlotOfStation(3), 0);
    EXPECT_EQ(table.GetSlotOfStation(0), 1);
    EXPECT_EQ(table.GetSlotOfStation(25), 8);
    EXPECT_EQ(table.GetSlotOfStation(20), 9);
    EXPECT_EQ(table.GetStationOfSlot(9), 20);
    EXPECT_EQ(table.GenericCount(), 2);
    EXPECT_EQ(table.NextBusSlot(), 10);
    // Arrival order decides within each group: stations 3 and 0 get slots 0 and 1, stations 25 and
    // 20 get slots 8 and 9.
    EXPECT_EQ(host.added, (std::vector<int>{0, 8, 1, 9}));
    EXPECT_EQ(table.GetMachine(8)->GetName(), QStringLiteral("SUPERVISOR MACHINE 25"));
    // Slot 1 holds station 0, and a generic machine's name counts from 1, so the 1 here is station
    // 0 plus one and not the slot.
    EXPECT_EQ(table.GetMachine(1)->GetName(), QStringLiteral("GENERIC MACHINE 1"));
}

TEST(MachineTable, RefusedStationsChangeNothing) {
    FakeHost host;
    MachineTable table;
    ASSERT_EQ(table.AddMachine(21, host), 1);
    // Numbers on both sides of the accepted ranges, and 21, which is refused because slot 8
    // already holds it.
    for (int station : {-1, 8, 11, 12, 19, 21, 1024, 5000}) {
        EXPECT_EQ(table.AddMachine(station, host), 0) << station;
    }
    EXPECT_EQ(table.NextBusSlot(), 9);
    EXPECT_EQ(table.GenericCount(), 0);
    EXPECT_EQ(table.GetSlotOfStation(1024), -1);
    EXPECT_EQ(table.GetMachine(1024), nullptr);
    EXPECT_EQ(table.GetMachine(-1), nullptr);
}

TEST(MachineTable, EveryBusStationFindsASlotAndSlot1023StaysEmpty) {
    FakeHost host;
    MachineTable table;
    for (int station = 20; station <= 1023; ++station)
        ASSERT_EQ(table.AddMachine(station, host), 1) << station;
    // Stations 20 to 1023 are 1004 machines, which take slots 8 to 1011; the next free bus slot is
    // therefore 1012.
    EXPECT_EQ(table.NextBusSlot(), 8 + 1004);
    EXPECT_EQ(table.AddMachine(1023, host), 0);
    EXPECT_EQ(table.GetMachine(1023), nullptr);
    EXPECT_EQ(table.GetMachine(1011)->Number(), 1023);
}

TEST(MachineTable, ChangeStationMovesOneMachineAndNeverOntoAnother) {
    FakeHost host;
    MachineTable table;
    ASSERT_EQ(table.AddMachine(20, host), 1);  // slot 8
    ASSERT_EQ(table.AddMachine(30, host), 1);  // slot 9
    EXPECT_EQ(table.ChangeStation(8, 21, 40), 0) << "slot 8 is not on 21";
    EXPECT_EQ(table.ChangeStation(8, 20, 30), 0) << "30 is held by slot 9";
    EXPECT_EQ(table.GetSlotOfStation(30), 9);
    EXPECT_EQ(table.GetSlotOfStation(20), 8);
    EXPECT_EQ(table.ChangeStation(1024, 20, 40), 0);
    EXPECT_EQ(table.ChangeStation(8, 20, 40), 1);
    EXPECT_EQ(table.GetSlotOfStation(40), 8);
    EXPECT_EQ(table.GetSlotOfStation(20), -1);
    EXPECT_EQ(table.GetStationOfSlot(8), 40);
    // Moving a machine to the station it already has succeeds: only a station held by another slot
    // is refused.
    EXPECT_EQ(table.ChangeStation(8, 40, 40), 1);
}

TEST(MachineTable, MachineWhoseStartFailsStaysInItsSlotInert) {
    FakeHost host;
    // Without a register text the machine cannot start.
    host.registerText.clear();
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    MachineTable table;
    // This 0 differs from that of a refused station: the machine exists, keeps slot 8 and is found
    // by its station.
    EXPECT_EQ(table.AddMachine(22, host), 0);
    ASSERT_NE(table.GetMachine(8), nullptr);
    EXPECT_EQ(table.GetSlotOfStation(22), 8);
    EXPECT_FALSE(table.GetMachine(8)->IsReady());
    EXPECT_EQ(prompts.shown.size(), 1);
    MachineRequestFrame frame{};
    table.GetMachine(8)->OnFrame(frame, 100);
    table.GetMachine(8)->OnTick(105);
    EXPECT_EQ(table.GetMachine(8)->FramesReceived(), 0u);
    EXPECT_EQ(prompts.shown.size(), 1) << "no message comes again";
}

TEST(MachineTable, ClearDeletesEveryMachineAndItsMaps) {
    FakeHost host;
    MachineTable table;
    table.AddMachine(0, host);
    table.AddMachine(20, host);
    table.Clear();
    EXPECT_EQ(table.GetMachine(0), nullptr);
    EXPECT_EQ(table.GetSlotOfStation(20), -1);
    EXPECT_EQ(table.GetStationOfSlot(8), -1);
}

TEST(MachineNames, ByNumberRange) {
    FakeHost host;
    const std::pair<int, const char*> cases[] = {
        {0, "GENERIC MACHINE 1"},      {7, "GENERIC MACHINE 8"},
        {8, "MACHINE TYPE ERROR 8"},   {12, "PC MACHINE 12"},
        {20, "SUPERVISOR MACHINE 20"}, {31, "SUPERVISOR MACHINE 31"},
        {32, "COMPUTER MACHINE 32"},   {1023, "MACHINE NOT REFERENCED 1023"},
    };
    // The name depends on the number alone. Generic numbers are shown plus one (7 gives 8), the
    // other ranges show the number itself.
    for (auto [number, name] : cases) EXPECT_EQ(CCorvMac(number, 0, host).GetName(), QString(name)) << number;
    EXPECT_EQ(CCorvMac(0, 0, host).GetStatusText(),
              QStringLiteral("Connection not possible on this virtual machine"));
    EXPECT_EQ(CCorvMac(20, 8, host).GetStatusText(), QStringLiteral("No connection"));
    EXPECT_EQ(CCorvMac(20, 8, host).GetStateCodeText(0x10000), QString());
}
}  // namespace
