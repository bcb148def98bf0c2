// The DashBoard and board group menus, and the data item's graph entries.
#include "dashboards/board_menus.h"

#include "Platform/StringTable.h"
#include "dashboards/board.h"
#include "dashboards/dashboards_texts.h"
#include "dashboards/gauge_kinds.h"
#include "dashboards/gauge_menu.h"
#include "dashboards/gauge_window.h"
#include "dataitems/data_item.h"
#include "machine/machine.h"
#include "machine/machine_host.h"
#include "machine/machine_state.h"
#include "machine/machine_views.h"
#include "tuneware/corv_twr.h"

#include <algorithm>
#include <array>

namespace {

namespace T = BoardText;

constexpr int kAskStyle = Box::YesNo | Box::IconQuestion | Box::DefaultSecond;
constexpr int kBoardBranch = 1;

/// A "create a graph" entry: its text and the gauge it makes.
struct Creation {
    int text;
    GaugeType type;
};
constexpr Creation kCreations[] = {
    {T::CreatePanel, GaugeType::Annunciator},      {T::CreateBarGraph, GaugeType::HorizontalBar},
    {T::CreateLedGraph, GaugeType::HorizontalLed}, {T::CreateFullMeter, GaugeType::RoundMeter},
    {T::CreateHalfMeter, GaugeType::HalfMeter},    {T::CreateMonoScope, GaugeType::MonoScope},
    {T::CreateMultiScope, GaugeType::MixedScope},
};

/// The entries of a group node, by group kind.
struct GroupTexts {
    int deleteAll;
    int selectAll;
    int deselectAll;
};
constexpr std::array<GroupTexts, kGroupKindCount> kGroupTexts{{
    {T::DeleteAllPanels, T::SelectAllPanels, T::DeselectAllPanels},
    {T::DeleteAllBarGraphs, T::SelectAllBarGraphs, T::DeselectAllBarGraphs},
    {T::DeleteAllLedGraphs, T::SelectAllLedGraphs, T::DeselectAllLedGraphs},
    {T::DeleteAllMeters, T::SelectAllMeters, T::DeselectAllMeters},
    {T::DeleteAllScopes, T::SelectAllScopes, T::DeselectAllScopes},
}};

/// Several kinds at once are walked from the scopes down to the panels.
constexpr int kKindsDown[kGroupKindCount] = {4, 3, 2, 1, 0};

CCorvBoard* BoardOf(CCorvMac& machine) {
    auto* board = dynamic_cast<CCorvBoard*>(machine.Board());
    return IsLiveBoard(board) ? board : nullptr;
}

bool Online(CCorvMac& machine) {
    return machine.Has(MachineStateFlags::DataOnline) && BoardOf(machine) != nullptr;
}

bool BudgetLeft(CCorvMac& machine) {
    return machine.Host().GraphBudgetLeft();
}

/// Whether a gauge of the type can be made here: its editor, and for a scope its window.
bool CanCreate(CCorvMac& machine, GaugeType type) {
    const CCorvBoard* board = BoardOf(machine);
    if (board == nullptr) return false;
    const GaugeEditors* editors = board->Host().Editors();
    if (editors == nullptr || !editors->HasEditor(type)) return false;
    return !IsScopeType(type) || board->Host().ScopeWindows() != nullptr;
}

/// A message about the budget: the machine's name, an empty line, then the text.
void Tell(CCorvMac& machine, int text, int style) {
    machine.Box(machine.GetName() + QStringLiteral("\n\n") + LoadResString(text), style);
}

bool Confirmed(int question) {
    return ShowBox(LoadResString(question), kAskStyle) == Answer::Yes;
}

/// The budget message when a reloaded board keeps gauges waiting.
void TellWhenIncomplete(CCorvMac& machine) {
    if (const CCorvBoard* board = BoardOf(machine); board != nullptr && board->CountPendingElements() > 0)
        Tell(machine, T::DashboardIncompleteMessage, Box::IconWarning);
}

void Create(CCorvMac& machine, GaugeType type, int dataId) {
    CCorvBoard* board = BoardOf(machine);
    if (board == nullptr) return;
    // The editor is modal: the gauge waits when the budget went to others meanwhile.
    if (board->NewGauge(type, dataId) == AddResult::Pending && BoardOf(machine) != nullptr)
        Tell(machine, T::GraphBudgetExceeded, Box::IconWarning);
}

/// The creation entries of the kinds (all kinds when -1) for the item (-1: none).
std::vector<MenuEntry> CreationEntries(int kind, int dataId) {
    std::vector<MenuEntry> entries;
    for (const Creation& creation : kCreations) {
        if (kind >= 0 && GroupKindOf(creation.type) != kind) continue;
        const GaugeType type = creation.type;
        entries.push_back({creation.text, [type](CCorvMac& m) { return CanCreate(m, type); }, nullptr,
                           [type, dataId](CCorvMac& m) { Create(m, type, dataId); }});
    }
    return entries;
}

MenuEntry CreateGraphMenu(int kind) {
    return {T::CreateGraph, BudgetLeft, nullptr, nullptr, CreationEntries(kind, -1)};
}

/// Shows or hides every live gauge of the group, with its tree check box.
void ShowLiveGauges(CCorvBoard& board, int kind, bool shown) {
    for (int position = 0; position < board.GetGroupSize(kind); ++position) {
        if (board.IsGroupElementLive(kind, position)) board.SetElementShown(position, kind, shown);
    }
}

void RebuildTree(CCorvMac& machine) {
    machine.RebuildTreeItems();
}

void ShowGroups(CCorvMac& machine, bool shown) {
    CCorvBoard* board = BoardOf(machine);
    if (board == nullptr) return;
    for (int kind = 0; kind < kGroupKindCount; ++kind) board->SetGroupShown(kind, shown);
    RebuildTree(machine);
}

void ShowGraphs(CCorvMac& machine, int kind, bool shown) {
    CCorvBoard* board = BoardOf(machine);
    if (board == nullptr) return;
    if (kind >= 0) {
        ShowLiveGauges(*board, kind, shown);
    } else {
        for (const int k : kKindsDown) ShowLiveGauges(*board, k, shown);
    }
    RebuildTree(machine);
}

void AskDeleteGroup(CCorvMac& machine, int kind) {
    if (!Confirmed(T::DeleteGroup)) return;
    if (CCorvBoard* board = BoardOf(machine)) board->DeleteGroup(kind);
}

void AskDeleteDashboard(CCorvMac& machine) {
    if (!Confirmed(T::DeleteDashboard)) return;
    CCorvBoard* board = BoardOf(machine);
    if (board == nullptr) return;
    for (const int kind : kKindsDown) {
        board->DeleteGroup(kind);
        board->SetGroupShown(kind, true);
    }
    board->SetDashboardShown(true);
    RebuildTree(machine);
}

void ImportDashboard(CCorvMac& machine, bool replace) {
    CCorvTwr* tuneware = machine.Tuneware();
    if (tuneware == nullptr) return;
    if (tuneware->ImportBoard(replace ? 1 : 0) == 0) return;
    RebuildTree(machine);
    TellWhenIncomplete(machine);
}

void AutomaticDashboard(CCorvMac& machine) {
    CCorvBoard* board = BoardOf(machine);
    if (board == nullptr) return;
    if (!board->IsEmpty()) {
        if (!Confirmed(T::ReplaceDashboard)) return;
        board = BoardOf(machine);
        if (board == nullptr) return;
    }
    // Nothing made leaves the board as it was, which the user is told.
    const bool made = board->MakeDefaultDashboard();
    RebuildTree(machine);
    if (!made || board->IsEmpty()) {
        machine.Box(LoadResString(T::NoAutomaticGraph), Box::IconInformation);
        return;
    }
    TellWhenIncomplete(machine);
}

void ScopesHistory(CCorvMac& machine) {
    CCorvBoard* board = BoardOf(machine);
    ScopeWindowFactory* scopes = board != nullptr ? board->Host().ScopeWindows() : nullptr;
    if (scopes == nullptr) return;
    if (machine.IsGeneric()) {
        scopes->LoadHistory(*board, -1);
    } else {
        scopes->SaveHistory(*board, -1);
    }
}

bool NotEmpty(CCorvMac& machine) {
    const CCorvBoard* board = BoardOf(machine);
    return board != nullptr && !board->IsEmpty();
}

std::vector<MenuEntry> DashBoardMenu() {
    return {
        {T::ReplaceDashboardFromTuneware, nullptr, nullptr, [](CCorvMac& m) { ImportDashboard(m, true); }},
        {T::CreateAutomaticDashboard, nullptr, nullptr, AutomaticDashboard},
        {T::AddDashboardFromTuneware, [](CCorvMac& m) { return NotEmpty(m) && BudgetLeft(m); }, nullptr,
         [](CCorvMac& m) { ImportDashboard(m, false); }},
        {T::DeleteTheDashboard, NotEmpty, nullptr, AskDeleteDashboard},
        CreateGraphMenu(-1),
        {T::SelectGroups,
         nullptr,
         nullptr,
         nullptr,
         {{T::SelectAllGroups, nullptr, nullptr, [](CCorvMac& m) { ShowGroups(m, true); }},
          {T::DeselectAllGroups, nullptr, nullptr, [](CCorvMac& m) { ShowGroups(m, false); }},
          {T::SelectAllGraphs, nullptr, nullptr, [](CCorvMac& m) { ShowGraphs(m, -1, true); }},
          {T::DeselectAllGraphs, nullptr, nullptr, [](CCorvMac& m) { ShowGraphs(m, -1, false); }}}},
    };
}

std::vector<MenuEntry> GroupMenu(int kind) {
    const GroupTexts& texts = kGroupTexts[static_cast<size_t>(kind)];
    const auto hasLive = [kind](CCorvMac& m) {
        const CCorvBoard* board = BoardOf(m);
        return board != nullptr && board->CountLiveInGroup(kind) > 0;
    };
    std::vector<MenuEntry> entries = {
        CreateGraphMenu(kind),
        {texts.deleteAll,
         [kind](CCorvMac& m) {
             const CCorvBoard* board = BoardOf(m);
             return board != nullptr && !board->IsGroupEmpty(kind);
         },
         nullptr, [kind](CCorvMac& m) { AskDeleteGroup(m, kind); }},
        {T::SelectGroups,
         hasLive,
         nullptr,
         nullptr,
         {{texts.selectAll, nullptr, nullptr, [kind](CCorvMac& m) { ShowGraphs(m, kind, true); }},
          {texts.deselectAll, nullptr, nullptr, [kind](CCorvMac& m) { ShowGraphs(m, kind, false); }}}},
    };
    if (kind == static_cast<int>(GroupKind::Scopes)) {
        const auto offered = [hasLive](CCorvMac& m) {
            const CCorvBoard* board = BoardOf(m);
            return hasLive(m) && board->Host().ScopeWindows() != nullptr;
        };
        entries.push_back({T::LoadAllScopesHistory,
                           [offered](CCorvMac& m) { return m.IsGeneric() && offered(m); }, nullptr,
                           ScopesHistory});
        entries.push_back({T::SaveAllScopesHistory,
                           [offered](CCorvMac& m) { return !m.IsGeneric() && offered(m); }, nullptr,
                           ScopesHistory});
    }
    return entries;
}

/// The boards of the machines whose data are online, in slot order: the targets of an export.
std::vector<CCorvBoard*> OnlineBoards() {
    std::vector<CCorvBoard*> online;
    for (CCorvBoard* board : AllBoards()) {
        if (board->Machine().Has(MachineStateFlags::DataOnline)) online.push_back(board);
    }
    std::sort(online.begin(), online.end(), [](const CCorvBoard* a, const CCorvBoard* b) {
        return a->Machine().Slot() < b->Machine().Slot();
    });
    return online;
}

}  // namespace

