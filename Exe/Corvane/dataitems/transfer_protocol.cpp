// CCorvDatDat: the rules every kind shares for asking the machine, noticing late answers and
// reporting faults. Each kind builds its own value frames and takes its own replies.
#include "dataitems/data_item.h"
#include "dataitems/frame_bytes.h"

using namespace ItemState;
using FrameBytes::PutU16;

namespace {
// The waiting limits are in milliseconds and inclusive: an answer expires once 2000 have passed,
// or 3000 if a read of kind 1 is selected. CheckTimeout chooses among them by the state bits.
constexpr uint32_t kAnswerLimitMs = 2000;
constexpr uint32_t kPeriodicAnswerLimitMs = 3000;
constexpr uint32_t kPhaseLimitMs = 2000;
constexpr uint32_t kTransferLimitMs = 1000;
/// Failures that may pass before the next one sets the communication error.
constexpr uint32_t kTolerated = 5;
// Direction for a status the item raises itself, such as a time-out. OnReply then only records and
// reports it, because the caller has already changed the state.
constexpr int kFromItem = -1;
// RequestRead does nothing for machine numbers up to this one, so 7 is not asked and 8 is.
constexpr int kLastLocalMachine = 7;

// This limits the counting of time-outs only. Faults that the machine itself answers go through
// Classify, whatever the origin.
bool CountsFailures(Origin origin) {
    return origin == Origin::Fnc || origin == Origin::Grp;
}

// Machine statuses that count towards the communication error, by high byte.
bool IsFailureGroup(uint16_t status) {
    // Only the high byte decides: 0x0512 falls in group 0x05 and counts, while 0x0712 does not, as
    // 0x07 is not listed.
    switch (status >> 8) {
        case 0x02:
        case 0x03:
        case 0x04:
        case 0x05:
        case 0x06:
        case 0x08:
        case 0x09:
        case 0x0A:
            return true;
        default:
            return false;
    }
}
}  // namespace

// ---- Frames and mirror words ----

bool CCorvDatDat::OnUsbPort() const {
    const int port = m_host.PortType();
    return port == PortKind::UsbCan || port == PortKind::UsbFtdi;
}

uint16_t CCorvDatDat::Station(bool allMachinesOnUsb) const {
    if (allMachinesOnUsb && OnUsbPort()) return FrameAddress::AllMachines;
    return static_cast<uint16_t>(m_host.MachineNumber());
}

// Clears the whole frame first, so no data byte of an earlier, longer frame remains. The item has
// a single frame: a caller fills in the data through the returned reference and sends it before
// preparing the next one.
MachineRequestFrame& CCorvDatDat::PrepareFrame(uint16_t station, uint16_t object, uint16_t type,
                                               uint16_t flags, uint16_t length) {
    m_frame = MachineRequestFrame{};
    m_frame.station = station;
    m_frame.object = object;
    m_frame.type = type;
    m_frame.flags = flags;
    m_frame.length = length;
    return m_frame;
}

bool CCorvDatDat::SendPreparedFrame() {
    return m_host.SendFrame(m_frame);
}

// A word already held is used again, so an item never borrows two at once. 0 means that none is
// held, and the result is false if the host had none to lend.
bool CCorvDatDat::BorrowMirrorWord() {
    if (m_mirrorWord == 0) m_mirrorWord = m_host.LendMirrorWord(m_dataId);
    return m_mirrorWord != 0;
}

// May be called when no word is held, which lets every path that ends a request call it without a
// check.
void CCorvDatDat::ReleaseMirrorWord() {
    if (m_mirrorWord == 0) return;
    m_host.GiveBackMirrorWord(m_mirrorWord);
    m_mirrorWord = 0;
}

// ---- Requests ----

void CCorvDatDat::RequestRead(int mode) {
    if (m_host.MachineNumber() <= kLastLocalMachine || !IsExchanged()) return;
    SetReadMode(mode);
}

// A write is added to whatever read is selected, while a stop or a read replaces the earlier
// selection. Modes 1 to 4 pick entries 0 to 3 of kReadKinds. An unknown mode returns false and
// leaves both the state and the failure count as they were.
bool CCorvDatDat::SelectRequestMode(int mode) {
    if (mode == RequestMode::Write) {
        m_state |= SendWrite | WritePending;
    } else if (mode == RequestMode::Stop) {
        m_state = (m_state & ~ModeAndSendBits) | StopSelected | SendStop;
    } else if (mode >= 1 && mode <= 4) {
        const ReadKind& kind = kReadKinds[mode - 1];
        m_state = (m_state & ~ModeAndSendBits) | kind.selected | kind.toSend;
    } else {
        return false;
    }
    m_retryCount = 0;
    return true;
}

