/*
 * Gives names to the numeric ids of the texts shown when TuneWare packages are opened, saved,
 * exported, converted and imported. The ids are plain compile-time integers with one definition
 * shared by all including sources, so they also work as case labels. Each value is written out
 * because the numbering has gaps, and a changed number would select a different text.
 */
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
// Five consecutive ids; ownership sits between register and system, so the offsets differ from
// those of the four-part groups below.
inline constexpr int ChangedRegister = 16707;
inline constexpr int ChangedOwnership = 16708;
inline constexpr int ChangedSystem = 16709;
inline constexpr int ChangedApplication = 16710;
inline constexpr int ChangedData = 16711;
inline constexpr int SaveTitle = 16712;
inline constexpr int SaveFailed = 16713;
inline constexpr int FileFilter = 16714;
inline constexpr int OpenTitle = 16715;
// 16716 is skipped, so this id does not follow from OpenTitle by adding one.
inline constexpr int NoKey = 16717;
inline constexpr int SaveIt = 16718;
// The operations on packages.
inline constexpr int RegisterFilter = 16719;
inline constexpr int SystemFilter = 16720;
inline constexpr int ApplicationFilter = 16721;
inline constexpr int DataFilter = 16722;
// Same part order as the filters, four higher: SystemFilter 16720 pairs with ChooseSystem 16724.
inline constexpr int ChooseRegister = 16723;
inline constexpr int ChooseSystem = 16724;  ///< "%1": the variant's hardware id
inline constexpr int ChooseApplication = 16725;
inline constexpr int ChooseData = 16726;
inline constexpr int PartDoesNotFit = 16727;  ///< "%1": the file
inline constexpr int ExportTitle = 16728;
inline constexpr int ExportFailed = 16729;
inline constexpr int Characteristics = 16730;
inline constexpr int ChoosePackages = 16731;
inline constexpr int ChooseTargetFolder = 16732;
inline constexpr int NoPackageFound = 16733;
inline constexpr int SummaryTitle = 16734;
inline constexpr int SummaryConverted = 16735;
inline constexpr int SummaryExisting = 16736;
inline constexpr int SummaryRefused = 16737;
inline constexpr int SummaryFailed = 16738;
inline constexpr int ChooseSource = 16739;
inline constexpr int ImportReport = 16740;
inline constexpr int ImportRefused = 16741;
inline constexpr int ImportClamped = 16742;
inline constexpr int ImportMissing = 16743;
inline constexpr int NothingToImport = 16744;
// 16745 is unassigned here.
inline constexpr int AccessTitle = 16746;
// From here on the ids leave the 167xx block.
inline constexpr int StructureTitle = 17118;  ///< "Multiple Tunewares structure modification"
inline constexpr int UpgradeConfirm = 19025;
inline constexpr int UpgradeOtherFirmware = 19026;
inline constexpr int UpgradeDone = 19027;
inline constexpr int BoardIncomplete = 19256;  ///< the dashboard's own text
}  // namespace TwrText
