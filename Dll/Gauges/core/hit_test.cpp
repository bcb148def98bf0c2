// The object under the mouse in a graph window, and the selection accessors.

#include "core/dyn_object.h"
#include "datasets/data_set.h"

namespace dk {
namespace {

// Finds the object under the last mouse position and answers queries about the selection.
// rtObjFind tries the first pass of the dynamic objects, then Chartkit's own hit test, then the
// second pass, and stops at the first hit. A hit on a dynamic object goes through Select, which
// stores it in the graph and flashes it; WRGetSelectedChannel later reads that stored object.
constexpr int kFirstPassFlashMs = 200;
constexpr int kSecondPassFlashMs = 250;

bool FirstPassType(int type) {
    return type == DK_ALARM_LINES || type == DK_DYN_GRID || type == DK_SCROLL_GRAPH || type == DK_XY_GRAPH;
}

int Select(CkGraph& graph, DynObject& object, const QRect& flash, int ms) {
    graph.selected = object.id;
    graph.current = &object;
    CkFlashRect(&graph, flash, ms);
    return object.id;
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int rtObjFind(DkWindow window) {
    CkGraph* graph = CkGraphOfWindow(static_cast<QWidget*>(window));
    if (graph == nullptr) {
        return 0;
    }
    const QPoint cursor = CkLastMouse(graph);
    QRect flash;
    // The lowest id wins, because the loop ends at the first hit. Types that do not override the
    // first pass inherit one that answers false.
    for (int id = 1; id <= graph->objectCount; ++id) {
        DynObject* object = FindDyn(graph, id);
        if (object != nullptr && object->enabled != 0 && object->HitFirstPass(*graph, cursor, &flash)) {
            return Select(*graph, *object, flash, kFirstPassFlashMs);
        }
    }
    if (const int own = CkHitTest(graph, cursor)) {
        return own;
    }
    for (int id = 1; id <= graph->objectCount; ++id) {
        DynObject* object = FindDyn(graph, id);
        // The types of FirstPassType had their turn ahead of Chartkit's objects and are left out
        // here.
        if (object != nullptr && object->enabled != 0 && !FirstPassType(object->type) &&
            object->HitSecondPass(*graph, cursor, &flash)) {
            return Select(*graph, *object, flash, kSecondPassFlashMs);
        }
    }
    // A miss clears only the selected id here; the current object is not touched.
    graph->selected = 0;
    return 0;
}

extern "C" DK_API int WRGetSelectedChannel(CkGraph* graph) {
    if (graph == nullptr || graph->current == nullptr) {
        return 0;
    }
    const CkObject* current = graph->current;
    if (current->type != DK_SCROLL_GRAPH && current->type != DK_XY_GRAPH) {
        return 0;
    }
    return graph->selectedChannel;
}

extern "C" DK_API int WRGetDynDataSet(CkGraph* graph, int id) {
    DynObject* object = FindDyn(graph, id);
    if (object == nullptr || object->type == DK_DYN_GRID || object->type == DK_TIME_LABELS ||
        object->type == DK_CHILD_CONTROL || object->dataSet == nullptr) {
        return 0;
    }
    return rtDataSetIdOf(object->dataSet);
}
