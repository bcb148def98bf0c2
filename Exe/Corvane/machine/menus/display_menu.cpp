// The display menu of a value cell: whether a map's modification cursor follows the engine, and
// how injection durations and richness are shown.
#include "dataitems/map_item.h"
#include "machine/machine.h"
#include "machine/menus/context_menus.h"
#include "machine/menus/display_choices.h"
#include "machine/menus/menus_texts.h"

namespace {

using namespace MenuText;

CCorvDatMab* EditableMap(CCorvMac& machine, uint32_t id) {
    auto* map = dynamic_cast<CCorvDatMab*>(machine.FindDat(id));
    return map != nullptr && map->GetKind() == ItemKind::Map && map->Attributes().edi != 0 ? map : nullptr;
}

/// The entry that sets the following to `follow`, offered while the map is the other way.
MenuEntry Following(uint32_t id, bool follow) {
    return {follow ? CursorFollowsEngine : CursorFreedFromEngine,
            [id, follow](CCorvMac& m) {
                const CCorvDatMab* map = EditableMap(m, id);
                return map != nullptr && map->GetCursorTracking() != follow;
            },
            nullptr,
            [id, follow](CCorvMac& m) {
                if (CCorvDatMab* map = EditableMap(m, id)) map->SetCursorTracking(follow);
            }};
}

}  // namespace

std::vector<MenuEntry> CellDisplayMenu(CCorvMac& machine, uint32_t dataId) {
    const CCorvDatDat* item = machine.FindDat(dataId);
    if (item == nullptr) return {};
    std::vector<MenuEntry> entries;
    if (item->GetKind() == ItemKind::Map) {
        // A map the user may not edit has no display menu at all.
        if (EditableMap(machine, dataId) == nullptr) return {};
        entries.push_back({EngineFollowing,
                           nullptr,
                           nullptr,
                           nullptr,
                           {Following(dataId, false), Following(dataId, true)}});
    } else if (item->GetKind() != ItemKind::Variable) {
        return {};
    }
    for (MenuEntry& choice : ItemDisplayChoiceMenus(dataId)) entries.push_back(std::move(choice));
    return entries;
}
