#pragma once
// A machine host for tests of the table: a register to bind, and a record of what was asked.
#include "machine/machine.h"
#include "machine/machine_host.h"

#include <vector>

class FakeHost final : public MachineHost {
public:
    std::vector<uint8_t> registerBytes{'{', 'D', 'A', 'T', 'A', '}', ' ', ' '};
    std::vector<int> added;

    [[nodiscard]] std::span<const uint8_t> SystemRegister() const override { return registerBytes; }
    [[nodiscard]] QString MachineStateText(int code, int) const override { return QString::number(code); }
    void PostMachineState(int, StateArgument) override {}
    bool SendFrame(const MachineRequestFrame&) override { return false; }
    void MachineAdded(const CCorvMac& machine) override { added.push_back(machine.Slot()); }
    void MachineStatusChanged(const CCorvMac&) override {}
};
