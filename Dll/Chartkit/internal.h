#pragma once
/// Chartkit's private helpers shared by its source files.

#include "Interfaces/Chartkit.h"

namespace ck {

constexpr std::uint32_t kContextMagic = 0x434B5458;  // "CKTX"
/// The most minor ticks between two major ones that an axis draws (its dialog offers 0 to 20).
constexpr int kMostMinorTicks = 20;

/// Keeps a graph's plot rectangle in step with its size and plot fractions.
void UpdatePlot(CkGraph* graph);
/// Saved numbers handed out while a graph file is written.
void BeginSaving(const CkGraph* graph);
void EndSaving();

}  // namespace ck

class QByteArray;

namespace ck {

/// Graph-file records of Chartkit's plain objects (texts, titles, boxes, legends, markers):
/// the payload after the record's length and type; false for an object of another kind.
bool SaveOwnObject(const CkGraph& graph, const CkObject& object, QByteArray* payload);
/// Re-creates a plain object from its payload; its new id (told under its saved number), or 0.
int RestoreOwnObject(CkGraph* graph, int type, const QByteArray& payload);

}  // namespace ck
