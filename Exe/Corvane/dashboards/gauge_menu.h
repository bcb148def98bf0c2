#pragma once
/// The menu of a gauge window (its right-button release): reset its place, modify it (when an
/// editor exists), export it to a machine whose data are online, delete it. The export asks for
/// the target in the export-graph dialog when two or more machines are online. UI thread only.

#include <vector>

#include "machine/menus/menu_table.h"

class CCorvBoard;

namespace GaugeMenu {
inline constexpr int kReset = 1;
inline constexpr int kModify = 2;
inline constexpr int kExport = 3;
inline constexpr int kDelete = 4;
// A scope's history entries take their text ids as commands.
}  // namespace GaugeMenu

/// The menu of element `element` of `board` (empty for an element without window); a scope adds
/// its history entries: loading on a local machine, saving on a bus station. `online` lists the
/// boards of the machines whose data are online, in slot order. Each entry finds its gauge again
/// when it runs, and does nothing once the gauge is gone.
[[nodiscard]] std::vector<MenuEntry> GaugeMenuEntries(CCorvBoard& board, int element,
                                                      const std::vector<CCorvBoard*>& online);
/// Opens that menu through the prompts and runs the entry chosen.
void RunGaugeMenu(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& online);
/// "Export the graph": a copy of the gauge to a target board; answers false when nothing was done.
bool ExportGauge(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& online);
