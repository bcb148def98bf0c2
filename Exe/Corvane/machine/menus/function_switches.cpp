// The page groups' and pages' switches of the "Select functions" pop-ups, and the engine
// following of every map.
#include "machine/menus/function_switches.h"

#include <vector>

#include "dataitems/map_item.h"
#include "machine/machine.h"
#include "machine/machine_function.h"
#include "machine/machine_views.h"
#include "machine/supervision_object.h"

namespace {

constexpr uint32_t kFirstTuningId = 0x10000;  // below: the machine's own system items

/// The function of a page group; null when the place holds none of the application kind.
CCorvFncFnc* PageGroupFunction(CCorvMac& machine, int group) {
    const std::vector<int>& order = machine.Objects().FunctionOrder();
    if (group < 0 || group >= static_cast<int>(order.size())) return nullptr;
    CCorvFncFnc* function = machine.FindFnc(order[static_cast<size_t>(group)]);
    return function != nullptr && function->GetType() == static_cast<int>(FunctionKind::App) ? function
                                                                                             : nullptr;
}

void SwitchPages(CCorvMac& machine, int group, bool on) {
    // The pages are switched even when none of them asks to run: that is what ticking them does.
    const CCorvFncFnc* function = PageGroupFunction(machine, group);
    if (function == nullptr) return;
    const int functionId = function->Id();
    // A switch may run actions: the members are copied and every object looked up again.
    for (int pageId : std::vector<int>(function->Members())) {
        CCorvSupSup* page = machine.FindSup(pageId);
        if (page == nullptr || page->GetType() != SupervisionType::Page) continue;
        MachineViews* views = machine.Views();
        if (views != nullptr && views->SwitchPage(machine.Slot(), functionId, pageId, on)) continue;
        page->SetRequestedState(on);
    }
}

}  // namespace

void SwitchAllFunctions(CCorvMac& machine, bool on) {
    const auto groups = static_cast<int>(machine.Objects().FunctionOrder().size());
    for (int group = 0; group < groups; ++group) {
        if (PageGroupFunction(machine, group) == nullptr) continue;
        MachineViews* views = machine.Views();
        if (views != nullptr && views->SwitchPageGroup(machine.Slot(), group, on)) continue;
        machine.SetFunctionState(group, on);
    }
}

void SwitchPagesOf(CCorvMac& machine, int group, bool on) {
    if (group >= 0) {
        SwitchPages(machine, group, on);
        return;
    }
    const auto groups = static_cast<int>(machine.Objects().FunctionOrder().size());
    for (int g = 0; g < groups; ++g) SwitchPages(machine, g, on);
}

void SetAllMapsFollowEngine(CCorvMac& machine, bool follow) {
    machine.Items().ForEach([follow](CCorvDatDat& item) {
        if (item.GetKind() != ItemKind::Map || item.DataId() < kFirstTuningId || item.Attributes().edi == 0)
            return;
        if (auto* map = dynamic_cast<CCorvDatMab*>(&item)) map->SetCursorTracking(follow);
    });
}
