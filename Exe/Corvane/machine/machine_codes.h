#pragma once
/// The state codes a machine sends in its heartbeat, as the machine objects read them, and the
/// frame objects of the machine protocol.

#include <cstdint>

namespace MachineCode {
inline constexpr int None = -1;  ///< no connection
inline constexpr int Nominal = 0x8000;
inline constexpr int Programming = 0xFC80;  ///< silence is tolerated; a loss does not end it
inline constexpr int SwitchOff = 0xFF00;
inline constexpr int SwitchOffGood = 0xFFC0;     ///< after good programming
inline constexpr int SwitchOffFailed = 0xFFE0;   ///< after failed programming
inline constexpr int SwitchingFamily = 0xFF00;   ///< 0xFF00 to 0xFFFF: the high byte must stay
inline constexpr int ChangeIdentifier = 0xFB80;  ///< command word of an identifier change
inline constexpr int LargestCode = 0xFFFF;

[[nodiscard]] constexpr bool IsSwitchingOff(int code) {
    return code == SwitchOff || code == SwitchOffGood || code == SwitchOffFailed;
}
[[nodiscard]] constexpr bool InSwitchingFamily(int code) {
    return code >= SwitchingFamily && code <= LargestCode;
}
}  // namespace MachineCode

/// Object numbers of type 0 (SYS) frames.
namespace MachineObject {
inline constexpr uint16_t MirrorAnswerSys = 32;
inline constexpr uint16_t MirrorAnswerUsr = 34;
inline constexpr uint16_t MirrorAnswerGrp = 38;
inline constexpr uint16_t ReReadList = 48;
inline constexpr uint16_t Fault = 2048;
inline constexpr uint16_t FirstUserPage = 0x2000;
inline constexpr uint16_t FirstData = 0x4000;
inline constexpr uint16_t FirstHeartbeat = 0x7000;
inline constexpr uint16_t LastHeartbeat = 0x7FFF;
inline constexpr uint16_t FirstMirrorWord = 0x8000;
inline constexpr uint16_t StartupStage1End = 8192;   ///< stage 1 reads SYS objects below this
inline constexpr uint16_t StartupStage2End = 16384;  ///< stage 2 reads SYS objects up to this
}  // namespace MachineObject

/// Data-id origins as the frame types carry them.
namespace FrameType {
inline constexpr uint16_t Sys = 0;
inline constexpr uint16_t Usr = 1;
inline constexpr uint16_t Fnc = 2;
inline constexpr uint16_t Grp = 3;
inline constexpr uint32_t OriginShift = 16;
}  // namespace FrameType
