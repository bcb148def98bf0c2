#pragma once
/// Text ids of the machine objects. Messages are composed: the machine's name, a line break,
/// then one or more of these.

namespace MachineText {
inline constexpr int NoConnection = 17201;
inline constexpr int NoConnectionVirtual = 17202;
inline constexpr int TypeNotReferenced = 21200;
inline constexpr int TypeComputer = 21201;
inline constexpr int TypeSupervisor = 21202;
inline constexpr int TypePc = 21203;
inline constexpr int TypeError = 21204;
inline constexpr int TypeGeneric = 21205;
inline constexpr int RegisterMissing = 21206;

// Initialisation and the system register.
inline constexpr int TunewareNotPossible = 18018;
inline constexpr int ContactHalver = 21210;
inline constexpr int RegisterDoesNotMatch = 21212;

// The transmission identifier.
inline constexpr int IdentifierNotChanged = 21213;
inline constexpr int SwitchedOffDuringChange = 21214;

// Opening and checking a TuneWare.
inline constexpr int SoftwareMismatch = 21215;
inline constexpr int FirmwareMismatch = 21216;
inline constexpr int OpenRepairingBase = 21217;
inline constexpr int OpenUpgradingBase = 21218;
inline constexpr int TunewareFilter = 21219;
inline constexpr int CannotOpen = 21220;
inline constexpr int TooBigForMemory = 21221;
inline constexpr int HardwareMismatch = 21222;

// Storing tunings.
inline constexpr int ModificationsLost = 16470;
inline constexpr int CannotSaveUnusable = 16471;
inline constexpr int CannotSaveBeforeImport = 16472;
inline constexpr int DataTooBig = 16473;
inline constexpr int AvailableSize = 16474;
inline constexpr int Proceed = 17133;

// The data protection of a TuneWare about to be used (16440 is the action requests' text).
inline constexpr int NotUsableImpossible = 16451;
inline constexpr int BaseProtectionNotOptimum = 16456;
inline constexpr int BaseDataNotCorrect = 16457;
}  // namespace MachineText
