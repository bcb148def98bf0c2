#pragma once
/// The string-table texts of the map editor and the interpolation method dialog; the scale
/// headers' texts are the pages' own (pages_texts.h).

namespace MapEditorText {
inline constexpr int CursorInCells = 18050;
inline constexpr int ModeForbids = 18051;
inline constexpr int LinesNotGrowing = 18052;
inline constexpr int ColumnsNotGrowing = 18053;
inline constexpr int TooFewLines = 18054;
inline constexpr int TooFewColumns = 18055;
// Help of the editor's buttons.
inline constexpr int HelpValidate = 20200;
inline constexpr int HelpCancel = 20201;
inline constexpr int HelpInsertBefore = 20202;
inline constexpr int HelpInsertAfter = 20203;
inline constexpr int HelpSuppress = 20204;
inline constexpr int HelpInterpolate = 20205;
inline constexpr int HelpInterpolationType = 20206;
// The editor's caption and buttons.
inline constexpr int EditorCaption = 20210;
inline constexpr int Validate = 20211;
inline constexpr int Cancel = 20212;
inline constexpr int InsertBefore = 20213;
inline constexpr int InsertAfter = 20214;
inline constexpr int Suppress = 20215;
inline constexpr int InterpolateLines = 20216;
inline constexpr int InterpolateColumns = 20217;
inline constexpr int CancelInterpolation = 20218;
inline constexpr int InterpolationType = 20219;
// Help of the interpolation method dialog.
inline constexpr int HelpHysteresis = 20300;
inline constexpr int HelpStandard = 20301;
inline constexpr int HelpProlonged = 20302;
inline constexpr int HelpTruncated = 20303;
inline constexpr int HelpMajorated = 20304;
// The interpolation method dialog's controls; the four methods in the order of its buttons.
inline constexpr int DataName = 20310;
inline constexpr int HysteresisInput = 20311;
inline constexpr int VerticalGroup = 20312;
inline constexpr int HorizontalGroup = 20313;
inline constexpr int ModeStandard = 20314;
inline constexpr int ModeProlonged = 20315;
inline constexpr int ModeTruncated = 20316;
inline constexpr int ModeIncreased = 20317;
}  // namespace MapEditorText
