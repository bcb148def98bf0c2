// History browsing of scrolling graphs, rebinding objects to another data set, and the alarm
// colouring of traces.

#include "alarms/alarm_objects.h"
#include "core/errors.h"
#include "core/primitives.h"
#include "scrolling/scroll_graph.h"
#include "timeaxis/time_labels.h"

#include <cmath>
#include <functional>

namespace dk {
namespace {

constexpr int kVariableTime = 12;
constexpr int kVariableCombo = 16;

// Turns an id into a graph whose history can be browsed. A missing object and an object of another
// type are reported under different codes, with text naming the calling function. Callers simply
// test for null and return 0.
ScrollGraph* ViewObject(CkGraph* graph, int id, const char* text) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        Report(kErrNoObject, kTextAfter, text);
        return nullptr;
    }
    if (object->type != DK_SCROLL_GRAPH) {
        Report(kErrRange, kTextAfter, text);
        return nullptr;
    }
    auto* scroll = static_cast<ScrollGraph*>(object);
    // The two variable subtypes are refused without a report, unlike the failures above.
    return scroll->subtype == kVariableTime || scroll->subtype == kVariableCombo ? nullptr : scroll;
}

// The labels that follow a view: the attached ones, or else the labels of the time axis.
void ForEachViewLabels(CkGraph& graph, ScrollGraph& scroll, const std::function<void(TimeLabels&)>& apply) {
    // The axis labels are a fallback: one attached slot that resolves is enough to leave them out,
    // so labels that are both attached and on the axis are not moved twice.
    bool any = false;
    // A slot that resolves to nothing is skipped and the search goes on.
    for (int slot : scroll.timeLabels) {
        if (TimeLabels* labels = FindLabels(graph, slot)) {
            apply(*labels);
            any = true;
        }
    }
    if (!any) {
        if (TimeLabels* labels =
                rtFindTimeLabels(graph, scroll.direction == 1 ? scroll.xAxisId : scroll.yAxisId)) {
            apply(*labels);
        }
    }
}

// Halves go away from zero, 2.5 to 3 and -2.5 to -3, so equal drags in opposite directions move by
// the same number of samples.
int Round(double x) {
    return static_cast<int>(x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5));
}

// Puts the graph back on its live set. The order matters: dataSet points into the copy while a
// view is open, so it must be redirected before the copy is freed.
void CloseView(CkGraph& graph, ScrollGraph& scroll) {
    scroll.dataSet = scroll.live;
    scroll.copy.reset();
    scroll.live = nullptr;
    scroll.historyView = 0;
    // Update adds nothing while historyView is set, so the ring is refilled from the newest n
    // stored samples. This reads dataSet, which must already be the live set.
    scroll.rtLoadHistWindow(0, scroll.n - 1);
    scroll.Layout(graph, scroll.n, CopyMode::View);
}

}  // namespace
}  // namespace dk

using namespace dk;

