#pragma once
/// Text ids of the update check: the update dialog, its context help and the language names.

namespace UpdateText {
inline constexpr int DialogTitle = 14800;
inline constexpr int Warning = 14801;
inline constexpr int CommentLabel = 14802;
inline constexpr int LanguageLabel = 14803;
inline constexpr int Download = 14804;
inline constexpr int ExitToInstall = 14805;
inline constexpr int ExitToCorvane = 14806;
inline constexpr int ProgramTab = 14807;
inline constexpr int NoComment = 14808;
inline constexpr int HelpFileName = 14809;
inline constexpr int HelpDownload = 14810;
inline constexpr int HelpLanguage = 14811;

}  // namespace UpdateText
