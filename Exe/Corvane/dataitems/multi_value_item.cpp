// CCorvDatMul: the word image, its segmented transfer and the reference image.
#include "dataitems/multi_value_item.h"

#include "dataitems/frame_bytes.h"
#include "dataitems/value_buffer.h"

#include <algorithm>

using namespace ItemState;

namespace {
constexpr uint32_t kMultiValueLoadFlags = LoadFlag::LoadSteps | LoadFlag::Required;
// The load steps that must be done, with no other, before the initial text counts.
constexpr uint32_t kAfterMaximum = LoadFlag::ValueType | LoadFlag::Minimum | LoadFlag::Maximum;
constexpr uint16_t kOpeningLength = 4;
constexpr uint16_t kGroupOpeningLength = 6;
constexpr uint16_t kChecksumLength = 2;
constexpr uint16_t kFirstSegmentLength = 4;
constexpr int kFromItem = -1;
/// A reconnection asks for this when the pending exchange was a read.
constexpr uint32_t kReadWasPending = ReplyAwaited | SendRead1 | AnswerAwaited;
constexpr uint32_t kPeriodicRead = Read1Selected | SendRead1;
constexpr uint32_t kStreamRead = Read3Selected | SendRead3;
constexpr uint32_t kWrite = SendWrite | WritePending;
}  // namespace

