#pragma once
/// CorvDia's own texts: their ids and the table of ids and English texts.
#include "LibraryText.h"

namespace DiagnosticText {
inline constexpr int NothingToDiagnose = 17014;
inline constexpr int TuneWareNotOpen = 17015;
inline constexpr int Caption = 17100;
inline constexpr int SomeErrors = 17101;
inline constexpr int NoErrors = 17102;
inline constexpr int SomeInvalid = 17103;
inline constexpr int AllValid = 17104;
inline constexpr int Loading = 18000;
/// The diagnostic dialog's own controls.
inline constexpr int SummaryGroup = 20100;
inline constexpr int ResetButton = 20101;
inline constexpr int ReloadButton = 20102;
inline constexpr int ExitButton = 20103;

inline constexpr LibraryText kTable[] = {
    {17010, "This function can not be executed\nAn other action is running on this machine data diagnostic"},
    {17011, "Machine connection switched off\ndata machine diagnostic aborted"},
    {17014, "No diagnostic to do"},
    {17015, "No Tuneware is opened for this machine, You first have to open a Tuneware"},
    {17100, "Application diagnostic"},
    {17101, "Some functions have memorized errors"},
    {17102, "No function has memorized an error"},
    {17103, "Some functions are at the moment invalid"},
    {17104, "All functions are valid"},
    {18000, "Datas machine diag loading"},
    {SummaryGroup, "Diagnostic summary"},
    {ResetButton, "Reset Diag"},
    {ReloadButton, "Reload Diag"},
    {ExitButton, "Exit"},
};
}  // namespace DiagnosticText
