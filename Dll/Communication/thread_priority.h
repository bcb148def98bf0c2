#pragma once
/// Thread priorities and names, best effort: a process without the right keeps the normal priority.

namespace corvlink {

enum class ThreadPriority { Highest, TimeCritical };

/// Applies to the calling thread.
void RaiseCurrentThreadPriority(ThreadPriority priority);
/// Names the calling thread for ps, top and perf (at most 15 characters are kept).
void NameCurrentThread(const char* name);

}  // namespace corvlink
