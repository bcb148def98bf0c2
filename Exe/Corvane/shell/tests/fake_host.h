#pragma once
// A machine host for tests of the table: a machine register to bind, and a record of what was
// asked.
#include "Tests/support/stand_in_items.h"
#include "machine/machine.h"
#include "machine/machine_host.h"

#include <string>
#include <vector>

class FakeHost final : public MachineHost {
public:
    std::string registerText = kStandInMachineRegister;
    std::vector<int> added;
    MirrorWordPool pool;
    QString folder;

    [[nodiscard]] std::span<const uint8_t> SystemRegister() const override {
        return {reinterpret_cast<const uint8_t*>(registerText.data()), registerText.size()};
    }
    [[nodiscard]] QString MachineStateText(int code, int) const override { return QString::number(code); }
    void PostMachineState(int, StateArgument) override {}
    bool SendFrame(const MachineRequestFrame&) override { return false; }
    void MachineAdded(const CCorvMac& machine) override { added.push_back(machine.Slot()); }
    void MachineStatusChanged(const CCorvMac&) override {}
    [[nodiscard]] int OwnStation() const override { return 13; }
    [[nodiscard]] int PortCode() const override { return 0; }
    [[nodiscard]] MirrorWordPool& MirrorWords() override { return pool; }
    [[nodiscard]] MachineSettings GetMachineSettings() const override { return {}; }
    [[nodiscard]] QString GetDataStatusText(int) const override { return {}; }
    [[nodiscard]] const QString& GetDocumentsDir() const override { return folder; }
    [[nodiscard]] const QString& GetTunewareDir() const override { return folder; }
    [[nodiscard]] int ProgramLanguage() const override { return 1033; }
    [[nodiscard]] QString GetDefaultTwr(int) const override { return {}; }
    void SetDefaultTwr(int, const QString&) override {}
};
