// The common head of dynamic objects: kinds, creation, adoption into a graph, deletion,
// on-demand update, rescaling after an axis change and the choice of the parameter dialog.

#include "core/dyn_object.h"

#include "core/errors.h"
#include "core/timers.h"
#include "datasets/data_set.h"

#include <QApplication>
#include <cstring>
#include <map>
#include <string>

namespace dk {

// Creates, tracks and tears down dynamic objects inside a Chartkit graph, and exposes the C entry
// points that act on them by id or handle. MayCreate vets a request against this table. Adopt then
// hands ownership to the graph and sets up the data set binding, the data object count and the
// timer entry, which Release undoes. Parameter dialogs meet through a shared registry:
// RegisterDialog fills it by template name, and rtDefEditObject looks up the name that TemplateOf
// derives from the selected object.
const KindInfo kKinds[12] = {
    {DK_ALARM_LINES, 392, "alarm lines"},
    {DK_ALARM_MARKS, 528, "alarm marks"},
    {DK_DYN_GRID, 100, "dynamic grid"},
    {DK_SCROLL_GRAPH, 1880, "scrolling graph"},
    {DK_XY_GRAPH, 1880, "XY graph"},
    {DK_TIME_LABELS, 332, "time labels"},
    {DK_BAR_GRAPH, 1688, "bar graph"},
    {DK_DYN_TEXT, 328, "dynamic text"},
    {DK_MESSAGE, 700, "message"},
    {DK_ANNUNCIATOR, 1068, "annunciator"},
    {DK_METER, 748, "meter"},
    {DK_CHILD_CONTROL, 368, "child control"},
};

namespace {

constexpr int kAxisEnd = 32000;
constexpr int kQuestionCursorMs = 300;
constexpr int kDialogCancelled = 2;

// The map is a function-local static, built on the first call, so RegisterDialog also works while
// other static objects are still being initialised.
std::map<std::string, DialogRunner>& Dialogs() {
    static std::map<std::string, DialogRunner> dialogs;
    return dialogs;
}

// The template of an object's parameter dialog, by type and subtype.
const char* TemplateOf(const CkObject& object) {
    // Null means that no template applies, and rtDefEditObject then skips the registry. The
    // subtype matters for some kinds only: a scrolling graph of subtype 13 gives MULTISCROLLG,
    // while an unlisted one falls back to SCROLLG.
    switch (object.type) {
        case kCkKindAxis:
            return object.subtype == 10 ? "TimeAxis" : nullptr;
        case DK_ALARM_LINES:
            return "AlarmLines";
        case DK_ALARM_MARKS:
            return "AlarmMarks";
        case DK_SCROLL_GRAPH:
            switch (object.subtype) {
                case 2:
                    return "ScrollB";
                case 4:
                case 7:
                    return "LOGICG";
                case 13:
                case 14:
                case 16:
                    return "MULTISCROLLG";
                default:
                    return "SCROLLG";
            }
        case DK_XY_GRAPH:
            return object.subtype == 15 ? "MULTIXYG" : "XYG";
        case DK_TIME_LABELS:
            return "TimeLabels";
        case DK_BAR_GRAPH:
            return "DynBars";
        case DK_DYN_TEXT:
            return object.subtype == 1 ? "DynText" : "AlarmText";
        case DK_MESSAGE:
            return "Message";
        case DK_METER:
            return "Meter";
        default:
            return nullptr;
    }
}

}  // namespace

// Returns 0 for a type absent from the table. MayCreate relies on that to reject unknown kinds, so
// every table entry needs a non-zero size.
int SizeOfType(int type) {
    for (const KindInfo& kind : kKinds) {
        if (kind.type == type) {
            return kind.size;
        }
    }
    return 0;
}

DynObject::DynObject(int type_, int subtype_) : CkObject(type_, subtype_) {}

void DynObject::Release(CkGraph& graph) {
    // The timer entry goes first, so the timed list no longer holds this object while the rest is
    // taken down.
    rtRemoveTimedObject(&graph, this);
    ReleaseOwn(graph);
    if (dataSet != nullptr) {
        // Balances the Bind in Adopt; clearing the pointer keeps a second call from unbinding
        // again.
        Unbind(dataSet);
        dataSet = nullptr;
    }
    if (IsDataObject() && graph.dataObjectCount > 0) {
        --graph.dataObjectCount;
    }
    // Other dynamic objects may refer to this one by id, so each is told to drop it. Empty slots
    // and the object itself are skipped.
    for (auto& other : graph.objects) {
        if (other && other.get() != this && other->type >= kFirstDynType) {
            static_cast<DynObject*>(other.get())->Forget(id);
        }
    }
}

int DynObject::Rebind(CkGraph& graph, DynDataSet* set) {
    (void)graph, (void)set;
    return -1;
}

bool DynObject::HitSecondPass(CkGraph& graph, QPoint point, QRect* flash) {
    (void)graph;
    // flash is written only on a hit; on a miss the caller's rectangle keeps its old value.
    if (rect.contains(point)) {
        *flash = rect;
        return true;
    }
    return false;
}

// Adopt and Release both consult this to move dataObjectCount up and down, so the answer must stay
// the same for the object's whole life.
bool DynObject::IsDataObject() const {
    switch (type) {
        case DK_SCROLL_GRAPH:
        case DK_XY_GRAPH:
        case DK_BAR_GRAPH:
        case DK_DYN_TEXT:
        case DK_MESSAGE:
        case DK_ANNUNCIATOR:
        case DK_METER:
            return true;
        default:
            return false;
    }
}

bool MayCreate(CkGraph* graph, int type) {
    if (graph == nullptr || graph->surface == 0) {
        Report(kErrNotOpen);
        return false;
    }
    RTContext* context = CkCurrent();
    // A pending abort refuses creation silently, unlike the other two refusals, which report an
    // error.
    if (context != nullptr && context->abort != 0) {
        return false;
    }
    if (SizeOfType(type) == 0) {
        Report(kErrNoObject);
        return false;
    }
    return true;
}

int Adopt(CkGraph* graph, std::unique_ptr<DynObject> object) {
    // Keep the plain pointer: the unique_ptr is empty once it is moved into CkAddObject, yet the
    // steps after it still need the object.
    DynObject* raw = object.get();
    if (raw->dataSet != nullptr) {
        Bind(raw->dataSet);
    }
    const bool data = raw->IsDataObject();
    const int id = CkAddObject(graph, std::move(object));
    if (data) {
        ++graph->dataObjectCount;
        MarkActive(graph);
    }
    if (raw->period > 0) {
        // Backdates the last update by one full period, in seconds, so the object is due at once.
        // At tick 50000 with a period of 5 this stores 50 - 5 = 45.
        raw->lastUpdate = CkTickCount() / 1000u - raw->period;
        rtAddTimedObject(graph, raw);
    }
    return id;
}

DynObject* FindDyn(const CkGraph* graph, int id) {
    CkObject* object = CkObjectById(graph, id);
    // The type range check is what makes the downcast valid, since ids are shared with Chartkit's
    // own objects.
    return object != nullptr && object->type >= kFirstDynType && object->type <= kLastDynType
               ? static_cast<DynObject*>(object)
               : nullptr;
}

void MarkActive(CkGraph* graph) {
    if (graph != nullptr && graph->page != nullptr) {
        graph->page->redraw = 1;
    }
}

QRect GraphRect(const CkGraph* graph) {
    return QRect(QPoint(0, 0), CkGraphSize(graph));
}

void RegisterDialog(const char* templateName, DialogRunner runner) {
    // Registering the same template name again replaces the earlier runner.
    Dialogs()[templateName] = runner;
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int WRGetDynTypeSize(int type) {
    const int size = SizeOfType(type);
    if (size != 0) {
        return size;
    }
    // Chartkit's own kinds keep no saved form of a fixed size here.
    return 0;
}

extern "C" DK_API void WRDeleteRTObject(CkGraph* graph, int id) {
    CkDeleteObject(graph, id);
}

extern "C" DK_API void WRDeleteRTGraph(CkGraph* graph) {
    if (graph == nullptr || graph->page == nullptr) {
        return;
    }
    // Taken before the deletion, because the graph can't be read afterwards and the page is still
    // needed for the repaint.
    CkPage* page = graph->page;
    // The selection is matched by graph id, so it has to end while the graph still exists.
    if (page->selectedGraph == graph->id && page->selectionShown != 0) {
        CkEndSelection(page);
    }
    CkDeleteGraph(graph);
    if (page->redraw != 0 && page->window) {
        page->window->update();
    }
}

extern "C" DK_API void KillRTPage(int page) {
    // Page numbers run from 1 to kCkPageCount inclusive; others are ignored.
    if (page < 1 || page > kCkPageCount) {
        return;
    }
    CkDeletePage(page);
}

extern "C" DK_API int WRUpdateObj(CkGraph* graph, int id) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        return 0;
    }
    if (object->type >= kFirstDynType && object->type <= kLastDynType) {
        auto* dyn = static_cast<DynObject*>(object);
        if (dyn->enabled != 0) {
            dyn->Update(*graph);
        }
    }
    // Reports that the object exists, not that it was redrawn: a disabled or non-dynamic object
    // also gives 1.
    return 1;
}

