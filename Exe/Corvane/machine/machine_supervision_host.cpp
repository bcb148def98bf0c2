// The functions', supervision objects' and descriptors' host, over the machine.
#include "machine/machine_supervision_host.h"

#include "machine/machine.h"
#include "machine/machine_views.h"

// Answers what functions, supervision objects and descriptors ask about the machine, and passes
// their page requests on to its views. Nothing is cached here: each call goes to the machine
// again. Item queries look the item up by id and give nullopt or false when there is none, while
// page requests are dropped when the machine has no views.
uint32_t MachineSupervisionHost::Slot() const {
    return static_cast<uint32_t>(m_machine.Slot());
}

int MachineSupervisionHost::AccessLevel(int right) const {
    return m_machine.GetAccessLevel(right);
}

int MachineSupervisionHost::CallAction(ActionProc action, const char* name) {
    return m_machine.CallAction(action, name);
}

CCorvFncFnc* MachineSupervisionHost::FindFnc(int id) const {
    return m_machine.FindFnc(id);
}

CCorvSupSup* MachineSupervisionHost::FindSup(int id) const {
    return m_machine.FindSup(id);
}

CCorvDlgDlg* MachineSupervisionHost::FindDlg(int id) const {
    return m_machine.FindDlg(id);
}

std::optional<std::string> MachineSupervisionHost::ItemName(uint32_t dataId) const {
    const CCorvDatDat* item = m_machine.FindDat(dataId);
    if (item == nullptr) return std::nullopt;
    // The caller gets its own copy of the name, and nullopt keeps a missing item apart from one
    // with an empty name.
    return item->Name();
}

bool MachineSupervisionHost::IsItemShown(uint32_t dataId) const {
    const CCorvDatDat* item = m_machine.FindDat(dataId);
    return item != nullptr && item->IsShown();
}

bool MachineSupervisionHost::IsItemSelectable(uint32_t dataId) const {
    const CCorvDatDat* item = m_machine.FindDat(dataId);
    // Stricter than IsItemShown: an item that is shown but has edi at 0, has not reached level 2
    // or is not valid cannot be selected.
    return item != nullptr && item->IsShown() && item->Attributes().edi != 0 && item->IsLevel2Reached() &&
           item->IsValid();
}

std::optional<int> MachineSupervisionHost::KindOfItem(uint32_t dataId) const {
    const CCorvDatDat* item = m_machine.FindDat(dataId);
    if (item == nullptr) return std::nullopt;
    return item->GetKind();
}

void MachineSupervisionHost::OpenPage(int supervisionId) {
    // The slot is added here, so callers name a page by its supervision id alone.
    if (MachineViews* views = m_machine.Views()) views->OpenPage(m_machine.Slot(), supervisionId);
}

void MachineSupervisionHost::ClosePage(int supervisionId) {
    if (MachineViews* views = m_machine.Views()) views->ClosePage(m_machine.Slot(), supervisionId);
}

void MachineSupervisionHost::RefreshPage(int supervisionId) {
    if (MachineViews* views = m_machine.Views()) views->RefreshPage(m_machine.Slot(), supervisionId);
}

void MachineSupervisionHost::PageAvailabilityChanged(int functionId, int supervisionId, bool available) {
    if (MachineViews* views = m_machine.Views()) {
        views->SetPageAvailable(m_machine.Slot(), functionId, supervisionId, available);
    }
}

void MachineSupervisionHost::ShowFunctionEntry(int functionId, bool shown) {
    if (MachineViews* views = m_machine.Views())
        views->ShowFunctionEntry(m_machine.Slot(), functionId, shown);
}
