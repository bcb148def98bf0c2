#pragma once
/// Text ids of the engine teeth test, its scope and the scope's editor (teeth_texts.cpp holds
/// their English texts).

namespace TeethText {
// The scope's levels ("INACTIVE", "History" and "Mark" are the scopes' own texts).
inline constexpr int LevelOff = 19235;
inline constexpr int LevelOn = 19236;
// The five sensors, in the bit order of the status word.
inline constexpr int Flywheel = 19540;
inline constexpr int Phase1 = 19541;
inline constexpr int Phase2 = 19542;
inline constexpr int Phase3 = 19543;
inline constexpr int Phase4 = 19544;
// The test dialog: its caption until the dialog starts, then its title.
inline constexpr int DialogCaption = 19553;
inline constexpr int DialogTitle = 19550;
inline constexpr int ExitTests = 19551;
inline constexpr int LeaveWhileWaiting = 19560;
inline constexpr int WaitingForReconfiguration = 1577;
// The scope editor.
inline constexpr int EditorTitle = 19552;
inline constexpr int GraphDesign = 1578;
inline constexpr int TimeSpanUnit = 1583;
inline constexpr int SelectColour = 1587;
}  // namespace TeethText