// Sends at most one request per call: a running transfer first, then a stop or a read of kind 1,
// the other reads in table order, and a write last. True also covers the case of nothing to send,
// so it does not prove that a frame went out.
bool CCorvDatDat::NextRequest() {
    if ((m_state & Transfer) == 0 && (m_state & Awaited) != 0) return true;
    if ((m_state & Transfer) != 0) return BuildRequest();
    if ((m_state & (SendStop | SendRead1)) != 0) return RemoteRequest((m_state & SendStop) != 0 ? 0 : 1);
    for (const ReadKind& kind : kReadKinds)
        if ((m_state & kind.toSend) != 0) return RemoteRequest(kind.code);
    if ((m_state & SendWrite) != 0) return BuildRequest();
    return true;
}

bool CCorvDatDat::RemoteRequest(uint8_t code) {
    const Origin origin = GetOrigin();
    if (!IsExchanged()) return true;
    const uint16_t number = ObjectNumber();
    const auto type = static_cast<uint16_t>(origin);
    if (m_mirrorFlag) {
        // The machine answers on a borrowed mirror word; the code is not carried.
        if (origin == Origin::Fnc || !BorrowMirrorWord()) return true;
        if (origin == Origin::Grp) {
            // Six bytes: the mirror word at 0, the object number at 2 and the board word at 4. The
            // other origins need only the first four.
            PrepareFrame(Station(true), FrameAddress::MirrorReadGrp, 0, FrameBytes::kDataFrame, 6);
            PutU16(m_frame, 4, m_host.BoardWord());
        } else {
            const uint16_t object =
                origin == Origin::Sys ? FrameAddress::MirrorReadSys : FrameAddress::MirrorReadUsr;
            PrepareFrame(Station(false), object, 0, FrameBytes::kDataFrame, 4);
        }
        PutU16(m_frame, 0, m_mirrorWord);
        PutU16(m_frame, 2, number);
        // A word kept after a failed send would wait for an answer that cannot come. The send bits
        // are untouched, so the request is repeated.
        if (!SendPreparedFrame()) {
            ReleaseMirrorWord();
            return false;
        }
        SetRequestTime(m_host.Clock());
        m_state = (m_state & ~SendReadBits) | ReplyAwaited;
    } else {
        if (origin == Origin::Grp) {
            // Board-addressed objects: the request names the object and its code in a data frame.
            PrepareFrame(Station(true), m_host.BoardWord(), type, FrameBytes::kDataFrame, 3);
            PutU16(m_frame, 0, number);
            m_frame.data[2] = code;
        } else {
            // A remote frame has no data here: the code travels in its length field.
            PrepareFrame(Station(origin == Origin::Fnc), number, type, FrameBytes::kRemoteFrame, code);
        }
        if (!SendPreparedFrame()) return false;
        SetRequestTime(m_host.Clock());
        // A stop request awaits no answer.
        if (code != 0) m_state |= ReplyAwaited;
        m_state &= ~SendReadBits;
    }
    // Sending clears the error but not the failure count, so repeated failures still add up.
    m_commError = false;
    return true;
}

// ---- Time-outs ----

bool CCorvDatDat::CountFailure() {
    m_commError = m_retryCount >= kTolerated;
    ++m_retryCount;
    return m_commError;
}

// Only marks the read for sending; the next NextRequest sends it. If no kind is selected any more,
// nothing is armed, which is how a read is given up.
void CCorvDatDat::RearmSelectedRead() {
    for (const ReadKind& kind : kReadKinds) {
        if ((m_state & kind.selected) != 0) {
            m_state |= kind.toSend;
            return;
        }
    }
}

void CCorvDatDat::RepeatWriteIfPending() {
    if ((m_state & WritePending) != 0) m_state |= SendWrite;
}

void CCorvDatDat::ResetCommStateKeepingWrite() {
    // The status 0x8000 of a value set while the machine is away tells the user that it is sent
    // at reconnection: the base's reset alone would drop the write and leave the machine's old
    // value in place.
    const bool writeWanted = (m_state & (SendWrite | WritePending)) != 0;
    // The reset clears the exchange bits, so the wish to write has to be noted before it. The
    // qualified name runs this class's reset even for an object of a derived kind.
    CCorvDatDat::ResetCommState();
    if (writeWanted) m_state |= SendWrite | WritePending;
}

void CCorvDatDat::EndConfirmedWrite() {
    // Nothing is left to transmit unless a new write came while this one travelled.
    if ((m_state & WriteUnderWay) == 0) m_state &= ~WritePending;
    // The status is cleared first, but its listeners are told last, after those of the sent value.
    const bool statusChanged = ClearExchangeStatus();
    NotifyPagesStale();
    NotifySended();
    NotifyStatusChange(statusChanged);
}

void CCorvDatDat::EndCompleteRead(bool changed) {
    const bool statusChanged = ClearExchangeStatus();
    NotifyPagesStale();
    NotifyReceived(changed);
    NotifyStatusChange(statusChanged);
}

