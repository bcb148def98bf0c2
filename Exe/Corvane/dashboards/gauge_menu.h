#pragma once
/// The menu of a gauge window (its right-button release): reset its place, modify it (when an
/// editor exists), export it to a machine whose data are online, delete it. The export asks for
/// the target in the export-graph dialog when two or more machines are online. UI thread only.

#include <vector>

class CCorvBoard;

namespace GaugeMenu {
inline constexpr int kReset = 1;
inline constexpr int kModify = 2;
inline constexpr int kExport = 3;
inline constexpr int kDelete = 4;
// A scope's history entries take their text ids as commands.
}  // namespace GaugeMenu

/// Opens the menu of element `element` of `board` through the prompts and runs the entry chosen;
/// a scope adds its history entries: loading on a local machine, saving on a bus station.
/// `online` lists the boards of the machines whose data are online, in slot order.
void RunGaugeMenu(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& online);
/// "Export the graph": a copy of the gauge to a target board; answers false when nothing was done.
bool ExportGauge(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& online);
