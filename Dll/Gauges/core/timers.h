#pragma once
/// The table of time-driven objects (alarm lines, dynamic grids): one process-wide table of 200
/// entries served by one 1-second timer, whose tick calls each object's update once its period
/// has elapsed.

#include <cstdint>

struct CkGraph;

namespace dk {

class DynObject;

/// Adds (graph, object) for the current context; false when the table is full.
bool rtAddTimedObject(CkGraph* graph, DynObject* object);
void rtRemoveTimedObject(const CkGraph* graph, const DynObject* object);
void rtRemoveTimedObjectsOf(std::uint32_t ownerKey);
int TimedObjectCount();
bool TimerRunning();

}  // namespace dk
