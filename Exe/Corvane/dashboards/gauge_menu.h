#pragma once
/// The menu of a gauge window (its right-button release): reset its place, modify it (when an
/// editor exists), export it to a machine whose data are online, delete it. The export asks for
/// the target in the export-graph dialog when two or more machines are online. UI thread only.

#include <vector>

#include "dashboards/dashboards_texts.h"
#include "machine/menus/menu_table.h"

class CCorvBoard;

/// The entries' commands are the numbers of their texts, as in every fixed menu entry.
namespace GaugeMenu {
inline constexpr int kReset = BoardText::ResetPosition;
inline constexpr int kModify = BoardText::ModifyGraph;
inline constexpr int kExport = BoardText::ExportGraph;
inline constexpr int kDelete = BoardText::DeleteTheGraph;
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
