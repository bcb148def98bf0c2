#pragma once
/// CorvMaj's own text ids.
namespace UpdateText {
inline constexpr int RightsTooLow = 17014;
inline constexpr int TuneWareMismatch = 17015;
inline constexpr int TuneWareOpen = 17016;
inline constexpr int MachineExchanged = 17017;
inline constexpr int SwitchedOff = 17018;
inline constexpr int WritingSystem = 18000;
inline constexpr int WritingApplication = 18001;
inline constexpr int WritingData = 18002;
}  // namespace UpdateText
