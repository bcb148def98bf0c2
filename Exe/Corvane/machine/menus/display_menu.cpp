// The display menu of a value cell: whether a map's modification cursor follows the engine.
#include "dataitems/map_item.h"
#include "machine/machine.h"
#include "machine/menus/context_menus.h"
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
    if (EditableMap(machine, dataId) == nullptr) return {};
    return {
        {EngineFollowing, nullptr, nullptr, nullptr, {Following(dataId, false), Following(dataId, true)}}};
}
