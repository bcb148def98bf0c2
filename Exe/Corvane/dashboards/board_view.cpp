// What the board shows and how the tree and the gauge menus change it: visibility, labels,
// item notifications, deleting, exporting and the scopes' history mode.

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dashboards/board.h"
#include "dashboards/dashboards_texts.h"
#include "dashboards/gauge_window.h"
#include "dataitems/numeric_item.h"
#include "machine/machine.h"
#include "machine/machine_state.h"

#include <QPointer>
#include <QWidget>

namespace {

/// Groups are walked in this order when several change at once.
constexpr int kGroupOrder[kGroupKindCount] = {4, 3, 2, 1, 0};
constexpr int kGroupLabels[kGroupKindCount] = {BoardText::Panels, BoardText::BarGraphs, BoardText::LedGraphs,
                                               BoardText::Meters, BoardText::Scopes};

bool ValidKind(int kind) {
    return kind >= 0 && kind < kGroupKindCount;
}

}  // namespace

CCorvBoard::Switches CCorvBoard::CurrentSwitches() const {
    return {m_machineShown, m_dashboardShown, m_visible != 0, m_groupShown};
}

bool CCorvBoard::Visible(const CCorvGaugeWindow& window, const Switches& s) {
    const int kind = GroupKindOf(window.Type());
    return s.machine && s.dashboard && s.visible && ValidKind(kind) && s.groups[static_cast<size_t>(kind)] &&
           window.IsLive() && window.IsElementShown();
}

bool CCorvBoard::WantsShown(const CCorvGaugeWindow& window) const {
    return Visible(window, CurrentSwitches());
}

void CCorvBoard::ApplySwitches(const Switches& before, const Switches& after) {
    for (const int kind : kGroupOrder) {
        for (const int index : m_groups[static_cast<size_t>(kind)]) {
            const BoardElement* element = GetElement(index);
            CCorvGaugeWindow* window = element != nullptr ? element->window.data() : nullptr;
            if (window == nullptr || !window->IsLive()) continue;
            const bool was = Visible(*window, before), now = Visible(*window, after);
            if (was != now) window->setVisible(now);
        }
    }
}

void CCorvBoard::ShowElement(int position, int kind) {
    CCorvGaugeWindow* window = WindowAt(kind, position);
    if (window == nullptr) return;
    window->setVisible(WantsShown(*window));
    if (IsScopeType(window->Type()) && window->ShowsHistory() != m_history) window->FollowCursor(m_history);
}

void CCorvBoard::SetShown(bool machineShown) {
    Switches before = CurrentSwitches();
    before.machine = !machineShown;
    m_machineShown = machineShown;
    ApplySwitches(before, CurrentSwitches());
}

void CCorvBoard::SetDashboardShown(bool shown) {
    const Switches before = CurrentSwitches();
    const bool wasShown = m_dashboardShown && m_visible != 0;
    m_dashboardShown = shown;
    m_visible = VisibleFor();
    if (wasShown == shown) return;
    ApplySwitches(before, CurrentSwitches());
}

void CCorvBoard::SetVisible(bool visible) {
    if (m_visible < 0) return;
    const Switches before = CurrentSwitches();
    m_visible = visible ? 1 : 0;
    if (before.visible == visible) return;
    ApplySwitches(before, CurrentSwitches());
}

bool CCorvBoard::IsShown() const {
    return m_dashboardShown && m_visible != 0;
}

void CCorvBoard::SetGroupShown(int kind, bool shown) {
    if (!ValidKind(kind) || m_groupShown[static_cast<size_t>(kind)] == shown) return;
    const Switches before = CurrentSwitches();
    m_groupShown[static_cast<size_t>(kind)] = shown;
    ApplySwitches(before, CurrentSwitches());
}

bool CCorvBoard::IsGroupShown(int kind) const {
    return ValidKind(kind) && m_groupShown[static_cast<size_t>(kind)];
}

int CCorvBoard::GetGroupSize(int kind) const {
    // The tree walks group positions: holes count, and answer as not live.
    return static_cast<int>(GroupList(kind).size());
}

bool CCorvBoard::IsGroupElementLive(int kind, int position) const {
    const CCorvGaugeWindow* window = WindowAt(kind, position);
    return window != nullptr && window->IsLive();
}

