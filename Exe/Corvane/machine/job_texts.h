#pragma once
/// Text ids of the machine's TuneWare job and reopen requests.

namespace JobText {
inline constexpr int CloseBeforeConversion = 17134;  ///< "%1": the machine name
inline constexpr int CloseBeforeRepair = 17135;
inline constexpr int CloseBeforeUpgrade = 17136;
inline constexpr int ConversionRunning = 17203;
}  // namespace JobText
