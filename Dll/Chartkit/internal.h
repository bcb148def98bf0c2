#pragma once
/// Chartkit's private helpers shared by its source files.

#include "Interfaces/Chartkit.h"

namespace ck {

constexpr std::uint32_t kContextMagic = 0x434B5458;  // "CKTX"

/// Keeps a graph's plot rectangle in step with its size and plot fractions.
void UpdatePlot(CkGraph* graph);
/// Saved numbers handed out while a graph file is written.
void BeginSaving(const CkGraph* graph);
void EndSaving();

}  // namespace ck