void CCorvBoard::SetElementShown(int position, int kind, bool shown) {
    CCorvGaugeWindow* window = WindowAt(kind, position);
    if (window == nullptr) return;
    window->SetElementShown(shown);
    ShowElement(position, kind);
}

bool CCorvBoard::IsElementShown(int kind, int position) const {
    const CCorvGaugeWindow* window = WindowAt(kind, position);
    return window != nullptr && window->IsElementShown();
}

QString CCorvBoard::GetGroupLabel(int kind) const {
    if (!ValidKind(kind)) return {};
    const int id = kGroupLabels[static_cast<size_t>(kind)];
    return LoadResString(CountPendingInGroup(kind) > 0 ? id + BoardText::IncompleteOffset : id);
}

QString CCorvBoard::DashBoardText() const {
    return LoadResString(CountPendingElements() > 0 ? BoardText::DashBoardIncomplete : BoardText::DashBoard);
}

QString CCorvBoard::GetElementLabel(int kind, int position) const {
    const CCorvGaugeWindow* window = WindowAt(kind, position);
    return window != nullptr ? window->GaugeName() : QString();
}

std::optional<QPoint> CCorvBoard::GetElementMenuPoint(int index) const {
    const BoardElement* element = GetElement(index);
    return element != nullptr && element->window ? element->window->MenuPoint() : std::nullopt;
}

void CCorvBoard::UpdateWindowTitles(const QString& name) {
    for (const auto& element : m_elements) {
        if (element && element->window) element->window->SetTitle(name);
    }
}

void CCorvBoard::FollowFrameMove() {
    for (const auto& element : m_elements) {
        if (element && element->window) element->window->StoreWindowRect();
    }
}

void CCorvBoard::ResetElementPosition(int kind, int position) {
    if (CCorvGaugeWindow* window = WindowAt(kind, position)) window->ResetPosition();
}

// ---------------------------------------------------------------- item notifications

void CCorvBoard::OnItemTextsChanged(uint32_t dataId) {
    for (const auto& element : m_elements) {
        if (element && element->window) element->window->OnItemTextsChanged(dataId);
    }
}

void CCorvBoard::OnItemScaleChanged(uint32_t dataId) {
    for (const auto& element : m_elements) {
        if (element && element->window) element->window->OnItemScaleChanged(dataId);
    }
}

void CCorvBoard::OnItemFlagChanged(uint32_t dataId) {
    bool treeChanged = false;
    for (const auto& element : m_elements) {
        CCorvGaugeWindow* window = element ? element->window.data() : nullptr;
        if (window == nullptr || !window->ShowsItem(dataId)) continue;
        const bool wasLive = window->IsLive();
        window->OnItemValidChanged(dataId);
        window->OnItemShownChanged(dataId);
        if (window->IsLive() == wasLive) continue;
        treeChanged = true;
        const Switches s = CurrentSwitches();
        const int kind = GroupKindOf(window->Type());
        if (s.machine && s.dashboard && s.visible && ValidKind(kind) && s.groups[static_cast<size_t>(kind)] &&
            window->IsElementShown()) {
            window->setVisible(window->IsLive());
        }
    }
    if (treeChanged) RefreshTree();
}

void CCorvBoard::OnItemStateChanged(uint32_t dataId) {
    OnItemFlagChanged(dataId);
}

void CCorvBoard::OnItemShowChanged(uint32_t dataId) {
    OnItemFlagChanged(dataId);
}

// ---------------------------------------------------------------- deleting and adding

void CCorvBoard::DeleteElement(int position, int kind) {
    CCorvGaugeWindow* window = WindowAt(kind, position);
    if (window == nullptr) return;
    window->End();
    // The share of the window goes to a waiting gauge of this board, else back to the program.
    if (OpenPending(1, -1) == 0) m_host.AllocGraphChannels(m_machine.Slot(), -1);
    RefreshTree();
}

void CCorvBoard::CloseElement(int index) {
    if (const std::optional<GroupPosition> place = FindGroupPosition(index))
        DeleteElement(place->position, place->kind);
}

