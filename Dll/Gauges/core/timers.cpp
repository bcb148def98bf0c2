// Time-driven updates: the timed-object table and its one-second timer.

#include "core/timers.h"

#include "core/dyn_object.h"
#include "core/errors.h"

#include <QCoreApplication>
#include <QTimer>
#include <array>

namespace dk {
namespace {

// Objects with an update period sit in one fixed table shared by all contexts, and one Qt timer
// walks it to call their Update. SetObjTimeUpdate sets the period and adds the object; the entry
// that lands at index 0 starts the timer, and removing the last one stops it. Used entries stay
// packed from index 0, because the add, count and tick loops stop at the first free one. Entries
// hold plain pointers that the tick dereferences, so an object must leave the table before it is
// destroyed.
constexpr int kTimedEntries = 200;
constexpr int kTimerPeriodMs = 1000;

// The owner is the timer key of the context that was current on adding, which lets
// rtRemoveTimedObjectsOf drop all of a context's entries in one pass.
struct TimedEntry {
    std::uint32_t owner = 0;  // 0 marks a free entry; used entries are contiguous from 0
    CkGraph* graph = nullptr;
    DynObject* object = nullptr;
};
using TimedObjectTable = std::array<TimedEntry, kTimedEntries>;
TimedObjectTable g_entries;

QTimer*& Timer() {
    static QTimer* timer = nullptr;
    return timer;
}

int Used() {
    int n = 0;
    while (n < kTimedEntries && g_entries[static_cast<std::size_t>(n)].owner != 0) {
        ++n;
    }
    return n;
}

bool StartTimer() {
    if (Timer() != nullptr) {
        return true;
    }
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    Timer() = new QTimer(QCoreApplication::instance());  // parented: it goes with the application
    QObject::connect(Timer(), &QTimer::timeout, [] { UpdateTimerProc(nullptr, 0, 0, CkTickCount()); });
    Timer()->start(kTimerPeriodMs);
    return true;
}

void StopTimer() {
    if (Timer() != nullptr) {
        Timer()->stop();
        // deleteLater rather than delete, since this can run inside the timer's own timeout when
        // an Update removes the last entry. Clearing the pointer at once makes TimerRunning and
        // StartTimer treat the timer as gone.
        Timer()->deleteLater();
        Timer() = nullptr;
    }
}

}  // namespace

bool rtAddTimedObject(CkGraph* graph, DynObject* object) {
    const std::uint32_t key = Context() != nullptr ? Context()->timerKey : 1;
    for (int i = 0; i < kTimedEntries; ++i) {
        TimedEntry& entry = g_entries[static_cast<std::size_t>(i)];
        if (entry.owner == key && entry.graph == graph && entry.object == object) {
            return true;
        }
        // Used entries are contiguous, so reaching a free one also proves that there is no
        // duplicate further on.
        if (entry.owner == 0) {
            entry = {key, graph, object};
            if (i == 0 && !StartTimer()) {
                rtReportError(kErrNoTimers, kPlain, nullptr);
            }
            return true;
        }
    }
    return false;
}

void rtRemoveTimedObject(const CkGraph* graph, const DynObject* object) {
    const int used = Used();
    for (int i = 0; i < used; ++i) {
        if (g_entries[static_cast<std::size_t>(i)].graph == graph &&
            g_entries[static_cast<std::size_t>(i)].object == object) {
            // Closes the gap by moving the later entries down one place; a hole would hide them
            // from Used and from the tick.
            for (int j = i; j + 1 < used; ++j) {
                g_entries[static_cast<std::size_t>(j)] = g_entries[static_cast<std::size_t>(j) + 1];
            }
            g_entries[static_cast<std::size_t>(used - 1)] = {};
            if (used == 1) {
                StopTimer();
            }
            return;
        }
    }
}

// Compacts in place: with owners 1, 2, 1, 3 and key 1, the entries of 2 and 3 move to indexes 0
// and 1, and indexes 2 and 3 are cleared.
void rtRemoveTimedObjectsOf(std::uint32_t ownerKey) {
    int kept = 0;
    const int used = Used();
    for (int i = 0; i < used; ++i) {
        if (g_entries[static_cast<std::size_t>(i)].owner != ownerKey) {
            g_entries[static_cast<std::size_t>(kept++)] = g_entries[static_cast<std::size_t>(i)];
        }
    }
    for (int i = kept; i < used; ++i) {
        g_entries[static_cast<std::size_t>(i)] = {};
    }
    // An already empty table leaves the timer alone, as StartUpdateTimer may have started it
    // without entries.
    if (kept == 0 && used > 0) {
        StopTimer();
    }
}

int TimedObjectCount() {
    return Used();
}
bool TimerRunning() {
    return Timer() != nullptr;
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int SetObjTimeUpdate(CkGraph* graph, int id, int period) {
    if (graph == nullptr) {
        return 0;
    }
    DynObject* object = FindDyn(graph, id);
    if (object == nullptr) {
        Report(kErrNoObject);
        return 0;
    }
    if (object->type != DK_ALARM_LINES && object->type != DK_DYN_GRID) {
        CkWrongType(object);
        return 0;
    }
    object->period = static_cast<std::uint16_t>(period);
    // Backdated by one period so that the object is due on the next tick. At second 100 with
    // period 5 this stores 95, and 100 - 95 already reaches the period.
    object->lastUpdate = CkTickCount() / 1000u - object->period;
    rtAddTimedObject(graph, object);
    return 0;
}

extern "C" DK_API int WRStopObjTimeUpdate(CkGraph* graph, int id) {
    if (graph == nullptr) {
        return 0;
    }
    DynObject* object = FindDyn(graph, id);
    if (object == nullptr) {
        Report(kErrNoObject);
        return 0;
    }
    if (object->type != DK_ALARM_LINES && object->type != DK_DYN_GRID) {
        CkWrongType(object);
        return 0;
    }
    rtRemoveTimedObject(graph, object);
    return 0;
}

extern "C" DK_API int StartUpdateTimer(void) {
    if (TimerRunning()) {
        return 1;
    }
    if (!StartTimer()) {
        rtReportError(kErrNoTimers, kPlain, nullptr);
        return 0;
    }
    return 1;
}

// The entries stay in the table, so a later StartUpdateTimer resumes their updates.
extern "C" DK_API int StopUpdateTimer(void) {
    if (!TimerRunning()) {
        return 0;
    }
    StopTimer();
    return 1;
}

extern "C" DK_API void UpdateTimerProc(DkWindow, unsigned, uintptr_t, uint32_t time) {
    const std::uint32_t now = time / 1000u;
    for (TimedEntry& entry : g_entries) {
        if (entry.owner == 0) {
            break;
        }
        DynObject* object = entry.object;
        // The second test makes an object due when the clock has gone back behind its last update,
        // as it does when the 32-bit millisecond count wraps to 0.
        if (now - object->lastUpdate >= object->period || now < object->lastUpdate) {
            object->Update(*entry.graph);
            object->lastUpdate = now;
        }
    }
}