extern "C" DK_API void RescaleDynObj(CkGraph* graph, DkObject objectHandle, int axisIndex) {
    auto* base = static_cast<CkObject*>(objectHandle);
    if (graph == nullptr || base == nullptr || axisIndex == kAxisEnd || base->type < kFirstDynType ||
        base->type > kLastDynType) {
        return;
    }
    auto* object = static_cast<DynObject*>(base);
    // The caller's index is zero-based while axis ids start one higher, so index 0 looks up axis
    // 1.
    const int start = axisIndex + 1;
    const CkAxis* axis = CkAxisById(graph, start);
    // Follows the linked axes until one is used by the object. If axis 1 links to axis 3 and the
    // object's yAxisId is 3, it is rescaled with axis 3. A link of 0, or one back to the start,
    // ends the search without rescaling.
    while (axis != nullptr && axis->id != object->xAxisId && axis->id != object->yAxisId) {
        if (axis->linkedAxis == 0 || axis->linkedAxis == start) {
            return;
        }
        axis = CkAxisById(graph, axis->linkedAxis);
    }
    if (axis != nullptr) {
        object->Rescale(*graph, *axis);
    }
}

extern "C" DK_API int rtDefEditObject(CkGraph* graph) {
    if (graph == nullptr) {
        return kDialogCancelled;
    }
    CkObject* object = CkObjectById(graph, graph->selected);
    if (object == nullptr) {
        // The override cursor needs a QApplication; under a plain QCoreApplication, or with no
        // application, only the wait takes place.
        const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (gui) {
            QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        }
        CkWait(kQuestionCursorMs);
        if (gui) {
            QApplication::restoreOverrideCursor();
        }
        return kDialogCancelled;
    }
    QWidget* owner =
        graph->page != nullptr && graph->page->window ? graph->page->window.data() : graph->window.data();
    int result = kDialogCancelled;
    const char* name = TemplateOf(*object);
    // The null test must come before find, because building a std::string key from a null pointer
    // is undefined.
    const auto runner = name != nullptr ? Dialogs().find(name) : Dialogs().end();
    // A registered runner takes precedence over Chartkit's dialogs. It receives a null object for
    // types below kFirstDynType, so it has to reach those through the graph. A dynamic object
    // without a runner opens nothing and leaves the result as cancelled.
    if (runner != Dialogs().end()) {
        result = runner->second(
            graph, object->type >= kFirstDynType ? static_cast<DynObject*>(object) : nullptr, owner);
    } else if (object->type == kCkKindAxis) {
        result = CkAxisDialog(owner, graph, object->id);
    } else if (object->type < kFirstDynType) {
        result = CkObjectDialog(owner, graph, object->id);
    }
    // Any result other than 2 counts as a possible change and invalidates everything; focus goes
    // back to the graph window either way.
    if (result != kDialogCancelled) {
        CkInvalidateAll(graph);
    }
    if (graph->window) {
        graph->window->setFocus();
    }
    return result;
}
