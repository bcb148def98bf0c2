#pragma once
/// The messages posted to the main frame. They are posted, never sent, and handled in order on
/// the UI thread; wParam and lParam carry what the comment of each says.

#include <cstdint>

inline constexpr uint32_t WM_CLOSE = 0x0010;         ///< close the main window (start-up failed)
inline constexpr uint32_t UM_VIEW_NOTIFY = 0x500;    ///< control index; (line << 16) + column
inline constexpr uint32_t UM_TICK = 0x501;           ///< 0; milliseconds since the tick thread started
inline constexpr uint32_t UM_NETWORK_FULL = 0x502;   ///< no station free on the bus network of PCs
inline constexpr uint32_t UM_MACHINE_STATE = 0x503;  ///< slot; state argument
inline constexpr uint32_t UM_SUPERVISION = 0x504;    ///< slot; supervision object number
inline constexpr uint32_t UM_GAUGE_MENU = 0x505;     ///< slot; gauge handle
inline constexpr uint32_t UM_PERIODIC_A = 0x510;     ///< slot; 1 start, 2 set the period, other stop
inline constexpr uint32_t UM_OPEN_TWR = 0x513;       ///< slot; request kind
