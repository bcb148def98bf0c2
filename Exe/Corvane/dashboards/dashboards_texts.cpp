// The dashboards' texts in English; the French catalogue is made from this table.

#include "dashboards/dashboards_texts.h"

#include "Platform/StringTable.h"

namespace {

// Each entry pairs a BoardText number with its English text. The five graph groups name only their
// complete title, and the "(not complete)" title sits at that number plus 1, so the number after
// Panels, BarGraphs, LedGraphs, Meters and Scopes must stay free for it; the dashboard's own pair
// has two names instead. Long messages are split into adjacent literals that the compiler joins
// without adding anything, so each piece has to carry its own trailing space: "you " "must "
// "delete" reads as "you must delete". A \n inside a text is a line break in the message.
constexpr StringEntry kTexts[] = {
    {BoardText::DashBoard, "DashBoard"},
    {BoardText::DashBoardIncomplete, "DashBoard (not complete)"},
    {BoardText::Panels, "Panels"},
    {BoardText::Panels + 1, "Panels (not complete)"},
    {BoardText::BarGraphs, "BarGraphs"},
    {BoardText::BarGraphs + 1, "BarGraphs (not complete)"},
    {BoardText::LedGraphs, "LedGraphs"},
    {BoardText::LedGraphs + 1, "LedGraphs (not complete)"},
    {BoardText::Meters, "Meters"},
    {BoardText::Meters + 1, "Meters (not complete)"},
    {BoardText::Scopes, "Scopes"},
    {BoardText::Scopes + 1, "Scopes (not complete)"},
    {BoardText::AlarmNormal, "OK"},
    {BoardText::AlarmLow, "*** LOW ***"},
    {BoardText::AlarmHigh, "*** HIGH ***"},
    {BoardText::DeleteGraph, "Do you want to delete this graph ?"},
    {BoardText::DeleteGroup, "Do you want to delete all the graphs of this group ?"},
    {BoardText::DeleteDashboard, "Do you want to delete the entire dashboard ?"},
    {BoardText::ReplaceDashboard, "This will replace the existing dashboard.\nProceed ?"},
    {BoardText::NoAutomaticGraph, "No graph could be created automatically"},
    {BoardText::GraphBudgetExceeded,
     "THE MAXIMUM NUMBER OF GRAPHS IN CORVANE HAS BEEN EXCEEDED.\nSo that this graph can be displayed, you "
     "must "
     "delete another graph or close a Tuneware owning a Dashboard."},
    {BoardText::DashboardIncompleteMessage,
     "THE MAXIMUM NUMBER OF GRAPHS IN CORVANE HAS BEEN EXCEEDED.\nThe DashBoard cannot be completely "
     "displayed.\nClose a "
     "Tuneware owning a Dashboard, or delete some graphs on any DashBoard."},
    {BoardText::ResetPosition, "Reset graph position"},
    {BoardText::ModifyGraph, "Modify the graph"},
    {BoardText::DeleteTheGraph, "Delete the graph"},
    {BoardText::ExportGraph, "Export the graph"},
    {BoardText::SaveAllScopesHistory, "Save history of all the scopes of this machine"},
    {BoardText::LoadAllScopesHistory, "Load history of all the scopes of this machine"},
    {BoardText::SaveScopeHistory, "Save history of this scope"},
    {BoardText::LoadScopeHistory, "Load history of this scope"},
    {BoardText::CreateGraphForVariable, "Create a graph for this variable"},
    {BoardText::CreateGraph, "Create a graph"},
    {BoardText::CreatePanel, "Create a panel"},
    {BoardText::CreateBarGraph, "Create a bargraph"},
    {BoardText::CreateFullMeter, "Create a full-meter"},
    {BoardText::CreateHalfMeter, "Create a half-meter"},
    {BoardText::CreateLedGraph, "Create a ledgraph"},
    {BoardText::CreateMonoScope, "Create a scope mono"},
    {BoardText::CreateMultiScope, "Create a scope multi"},
    {BoardText::SelectGroups, "Select groups"},
    {BoardText::SelectAllPanels, "Select all the panels"},
    {BoardText::DeselectAllPanels, "Deselect all the panels"},
    {BoardText::SelectAllBarGraphs, "Select all the bargraphs"},
    {BoardText::DeselectAllBarGraphs, "Deselect all the bargraphs"},
    {BoardText::SelectAllMeters, "Select all the meters"},
    {BoardText::DeselectAllMeters, "Deselect all the meters"},
    {BoardText::SelectAllLedGraphs, "Select all the ledgraphs"},
    {BoardText::DeselectAllLedGraphs, "Deselect all the ledgraphs"},
    {BoardText::SelectAllScopes, "Select all the scopes"},
    {BoardText::DeselectAllScopes, "Deselect all the scopes"},
    {BoardText::SelectAllGroups, "Select all groups"},
    {BoardText::DeselectAllGroups, "Deselect all groups"},
    {BoardText::SelectAllGraphs, "Select all graphs"},
    {BoardText::DeselectAllGraphs, "Deselect all graphs"},
    {BoardText::DeleteAllPanels, "Delete all the panels"},
    {BoardText::DeleteAllBarGraphs, "Delete all the bargraphs"},
    {BoardText::DeleteAllMeters, "Delete all the meters"},
    {BoardText::DeleteAllLedGraphs, "Delete all the ledgraphs"},
    {BoardText::DeleteAllScopes, "Delete all the scopes"},
    {BoardText::ReplaceDashboardFromTuneware, "Replace the dashboard by that of another Tuneware"},
    {BoardText::AddDashboardFromTuneware, "Add the dashboard of another Tuneware"},
    {BoardText::DeleteTheDashboard, "Delete the dashboard"},
    {BoardText::CreateAutomaticDashboard, "Create an automatic dashboard"},
    {BoardText::ColourSelector, "Color Selector"},
    {BoardText::NewColour, "New"},
    {BoardText::PreviousColour, "Previous"},
    {BoardText::ColourPicker, "Color Picker"},
    {BoardText::GraphExportation, "Graph exportation"},
    {BoardText::OldChartingLibrary, "The charting library is of an old version"},
    {BoardText::ProgramWillAbort, "Your program will abort!"},
    {BoardText::ExportSelection, "Selection of the machine to which export"},
    {BoardText::ExportDestination, "Select the destination machine"},
    {BoardText::ExportNoteTitle, "Configuration note"},
    {BoardText::ExportNote,
     "You have request to export a graph.\nJust select here to which machine (with an opened Tuneware) you "
     "want "
     "to export the graph.\nIt can also be the machine from which you export the graph."},
};

// Nothing else here refers to this object: its constructor receives the table during static
// initialisation, so no call is needed to register the texts. kTexts is constexpr and has static
// storage, which means it is complete before that constructor runs and stays valid until the
// program ends, whatever the order in which source files are initialised. If this code is put in a
// static library, a linker may leave out an object file from which no symbol is used, and the
// registration would then not run.
const StringTableRegistration registration{kTexts};

}  // namespace
