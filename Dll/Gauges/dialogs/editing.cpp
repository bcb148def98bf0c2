// The parameter dialog of each kind of object, as rtDefEditObject opens it.

#include "dialogs/dialog_support.h"

namespace dk {
namespace {

using namespace dlg;

// One row per dialog: the name it is registered under, the procedure that runs it, the template it
// is built from, and which of the two pointers goes to the procedure as lParam. The flag must
// agree with the cast in the procedure: ScrollGraphDlgProc reads lParam as a graph, DynBarsDlgProc
// as the bar object.
struct Editor {
    const char* name;  ///< as rtDefEditObject names the dialog
    DkDialogProc proc;
    const char* templateName;
    bool byGraph;  ///< the parameter is the graph, else the object
};
constexpr Editor kEditors[] = {
    {"TimeAxis", TimeAxisDlgProc, "TIMEAXIS", true},
    {"AlarmLines", AlarmLineDlgProc, "ALARMLINES", false},
    {"AlarmMarks", AlarmMarksDlgProc, "ALARMMARKS", false},
    {"ScrollB", ScrollBarDlgProc, "SCROLLB", true},
    {"LOGICG", ScrollGraphDlgProc, "LOGICG", true},
    {"MULTISCROLLG", ScrollGraphDlgProc, "MULTISCROLLG", true},
    {"SCROLLG", ScrollGraphDlgProc, "SCROLLG", true},
    {"MULTIXYG", ScrollGraphDlgProc, "MULTIXYG", true},
    {"XYG", ScrollGraphDlgProc, "XYG", true},
    {"TimeLabels", TimeLabelsDlgProc, "TIMELABELS", false},
    {"DynBars", DynBarsDlgProc, "DYNBARS", false},
    {"DynText", DynTextDlgProc, "DYNTEXT", false},
    {"AlarmText", AlarmTextDlgProc, "ALARMTEXT", false},
    {"Message", MessageDlgProc, "MESSAGE", false},
    {"Meter", MeterDlgProc, "METER", false},
};

// Each table row gets its own instantiation, because the registered function receives no row
// argument; the index is fixed in its type.
template <std::size_t I>
int Run(CkGraph* graph, DynObject* object, QWidget* owner) {
    const Editor& e = kEditors[I];
    const intptr_t parameter =
        e.byGraph ? reinterpret_cast<intptr_t>(graph) : reinterpret_cast<intptr_t>(object);
    return static_cast<int>(rtDisplayDialogBoxParam(e.proc, e.templateName, owner, parameter));
}

template <std::size_t... I>
void RegisterAll(std::index_sequence<I...>) {
    (RegisterDialog(kEditors[I].name, &Run<I>), ...);
}

// The initialiser of this constant does the registering, during static initialisation. The table
// is constexpr, so it is ready by then.
const bool kRegistered = [] {
    RegisterAll(std::make_index_sequence<std::size(kEditors)>{});
    return true;
}();

}  // namespace
}  // namespace dk
