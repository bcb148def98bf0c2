#pragma once
/// The map commands of the pages and menus, and the windows they open: the map editor and the 3D
/// view are made here for every map item (MapWindowMaker, installed when the pages load).
/// UI thread only.

#include <cstdint>

class CCorvMac;

namespace MapCommands {
/// Runs the editor of the machine's map with its own scale variables. When it ends with Validate
/// the map, looked up again, is marked for writing as after a page edit. 1 validated, 0 not (the
/// map may be gone then).
int EditMap(CCorvMac& machine, uint32_t dataId);
/// Shows the map's 3D view, or brings an open one to the front.
void ShowMap3DView(CCorvMac& machine, uint32_t dataId);
}  // namespace MapCommands
