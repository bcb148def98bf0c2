// An action export runs with the machine's slot; one that leaves the TuneWare right unknown (a
// rights mismatch stopped the data) ends the callbacks that follow it.
#include "machine/tests/machine_fixture.h"

#include "machine/access_levels.h"

#include <string>

using namespace machinetest;

namespace {
CCorvMac* g_machine = nullptr;
std::string g_heard;

void Listens(uint32_t slot, const char* name) {
    g_heard = std::to_string(slot) + ":" + name;
}
void StopsTheData(uint32_t slot, const char* name) {
    Listens(slot, name);
    g_machine->Levels().SetCurrent(Right::Tuneware, Level::Unknown);
}

class CallAction : public MachineFixture {};

TEST_F(CallAction, AnActionThatLeavesTheTunewareRightUnknownAnswersZero) {
    Make(20, 9);
    g_machine = machine.get();
    machine->Levels().SetCurrent(Right::Tuneware, 2);
    EXPECT_EQ(machine->CallAction(&Listens, "TDNTOPEN"), 1);
    EXPECT_EQ(g_heard, "9:TDNTOPEN");
    EXPECT_EQ(machine->CallAction(&StopsTheData, "ENGINE_SPEED"), 0);
    EXPECT_EQ(g_heard, "9:ENGINE_SPEED");
    g_machine = nullptr;
}
}  // namespace