CCorvDatMul::CCorvDatMul(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatNum(host, dataId, std::move(name)) {}

void CCorvDatMul::SetInitialText(const QString& text) {
    m_fileTag = text;
    // The text is kept in any case, but given out of order it does not mark the Initial step.
    if ((m_loadFlags & LoadFlag::LoadSteps) == kAfterMaximum) m_loadFlags |= LoadFlag::Initial;
}

void CCorvDatMul::ComputeDimensions() {
    // One missing dimension empties both: 5 columns and 0 rows become 0 by 0, so no caller sees
    // half a grid.
    const bool empty = m_layout.columns == 0 || m_layout.rows == 0;
    m_columns = empty ? 0 : m_layout.columns;
    m_rows = empty ? 0 : m_layout.rows;
}

// ---- Loading and state ----

bool CCorvDatMul::FinishLoad(int languageIndex, bool mirror) {
    // Set first because OnValueChanged, called at the end, does nothing while the index is -1.
    m_languageIndex = languageIndex;
    if ((m_loadFlags & kMultiValueLoadFlags) != kMultiValueLoadFlags) return false;
    if (m_attributes.ema != 0 || m_attributes.rca != 0) return false;
    if (!IsExchanged()) {
        if (m_attributes.eme != 0) return false;
        m_attributes.rce = 0;
        m_sav = 0;
    } else if (m_attributes.rce != 0 && m_attributes.eme == 0) {
        m_attributes.edi = 0;
        m_sav = 0;
    }
    m_mirrorFlag = mirror;
    // The layout must be known before the state change is told.
    ComputeLayout();
    OnValueChanged(0);
    return true;
}

bool CCorvDatMul::EndOfLoad(int languageIndex) {
    // Read and written through mirror words: scripts may ask only for a read or a write.
    return FinishLoad(languageIndex, true);
}

void CCorvDatMul::OnValueChanged(int /*flag*/) {
    if (m_languageIndex == -1) return;
    TellStateChange(m_lastWorth);
}

void CCorvDatMul::SetReadMode(int mode) {
    // Stop clears the bits directly; SelectRequestMode is reached only by modes that ask for
    // something.
    if (mode == RequestMode::Stop) {
        m_state &= ~ModeAndSendBits;
        return;
    }
    SelectRequestMode(mode);
}

// Decides what to ask for after a reset of the link. The parameter writeMark names the state bits
// that count as an interrupted write, and portRules adds the rules that depend on the attributes
// and the port.
void CCorvDatMul::ResetPendingExchange(uint32_t writeMark, bool portRules) {
    // State, level and origin are taken before the base resets, because the decisions below need
    // the values from before it.
    const uint32_t before = m_state;
    const bool reached = IsLevel3Reached();
    const Origin origin = GetOrigin();
    CCorvDatDat::ResetCommState();
    // A Sys item below level 3 keeps just what the base left.
    if (origin == Origin::Sys && !reached) return;
    if (m_attributes.rce != 0 && m_attributes.eme != 0) {
        // A setting: an interrupted write goes again, a read is asked again, and a value
        // changed while the machine was away is written to it.
        const bool writeInterrupted = (before & writeMark) != 0;
        const bool readInterrupted = !writeInterrupted && (before & kReadWasPending) != 0;
        // No images are compared: at level 3, a valid value of an item that is not Sys counts as
        // changed if nothing was interrupted.
        const bool changedOffline = reached && IsValid() && origin != Origin::Sys;
        // The condition covers the whole expression before the question mark. An interrupted write
        // wins over an interrupted read; an interrupted read wins over the offline value; with
        // none of them the item reads.
        m_state |= writeInterrupted || (!readInterrupted && changedOffline) ? kWrite : kPeriodicRead;
        return;
    }
    if (portRules) {
        if (OnUsbPort() && (m_attributes.ema != 0 || m_attributes.rca != 0)) return;
        if (m_attributes.eme != 0) {
            m_state |= kStreamRead;
            return;
        }
    }
    m_state |= before & KeptThroughReset;
    // A write whose frames left before the link dropped awaits no answer any more: it goes again.
    RepeatWriteIfPending();
}

void CCorvDatMul::ResetCommState() {
    // A write counts as interrupted both before its opening frame and in the middle of its
    // segments.
    ResetPendingExchange(SendWrite | TransferRunning, false);
}

// ---- Images ----

void CCorvDatMul::ClearMarks() {
    // One mark for each word of the image, so this must follow any assignment that may change its
    // size.
    m_marks.assign(m_image.size(), 0);
}

// Answers true for a different image and for the first one. The comparison has to come before the
// move. Layout and marks are rebuilt only when the answer is true.
bool CCorvDatMul::TakeImage(Words image) {
    const bool wasValid = IsValid();
    const bool changed = !wasValid || image != m_image;
    m_image = std::move(image);
    if (!changed) return false;
    ComputeLayout();
    ClearMarks();
    if (!wasValid) {
        // Only the first image becomes the original. Later ones leave it alone, so
        // RevertToOriginalImage can still go back to it until AcceptImage replaces it.
        m_original = m_image;
        m_state = (m_state & ~Validity) | Valid;
        OnValueChanged(0);
    }
    return true;
}

void CCorvDatMul::AcceptImage() {
    m_original = m_image;
    ComputeLayout();
    ClearMarks();
}

// Marks and alarm bits are cleared and the pages refreshed even when the images are equal; only
// the flag given to NotifyValue differs.
void CCorvDatMul::RevertToOriginalImage() {
    const bool changed = m_image != m_original;
    if (changed) {
        m_image = m_original;
        ComputeLayout();
    }
    ClearMarks();
    m_state &= ~AlarmBits;
    OnImageTaken();
    NotifyValue(changed);
    RefreshPageValue();
}

bool CCorvDatMul::IsImageAcceptable(std::span<const uint8_t> bytes) const {
    if (!WordImage::IsWellFormed(bytes)) return false;
    // With msi set any well-formed size will do. Without it a valid item accepts only its present
    // length, so an item of 20 bytes refuses 24, and an image of the minimum length is refused
    // even as the first.
    if (m_attributes.msi != 0) return true;
    return (!IsValid() || bytes.size() == ImageLength()) && bytes.size() != WordImage::kMinLength;
}

CCorvDatMul::Words CCorvDatMul::TransferImage() const {
    return WordImage::FromBytes(m_transfer.Bytes());
}

uint16_t CCorvDatMul::EditStatus() const {
    if (!IsValid()) return ItemStatus::NotValidYet;
    return ChangeStatus(true);
}

void CCorvDatMul::ClearChanges() {
    ClearMarks();
    CCorvDatDat::ClearChanges();
}

// ---- Values ----

ValueRecord CCorvDatMul::GetValueRecord() const {
    if (!IsValid()) return std::monostate{};
    // The length is rounded down to whole words: 21 would become 20.
    return WordImage::ToBytes(m_image, ImageLength() & ~1u);
}

int32_t CCorvDatMul::ScriptGetValue(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerBytes(buffer, WordImage::ToBytes(m_image));
    return Script::Done;
}

int32_t CCorvDatMul::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, ImageLength());
    return Script::Done;
}

