#pragma once
/// Faults a simulated machine can be told to make. Counts run down as the faults happen; tests
/// and scenarios set them through Machine::Faults() or the control commands.

#include <cstdint>
#include <map>
#include <set>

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
    uint32_t dropFrames = 0;      // the next frames the machine sends are lost (heartbeats too)
    uint32_t corruptFrames = 0;   // the next frames carry their first data byte inverted
    uint32_t wrongFrames = 0;     // the next frames come one byte short (or one byte long when empty)
    bool silent = false;          // sends nothing at all, heartbeat included, and keeps running
    bool dropHeartbeats = false;  // with the drop count: heartbeats count too (default: spared)
    /// Requests for these data ids are answered with a fault frame instead.
    std::map<uint32_t, FaultOnRequest> onRequest;
    /// The next frames the PC sends to these objects are lost before the machine sees them, as a
    /// count per object (type << 16 | object number: 32 is the write opening of SYS items).
    std::map<uint32_t, uint32_t> lostRequests;
    /// These data ids are silent: reads get no answer, not even a fault, and their streams stop
    /// sending; writes are still served.
    std::set<uint32_t> unanswered;
    /// The next reads on mirror words end with a wrong [sum] (the right one plus 1).
    uint32_t wrongSums = 0;
    /// The next single-frame writes of these data ids, as a count per id, are not taken and are
    /// echoed with their first byte inverted.
    std::map<uint32_t, uint32_t> wrongEchoes;
};

}  // namespace corvsim