// Opens, or opens again, a view that ends position world units before the newest sample. The view
// reads a copy of the data set, so arriving samples do not disturb it. The distance really used
// goes to effective, which stays 0 when the call is refused early.
extern "C" DK_API int WRShowHist(CkGraph* graph, int id, float position, float, float* effective) {
    if (effective != nullptr) {
        *effective = 0;
    }
    ScrollGraph* scroll = ViewObject(graph, id, " - WRShowHist");
    if (scroll == nullptr || scroll->ringFull == 0 || scroll->dataSet == nullptr) {
        return 0;
    }
    // With a view open dataSet is the copy, so the live set has to come from its own field.
    DynDataSet* live = scroll->historyView != 0 ? scroll->live : scroll->dataSet;
    if (scroll->IsLogic() || !live->HasHistory()) {
        rtReportError(kErrNoHistory, kTextAfter, live->name);
        return 0;
    }
    // A view that is already open is taken again from the live set.
    if (scroll->historyView == 0) {
        // Taken on the first opening only, because Layout overwrites drawn for the view.
        // WRResumeScroll needs the count from the moment scrolling stopped.
        scroll->drawnAtHistoryStart = scroll->drawn;
    }
    scroll->copy = CopyDataSet(*live);
    scroll->live = live;
    scroll->dataSet = scroll->copy.get();
    const DynDataSet& copy = *scroll->copy;
    const int n = scroll->n;
    const double p = std::max(0.0f, position);
    int first = static_cast<int>(std::lround(p / scroll->step));
    // Both indexes count back from the newest sample, so last is the oldest one shown. With n =
    // 101, step 0.5 and position 10, first is 20 and last is 120.
    int last = n - 1 + first;
    const int limit = static_cast<int>(copy.wrapped != 0 ? copy.length : copy.write);
    double eff = p;
    // A window reaching past the oldest sample slides back towards the newest. If 110 samples are
    // stored in that example, last becomes 109, eff becomes 10 - 11 * 0.5 = 4.5 and first becomes
    // 9.
    if (last >= limit) {
        const int limited = limit - 1;
        eff = p - (last - limited) * static_cast<double>(scroll->step);
        last = limited;
        first = std::max(0, last - n + 1);
        eff = std::max(0.0, eff);
    }
    if (effective != nullptr) {
        *effective = static_cast<float>(eff);
    }
    // Read before the flag is set, so that labels already in history leave it before they enter it
    // again.
    const bool wasOpen = scroll->historyView != 0;
    scroll->historyView = 1;
    if (scroll->rtLoadHistWindow(first, last) == 0) {
        CloseView(*graph, *scroll);
        return 0;
    }
    scroll->Layout(*graph, n, CopyMode::View);
    scroll->historyPosition = last;
    // The view fills the whole length, while the live trace may have stopped short of it. With eff
    // 4.5, n = 101, 81 samples drawn and step 0.5, the labels move back by 4.5 + 10 = 14.5.
    const float t =
        static_cast<float>(eff + (n - scroll->drawnAtHistoryStart) * static_cast<double>(scroll->step));
    ForEachViewLabels(*graph, *scroll, [&](TimeLabels& labels) {
        if (wasOpen) {
            labels.LeaveHistory();
        }
        labels.EnterHistory();
        labels.rtShiftTimeLabels(*graph, -t);
    });
    return 1;
}

extern "C" DK_API int WRResumeScroll(CkGraph* graph, int id) {
    ScrollGraph* scroll = ViewObject(graph, id, " - WRResumeScroll");
    if (scroll == nullptr || scroll->historyView == 0 || scroll->live == nullptr || !scroll->copy) {
        return 0;
    }
    // The labels move by the samples that arrived during the view, whatever the ring did.
    const long long arrived = static_cast<long long>(scroll->live->received - scroll->copy->received);
    // Worked out before CloseView frees the copy. If 30 samples arrived and 81 of 101 positions
    // were drawn at the start, the lag is 30 - 20 = 10 samples.
    const long long lag = arrived + (scroll->drawnAtHistoryStart - scroll->n);
    CloseView(*graph, *scroll);
    ForEachViewLabels(*graph, *scroll, [&](TimeLabels& labels) {
        labels.LeaveHistory();
        labels.rtShiftTimeLabels(*graph, static_cast<float>(lag * static_cast<double>(scroll->step)));
    });
    CkInvalidateAll(graph);
    return 1;
}

