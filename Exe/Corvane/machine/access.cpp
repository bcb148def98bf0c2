// The machine's side of the access checks: the facts they read and what a mismatch stops.
#include "machine/machine.h"

#include "Platform/ByteReader.h"
#include "machine/access_checks.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"
#include "tuneware/corv_twr.h"

/// The machine as the access checks see it.
class MachineAccessFacts final : public AccessFacts {
public:
    explicit MachineAccessFacts(CCorvMac& machine) : m_machine(machine) {}

    uint32_t StateWord() const override { return m_machine.m_state; }
    uint32_t Confirmations() const override { return m_machine.m_confirmations; }
    bool IsGeneric() const override { return m_machine.IsGeneric(); }
    TunewareIdentity Identity() const override {
        const CCorvTwr* tuneware = m_machine.Tuneware();
        if (tuneware == nullptr) return {};
        return {tuneware->Firmware(), tuneware->Software(), tuneware->Group(), tuneware->GetDomain()};
    }
    std::vector<uint32_t> IdentifierList(uint32_t dataId) const override {
        std::vector<uint32_t> entries;
        const CCorvDatDat* item = m_machine.FindDat(dataId);
        if (item == nullptr) return entries;
        const ValueRecord record = item->GetValueRecord();
        const auto* bytes = std::get_if<RecordBytes>(&record);
        if (bytes == nullptr) return entries;
        ByteReader reader(*bytes);
        while (reader.Remaining() >= sizeof(uint32_t)) entries.push_back(reader.U32());
        return entries;
    }
    std::string DomainText() const override { return m_machine.ItemText(SystemObject::DomainId); }
    void OnRightsMismatch() override {
        m_machine.ClearState(MachineStateFlags::StoppedByMismatch);
        m_machine.m_host.PostMachineState(m_machine.m_slot, StateArgument::RightsMismatch);
    }
    void OnSystemChecksDone() override {
        m_machine.m_host.PostMachineState(m_machine.m_slot, StateArgument::ConnectedWhileHeld);
    }
    void OnAllChecksPassed() override {
        m_machine.m_host.PostMachineState(m_machine.m_slot, StateArgument::AccessChecksPassed);
    }

private:
    CCorvMac& m_machine;
};

int CCorvMac::CommitRight(int index) {
    const int right = index + 1;
    if (right < 1 || right > Right::Last) return 0;
    if (m_levels.Commit(right)) return 1;
    MachineAccessFacts(*this).OnRightsMismatch();
    return 0;
}

void CCorvMac::StepAccessChecks() {
    if (m_levels.Done(AccessCheck::AllPassed)) return;
    MachineAccessFacts facts(*this);
    ::StepAccessChecks(m_levels, facts);
}
