#pragma once
/// Text ids of the Preferences commands and the tree root's menu; a command's id is its text id.

namespace PrefText {
// Pop-ups of the Preferences menu.
inline constexpr int OnMachineOpening = 32780;
inline constexpr int UpdatesManagement = 32781;
inline constexpr int SecurityManagement = 32782;
inline constexpr int Dashboard = 32784;
inline constexpr int ColorsSelection = 32785;
inline constexpr int EngineCursor = 32786;
inline constexpr int ModificationCursor = 32787;
// Commands.
inline constexpr int DocumentsDir = 32795;
inline constexpr int CommunicationPort = 32796;
inline constexpr int OpenLastTuneware = 32797;
inline constexpr int DoNothing = 32798;
inline constexpr int ShowUpdates = 32799;
inline constexpr int NeverShowUpdates = 32800;
inline constexpr int ShowSecurity = 32801;
inline constexpr int HideSecurity = 32802;
inline constexpr int CreateGraphs = 32807;
inline constexpr int DontCreateGraphs = 32808;
inline constexpr int EngineNewColour = 32816;
inline constexpr int EngineResetColour = 32817;
inline constexpr int ModificationNewColour = 32818;
inline constexpr int ModificationResetColour = 32819;
// The tree root's menu.
inline constexpr int ChangeChannel = 16979;
inline constexpr int ShowFrameRate = 16980;
inline constexpr int HideFrameRate = 16981;
inline constexpr int AnotherGeneric = 17002;
// Messages.
inline constexpr int DangerousOperation = 19035;
inline constexpr int DocumentsDirTitle = 19036;
}  // namespace PrefText
