// The router of the machine's context menus.
#include "machine/menus/context_menus.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/menus/menus_texts.h"

namespace {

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

int OnTreeContextMenu(CCorvMac& machine, const ContextTarget& target) {
    if (!machine.Has(MachineState::TunewareApplied)) {
        machine.Box(machine.GetName() + QLatin1Char('\n') + LoadResString(MenuText::NoMenuAllowed),
                    Box::IconError);
        return 0;
    }
    if (machine.Has(MachineState::HeldByLibrary) || machine.PendingIdentifierChange().InProgress()) return 0;
    CCorvMac::OperationScope scope(machine);
    std::vector<MenuEntry> entries;
    if (target.branch == kTextBranch) {
        entries = MachineTextMenu(machine);
    } else if (target.branch == kBoardBranch) {
        if (g_boardMenus != nullptr) entries = g_boardMenus->EntriesFor(machine, target);
    } else if (target.branch == kTunewareBranch) {
        entries = target.group == -1 ? TunewareMenu(machine) : PageGroupMenu(machine);
    } else if (target.cell != -1) {
        if (target.item != -1) entries = CellDisplayMenu(machine, static_cast<uint32_t>(target.item));
    } else if (target.item != -1) {
        entries = DataItemMenu(machine, static_cast<uint32_t>(target.item));
    } else if (target.control != -1) {
        entries = ListControlMenu(machine);
    } else if (target.page != -1) {
        entries = PageMenu(machine, target.page);
    } else {
        entries = MachineNodeMenu(machine);
    }
    if (BuildChoices(entries, machine).empty()) return 0;
    TrackMenu(entries, machine);
    return 1;
}
