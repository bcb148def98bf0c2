// Supervision objects: starting, stopping, their callback lists and the page kind's dialogs.
#include "machine/supervision_object.h"

#include "machine/access_levels.h"
#include "machine/dialog_descriptor.h"

#include <algorithm>

namespace {
// The data-level lists whose entries bound to every item (the ONANY events) run for any item.
bool TakesAnyItem(SupList list) {
    return list == SupList::Value || list == SupList::Received || list == SupList::Title ||
           list == SupList::Help;
}
}  // namespace

CCorvSupSup::CCorvSupSup(int id, std::string name, SupervisionHost& host)
    : m_id(id), m_host(host), m_name(std::move(name)) {}

std::vector<SupCallback>& CCorvSupSup::List(SupList list) {
    return m_lists.at(static_cast<size_t>(list) - 1);
}

const std::vector<SupCallback>& CCorvSupSup::Callbacks(SupList list) const {
    return m_lists.at(static_cast<size_t>(list) - 1);
}

void CCorvSupSup::AddCallback(SupList list, ActionProc action, uint32_t dataId) {
    List(list).push_back({action, dataId});
    ++s_changes;
}

void CCorvSupSup::AddRunData(uint32_t dataId, int mode) {
    auto it = std::find_if(m_runData.begin(), m_runData.end(),
                           [&](const RunDataEntry& entry) { return entry.dataId == dataId; });
    if (it != m_runData.end()) {
        it->requested = mode;
        return;
    }
    m_runData.push_back({dataId, mode, -1});
}

void CCorvSupSup::AcknowledgeRunData(uint32_t dataId) {
    for (RunDataEntry& entry : m_runData) {
        if (entry.dataId == dataId) entry.acknowledged = entry.requested;
    }
}

bool CCorvSupSup::IsRunDataSettled() const {
    return std::all_of(m_runData.begin(), m_runData.end(),
                       [](const RunDataEntry& entry) { return entry.acknowledged == entry.requested; });
}

void CCorvSupSup::RunObjectList(SupList list) {
    // Copies of the name and of each entry: an action may add entries while it runs.
    const std::string name = m_name;
    for (size_t i = 0; i < List(list).size(); ++i) {
        const SupCallback entry = List(list)[i];
        if (entry.action != nullptr && m_host.CallAction(entry.action, name.c_str()) == 0) return;
    }
}

void CCorvSupSup::FireMachineEvent(SupList list) {
    if (m_running) RunObjectList(list);
}

bool CCorvSupSup::FireDataEvent(SupList list, uint32_t dataId) {
    if (!m_running) return true;
    const bool takesAny = TakesAnyItem(list);
    for (size_t i = 0; i < List(list).size(); ++i) {
        const SupCallback entry = List(list)[i];
        if (entry.dataId != dataId && !(takesAny && entry.dataId == kAnyItem)) continue;
        const std::optional<std::string> itemName = m_host.ItemName(dataId);
        if (!itemName || entry.action == nullptr) continue;
        if (m_host.CallAction(entry.action, itemName->c_str()) == 0) return false;
    }
    return true;
}

void CCorvSupSup::Activate() {
    if (m_running || !IsActive()) return;
    m_running = true;
    ++s_changes;
    OnStarted();
    RunObjectList(SupList::Run);
}

void CCorvSupSup::Deactivate() {
    // A stop asked for from inside the ONCLOSE actions finds the object already stopping.
    if (!m_running || m_stopping) return;
    m_stopping = true;
    RunObjectList(SupList::Close);
    OnStopped();
    m_running = false;
    ++s_changes;
    m_stopping = false;
}

bool CCorvSupSup::IsActive() const {
    const CCorvFncFnc* function = Function();
    return m_requested && function != nullptr && function->State();
}

void CCorvSupSup::SetRequestedState(bool requested) {
    const bool mayRunBefore = IsActive();
    m_requested = requested;
    const bool mayRun = IsActive();
    if (mayRun == mayRunBefore) return;
    OnMayRunChanged(mayRun);
    Deactivate();
    if (CCorvFncFnc* function = Function()) function->UpdateAvailability();
}

bool CCorvSupSup::IsLevelOk(int which) const {
    const CCorvFncFnc* function = Function();
    if (function == nullptr) return false;
    return function->IsLevelOk(which) && m_access.Passes(which, m_host);
}

// ---------------------------------------------------------------- the page kind

bool CCorvSupPag::PageCheck() const {
    return std::any_of(m_dialogs.begin(), m_dialogs.end(), [&](int id) {
        const CCorvDlgDlg* dialog = Host().FindDlg(id);
        return dialog != nullptr && dialog->HasShownItem();
    });
}

bool CCorvSupPag::IsActive() const {
    return CCorvSupSup::IsActive() && PageCheck();
}

