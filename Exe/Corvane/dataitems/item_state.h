#pragma once
/// The state word of a data item and the other small codes every item kind shares: origins,
/// status codes, load flags and change flags.
///
/// The state word is one 32-bit word per item. Its low bits run the exchange with the machine
/// (which read kind is selected, what is to be sent, what is awaited); its high bits tell what the
/// value is worth (valid, not yet received, damaged...). Every kind uses the same bits; where a
/// kind gives a bit a second meaning, the name below says both.

#include <cstdint>

namespace ItemState {
// The selected request mode: at most one of the five is set.
inline constexpr uint32_t StopSelected = 0x00000001;
inline constexpr uint32_t Read1Selected = 0x00000002;  ///< read kind 1 (periodic): 3000 ms to answer
inline constexpr uint32_t Read2Selected = 0x00000004;
inline constexpr uint32_t Read3Selected = 0x00000008;
inline constexpr uint32_t Read4Selected = 0x00000010;
/// The value was modified and must reach the machine.
inline constexpr uint32_t WritePending = 0x00000020;
/// Transfer phase limited to 2000 ms, status 0x8003 when it expires: a write echo, a closing
/// checksum or a command answer is awaited.
inline constexpr uint32_t PhaseConfirm = 0x00000040;
/// Transfer phase limited to 2000 ms, status 0x8004 when it expires: the opening of a mirror
/// exchange awaits the machine's acceptance (the machine clears it).
inline constexpr uint32_t PhaseOpening = 0x00000080;
/// A multi-frame transfer sent its head frame; a variable's value frame is in flight.
inline constexpr uint32_t FrameInFlight = 0x00000100;
/// A multi-frame (write) transfer is in progress.
inline constexpr uint32_t TransferRunning = 0x00000200;
/// A written value or a segment awaits the machine's answer; a multi-frame read is running.
inline constexpr uint32_t AnswerAwaited = 0x00000400;
// Requests waiting for the item's turn in the machine walk.
inline constexpr uint32_t SendStop = 0x00000800;   ///< request code 0
inline constexpr uint32_t SendRead1 = 0x00001000;  ///< request code 1
inline constexpr uint32_t SendRead2 = 0x00002000;  ///< request code 2
inline constexpr uint32_t SendRead3 = 0x00004000;  ///< request code 5
inline constexpr uint32_t SendRead4 = 0x00008000;  ///< request code 6
inline constexpr uint32_t SendWrite = 0x00010000;  ///< the value frame (or the write transfer)
/// A remote request was sent and awaits its reply.
inline constexpr uint32_t ReplyAwaited = 0x00020000;
/// The item takes part in the machine walk.
inline constexpr uint32_t Online = 0x00040000;
/// The cached display text no longer matches the value.
inline constexpr uint32_t DisplayStale = 0x00100000;
/// A new value was taken since the changes were last cleared.
inline constexpr uint32_t ValueChanged = 0x00200000;
/// The value was set locally (record, script, edit); with the alarm bits of the numeric kinds,
/// also "alarm enabled".
inline constexpr uint32_t SetLocally = 0x00400000;
/// The value came from the machine.
inline constexpr uint32_t FromMachine = 0x00800000;
/// A configuration refers to data the machine does not hold.
inline constexpr uint32_t ReferencedDataMissing = 0x02000000;
/// A map scale that must grow does not.
inline constexpr uint32_t ScalesNotGrowing = 0x04000000;
/// Marked by a script; in the data state report, "not usable".
inline constexpr uint32_t Mark = 0x08000000;
/// No value known yet.
inline constexpr uint32_t Initial = 0x20000000;
/// The value could not be obtained ("damaged").
inline constexpr uint32_t Error = 0x40000000;
inline constexpr uint32_t Valid = 0x80000000;

// Groups that are set, cleared or tested together.
inline constexpr uint32_t ModeBits = 0x0000001F;
inline constexpr uint32_t SendReadBits = 0x0000F800;
inline constexpr uint32_t ModeAndSendBits = ModeBits | SendReadBits;
inline constexpr uint32_t Transfer = TransferRunning | FrameInFlight;
inline constexpr uint32_t TransferPhases = PhaseConfirm | PhaseOpening | Transfer;
inline constexpr uint32_t InFlight = PhaseConfirm | Transfer;
inline constexpr uint32_t WriteUnderWay = SendWrite | TransferPhases;
inline constexpr uint32_t Awaited = ReplyAwaited | AnswerAwaited;
inline constexpr uint32_t TransferOrWriteAwaited = TransferRunning | AnswerAwaited;
inline constexpr uint32_t ExchangeBits = 0x0003FFFF;
/// What a continued exchange keeps through a connection reset.
inline constexpr uint32_t KeptThroughReset =
    ReplyAwaited | SendWrite | SendReadBits | ModeBits | WritePending;
inline constexpr uint32_t ChangeMarks = ValueChanged | SetLocally | FromMachine;
inline constexpr uint32_t AlarmBits = SetLocally | FromMachine;
/// The bits that tell what the value is worth, as reports and comparisons see them.
inline constexpr uint32_t Worth = Valid | Error | Initial | Mark | ScalesNotGrowing | ReferencedDataMissing;
inline constexpr uint32_t Validity = Valid | Error | Initial;

/// The selected bit and the to-send bit of request modes 1 to 4 (index mode - 1).
struct ReadKind {
    uint32_t selected;
    uint32_t toSend;
    uint8_t code;  ///< the request code the frame carries
};
inline constexpr ReadKind kReadKinds[] = {
    {Read1Selected, SendRead1, 1},
    {Read2Selected, SendRead2, 2},
    {Read3Selected, SendRead3, 5},
    {Read4Selected, SendRead4, 6},
};
}  // namespace ItemState

