// The router of the machine's context menus.
#include "machine/menus/context_menus.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/machine_function.h"
#include "machine/menus/menus_texts.h"

namespace {

// Not owned, so whoever installs the object must reset this to null before destroying it. While it
// is null, the board branch yields no entries.
BoardMenus* g_boardMenus = nullptr;

constexpr int kTextBranch = 0;
constexpr int kBoardBranch = 1;
constexpr int kTunewareBranch = 2;

}  // namespace

void SetBoardMenus(BoardMenus* menus) {
    g_boardMenus = menus;
}

BoardMenus* InstalledBoardMenus() {
    return g_boardMenus;
}

namespace {

/// The preconditions of every menu and double click: the TuneWare applied (else its message),
/// no action library holding the machine, no transmission id change under way.
bool MayOpen(CCorvMac& machine) {
    // This test comes first because it is the only refusal with a message; the two conditions in
    // the return below refuse silently.
    if (!machine.Has(MachineStateFlags::TunewareApplied)) {
        machine.Box(machine.GetName() + QLatin1Char('\n') + LoadResString(MenuText::NoMenuAllowed),
                    Box::IconError);
        return false;
    }
    return !machine.Has(MachineStateFlags::HeldByLibrary) && !machine.PendingIdentifierChange().InProgress();
}

}  // namespace

TreeActivation OnTreeActivate(CCorvMac& machine, const ContextTarget& target) {
    if (!MayOpen(machine)) return TreeActivation::Nothing;
    // Double clicks outside the TuneWare branch go back to the caller before an operation scope is
    // opened.
    if (target.branch != kTunewareBranch) return TreeActivation::NodeAction;
    // The scope lasts until the function returns, so it spans the whole open or close command.
    CCorvMac::OperationScope scope(machine);
    if (target.group == -1) {
        if (machine.HasOpenTuneware()) {
            machine.CloseTunewareCommand(true);
        } else {
            OpenTunewareCommand(machine);
        }
        return TreeActivation::Done;
    }
    // The target carries a position, not a function id, so it is translated through this order.
    // With three functions, 0 to 2 are valid and 3 comes to Nothing.
    const std::vector<int>& order = machine.Objects().FunctionOrder();
    if (target.group < 0 || target.group >= static_cast<int>(order.size())) return TreeActivation::Nothing;
    const CCorvFncFnc* function = machine.FindFnc(order[static_cast<size_t>(target.group)]);
    if (function == nullptr) return TreeActivation::Nothing;
    if (target.element == -1)
        return function->IsAvailable() ? TreeActivation::NodeAction : TreeActivation::Nothing;
    return TreeActivation::NodeAction;
}

// A tree branch decides first; without one, the most specific level wins: cell, item, control,
// page, then the machine's node. With item 500 and page 7 set, the item's menu opens; with a cell
// set too, the cell's display menu does.
int OnTreeContextMenu(CCorvMac& machine, const ContextTarget& target) {
    if (!MayOpen(machine)) return 0;
    CCorvMac::OperationScope scope(machine);
    std::vector<MenuEntry> entries;
    if (target.branch == kTextBranch) {
        entries = MachineTextMenu(machine);
    } else if (target.branch == kBoardBranch) {
        if (g_boardMenus != nullptr) entries = g_boardMenus->EntriesFor(machine, target);
    } else if (target.branch == kTunewareBranch) {
        entries = target.group == -1 ? TunewareMenu(machine) : PageGroupMenu(machine, target.group);
    } else if (target.cell != -1) {
        // A cell without an item leaves the entries empty rather than falling back to the page's
        // menu.
        if (target.item != -1) entries = CellDisplayMenu(machine, static_cast<uint32_t>(target.item));
    } else if (target.item != -1) {
        entries = DataItemMenu(machine, target);
    } else if (target.control != -1) {
        entries = ListControlMenu(machine, target);
    } else if (target.page != -1) {
        entries = PageMenu(machine, target.page);
    } else {
        entries = MachineNodeMenu(machine);
    }
    // Tested before anything is shown, so a target with nothing to offer answers 0 and opens no
    // empty menu.
    if (BuildChoices(entries, machine).empty()) return 0;
    // The answer is 1 from here on, whether or not an entry was chosen.
    TrackMenu(entries, machine);
    return 1;
}
