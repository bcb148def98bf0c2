#pragma once
/// A data-protection check for the scenarios that takes every TuneWare whose interface reads: its
/// functions refresh their members, the data-security state becomes "all checked" and the default
/// TuneWare is no longer pending. It stores nothing and asks nothing. Test code only.

#include "machine/machine.h"
#include "machine/machine_state.h"
#include "machine/tuning_store.h"
#include "tuneware/corv_twr.h"

#include <memory>

class AcceptingTuningStore final : public TuningStore {
public:
    explicit AcceptingTuningStore(CCorvMac& machine) : m_machine(machine) {}
    int CheckDataProtection() override {
        if (m_machine.Tuneware()->ParseInterface() == 0) {
            m_machine.CloseAndRebind();
            return 0;
        }
        for (const auto& [id, function] : m_machine.Objects().Functions()) function->NotifyMembers();
        m_machine.SetState(MachineStateFlags::DataSecurityMask);
        m_machine.SetDefaultTunewarePending(false);
        return 1;
    }
    int CanSaveTuneware() override { return 1; }
    void SelectDataToStore(int /*noQuestion*/) override {}
    int UpgradeTuneware(const QString& /*path*/) override { return 1; }

private:
    CCorvMac& m_machine;
};

/// The parts of a scenario's machine: the accepting check and nothing more.
inline MachineParts AcceptingParts(CCorvMac& machine) {
    MachineParts parts;
    parts.tuningStore = std::make_unique<AcceptingTuningStore>(machine);
    return parts;
}
