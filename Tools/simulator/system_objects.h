#pragma once
/// The machine objects every simulated machine carries: identity, connection and the objects the
/// action libraries work on. Numbers are SYS object numbers (data id = number).

#include <cstdint>

namespace corvsim::SysObject {

constexpr uint16_t Domain = 1;            // VSYS_DOMAINE, DPS
constexpr uint16_t Possessor = 2;         // VSYS_POSSESS, DPS
constexpr uint16_t HardwareIds = 16;      // VSYS_IDHSYST, SPT
constexpr uint16_t FirmwareIds = 17;      // VSYS_IDFSYST, SPT
constexpr uint16_t SystemSoftware = 18;   // VSYS_IDVSYST, SPT
constexpr uint16_t SystemExtra = 19;      // VSYS_IDLSYST, SPT
constexpr uint16_t MirrorLimit = 24;      // VSYS_RECTUBE, SPT
constexpr uint16_t Restart = 64;          // VSYS_RSTMAC, RST
constexpr uint16_t Unlock = 80;           // VSYS_POSUNLOCK, RST
constexpr uint16_t DiagnosticsSys = 0x0100;  // VSYS_DIAG_SYS, SPD
constexpr uint16_t SysObjectList = 0x0110;   // VSYS_LSTSYS, SPL
constexpr uint16_t BootImage = 0x0200;       // VSYS_PRGBOOT, DPF
constexpr uint16_t DiagnosticsFnc = 0x1101;  // VSYS_DIAG_FNC, SPD
constexpr uint16_t DiagnosticsGrp = 0x1102;  // VSYS_DIAG_GRP, SPD
constexpr uint16_t ApplicationImage = 0x1300;  // VSYS_PRGUSER, DPF
constexpr uint16_t DataImage = 0x1301;         // VSYS_DATUSER, DPF
constexpr uint16_t Application = 4096;    // VSYS_APPUSER, DPS
constexpr uint16_t SoftwareIds = 4112;    // VSYS_IDSPUSR, SPT
constexpr uint16_t GroupIds = 4113;       // VSYS_IDGPUSR, SPT
constexpr uint16_t AppFirmwareIds = 4114; // VSYS_IDFPUSR, SPT
constexpr uint16_t AppVersion = 4115;     // VSYS_IDVPUSR, SPT
constexpr uint16_t AppExtra = 4116;       // VSYS_IDLPUSR, SPT
constexpr uint16_t DataSoftwareIds = 4128;  // VSYS_IDSDUSR, SPT
constexpr uint16_t DataGroupIds = 4129;     // VSYS_IDGDUSR, SPT
constexpr uint16_t DataFirmwareIds = 4130;  // VSYS_IDFDUSR, SPT
constexpr uint16_t Calendar = 8192;       // VSYS_CALENDAR, BUF

// Objects of type 0 that carry the protocol itself.
constexpr uint16_t WriteOpenSys = 32;
constexpr uint16_t ReadOpenSys = 33;
constexpr uint16_t WriteOpenUsr = 34;
constexpr uint16_t ReadOpenUsr = 35;
constexpr uint16_t WriteOpenGrp = 38;
constexpr uint16_t ReadOpenGrp = 39;
constexpr uint16_t ReadAgainList = 48;
constexpr uint16_t Faults = 2048;
constexpr uint16_t HeartbeatFirst = 0x7000;
constexpr uint16_t HeartbeatLast = 0x7FFF;
constexpr uint16_t MirrorFirst = 0x8000;

}  // namespace corvsim::SysObject

namespace corvsim::MachineState {
constexpr uint16_t Nominal = 0x8000;
constexpr uint16_t ApplicationMissing = 0xF2F0;
constexpr uint16_t DataMissing = 0xF290;
constexpr uint16_t ResetWanted = 0xF6C0;
constexpr uint16_t TestState = 0xF780;
constexpr uint16_t Programming = 0xFC80;
constexpr uint16_t SwitchingOff = 0xFF00;
constexpr uint16_t SwitchingOffProgrammed = 0xFFC0;
constexpr uint16_t SwitchingOffFailed = 0xFFE0;
constexpr uint16_t IdentifierChange = 0xFB80;  // command word, sent to the heartbeat object
}  // namespace corvsim::MachineState