void CCorvBoard::DeleteGroup(int kind) {
    if (!ValidKind(kind)) return;
    int closed = 0;
    for (int index : std::vector<int>(m_groups[static_cast<size_t>(kind)])) {
        const BoardElement* element = GetElement(index);
        if (element != nullptr && element->window) {
            element->window->End();
            ++closed;
        }
    }
    for (auto& element : m_elements) {
        if (element && element->pending && element->kind == kind) element.reset();
    }
    const int opened = OpenPending(closed, kind);
    if (closed > opened) m_host.AllocGraphChannels(m_machine.Slot(), -(closed - opened));
    RefreshTree();
}

std::unique_ptr<DEVBOARD> CCorvBoard::CloneElementDefinition(int position, int kind) const {
    const CCorvGaugeWindow* window = WindowAt(kind, position);
    return window != nullptr ? std::make_unique<DEVBOARD>(window->Definition()) : nullptr;
}

AddResult CCorvBoard::AddElementByEditor(const DEVBOARD& definition) {
    if (GroupKindOf(definition.type) < 0) return AddResult::Refused;
    DEVBOARD copy = definition;
    const auto undisplayable =
        std::find_if(copy.variables.begin(), copy.variables.end(),
                     [this](const std::string& name) { return !IsDisplayableItemName(name); });
    if (copy.variables.empty() || undisplayable != copy.variables.end()) {
        GaugeEditors* editors = m_host.Editors();
        if (editors == nullptr || !editors->HasEditor(copy.type)) return AddResult::Refused;
        const uint32_t generation = m_generation;
        if (!editors->Edit(*this, copy, EditorMode::Edit, m_host.MainWindow())) return AddResult::Refused;
        // Ticks ran under the editor: the board may be gone, or cleared with its TuneWare.
        if (!IsLiveBoard(this) || m_generation != generation) return AddResult::Refused;
    }
    return PlaceNewElement(copy);
}

AddResult CCorvBoard::PlaceNewElement(DEVBOARD& definition) {
    definition.rect = {};
    const int granted = m_host.AllocGraphChannels(m_machine.Slot(), 1);
    const int index = AddElement(definition, granted == 1);
    if (index < 0) {
        if (granted == 1) m_host.AllocGraphChannels(m_machine.Slot(), -1);
        return AddResult::Refused;
    }
    RefreshTree();
    if (granted != 1) return AddResult::Pending;
    AfterOpened(index);
    return AddResult::Opened;
}

void CCorvBoard::EditElement(int kind, int position) {
    CCorvGaugeWindow* window = WindowAt(kind, position);
    GaugeEditors* editors = m_host.Editors();
    if (window == nullptr || editors == nullptr || !editors->HasEditor(window->Type())) return;
    const int index = window->ElementIndex();
    const QPointer<CCorvGaugeWindow> edited(window);
    DEVBOARD copy = window->Definition();
    if (!editors->Edit(*this, copy, EditorMode::Edit, m_host.MainWindow())) return;
    // Ticks ran under the editor: the board and the window are looked up again. The element's
    // slot may hold another window by now, which the edited definition is not for.
    if (!IsLiveBoard(this)) return;
    const BoardElement* element = GetElement(index);
    CCorvGaugeWindow* still = element != nullptr ? element->window.data() : nullptr;
    if (still == nullptr || still != edited || still->IsEnded() || still->Definition().IsEqual(copy)) return;
    still->ApplyDefinition(copy);
    RefreshTree();
    if (const std::optional<GroupPosition> place = FindGroupPosition(index))
        ShowElement(place->position, place->kind);
}

void CCorvBoard::RequestGaugeMenu(int index) {
    m_host.PostGaugeMenu(m_machine.Slot(), index);
}

// ---------------------------------------------------------------- scopes

int CCorvBoard::SetCursorLeader(bool history) {
    m_history = history;
    for (const int index : m_groups[static_cast<size_t>(GroupKind::Scopes)]) {
        const BoardElement* element = GetElement(index);
        if (element != nullptr && element->window && element->window->ShowsHistory() != history)
            element->window->FollowCursor(history);
    }
    return 1;
}

int CCorvBoard::RestartScopeTimeLabels() {
    if (m_history) return 0;
    for (const int index : m_groups[static_cast<size_t>(GroupKind::Scopes)]) {
        const BoardElement* element = GetElement(index);
        if (element != nullptr && element->window) element->window->RestartTimeLabels();
    }
    return 1;
}
