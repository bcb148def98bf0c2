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
// Help of the interpolation method dialog.
inline constexpr int HelpHysteresis = 20300;
inline constexpr int HelpStandard = 20301;
inline constexpr int HelpProlonged = 20302;
inline constexpr int HelpTruncated = 20303;
inline constexpr int HelpMajorated = 20304;
}  // namespace MapEditorText
