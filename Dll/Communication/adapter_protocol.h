#pragma once
/// The adapter's ASCII command protocol as the driver speaks it: command states, recovery flags,
/// status bits, the characters that end lines, and the timings of the command channel.
/// Everything here is a constant; the state that uses it lives in AdapterLink.

#include <cstddef>
#include <cstdint>

namespace corvlink {

constexpr char kCR = '\r';
constexpr char kBEL = '\a';

/// The one command in flight, handed from requester to writer to reader and back.
enum class CommandState : uint32_t {
    Idle = 0,         // slot free
    Queued = 1,       // filled, waiting for the writer
    Written = 3,      // on the wire, waiting for the reply's first byte
    Collecting = 4,   // reply letter seen, collecting up to CR or BEL
    AnsweredCr = 5,   // reply ended with CR: success
    AnsweredBel = 6,  // reply ended with BEL: refused
    WriteFailed = 7,  // the device went away while the command was in flight
};

enum class OpenState : int32_t {
    Closed = 0,
    SettingUp = 1,   // also: closing
    Recovering = 2,  // the CAN channel is being closed and reopened
    Running = 3,     // frame lines flow only here
};

/// Steps of the recovery sequence (status poll, then "C" and "O" after a bus error).
namespace RecoveryFlags {
constexpr uint32_t PollDue = 0x1;
constexpr uint32_t StatusSent = 0x2;
constexpr uint32_t CloseSent = 0x4;
constexpr uint32_t OpenSent = 0x8;
}  // namespace RecoveryFlags

/// Bits of the adapter's status byte (reply to "F").
namespace AdapterStatusBit {
constexpr uint32_t TxQueueFull = 0x02;
constexpr uint32_t BusError = 0x80;
}  // namespace AdapterStatusBit

/// The latched link failure that WC_Read and WC_Write return while it is set.
constexpr int32_t kErrorLatched = -1;

constexpr uint32_t kTickMs = 5;
constexpr uint32_t kCommandTimeoutMs = 500;  // a set-up or close command, and the wait for the slot
constexpr uint32_t kRetryTimeoutMs = 100;    // one try of the recovery sequence
constexpr uint32_t kSilenceMs = 500;         // no byte received: ask for the status
constexpr uint32_t kStatusPollMs = 1000;     // ask for the status at least this often
constexpr uint32_t kRecoveryRetries = 3;
constexpr uint32_t kMinimumVersion = 0x1011;  // "V" must report more than this

/// Every line the writer sends: the text padded with spaces to 61 characters, then CR.
constexpr size_t kWireLineBytes = 62;
constexpr size_t kCommandTextBytes = 36;  // 35 characters and CR
constexpr size_t kReplyBytes = 32;        // the reply length stops growing at 31
constexpr size_t kSendRingBytes = 256;
constexpr size_t kReceiveRingBytes = 65536;
constexpr size_t kDecodeLineBytes = 33;    // a received line keeps at most 32 characters and CR
constexpr size_t kMaxFrameLineBytes = 27;  // "T", 8 digits, length, 16 data digits, CR

}  // namespace corvlink
