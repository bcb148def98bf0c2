#include "Dll/Communication/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvlink {

void RaiseCurrentThreadPriority(ThreadPriority priority) {
    int nice = -5;
    if (priority == ThreadPriority::Highest) nice = -10;
    if (priority == ThreadPriority::TimeCritical) nice = -15;
    // On Linux a nice value set for a thread id applies to that thread alone.
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    (void)setpriority(PRIO_PROCESS, tid, nice);
}

}  // namespace corvlink