// Moves an open view by a world distance, in whole samples. A positive distance leads towards
// newer samples, since historyPosition counts back from the newest. The first two refusals leave
// moved unwritten.
extern "C" DK_API int WRMoveHistScroll(CkGraph* graph, int id, float distance, float* moved) {
    ScrollGraph* scroll = ViewObject(graph, id, " - WRMoveHistScroll");
    if (scroll == nullptr || scroll->historyView == 0 || !scroll->copy) {
        return 0;
    }
    const DynDataSet& copy = *scroll->copy;
    const int n = scroll->n;
    const int s = Round(distance / scroll->step);
    int newLast = scroll->historyPosition - s;
    if (newLast <= 0) {
        return 0;
    }
    int first = newLast - n + 1;
    // The view stops at the newest sample. With n = 101, historyPosition 110 and s = 30, newLast
    // would be 80 and first -20; newLast becomes 100 and the view moves by 10 instead of 30.
    if (first < 0) {
        newLast = n - 1;
    } else if (copy.wrapped != 0 && newLast > static_cast<int>(copy.length) - 1) {
        newLast = static_cast<int>(copy.length) - 1;
    } else if (copy.wrapped == 0 && newLast >= static_cast<int>(copy.write)) {
        newLast = static_cast<int>(copy.write) - 1;
    }
    first = std::max(0, newLast - n + 1);
    if (newLast == scroll->historyPosition) {
        if (moved != nullptr) {
            *moved = 0;
        }
        return 0;
    }
    // Taken from the limited position rather than the requested distance, so trace and labels move
    // by the same amount.
    const int shift = scroll->historyPosition - newLast;
    if (moved != nullptr) {
        *moved = static_cast<float>(shift) * scroll->step;
    }
    scroll->rtLoadHistWindow(first, newLast);
    scroll->Layout(*graph, n, CopyMode::View);
    scroll->historyPosition = newLast;
    ForEachViewLabels(*graph, *scroll, [&](TimeLabels& labels) {
        labels.rtShiftTimeLabels(*graph, static_cast<float>(shift) * scroll->step);
    });
    return 1;
}

extern "C" DK_API int WRReconnectDynDataSet(CkGraph* graph, int id, int dataSet) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        Report(kErrNoDataSet, kTextAfter, " - WRReconnectDynDataSet");
        return 0;
    }
    // Looked up apart from FindDyn so that an unknown id and an object that binds no data set get
    // different errors.
    if (CkObjectById(graph, id) == nullptr) {
        Report(kErrNoObject, kTextAfter, " - WRReconnectDynDataSet");
        return 0;
    }
    DynObject* object = FindDyn(graph, id);
    if (object == nullptr) {  // Chartkit's own objects bind no data set
        Report(kErrNotBindable, kTextAfter, " - WRReconnectDynDataSet");
        return 0;
    }
    if (object->type == DK_SCROLL_GRAPH) {
        auto* scroll = static_cast<ScrollGraph*>(object);
        // An open view has to end first: Rebind unbinds whatever dataSet points to, and during a
        // view that is the copy.
        if (scroll->historyView != 0) {
            WRResumeScroll(graph, id);
        }
    }
    // For a scrolling graph 0 means it was already bound to this set and 1 that it was rebound.
    const int result = object->Rebind(*graph, set);
    if (result < 0) {
        Report(kErrNotBindable, kTextAfter, " - WRReconnectDynDataSet");
        return 0;
    }
    CkInvalidate(graph, object->rect);
    return result;
}

// Trace colouring works only when the alarm lines watch the same data set as the graph; with any
// other set it is switched off. If either id does not resolve, nothing changes.
extern "C" DK_API void WRSetScrollChannelAlarmColors(CkGraph* graph, int id, int alarmId) {
    ScrollGraph* scroll = FindScroll(graph, id);
    auto* lines = FindAs<AlarmLines>(graph, alarmId, DK_ALARM_LINES);
    if (scroll == nullptr || lines == nullptr) {
        return;
    }
    if (scroll->dataSet != nullptr && scroll->dataSet == lines->dataSet) {
        scroll->alarmObject = alarmId;
        scroll->alarmColouring = 1;
        // Must follow the setting of alarmColouring, because AlarmLevels returns at once while
        // that is 0.
        scroll->AlarmLevels(*graph);
        scroll->alarmHigh = CkQColor(CkColourOfIndex(lines->entries[1].pen.colourIndex));
        scroll->alarmLow = CkQColor(CkColourOfIndex(lines->entries[2].pen.colourIndex));
    } else {
        scroll->alarmObject = 0;
        scroll->alarmColouring = 0;
        scroll->alarmLevel1 = 13000;
        scroll->alarmLevel2 = 0;
    }
    CkInvalidate(graph, scroll->rect);
}

extern "C" DK_API int WRGetScrollChannelAlarmColors(CkGraph* graph, int id) {
    ScrollGraph* scroll = FindScroll(graph, id);
    return scroll != nullptr && scroll->alarmColouring != 0 ? scroll->alarmObject : 0;
}