std::vector<MenuEntry> CCorvBoardMenus::EntriesFor(CCorvMac& machine, const ContextTarget& target) {
    if (target.branch != kBoardBranch || !Online(machine)) return {};
    if (target.group == -1) return DashBoardMenu();
    if (target.group < 0 || target.group >= kGroupKindCount) return {};
    if (target.element == -1) return GroupMenu(target.group);
    // A gauge's node offers the menu of its window.
    CCorvBoard* board = BoardOf(machine);
    const CCorvGaugeWindow* window = board->WindowAt(target.group, target.element);
    return window != nullptr ? GaugeMenuEntries(*board, window->ElementIndex(), OnlineBoards())
                             : std::vector<MenuEntry>{};
}

std::vector<MenuEntry> CCorvBoardMenus::ItemEntriesFor(CCorvMac& machine, uint32_t dataId) {
    const CCorvDatDat* item = machine.FindDat(dataId);
    if (!Online(machine) || item == nullptr || !CCorvBoard::IsDisplayableItem(machine, *item)) return {};
    return {{T::CreateGraphForVariable, BudgetLeft, nullptr, nullptr,
             CreationEntries(-1, static_cast<int>(dataId))}};
}

void OpenGaugeMenu(CCorvBoard& board, int element) {
    const std::optional<GroupPosition> place = board.FindGroupPosition(element);
    if (!place || !board.GetElementMenuPoint(element)) return;
    ContextTarget target;
    target.branch = kBoardBranch;
    target.group = place->kind;
    target.element = place->position;
    OnTreeContextMenu(board.Machine(), target);
}
