#pragma once
/// CorvDia's own text ids.
namespace DiagnosticText {
inline constexpr int NothingToDiagnose = 17014;
inline constexpr int TuneWareNotOpen = 17015;
inline constexpr int Caption = 17100;
inline constexpr int SomeErrors = 17101;
inline constexpr int NoErrors = 17102;
inline constexpr int SomeInvalid = 17103;
inline constexpr int AllValid = 17104;
inline constexpr int Loading = 18000;
}  // namespace DiagnosticText
