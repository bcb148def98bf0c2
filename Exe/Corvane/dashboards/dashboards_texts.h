#pragma once
/// The dashboards' string table: tree labels, alarm words, questions and messages, and the
/// gauge menu's entries.

namespace BoardText {
inline constexpr int DashBoard = 19200;
inline constexpr int DashBoardIncomplete = 19201;
/// Group labels: kind k is Panels + 2k, and one more while elements of it are pending.
inline constexpr int Panels = 19202;
inline constexpr int BarGraphs = 19204;
inline constexpr int LedGraphs = 19206;
inline constexpr int Meters = 19208;
inline constexpr int Scopes = 19210;
inline constexpr int IncompleteOffset = 1;
inline constexpr int AlarmNormal = 19220;
inline constexpr int AlarmLow = 19221;
inline constexpr int AlarmHigh = 19222;
inline constexpr int DeleteGraph = 19240;
inline constexpr int DeleteGroup = 19241;
inline constexpr int DeleteDashboard = 19242;
inline constexpr int ReplaceDashboard = 19243;
inline constexpr int NoAutomaticGraph = 19244;
inline constexpr int GraphBudgetExceeded = 19255;
/// Shown by the machine when its board keeps pending gauges after loading.
inline constexpr int DashboardIncompleteMessage = 19256;
/// The two lines of the start-up check of the charting library.
inline constexpr int OldChartingLibrary = 19290;
inline constexpr int ProgramWillAbort = 19291;
// The gauge menu.
inline constexpr int ResetPosition = 17020;
inline constexpr int ModifyGraph = 17021;
inline constexpr int DeleteTheGraph = 17022;
inline constexpr int ExportGraph = 17023;
// The history entries of a scope: bus stations save, local machines load.
inline constexpr int SaveAllScopesHistory = 17063;
inline constexpr int LoadAllScopesHistory = 17064;
inline constexpr int SaveScopeHistory = 17065;
inline constexpr int LoadScopeHistory = 17066;
// The dashboard and board group menus, and the data item's graph entries.
inline constexpr int CreateGraphForVariable = 17024;
inline constexpr int CreateGraph = 17025;
inline constexpr int CreatePanel = 17026;
inline constexpr int CreateBarGraph = 17027;
inline constexpr int CreateFullMeter = 17028;
inline constexpr int CreateHalfMeter = 17029;
inline constexpr int CreateLedGraph = 17030;
inline constexpr int CreateMonoScope = 17031;
inline constexpr int CreateMultiScope = 17032;
inline constexpr int SelectGroups = 17036;
inline constexpr int SelectAllPanels = 17037;
inline constexpr int DeselectAllPanels = 17038;
inline constexpr int SelectAllBarGraphs = 17039;
inline constexpr int DeselectAllBarGraphs = 17040;
inline constexpr int SelectAllMeters = 17041;
inline constexpr int DeselectAllMeters = 17042;
inline constexpr int SelectAllLedGraphs = 17043;
inline constexpr int DeselectAllLedGraphs = 17044;
inline constexpr int SelectAllScopes = 17045;
inline constexpr int DeselectAllScopes = 17046;
inline constexpr int SelectAllGroups = 17047;
inline constexpr int DeselectAllGroups = 17048;
inline constexpr int SelectAllGraphs = 17049;
inline constexpr int DeselectAllGraphs = 17050;
inline constexpr int DeleteAllPanels = 17051;
inline constexpr int DeleteAllBarGraphs = 17052;
inline constexpr int DeleteAllMeters = 17053;
inline constexpr int DeleteAllLedGraphs = 17054;
inline constexpr int DeleteAllScopes = 17055;
inline constexpr int ReplaceDashboardFromTuneware = 17056;
inline constexpr int AddDashboardFromTuneware = 17057;
inline constexpr int DeleteTheDashboard = 17058;
inline constexpr int CreateAutomaticDashboard = 17059;
// The colour selector; the dialog's texts have no number of their own elsewhere.
inline constexpr int ColourSelector = 20500;
inline constexpr int NewColour = 20501;
inline constexpr int PreviousColour = 20502;
/// The colour picker's title; its wells share the selector's labels.
inline constexpr int ColourPicker = 20503;
// The export-graph dialog.
inline constexpr int GraphExportation = 20504;
inline constexpr int ExportSelection = 20505;
inline constexpr int ExportDestination = 20506;
inline constexpr int ExportNoteTitle = 20507;
inline constexpr int ExportNote = 20929;
}  // namespace BoardText
