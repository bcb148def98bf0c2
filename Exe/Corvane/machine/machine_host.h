#pragma once
/// What a machine needs of the program around it: the document, the bus and the views. The
/// shell implements it; a test implements it with a fake. UI thread only.

#include "Interfaces/WcDriver.h"
#include "machine/machine_state.h"

#include <QString>
#include <cstdint>
#include <span>

class CCorvMac;

class MachineHost {
public:
    virtual ~MachineHost() = default;

    /// The machine register read from the system file (empty when none is loaded).
    [[nodiscard]] virtual std::span<const uint8_t> SystemRegister() const = 0;
    /// The text of a 16-bit machine state code for the machine of slot (the document's tables).
    [[nodiscard]] virtual QString MachineStateText(int code, int slot) const = 0;
    /// Queues work for ProcessState outside the tick (UM_MACHINE_STATE).
    virtual void PostMachineState(int slot, StateArgument argument) = 0;
    /// Sends one frame on the bus; false when no driver is open or it refused.
    virtual bool SendFrame(const MachineRequestFrame& frame) = 0;

    /// The views: the machine's node appears, or its status text changed.
    virtual void MachineAdded(const CCorvMac& machine) = 0;
    virtual void MachineStatusChanged(const CCorvMac& machine) = 0;
};
