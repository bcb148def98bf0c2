#pragma once
/// What the parameter dialogs share: the graph that holds an object, the sub-dialogs (alarm
/// attributes, line and text attributes), trace names and the commands' parts.

#include "core/dyn_object.h"
#include "dialogs/dialog_window.h"

namespace dk {

struct DynDataSet;

namespace dlg {

/// The graph of the current context that holds an object, null when none does.
CkGraph* GraphOf(const CkObject* object);
/// The edited object of a dialog that is given its graph: the selected one, else the current.
CkObject* EditedObject(CkGraph* graph);
/// Runs the alarm-attributes dialog on a data set for a channel (-1: the set's own alarms);
/// true when it ended with OK.
bool AlarmAttributes(DkWindow owner, DynDataSet* set, int channel);
/// The channel handed to the alarm-attributes dialog (-1: the data set's global alarms).
int& AlarmChannel();
/// Line and text attributes through Chartkit's dialogs; true on OK.
bool LineAttributes(DkWindow owner, CkLine* line);
bool TextAttributes(DkWindow owner, CkFont* font);
/// "name" of each channel, or "Trace # n" (from 1) when it has none.
QStringList TraceNames(const DynDataSet& set, int count);

inline int CommandId(intptr_t wParam) {
    return static_cast<int>(wParam & 0xFFFF);
}
inline int CommandNote(intptr_t wParam) {
    return static_cast<int>((wParam >> 16) & 0xFFFF);
}

/// A colour as the colour service keeps it: palette indexes stay, other colours are RGB.
int ServiceColour(DkColour rgb);

/// The open-once guard of a dialog procedure.
struct Busy {
    bool open = false;
    /// False (and the dialog ends with Cancel) when the dialog is open already.
    bool Enter(DkWindow window) {
        if (open) {
            EndDialog(window, kCancel);
            return false;
        }
        open = true;
        return true;
    }
    void Leave(DkWindow window, int result) {
        open = false;
        EndDialog(window, result);
    }
};

/// Opens a dialog that is given its graph on the graph's edited object. Null, with the dialog
/// ended with Cancel, when the dialog is open already or that object is not one it edits.
CkObject* OpenOnEditedObject(Busy& busy, DkWindow window, CkGraph* graph, bool (*edits)(const CkObject&));

}  // namespace dlg
}  // namespace dk
