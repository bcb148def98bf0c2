#pragma once
/// CorvDom's own text ids.
namespace DomainText {
inline constexpr int MachineExchanged = 17014;
inline constexpr int TuneWareOpen = 17015;
inline constexpr int EditionError = 17020;
inline constexpr int EditCaption = 18000;
inline constexpr int SpacesFound = 18100;
}  // namespace DomainText
