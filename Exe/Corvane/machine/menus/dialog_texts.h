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
inline constexpr int FilterCaption = 16761;
inline constexpr int Completed = 16762;
inline constexpr int Percent = 16763;
inline constexpr int FilteringLevel = 16764;
inline constexpr int FilterHelp = 20100;
inline constexpr int TextsCaption = 16765;
inline constexpr int DataName = 16766;
inline constexpr int Spread = 16767;
inline constexpr int TitleText = 16768;
inline constexpr int HelpText = 16769;
inline constexpr int SpreadTitle = 16770;
inline constexpr int SpreadHelp = 16771;
inline constexpr int Cancel = 16760;
inline constexpr int PasteValueToData = 16775;
inline constexpr int PasteNameToData = 16776;
inline constexpr int PasteCommentToData = 16777;
inline constexpr int NamePasting = 16778;
inline constexpr int CommentPasting = 16779;
inline constexpr int NameToPaste = 16780;
inline constexpr int CommentToPaste = 16781;
inline constexpr int ActualDataName = 16782;
inline constexpr int ActualDataComment = 16783;
inline constexpr int TitleLocation = 16784;
inline constexpr int HelpLocation = 16785;
inline constexpr int TunewareName = 16786;
}  // namespace DialogText
