#pragma once
/// The messages posted to the main frame. They are posted, never sent, and handled in order on
/// the UI thread; wParam and lParam carry what the table of each says.

#include <cstdint>

namespace FrameMessage {
inline constexpr uint32_t CloseWindow = 0x0010;  ///< close the main window (start-up failed)
inline constexpr uint32_t ViewNotify = 0x500;    ///< control index; (line << 16) + column
inline constexpr uint32_t Tick = 0x501;          ///< 0; milliseconds since the tick thread started
inline constexpr uint32_t NetworkFull = 0x502;   ///< no station free on the bus network of PCs
inline constexpr uint32_t MachineState = 0x503;  ///< slot; state argument
inline constexpr uint32_t Supervision = 0x504;   ///< slot; supervision object number
inline constexpr uint32_t GaugeMenu = 0x505;     ///< slot; gauge handle
inline constexpr uint32_t PeriodicA = 0x510;     ///< slot; 1 start, 2 set the period, other stop
inline constexpr uint32_t OpenTuneware = 0x513;  ///< slot; request kind
}  // namespace FrameMessage
