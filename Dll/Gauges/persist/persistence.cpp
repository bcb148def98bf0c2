// SaveDynObject and RestoreDynObject: the record of each object type, data sets first.

#include "persist/persistence.h"

#include "datasets/data_set.h"
#include "scrolling/scroll_graph.h"
#include "texts/dyn_legend.h"

#include <QIODevice>

namespace dk {
namespace {

// Dispatches the saving and restoring of gauge objects to the writer and reader of their type
// through one table, and holds the state that the records of a restore share. On saving, a bound
// object's data set is written just before the object, so that on restoring the current set is in
// place when the object's reader asks for it. A restore call with a null file resets the shared
// state. The scope guards for line and font let readers change the drawing context, whose settings
// the creators read, and then put it back.
struct Kind {
    int type;
    bool boundToSet;  ///< the data set's record goes first
    SaveRecord save;
    RestoreRecord restore;
};
constexpr Kind kKindsSaved[] = {
    {DK_ALARM_LINES, true, SaveAlarmLines, RestoreAlarmLines},
    {DK_ALARM_MARKS, true, SaveAlarmMarks, RestoreAlarmMarks},
    {DK_DYN_GRID, false, SaveDynGrid, RestoreDynGrid},
    {DK_SCROLL_GRAPH, true, SaveScrollGraph, RestoreScrollGraph},
    {DK_XY_GRAPH, true, SaveXYGraph, RestoreXYGraph},
    {DK_TIME_LABELS, false, SaveTimeLabels, RestoreTimeLabels},
    {DK_BAR_GRAPH, true, SaveBarGraph, RestoreBarGraph},
    {DK_DYN_TEXT, true, SaveDynText, RestoreDynText},
    {DK_MESSAGE, true, SaveMessage, RestoreMessage},
    {DK_ANNUNCIATOR, true, SaveAnnunciator, RestoreAnnunciator},
    {DK_METER, true, SaveMeter, RestoreMeter},
};

const Kind* KindOf(int type) {
    for (const Kind& kind : kKindsSaved) {
        if (kind.type == type) {
            return &kind;
        }
    }
    return nullptr;
}

// The set whose record goes with an object: the live one while a history view shows a copy.
const DynDataSet* SetOf(const DynObject& object) {
    if (object.type == DK_SCROLL_GRAPH) {
        const auto& scroll = static_cast<const ScrollGraph&>(object);
        if (scroll.historyView != 0 && scroll.live != nullptr) {
            return scroll.live;
        }
    }
    return object.dataSet;
}

}  // namespace

// One state serves the whole library rather than one per graph, so the records of one restore
// build on each other in file order.
RestoreState& Restoring() {
    static RestoreState state;
    return state;
}

int CurrentSet() {
    return Restoring().current;
}

void MakeFontCurrent(const CkFont& font) {
    if (RTContext* context = CkCurrent()) {
        context->font = font;
    }
}

CurrentLine::CurrentLine(const CkLine& line) {
    RTContext* context = CkCurrent();
    m_kept = context != nullptr ? context->line : CkLine{};
    if (context != nullptr) {
        context->line = line;
    }
}

// Looks the context up again instead of keeping a pointer, so the line goes to whichever context
// is current at the end of the scope. Don't switch contexts in between.
CurrentLine::~CurrentLine() {
    if (RTContext* context = CkCurrent()) {
        context->line = m_kept;
    }
}

KeptFont::KeptFont() : m_kept(CkCurrent() != nullptr ? CkCurrent()->font : CkFont{}) {}

KeptFont::~KeptFont() {
    MakeFontCurrent(m_kept);
}

int RestoredObject(const CkGraph& graph, int savedNumber) {
    return savedNumber > 0 ? CkRestoredId(&graph, savedNumber) : 0;
}

// Passes the id through unchanged. A failed creation (id 0) or a record without a positive number
// registers nothing, so later lookups of that number don't find a wrong object.
int Restored(CkGraph& graph, int savedNumber, int id) {
    if (id != 0 && savedNumber > 0) {
        CkSetRestoredId(&graph, savedNumber, id);
    }
    return id;
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int SaveDynObject(void* fileHandle, CkGraph* graph, DkObject objectHandle) {
    auto* file = static_cast<QIODevice*>(fileHandle);
    auto* object = static_cast<CkObject*>(objectHandle);
    if (file == nullptr || graph == nullptr || object == nullptr || object->tag != 0) {
        return 0;
    }
    // Legends are tested before the table because they carry Chartkit's own legend kind and are
    // recognised by subtype; the table has no entry for them.
    if (object->type == kCkKindLegend && object->subtype == kDynLegendSubtype) {
        return SaveLegend(file, *graph, *object) ? 1 : 0;
    }
    const Kind* kind = KindOf(object->type);
    if (kind == nullptr || CkSavedNumber(graph, object) == 0) {
        return 0;  // child controls and Chartkit's own kinds add nothing
    }
    // The cast is unchecked: it relies on the table listing only types built on DynObject.
    auto& dyn = static_cast<DynObject&>(*object);
    if (kind->boundToSet) {
        const DynDataSet* set = SetOf(dyn);
        // Without a set the object is left out altogether, since its reader would otherwise bind
        // it to whatever set was read last.
        if (set == nullptr) {
            return 0;
        }
        SaveDataSetRecord(file, *set);
    }
    return kind->save(file, *graph, dyn) ? 1 : 0;
}

extern "C" DK_API int RestoreDynObject(void* fileHandle, CkGraph* graph, void* page, int type, int length) {
    (void)page;
    auto* file = static_cast<QIODevice*>(fileHandle);
    // A null file is the reset call: it clears the set numbers, the current set and the waiting
    // labels.
    if (file == nullptr) {
        Restoring() = RestoreState{};
        return 0;
    }
    if (graph == nullptr) {
        return 0;
    }
    if (type == kDataSetRecord) {
        return RestoreDataSetRecord(file, length);
    }
    if (type == DK_CHILD_CONTROL) {
        return 0;
    }
    if (type == kLegendRecord) {
        // Declared before the reader runs, so that the font the reader makes current is replaced
        // by the kept one on return.
        const KeptFont font;
        return RestoreLegend(file, *graph, length);
    }
    if (const Kind* kind = KindOf(type)) {
        const KeptFont font;
        return kind->restore(file, *graph, length);
    }
    // A record of a kind this library does not know: its fixed part is passed over, so that
    // the records after it are read in step.
    if (length >= kChartkitHeader &&
        file->read(length - kChartkitHeader).size() != length - kChartkitHeader) {
        // A short read means that the file ended inside the record. With a length of 20, 12 bytes
        // must follow the 8 that Chartkit has taken.
        return Unreadable(file);
    }
    return 0;
}