/// Origin of a data item: the high 16 bits of its data id, and the object type of its frames.
enum class Origin : uint16_t { Sys = 0, Usr = 1, Fnc = 2, Grp = 3, Dyn = 4, Vrt = 5 };

/// Status codes of exchanges. The machine sends its own in fault frames; the items make those
/// from 0x8000 on. Their texts come from the document's status table.
namespace ItemStatus {
inline constexpr uint16_t Good = 0x0000;
inline constexpr uint16_t LinkLost = 0x8000;           ///< changed while the machine is not connected
inline constexpr uint16_t EmissionTimeout = 0x8001;    ///< a transfer without phase got no answer in 1000 ms
inline constexpr uint16_t ReceptionTimeout = 0x8002;   ///< a reply did not come in time
inline constexpr uint16_t ValidationTimeout = 0x8003;  ///< phase "confirm" expired
inline constexpr uint16_t OpeningTimeout = 0x8004;     ///< phase "opening" expired
inline constexpr uint16_t WritePending = 0x8080;       ///< being transmitted to the machine
inline constexpr uint16_t BadLength = 0x8301;
inline constexpr uint16_t Incomplete = 0x8302;  ///< out of sequence or incomplete
inline constexpr uint16_t BadValue = 0x8303;
inline constexpr uint16_t BadControl = 0x8304;  ///< echo or checksum differs from what was sent
inline constexpr uint16_t LevelTooLow = 0x8601;
inline constexpr uint16_t NotValidYet = 0x8602;
inline constexpr uint16_t NotReceived = 0x8600;  ///< the value has not yet come from the machine
// Machine statuses with a rule of their own.
inline constexpr uint16_t MachineBusy = 0x040D;
inline constexpr uint16_t UnknownMirrorWord = 0x0901;
inline constexpr uint16_t UnlockGroup = 0x0800;  ///< high byte of the statuses that pass the unlock item
}  // namespace ItemStatus

/// Load flags: what the register gave while the item was read.
namespace LoadFlag {
inline constexpr uint32_t ValueType = 0x0001;  ///< DAT
inline constexpr uint32_t Minimum = 0x0002;    ///< MIN
inline constexpr uint32_t Maximum = 0x0004;    ///< MAX
inline constexpr uint32_t Initial = 0x0008;    ///< INI (value or text)
inline constexpr uint32_t DisplayFormat = 0x0010;
inline constexpr uint32_t Level1 = 0x0020;
inline constexpr uint32_t Level2 = 0x0040;
inline constexpr uint32_t Level3 = 0x0080;
inline constexpr uint32_t Titles = 0x0100;
inline constexpr uint32_t Helps = 0x0200;
inline constexpr uint32_t Filter = 0x0800;
inline constexpr uint32_t UserFlag = 0x1000;
inline constexpr uint32_t LoadSteps = ValueType | Minimum | Maximum | Initial;
/// The six attributes every kind requires at the end of loading.
inline constexpr uint32_t Required = DisplayFormat | Level1 | Level2 | Level3 | Titles | Helps;
}  // namespace LoadFlag

/// Change flags: which attributes the register writer must write back.
namespace ChangeFlag {
inline constexpr uint32_t AccessLevels = 0x0001;
inline constexpr uint32_t Filter = 0x0004;
inline constexpr uint32_t Titles = 0x0008;
inline constexpr uint32_t Helps = 0x0010;
inline constexpr uint32_t UserFlag = 0x0800;
}  // namespace ChangeFlag

/// Object numbers and stations that item frames address.
namespace FrameAddress {
inline constexpr uint16_t AllMachines = 11;    ///< the station of FNC and GRP requests on USB ports
inline constexpr uint16_t MirrorOpenSys = 32;  ///< opening of a SYS write (and of every byte exchange)
inline constexpr uint16_t MirrorReadSys = 33;
inline constexpr uint16_t MirrorOpenUsr = 34;
inline constexpr uint16_t MirrorReadUsr = 35;
inline constexpr uint16_t MirrorOpenGrp = 38;
inline constexpr uint16_t MirrorReadGrp = 39;
inline constexpr uint16_t FirstMirrorWord = 0x8000;
}  // namespace FrameAddress

/// Port types on which FNC and GRP requests go to all machines.
namespace PortKind {
inline constexpr int UsbCan = 9;
inline constexpr int UsbFtdi = 10;
}  // namespace PortKind
