#pragma once
/// Text ids of the TuneWare and data item dialogs.

namespace DialogText {
inline constexpr int DefineCharacteristics = 19029;
inline constexpr int TunewareDomain = 16750;
inline constexpr int TunewarePossessor = 16751;
inline constexpr int LanguageSelection = 16752;
inline constexpr int LanguageHelpGroup = 16753;
inline constexpr int LanguageModeGroup = 16754;
inline constexpr int ReplaceWithEnglish = 16755;
inline constexpr int ReplaceWithCurrent = 16756;
inline constexpr int ImportMatching = 16757;
inline constexpr int DoNotImport = 16758;
inline constexpr int LanguageHelp = 20400;
inline constexpr int Ok = 16759;
inline constexpr int Cancel = 16760;
}  // namespace DialogText
