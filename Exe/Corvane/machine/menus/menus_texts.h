#pragma once
/// Text ids of the machine's context menus; a fixed entry's command id is its text id.

namespace MenuText {
inline constexpr int OpenTuneware = 16938;
inline constexpr int CloseTuneware = 16939;
inline constexpr int CreateTuneware = 16940;
inline constexpr int ModifyAccess = 16941;
inline constexpr int ModifyAccessOfMany = 16942;
inline constexpr int ModifyApplication = 16943;
inline constexpr int SaveTuneware = 16944;
inline constexpr int ImportValues = 16945;
inline constexpr int CompleteUpdate = 16946;
inline constexpr int StructureUpdate = 16947;
inline constexpr int ImportTexts = 16952;
inline constexpr int ImportValuesAndTexts = 16953;
inline constexpr int ShowOpenCharacteristics = 16982;
inline constexpr int ShowDiskCharacteristics = 16983;
inline constexpr int CharacteristicsMenu = 16984;
inline constexpr int ImportMenu = 16985;
inline constexpr int AccessMenu = 16987;
inline constexpr int DataVerification = 17004;
inline constexpr int DataStateDisplay = 17005;
inline constexpr int ExtractMenu = 17010;
inline constexpr int SaveOpenRegister = 17011;
inline constexpr int SaveDiskRegister = 17012;
inline constexpr int SaveOpenData = 17013;
inline constexpr int SaveDiskData = 17014;
inline constexpr int NoApplication = 16409;
inline constexpr int NoMenuAllowed = 18011;
inline constexpr int AlreadyOpen = 18021;
inline constexpr int NoneOpen = 18022;
}  // namespace MenuText