int32_t CCorvDatMul::ScriptGetTransferPosition(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, TransferPosition());
    return Script::Done;
}

// ---- Reference ----

int CCorvDatMul::RestoreReferenceValue() {
    // Without a reference the image stays as it is, but the item enters the error state.
    if (m_reference.empty()) {
        EnterErrorState();
        return 0;
    }
    m_image = m_reference;
    // The restored image is also the new original, so a later revert returns to it.
    m_original = m_image;
    ComputeLayout();
    ClearMarks();
    m_state = (m_state & ~Validity) | Valid;
    OnValueChanged(0);
    RefreshPageValue();  // the pages show the TuneWare's value again
    return 1;
}

int CCorvDatMul::RangeQuerySource() const {
    return m_reference.empty() ? 0 : kWholeValueSource;
}

void CCorvDatMul::RefreshDisplay() {
    RefreshPageValue();
}

// ---- The write ----

uint16_t CCorvDatMul::TransferStation() const {
    return Station(GetOrigin() == Origin::Grp);
}

// True covers a begun write and the cases where nothing can be sent now; false means only that the
// opening frame did not leave.
bool CCorvDatMul::StartWrite() {
    if (!IsValid()) {
        // Nothing known to write.
        m_state &= ~(SendWrite | WritePending);
        return true;
    }
    const Origin origin = GetOrigin();
    if (origin == Origin::Fnc || !IsExchanged()) return true;
    // With no mirror word to be had SendWrite stays set, so a later call can try again.
    if (!BorrowMirrorWord()) return true;
    if (origin == Origin::Grp) {
        PrepareFrame(Station(true), FrameAddress::MirrorOpenGrp, 0, FrameBytes::kDataFrame,
                     kGroupOpeningLength);
        // The group opening has one word more than the others: mirror word at 0, object number at
        // 2, board number at 4.
        FrameBytes::PutU16(m_frame, 4, m_host.BoardObjectNumber());
    } else {
        const uint16_t object =
            origin == Origin::Sys ? FrameAddress::MirrorOpenSys : FrameAddress::MirrorOpenUsr;
        PrepareFrame(Station(false), object, 0, FrameBytes::kDataFrame, kOpeningLength);
    }
    FrameBytes::PutU16(m_frame, 0, m_mirrorWord);
    FrameBytes::PutU16(m_frame, 2, ObjectNumber());
    if (!SendPreparedFrame()) {
        // The word was borrowed for this transfer alone; keeping it after a failed send would hold
        // it for nothing.
        ReleaseMirrorWord();
        return false;
    }
    // The transfer works on bytes made now, so edits during the write do not mix into the segments
    // still to go.
    m_transfer.StartSending(WordImage::ToBytes(m_image));
    // PhaseOpening makes BuildRequest wait, so no segment leaves while the opening is unanswered.
    m_state = (m_state & ~SendWrite) | TransferRunning | PhaseOpening;
    SetRequestTime(m_host.Clock());
    m_lastStatus = ItemStatus::Good;
    m_commError = false;
    return true;
}

bool CCorvDatMul::SendWriteFrame() {
    PrepareFrame(TransferStation(), m_mirrorWord, 0, FrameBytes::kDataFrame, 0);
    // Once the last segment has gone, one more frame with the checksum closes the write.
    const bool closing = m_transfer.AllSent();
    if (closing)
        m_transfer.FillChecksum(m_frame);
    else
        m_transfer.FillSegment(m_frame);
    if (!SendPreparedFrame()) return false;
    if (closing) {
        // PhaseConfirm stops further frames until the machine has answered the checksum.
        m_state |= PhaseConfirm | FrameInFlight;
    } else {
        // The position advances only after the send, so a failed frame is filled with the same
        // segment next time.
        m_transfer.CommitSegment();
        m_state |= FrameInFlight;
    }
    SetRequestTime(m_host.Clock());
    return true;
}

