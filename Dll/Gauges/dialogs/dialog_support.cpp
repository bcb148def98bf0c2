// What the parameter dialogs share.

#include "dialogs/dialog_support.h"

#include "datasets/data_set.h"

namespace dk::dlg {

// Searches every graph of the current context's pages. The pointers are compared after the lookup
// because the same id may name another object in another graph. The page still owns the graph that
// is returned.
CkGraph* GraphOf(const CkObject* object) {
    RTContext* context = CkCurrent();
    if (context == nullptr || object == nullptr) {
        return nullptr;
    }
    for (CkPage* page : context->pages) {
        if (page == nullptr) {
            continue;
        }
        for (auto& graph : page->graphs) {
            if (graph && CkObjectById(graph.get(), object->id) == object) {
                return graph.get();
            }
        }
    }
    return nullptr;
}

CkObject* EditedObject(CkGraph* graph) {
    if (graph == nullptr) {
        return nullptr;
    }
    if (CkObject* selected = CkObjectById(graph, graph->selected)) {
        return selected;
    }
    return graph->current;
}

// Takes the guard first and gives it back when the object does not fit, so a refused opening does
// not block the next one.
CkObject* OpenOnEditedObject(Busy& busy, DkWindow window, CkGraph* graph, bool (*edits)(const CkObject&)) {
    if (!busy.Enter(window)) {
        return nullptr;
    }
    CkObject* object = EditedObject(graph);
    if (object == nullptr || !edits(*object)) {
        busy.Leave(window, kCancel);
        return nullptr;
    }
    return object;
}

// Hands the channel over beside the dialog's single parameter, which carries the data set.
int& AlarmChannel() {
    static int channel = -1;
    return channel;
}

bool AlarmAttributes(DkWindow owner, DynDataSet* set, int channel) {
    if (set == nullptr) {
        return false;
    }
    // Must be set before the dialog runs, as its opening message reads it.
    AlarmChannel() = channel;
    return rtDisplayDialogBoxParam(AlarmLimitDlgProc, "ALARMATTRIB", owner,
                                   reinterpret_cast<intptr_t>(set)) == kOk;
}

bool LineAttributes(DkWindow owner, CkLine* line) {
    return CkLineDialog(static_cast<QWidget*>(owner), line) == kOk;
}
bool TextAttributes(DkWindow owner, CkFont* font) {
    return CkTextDialog(static_cast<QWidget*>(owner), font) == kOk;
}

QStringList TraceNames(const DynDataSet& set, int count) {
    QStringList names;
    for (int c = 0; c < count; ++c) {
        // An index past the set's channels also gets a default name; an unnamed channel 2 becomes
        // "Trace # 3".
        const QString name = c < set.channels ? QString::fromLatin1(set.names[c]) : QString();
        names << (name.isEmpty() ? QStringLiteral("Trace # %1").arg(c + 1) : name);
    }
    return names;
}

// The first palette entry with the same colour wins. A colour of 5 that is not in the palette
// becomes 0x01000005.
int ServiceColour(DkColour rgb) {
    for (int i = 0; i < kCkPaletteSize; ++i) {
        if (CkPaletteColour(i) == rgb) {
            return i;
        }
    }
    // Below 20 a value would read as a palette index: a bit above the colour keeps it RGB.
    constexpr DkColour kAboveColour = 0x01000000;
    return static_cast<int>(rgb < static_cast<DkColour>(kCkPaletteSize) ? (rgb | kAboveColour) : rgb);
}

}  // namespace dk::dlg
