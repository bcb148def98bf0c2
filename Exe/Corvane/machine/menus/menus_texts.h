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
inline constexpr int ClosePage = 16965;
inline constexpr int AllowFiltering = 16954;
inline constexpr int StopFiltering = 16955;
inline constexpr int TuneFilter = 16956;
inline constexpr int CopyData = 16966;
inline constexpr int PasteData = 16967;
inline constexpr int PasteValue = 16968;
inline constexpr int PasteValueAndComment = 16969;
inline constexpr int EditDataTexts = 16975;
inline constexpr int MapEditing = 16988;
inline constexpr int Map3DDisplay = 17006;
inline constexpr int CursorFollowsEngine = 16989;
inline constexpr int CursorFreedFromEngine = 16990;
inline constexpr int EngineFollowing = 16993;
inline constexpr int TransmissionReport = 17000;
inline constexpr int VariablesRate = 17001;
inline constexpr int TransmissionId = 16976;
inline constexpr int SetTransmissionId = 16977;
inline constexpr int ShowTransmissionId = 16978;
inline constexpr int TransmissionIdLabel = 19023;
inline constexpr int IdChangeInProgress = 18028;
inline constexpr int IdAlreadyUsed = 18029;
inline constexpr int CopyUninitialized = 18026;
inline constexpr int PasteMismatch = 18027;
inline constexpr int NoApplication = 16409;
inline constexpr int NoMenuAllowed = 18011;
inline constexpr int AlreadyOpen = 18021;
inline constexpr int NoneOpen = 18022;
}  // namespace MenuText
