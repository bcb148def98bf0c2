#pragma once
/// Thread priorities, best effort: a process without the right keeps the normal priority.

namespace corvlink {

enum class ThreadPriority { AboveNormal, Highest, TimeCritical };

/// Applies to the calling thread.
void RaiseCurrentThreadPriority(ThreadPriority priority);

}  // namespace corvlink
