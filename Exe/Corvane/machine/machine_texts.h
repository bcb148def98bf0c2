#pragma once
/// Text ids of the machine objects.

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
}  // namespace MachineText
