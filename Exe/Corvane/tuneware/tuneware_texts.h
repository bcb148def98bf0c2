#pragma once
/// Text ids of the TuneWare folder.

namespace TwrText {
inline constexpr int CannotOpen = 16700;  ///< "Impossible to open the Tuneware %1"
inline constexpr int NotAPackage = 16701;
inline constexpr int Truncated = 16702;
inline constexpr int Damaged = 16703;
inline constexpr int UnknownVersion = 16704;
inline constexpr int ImagesDoNotFit = 16705;
inline constexpr int SaveQuestion = 16706;
inline constexpr int ChangedRegister = 16707;
inline constexpr int ChangedOwnership = 16708;
inline constexpr int ChangedSystem = 16709;
inline constexpr int ChangedApplication = 16710;
inline constexpr int ChangedData = 16711;
inline constexpr int SaveTitle = 16712;
inline constexpr int SaveFailed = 16713;
inline constexpr int FileFilter = 16714;
inline constexpr int OpenTitle = 16715;
inline constexpr int Overwrite = 16716;
inline constexpr int NoKey = 16717;
inline constexpr int SaveIt = 16718;
inline constexpr int BoardIncomplete = 19256;  ///< the dashboard's own text
}  // namespace TwrText