int CCorvSupPag::CountActive(uint32_t dataId) const {
    return static_cast<int>(std::count_if(m_dialogs.begin(), m_dialogs.end(), [&](int id) {
        const CCorvDlgDlg* dialog = Host().FindDlg(id);
        return dialog != nullptr && dialog->HasItem(dataId);
    }));
}

void CCorvSupPag::OnStarted() {
    // A page opened afresh starts on its first list and field, whatever was chosen while it was
    // last open.
    m_dialogChosen = false;
    for (int id : m_dialogs) {
        if (CCorvDlgDlg* dialog = Host().FindDlg(id)) dialog->ForgetChoice();
    }
    Refresh();
    Host().OpenPage(Id());
}

void CCorvSupPag::OnStopped() {
    Host().ClosePage(Id());
}

void CCorvSupPag::OnMayRunChanged(bool mayRun) {
    Host().PageAvailabilityChanged(FunctionId(), Id(), mayRun);
    ClearReopenMarker();
}

void CCorvSupPag::RefreshDialogs() {
    for (int id : std::vector<int>(m_dialogs)) {
        if (CCorvDlgDlg* dialog = Host().FindDlg(id)) dialog->ResetCurrent();
    }
}

void CCorvSupPag::Refresh() {
    RefreshDialogs();
    if (!IsLevelBOk()) {
        m_currentDialog = -1;
        return;
    }
    // Items refresh their page on every state change; the list the user chose stays current
    // while it has a current item, so a refresh never hands the keypad to the page's first field.
    if (!m_dialogChosen || !IsDialogUsable(m_currentDialog)) SelectFirstUsable(0);
}

void CCorvSupPag::UpdatePageState() {
    const bool usable = PageCheck();
    const bool changed = usable != m_pageUsable;
    m_pageUsable = usable;
    CCorvFncFnc* function = Function();
    if (changed && usable) {
        if (CCorvSupSup::IsActive() && function != nullptr && function->State()) {
            function->UpdateAvailability();
            Host().PageAvailabilityChanged(FunctionId(), Id(), true);
        }
        RefreshDialogs();
        Revalidate();
    } else if (changed) {
        Host().PageAvailabilityChanged(FunctionId(), Id(), false);
        if (function != nullptr) function->UpdateAvailability();
        if (IsRunning()) {
            ClearReopenMarker();
            Deactivate();
        }
    } else if (IsRunning()) {
        Host().RefreshPage(Id());
    } else {
        RefreshDialogs();
        Revalidate();
    }
}

bool CCorvSupPag::IsDialogUsable(int index) {
    if (index < 0 || index >= static_cast<int>(m_dialogs.size())) return false;
    CCorvDlgDlg* dialog = Host().FindDlg(m_dialogs[static_cast<size_t>(index)]);
    return dialog != nullptr && dialog->Current() >= 0;
}

int CCorvSupPag::SelectFirstUsable(int start) {
    const int count = static_cast<int>(m_dialogs.size());
    m_currentDialog = -1;
    m_dialogChosen = false;
    if (count == 0) return -1;
    start = ((start % count) + count) % count;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (IsDialogUsable(index)) {
            m_currentDialog = index;
            break;
        }
    }
    return m_currentDialog;
}

int CCorvSupPag::SelectStepping(int step) {
    if (m_currentDialog < 0) return -1;
    const int count = static_cast<int>(m_dialogs.size());
    for (int moved = 1; moved < count; ++moved) {
        const int index = (((m_currentDialog + step * moved) % count) + count) % count;
        if (IsDialogUsable(index)) {
            m_currentDialog = index;
            m_dialogChosen = true;
            return m_currentDialog;
        }
    }
    // Back at the current one.
    return Revalidate();
}

int CCorvSupPag::ChooseFirstUsable(int start) {
    const int index = SelectFirstUsable(start);
    m_dialogChosen = index >= 0;
    return index;
}

int CCorvSupPag::SelectNextPageControl() {
    return SelectStepping(+1);
}

int CCorvSupPag::SelectPreviousPageControl() {
    return SelectStepping(-1);
}

int CCorvSupPag::Revalidate() {
    if (IsDialogUsable(m_currentDialog)) return m_currentDialog;
    return SelectFirstUsable(m_currentDialog < 0 ? 0 : m_currentDialog);
}

std::unique_ptr<CCorvSupSup> MakeSupervision(int type, int id, std::string name, SupervisionHost& host) {
    switch (type) {
        case SupervisionType::Page:
            return std::make_unique<CCorvSupPag>(id, std::move(name), host);
        case SupervisionType::Execution:
            return std::make_unique<CCorvSupExe>(id, std::move(name), host);
        case SupervisionType::Control:
            return std::make_unique<CCorvSupCtl>(id, std::move(name), host);
        case SupervisionType::Import:
            return std::make_unique<CCorvSupImp>(id, std::move(name), host);
        default:
            return nullptr;
    }
}
