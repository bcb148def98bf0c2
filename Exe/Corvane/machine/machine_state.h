#pragma once
/// The machine's state word (MachineStateFlags): one named bit or field for every stage of a
/// machine's connection and TuneWare.

#include <cstdint>

namespace MachineState {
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

// The data-security nibble: 9 once a TuneWare is taken, 0xB after its register data, 0xF after
// the data-protection check. Only 9 and 0xF let the data go online.
inline constexpr uint32_t TunewareOwned = 0x08000000u;         ///< a TuneWare is taken: its checks may run
inline constexpr uint32_t NibbleOwned = 0x09000000u;           ///< nibble 9
inline constexpr uint32_t RegisterDataRead = 0x02000000u;      ///< nibble 9 -> 0xB
inline constexpr uint32_t DataProtectionPassed = 0x04000000u;  ///< nibble 0xB -> 0xF
inline constexpr uint32_t NibbleAllChecked = 0x0F000000u;      ///< nibble 0xF

/// What every stop of the data clears: a lost identity, a mismatch of rights, a closing.
inline constexpr uint32_t StoppedByMismatch = DataOnline | TunewareOwned | PageObjectsOnline;
/// What a new connection clears (unless an action library holds the machine).
inline constexpr uint32_t ClearedOnConnection = DataOnline | DataPolled | UnlockAccepted |
                                                SystemObjectsAConfirmed | StartupStage1Done |
                                                SystemObjectsBConfirmed | StartupStage2Done;
/// The TuneWare-choice gate: bits 18 to 20.
inline constexpr uint32_t InterfaceGateMask = PageObjectsOnline | TunewareApplied | SystemRegisterBound;
inline constexpr uint32_t InterfaceGateOpen = PageObjectsOnline | SystemRegisterBound;
/// Stage gates: bits 20 to 22 reading "stage 1 done, table A not yet confirmed".
inline constexpr uint32_t UnlockGateMask = SystemObjectsAConfirmed | StartupStage1Done | PageObjectsOnline;
inline constexpr uint32_t UnlockGateOpen = StartupStage1Done | PageObjectsOnline;
/// The data stage runs on data online, neither polled yet nor held by a library.
inline constexpr uint32_t DataStageMask = HeldByLibrary | DataOnline | DataPolled;
/// The system register is bound or the TuneWare is being set up: CheckRegister does nothing.
inline constexpr uint32_t RegisterBusyMask = PageObjectsOnline | TunewareApplied | SystemRegisterBound;

[[nodiscard]] constexpr uint32_t Nibble(uint32_t state) {
    return (state & DataSecurityMask) >> 24;
}
}  // namespace MachineState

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
