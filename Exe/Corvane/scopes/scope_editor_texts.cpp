// The scope editors' texts in English; the French catalogue is made from this table.
#include "scopes/scope_editor_texts.h"

#include "Platform/StringTable.h"

namespace {
// Pairs each id from the header with its text. The entries are not sorted by id: 20716 is followed
// by 19233. Neighbouring literals are joined without a separator, so each piece must carry its own
// space at the join. The limit of 10 graduations per second is written out in two texts, the
// refusal and the help on graduations; both must change along with kGraduationsPerSecond in the
// editor.
constexpr StringEntry kTexts[] = {
    {ScopeEditorText::MonoScopeEditing, "Mono scope editing"},
    {ScopeEditorText::MultiScopeEditing, "Multi scope editing"},
    {ScopeEditorText::LowerFromFirstVariable, "Lower value displayed by the graph (from first variable)"},
    {ScopeEditorText::HigherFromFirstVariable, "Higher value displayed by the graph (from first variable)"},
    {ScopeEditorText::LowerOfVariable, "Lower value displayed by the variable"},
    {ScopeEditorText::HigherOfVariable, "Higher value displayed by the variable"},
    {ScopeEditorText::MixedScope, "Mixed scope"},
    {ScopeEditorText::StackedScope, "Stacked scope"},
    {ScopeEditorText::TimeScale, "Time scale"},
    {ScopeEditorText::TimeScope, "Time scope (seconds)"},
    {ScopeEditorText::TimeGraduations, "Number of time graduations"},
    {ScopeEditorText::VariableCount, "Number of variables"},
    {ScopeEditorText::Variables, "Variables"},
    {ScopeEditorText::GraphType, "Graph type"},
    {ScopeEditorText::VariableColour, "Variable color"},
    {ScopeEditorText::DisplayRange, "Display range"},
    {ScopeEditorText::SelectVariableColour, "Select the variable color"},
    {ScopeEditorText::VariableTab, "Variable"},
    {ScopeEditorText::InsertVariableBefore, "Insert variable before"},
    {ScopeEditorText::InsertVariableBehind, "Insert variable behind"},
    {ScopeEditorText::SuppressVariable, "Suppress variable"},
    {ScopeEditorText::TooManyGraduations,
     "There cannot be more than 10 time graduations per second.\nIncrease the time scope or decrease the "
     "number "
     "of time graduations"},
    {ScopeEditorText::HelpVariableColour, "This is the color of the variable trace."},
    {ScopeEditorText::HelpVariableTabs,
     "Select the variable that you want to configurate, or suppress or insert variables with the context "
     "menu "
     "you get with a right click on a variable tab."},
    {ScopeEditorText::HelpTimeGraduations,
     "This is the number of graduations of the graph time scale.\nDo not forget that the number of "
     "graduation "
     "is equal to the number of graduation intervals + 1 because you have to count with the graduation of "
     "start.\nThere cannot be more than 10 time graduations per second."},
    {ScopeEditorText::HelpTimeScope,
     "This is the time length of the trace of the variales on the scope, in seconds.\nFor example, a 10 "
     "seconds time scope allows to see on the scope screen the 10 last seconds of the values.\nNote that it "
     "is "
     "possible in more with the 'History' button of the scope to go back in the time to see the last minute "
     "of trace."},
    {ScopeEditorText::HelpGraphType,
     "Select the graph type, mixed or stacked.\n- Mixed: all the variables share the display area.\n- "
     "Stacked: each variable has its own display area.\nYou will be allowed to modify the graph type later "
     "if "
     "needed."},
};
// Nothing refers to this object by name: it hands the table over as the program's static objects
// are initialised. The table is constexpr, so it is complete before this constructor runs, and it
// lasts as long as the program. The order between source files is not fixed, so no other static
// object's constructor should count on these texts.
const StringTableRegistration registration{kTexts};
}  // namespace
