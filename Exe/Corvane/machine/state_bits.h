#pragma once
/// Groups of the machine's state word that are set, cleared or tested together, and the fields of
/// its data-security nibble.

#include "machine/machine_state.h"

#include <cstdint>

namespace MachineStateFlags {
// The data-security nibble: 9 once a TuneWare is taken, 0xB after its register data, 0xF after
// the data-protection check. Only 9 and 0xF let the data go online.
inline constexpr uint32_t TunewareOwned = 0x08000000u;         ///< a TuneWare is taken: its checks may run
inline constexpr uint32_t NibbleOwned = 0x09000000u;           ///< nibble 9
inline constexpr uint32_t RegisterDataRead = 0x02000000u;      ///< nibble 9 -> 0xB
inline constexpr uint32_t DataProtectionPassed = 0x04000000u;  ///< nibble 0xB -> 0xF
inline constexpr uint32_t NibbleAllChecked = 0x0F000000u;      ///< nibble 0xF
inline constexpr uint32_t kNibbleShift = 24;

/// What a mismatch of rights or a change of identity clears.
inline constexpr uint32_t StoppedByMismatch = DataOnline | TunewareOwned | PageObjectsOnline;
/// What a new connection clears (unless an action library holds the machine).
inline constexpr uint32_t ClearedOnConnection = DataOnline | DataPolled | UnlockAccepted |
                                                SystemObjectsAConfirmed | StartupStage1Done |
                                                SystemObjectsBConfirmed | StartupStage2Done;
/// Bits 18 to 20: the TuneWare's {INTERFACE} is applied when they read "bound, pages online".
inline constexpr uint32_t InterfaceGateMask = PageObjectsOnline | TunewareApplied | SystemRegisterBound;
inline constexpr uint32_t InterfaceGateOpen = PageObjectsOnline | SystemRegisterBound;
/// Bits 20 to 22: the unlock counts while they read "stage 1 done, table A not yet confirmed".
inline constexpr uint32_t UnlockGateMask = SystemObjectsAConfirmed | StartupStage1Done | PageObjectsOnline;
inline constexpr uint32_t UnlockGateOpen = StartupStage1Done | PageObjectsOnline;
/// The machine data security report shows once the start-up objects are all online and answered.
inline constexpr uint32_t SecurityReportGate =
    UnlockAccepted | SystemObjectsAConfirmed | StartupStage1Done | PageObjectsOnline;
/// The data stage runs once the data are online, not yet polled, and no library holds the machine.
inline constexpr uint32_t DataStageMask = HeldByLibrary | DataOnline | DataPolled;
/// CheckRegister binds nothing while any of these is set.
inline constexpr uint32_t RegisterBusyMask = PageObjectsOnline | TunewareApplied | SystemRegisterBound;

[[nodiscard]] constexpr uint32_t Nibble(uint32_t state) {
    return (state & DataSecurityMask) >> kNibbleShift;
}
}  // namespace MachineStateFlags
