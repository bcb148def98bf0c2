#pragma once
/// Faults a simulated machine can be told to make. Counts run down as the faults happen; tests
/// and scenarios set them through Machine::Faults() or the control commands.

#include <cstdint>
#include <map>

namespace corvsim {

/// Fault codes a machine reports on object 2048.
namespace FaultCode {
constexpr uint16_t KeepAlive = 0x0000;  // not a fault: restarts a running transfer's time-out
constexpr uint16_t ProgrammingFailed = 0x0203;
constexpr uint16_t ImageTooLarge = 0x0204;
constexpr uint16_t WrongLength = 0x0301;
constexpr uint16_t WrongOffset = 0x0302;
constexpr uint16_t WrongValue = 0x0303;
constexpr uint16_t WrongChecksum = 0x0304;
constexpr uint16_t ApplicationMissing = 0x0401;
constexpr uint16_t DataMissing = 0x0407;
constexpr uint16_t Busy = 0x040D;
constexpr uint16_t UnknownObject = 0x0501;
constexpr uint16_t WriteForbidden = 0x0602;
constexpr uint16_t TooManyMirrorWords = 0x0704;
constexpr uint16_t UnknownMirrorWord = 0x0901;
constexpr uint16_t EngineRunning = 0x0A00;
}  // namespace FaultCode

struct FaultOnRequest {
    uint16_t code = 0;
    uint32_t count = 0;  // requests still to refuse
};

struct MachineFaults {
    uint32_t dropFrames = 0;     // the next frames the machine sends are lost (heartbeats too)
    uint32_t corruptFrames = 0;  // the next frames carry their first data byte inverted
    uint32_t wrongFrames = 0;    // the next frames come one byte short (or one byte long when empty)
    bool silent = false;         // sends nothing at all, heartbeat included, and keeps running
    bool dropHeartbeats = false; // with the drop count: heartbeats count too (default: spared)
    /// Requests for these data ids are answered with a fault frame instead.
    std::map<uint32_t, FaultOnRequest> onRequest;
};

}  // namespace corvsim
