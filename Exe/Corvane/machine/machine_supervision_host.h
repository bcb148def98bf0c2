/*
 * Implements the SupervisionHost interface over one machine, so that supervision code reaches
 * items, objects and pages through this class instead of through CCorvMac.
 */
#pragma once
/// The machine as its functions, supervision objects and dialog descriptors see it. Owned by the
/// machine; UI thread only.

#include "machine/supervision_host.h"

class CCorvMac;

class MachineSupervisionHost final : public SupervisionHost {
public:
    explicit MachineSupervisionHost(CCorvMac& machine) : m_machine(machine) {}

    [[nodiscard]] uint32_t Slot() const override;
    [[nodiscard]] int AccessLevel(int right) const override;
    // Not const, unlike the lookups, because an action may change the machine's objects. Look a
    // pointer from the Find methods up again after this call.
    int CallAction(ActionProc action, const char* name) override;
    [[nodiscard]] CCorvFncFnc* FindFnc(int id) const override;
    [[nodiscard]] CCorvSupSup* FindSup(int id) const override;
    [[nodiscard]] CCorvDlgDlg* FindDlg(int id) const override;
    [[nodiscard]] std::optional<std::string> ItemName(uint32_t dataId) const override;
    [[nodiscard]] bool IsItemShown(uint32_t dataId) const override;
    [[nodiscard]] bool IsItemSelectable(uint32_t dataId) const override;
    [[nodiscard]] std::optional<int> KindOfItem(uint32_t dataId) const override;
    void OpenPage(int supervisionId) override;
    void ClosePage(int supervisionId) override;
    void RefreshPage(int supervisionId) override;
    void PageAvailabilityChanged(int functionId, int supervisionId, bool available) override;
    void ShowFunctionEntry(int functionId, bool shown) override;

private:
    // A plain reference, so the host must not outlive its machine and cannot be assigned to
    // another one.
    CCorvMac& m_machine;
};
