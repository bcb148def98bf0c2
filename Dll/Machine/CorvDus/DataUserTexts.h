#pragma once
/// CorvDus's own text ids.
namespace DataUserText {
inline constexpr int RightsTooLow = 17014;
inline constexpr int TuneWareMismatch = 17015;
inline constexpr int TuneWareOpen = 17016;
inline constexpr int MachineExchanged = 17017;
inline constexpr int Reading = 18001;
}  // namespace DataUserText
