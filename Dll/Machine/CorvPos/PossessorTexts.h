#pragma once
/// CorvPos's own text ids.
namespace PossessorText {
inline constexpr int MachineExchanged = 17014;
inline constexpr int TuneWareOpen = 17015;
inline constexpr int EditCaption = 18000;
inline constexpr int MismatchErases = 18100;
inline constexpr int ConfirmTake = 18101;
inline constexpr int ConfirmRelease = 18102;
inline constexpr int MismatchNoRelease = 18103;
inline constexpr int NoUserPossessor = 18104;
inline constexpr int TakeDone = 18200;
inline constexpr int ReleaseDone = 18201;
inline constexpr int NothingToDo = 18202;
inline constexpr int SpacesFound = 18300;
}  // namespace PossessorText
