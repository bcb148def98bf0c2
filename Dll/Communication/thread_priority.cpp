#include "Dll/Communication/thread_priority.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvlink {
namespace {
constexpr int kTimeCriticalNice = -15;
constexpr int kHighestNice = -10;
}  // namespace

void RaiseCurrentThreadPriority(ThreadPriority priority) {
    const int nice = priority == ThreadPriority::TimeCritical ? kTimeCriticalNice : kHighestNice;
    // On Linux a nice value set for a thread id applies to that thread alone.
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    (void)setpriority(PRIO_PROCESS, tid, nice);
}

void NameCurrentThread(const char* name) {
    (void)pthread_setname_np(pthread_self(), name);
}

}  // namespace corvlink