// A write runs in three stages: StartWrite opens it, further calls send a segment each, and a last
// one sends the checksum. In the opening and confirming phases the call does nothing.
bool CCorvDatMul::BuildRequest() {
    if ((m_state & (PhaseConfirm | PhaseOpening)) != 0) return true;
    if ((m_state & TransferRunning) == 0) return StartWrite();
    return SendWriteFrame();
}

// ---- The read ----

void CCorvDatMul::NotifyReceivedImage(bool changed) {
    if (!IsLevel3Reached()) return;
    const bool statusChanged = SetStatusWord(ItemStatus::Good);
    NotifyPagesStale();
    NotifyReceived(changed);
    NotifyStatusChange(statusChanged);
    RefreshPageValue();
}

// A refused image is asked for again until the failures run out. A valid item then keeps its
// value; only one without a value enters the error state.
void CCorvDatMul::RefuseReceivedImage() {
    if (!CountFailure()) {
        RearmSelectedRead();
    } else {
        // The sixth refusal in a row: the item stops asking.
        if (!IsValid()) EnterErrorState();
        if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    }
    OnReply(ItemStatus::BadValue, kFromItem);
}

bool CCorvDatMul::TakeReadReply(const MachineRequestFrame& frame) {
    ByteReader reader = FrameBytes::Reader(frame);
    const uint16_t w0 = reader.U16();
    const uint16_t w1 = reader.U16();
    // Taken before the Awaited bits are cleared, because it decides whether a two-byte frame is
    // the closing checksum or a refusal.
    const bool receiving = (m_state & AnswerAwaited) != 0;
    if (frame.length == kChecksumLength) {
        m_state &= ~Awaited;
        // Either meaning ends the read, so the mirror word goes back before the cases part.
        ReleaseMirrorWord();
        if (!receiving) {
            // The machine refused the read.
            RearmSelectedRead();
            OnReply(ItemStatus::Incomplete, kFromItem);
            return false;
        }
        const Words received = TransferImage();
        // Two separate proofs: the checksum covers the bytes, and the position must equal the
        // length the image gives for itself. When both fail, the checksum is the one reported.
        if (w0 != m_transfer.Checksum() || m_transfer.Position() != WordImage::LengthOf(received)) {
            RearmSelectedRead();
            OnReply(w0 != m_transfer.Checksum() ? ItemStatus::BadControl : ItemStatus::BadLength, kFromItem);
            return false;
        }
        return OnTransferComplete();
    }
    if (!receiving) {
        // A transfer can start only at position 0 with an even second word of at least 2: 0 and 20
        // start one, while 0 and 21 or 0 and 0 do not.
        const bool start = frame.length >= kFirstSegmentLength && w0 == 0 && w1 % 2 == 0 && w1 > 1;
        if (!start) {
            SetRequestTime(m_host.Clock());
            OnReply(ItemStatus::Incomplete, kFromItem);
            return false;
        }
        m_state |= AnswerAwaited;
        m_transfer.StartReceiving();
    }
    SetRequestTime(m_host.Clock());
    // A segment that does not fit is reported, but the receiving state stays, so the transfer can
    // still go on.
    if (m_transfer.TakeSegment(frame) != SegmentedTransfer::Take::Appended) {
        OnReply(ItemStatus::Incomplete, kFromItem);
        return false;
    }
    if (IsLevel3Reached()) NotifyReceiving();
    return false;
}

bool CCorvDatMul::ProcessReply(const MachineRequestFrame& frame) {
    // TransferRunning settles whether a frame answers the write or belongs to a read; the frame
    // itself is not asked.
    const bool writing = (m_state & TransferRunning) != 0;
    // Frames consist of whole words, so empty, odd or overlong ones are refused before parsing.
    // That abandons a write, while a read already receiving only has its waiting time renewed.
    if (frame.length == 0 || frame.length % 2 != 0 || frame.length > FrameBytes::kMaxLength) {
        if (writing) {
            AbandonSegmentedWrite(ItemStatus::BadLength);
            return false;
        }
        if ((m_state & AnswerAwaited) != 0) SetRequestTime(m_host.Clock());
        OnReply(ItemStatus::BadLength, kFromItem);
        return false;
    }
    return writing ? TakeSegmentedWriteReply(m_transfer, frame) : TakeReadReply(frame);
}