void CCorvDatDat::CheckTimeout() {
    // Unsigned subtraction keeps the result right when the clock wraps: a request at 0xFFFFFF00
    // and a clock of 0x100 give 0x200, or 512 ms.
    const uint32_t elapsed = m_host.Clock() - m_requestTime;
    if ((m_state & Awaited) != 0) {
        const uint32_t limit = (m_state & Read1Selected) != 0 ? kPeriodicAnswerLimitMs : kAnswerLimitMs;
        if (elapsed >= limit) {
            ExpireAwaitedAnswer();
            return;
        }
    }
    if ((m_state & Transfer) == 0) return;
    if ((m_state & PhaseOpening) != 0) {
        if (elapsed >= kPhaseLimitMs) ExpireTransfer(ItemStatus::OpeningTimeout);
    } else if ((m_state & PhaseConfirm) != 0) {
        if (elapsed >= kPhaseLimitMs) ExpireTransfer(ItemStatus::ValidationTimeout);
    } else if (elapsed >= kTransferLimitMs) {
        ExpireTransfer(ItemStatus::EmissionTimeout);
    }
}

// Five time-outs in a row ask again. At the sixth, for the origins that count, an item without a
// valid value enters the error state, and the selection is dropped unless a new read was asked
// meanwhile. RearmSelectedRead then finds nothing to repeat.
void CCorvDatDat::ExpireAwaitedAnswer() {
    m_state &= ~Awaited;
    ReleaseMirrorWord();
    if (CountsFailures(GetOrigin()) && CountFailure()) {
        if ((m_state & Valid) == 0) EnterErrorState();
        if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    }
    OnReply(ItemStatus::ReceptionTimeout, kFromItem);
    RearmSelectedRead();
}

void CCorvDatDat::ExpireTransfer(uint16_t status) {
    m_state &= ~TransferPhases;
    ReleaseMirrorWord();
    const bool phase = status == ItemStatus::OpeningTimeout || status == ItemStatus::ValidationTimeout;
    // Only the opening and validation phases count as failures. An emission time-out never uses up
    // the tolerance, so its write is repeated as long as it is pending.
    if (phase && CountsFailures(GetOrigin()) && CountFailure()) {
        if ((m_state & WriteUnderWay) == 0) m_state &= ~WritePending;
    }
    OnReply(status, kFromItem);
    RepeatWriteIfPending();
}

// ---- Faults ----

void CCorvDatDat::Classify(uint16_t status) {
    // Busy and an unknown mirror word never count, whatever their group.
    const bool counts = IsFailureGroup(status) && status != ItemStatus::MachineBusy &&
                        status != ItemStatus::UnknownMirrorWord;
    // Any other status clears the error but leaves the count, so the next counted failure goes on
    // from there.
    if (counts)
        CountFailure();
    else
        m_commError = false;
}

// The word is set before anyone is told, so listeners find the new status. Errors are announced
// each time, but the pages redraw the status only if it changed.
void CCorvDatDat::Report(uint16_t status) {
    const bool changed = SetStatusWord(status);
    NotifyError();
    NotifyStatus();
    if (changed) RefreshPageStatus();
}

void CCorvDatDat::OnReply(uint16_t status, int direction) {
    if (status == ItemStatus::Good) {
        // The machine asks for more time.
        if ((m_state & TransferOrWriteAwaited) != 0) {
            m_lastStatus = ItemStatus::Good;
            SetRequestTime(m_host.Clock());
        }
        return;
    }
    const bool reportable = IsLevel3Reached();
    m_lastStatus = status;
    if (direction == kFromItem) {
        if (reportable) Report(status);
        return;
    }
    // A write under way takes the status before an awaited read does. A tolerated fault arms the
    // write again; once the error is set, the pending write is dropped instead.
    if ((m_state & InFlight) != 0) {
        m_state &= ~WriteUnderWay;
        ReleaseMirrorWord();
        Classify(status);
        if (!m_commError) {
            if (reportable) Report(status);
            RepeatWriteIfPending();
            return;
        }
        if ((m_state & WriteUnderWay) == 0) m_state &= ~WritePending;
        if (reportable) Report(status);
        return;
    }
    if ((m_state & Awaited) != 0) {
        m_state &= ~Awaited;
        ReleaseMirrorWord();
        Classify(status);
        if (!m_commError) {
            if (reportable) Report(status);
            RearmSelectedRead();
            return;
        }
        if (m_dataId == kUnlockDataId && (status & 0xFF00) == ItemStatus::UnlockGroup)
            m_host.OnUnlockAccepted();
        if ((m_state & Valid) == 0 && GetOrigin() != Origin::Sys) EnterErrorState();
        if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
        if (reportable) Report(status);
        return;
    }
    // Nothing was awaited, so the status is reported without touching the requests.
    if (reportable) Report(status);
}

// ---- Connection ----

void CCorvDatDat::ResetCommState() {
    m_lastStatus = ItemStatus::Good;
    // An item that is not exchanged gets no later answer that could clear its status, so it is
    // cleared here. For the others this reset leaves the status word as it is.
    if (!IsExchanged()) {
        const bool changed = SetStatusWord(ItemStatus::Good);
        NotifyStatusChange(changed);
    }
    m_state = (m_state & ~ExchangeBits) | Online;
    m_retryCount = 0;
}
