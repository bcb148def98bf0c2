// The dashboards' texts in English; the French catalogue is made from this table.

#include "dashboards/dashboards_texts.h"

#include "Platform/StringTable.h"

namespace {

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
    {BoardText::ColourSelector, "Color Selector"},
    {BoardText::NewColour, "New"},
    {BoardText::PreviousColour, "Previous"},
    {BoardText::ColourPicker, "Color Picker"},
    {BoardText::GraphExportation, "Graph exportation"},
    {BoardText::ExportSelection, "Selection of the machine to which export"},
    {BoardText::ExportDestination, "Select the destination machine"},
    {BoardText::ExportNoteTitle, "Configuration note"},
    {BoardText::ExportNote,
     "You have request to export a graph.\nJust select here to which machine (with an opened Tuneware) you want "
     "to export the graph.\nIt can also be the machine from which you export the graph."},
};

const StringTableRegistration registration{kTexts};

}  // namespace
