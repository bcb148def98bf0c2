#pragma once
/// The fan-out of a data-set update: the given graph, or every graph of the marked pages 1..59,
/// each visited over its objects in id order up to its count of data objects.

#include "core/dyn_object.h"

namespace dk {

constexpr int kLastUpdatedPage = 59;

template <class VisitGraph>
void ForEachUpdatedGraph(CkGraph* given, VisitGraph&& visit) {
    if (given != nullptr) {
        visit(*given);
        return;
    }
    RTContext* context = Context();
    if (context == nullptr) {
        return;
    }
    int counted = 0;
    for (int number = 1; number <= kLastUpdatedPage; ++number) {
        CkPage* page = context->pages[number];
        if (page == nullptr) {
            continue;
        }
        ++counted;
        if (page->redraw == 0) {
            continue;
        }
        for (auto& graph : page->graphs) {
            if (graph) {
                visit(*graph);
            }
        }
        if (counted >= context->pageCount) {
            return;
        }
    }
}

/// Calls visit(object) for each enabled dynamic object bound to the set among the graph's data
/// objects (the types that count as data objects for this kind of update).
template <class IsCounted, class Visit>
void ForEachBoundObject(CkGraph& graph, const DynDataSet* set, IsCounted&& counted, Visit&& visit) {
    int seen = 0;
    const int limit = graph.dataObjectCount;
    const int count = graph.objectCount;
    for (int id = 1; id <= count && seen < limit; ++id) {
        CkObject* object = graph.objects[static_cast<std::size_t>(id - 1)].get();
        if (object == nullptr || object->type < kFirstDynType || !counted(object->type)) {
            continue;
        }
        ++seen;
        auto* dyn = static_cast<DynObject*>(object);
        if (dyn->dataSet == set && dyn->enabled != 0) {
            visit(*dyn);
        }
    }
}

inline bool IsValueObject(int type) {
    return type == DK_SCROLL_GRAPH || type == DK_XY_GRAPH || type == DK_BAR_GRAPH || type == DK_DYN_TEXT ||
           type == DK_ANNUNCIATOR || type == DK_METER;
}

/// Alarm evaluation over every channel (alarms/evaluation.cpp).
void EvaluateAlarms(DynDataSet& set);
/// Brings the alarm display objects of the set up to date in every graph of the marked pages.
void RefreshAlarmObjects(DynDataSet& set);

}  // namespace dk
