#pragma once
/// The machine's state word, MachineStateFlags: one named bit or field for every stage of a
/// machine's connection and TuneWare.

#include <cstdint>

namespace MachineStateFlags {
inline constexpr uint32_t HeldByLibrary = 0x80000000u;        ///< an action library holds the machine
inline constexpr uint32_t PreparingForLibrary = 0x40000000u;  ///< being prepared for an action library
inline constexpr uint32_t DataOnline = 0x20000000u;  ///< objects 0x4000 and above are polled and accepted
inline constexpr uint32_t DataPolled = 0x10000000u;  ///< the data stage of the start-up read ran
inline constexpr uint32_t DataSecurityMask = 0x0F000000u;  ///< data-security nibble
inline constexpr uint32_t UnlockAccepted = 0x00800000u;
inline constexpr uint32_t SystemObjectsAConfirmed = 0x00400000u;
inline constexpr uint32_t StartupStage1Done = 0x00200000u;
inline constexpr uint32_t PageObjectsOnline = 0x00100000u;  ///< objects below 0x4000 are accepted
inline constexpr uint32_t TunewareApplied = 0x00080000u;    ///< menus allowed
inline constexpr uint32_t SystemRegisterBound = 0x00040000u;
inline constexpr uint32_t SystemObjectsBConfirmed = 0x00020000u;
inline constexpr uint32_t StartupStage2Done = 0x00010000u;
/// What closing the TuneWare keeps: the library bits and the low half.
inline constexpr uint32_t KeptOnTunewareClose = HeldByLibrary | PreparingForLibrary | 0x0000FFFFu;
}  // namespace MachineStateFlags

/// Arguments of UM_MACHINE_STATE: the work a machine does outside the tick.
enum class StateArgument : int {
    RightsMismatch = 1,
    ReleasedByLibrary = 2,
    IdentityChanged = 3,
    ConnectionLost = 4,
    StatusChanged = 5,
    EveryTick = 6,
    ConnectedWhileHeld = 7,
    AccessChecksPassed = 8,
    DomainAnswered = 9,
};
