// CCorvDatDpe and its two kinds: the segmented exchange of byte arrays.
#include "dataitems/byte_array_item.h"

#include "Platform/Text.h"
#include "dataitems/frame_bytes.h"
#include "dataitems/value_buffer.h"

#include <algorithm>

using namespace ItemState;

namespace {
// Two 16-bit words: SendOpening puts the mirror word at offset 0 and the object number at offset
// 2.
constexpr uint16_t kOpeningLength = 4;
constexpr uint16_t kHeadLength = 4;
constexpr uint16_t kChecksumLength = 2;
/// A segment carries its 4-byte offset and at least one byte.
constexpr uint16_t kShortestSegment = 5;
constexpr int kFramesPerTurnUsb = 5;
constexpr int kFramesPerTurnSerial = 3;
constexpr uint32_t kAnswerLimitMs = 2000;
constexpr uint32_t kTransferLimitMs = 1000;
constexpr int kFromItem = -1;
}  // namespace

CCorvDatDpe::CCorvDatDpe(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatDat(host, dataId, std::move(name)) {
    ComputeDimensions();
}

void CCorvDatDpe::ComputeDimensions() {
    m_columns = 1;
    m_rows = 1;
}

bool CCorvDatDpe::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    // Byte arrays always travel through mirror words.
    m_mirrorFlag = true;
    if (ClearsEditable()) SetAttributeEDI(0);
    return (m_loadFlags & LoadFlag::Required) == LoadFlag::Required;
}

// Modes other than Read1 and Write are ignored, and the mode selected before stays.
void CCorvDatDpe::SetReadMode(int mode) {
    if (mode == RequestMode::Read1 || mode == RequestMode::Write) SelectRequestMode(mode);
}

void CCorvDatDpe::ResetCommState() {
    CCorvDatDat::ResetCommState();
    m_state = (m_state & ~Validity) | Initial;
    m_value = EmptyValue();
    m_transfer.Clear();
    ComputeDimensions();
}

// ---- Time-outs ----

void CCorvDatDpe::CheckTimeout() {
    // Both limits count from the last request time, which each transfer frame sent and each
    // segment received renews. They bound the silence between frames, not the whole exchange, so a
    // long array may take far more than 2000 ms.
    const uint32_t elapsed = m_host.Clock() - m_requestTime;
    if ((m_state & Awaited) != 0) {
        if (elapsed < kAnswerLimitMs) return;
        m_state &= ~Awaited;
        ReleaseMirrorWord();
        RearmSelectedRead();
        OnReply(ItemStatus::ReceptionTimeout, kFromItem);
        return;
    }
    // The final checksum may take the machine long: it is awaited without limit.
    if ((m_state & TransferRunning) != 0 && (m_state & PhaseConfirm) == 0 && elapsed >= kTransferLimitMs)
        AbandonSegmentedWrite(ItemStatus::EmissionTimeout);
}

// ---- The write ----

bool CCorvDatDpe::SendOpening() {
    // Without a mirror word nothing is sent, yet the result is true: SendWrite stays set, so a
    // later turn can try again.
    if (!BorrowMirrorWord()) return true;
    PrepareFrame(Station(false), FrameAddress::MirrorOpenSys, 0, FrameBytes::kDataFrame, kOpeningLength);
    FrameBytes::PutU16(m_frame, 0, m_mirrorWord);
    FrameBytes::PutU16(m_frame, 2, ObjectNumber());
    // Only a failed send gives the mirror word back here. After a successful one the item keeps
    // it, because MirrorFrame addresses the rest of the transfer to it.
    if (!SendPreparedFrame()) {
        ReleaseMirrorWord();
        return false;
    }
    m_state = (m_state & ~SendWrite) | TransferRunning | PhaseOpening;
    m_transfer.Clear();
    SetRequestTime(m_host.Clock());
    m_commError = false;
    m_lastStatus = ItemStatus::Good;
    return true;
}

MachineRequestFrame& CCorvDatDpe::MirrorFrame() {
    return PrepareFrame(Station(false), m_mirrorWord, 0, FrameBytes::kDataFrame, 0);
}

bool CCorvDatDpe::SendOnMirror() {
    if (!SendPreparedFrame()) return false;
    SetRequestTime(m_host.Clock());
    NotifySending();
    return true;
}

// Sends the head, then the segments, then the checksum, over as many turns as needed.
// FrameInFlight records that the head has gone. The head counts as a frame: on a serial port the
// first turn can carry it and at most two more.
bool CCorvDatDpe::SendTransferFrames() {
    const int frames = OnUsbPort() ? kFramesPerTurnUsb : kFramesPerTurnSerial;
    for (int sent = 0; sent < frames; ++sent) {
        if ((m_state & FrameInFlight) == 0) {
            MirrorFrame().length = kHeadLength;  // four zero bytes
            if (!SendOnMirror()) return false;
            m_state |= FrameInFlight;
            m_transfer.StartSending(m_value);
            continue;
        }
        // The machine takes the bytes only in its programming state.
        if (m_host.MachineStateCode() != kProgrammingState) return true;
        // PhaseConfirm is set only once the checksum has really been sent; from then on
        // BuildRequest sends nothing more for this transfer.
        if (m_transfer.AllSent()) {
            m_transfer.FillChecksum(MirrorFrame());
            if (!SendOnMirror()) return false;
            m_state |= PhaseConfirm;
            return true;
        }
        m_transfer.FillSegment(MirrorFrame());
        if (!SendOnMirror()) return false;
        // The segment is committed after its send, so a failed send returns before the transfer
        // moves on.
        m_transfer.CommitSegment();
    }
    return true;
}

// True means that no send failed, not that a frame went out: while the opening or the final
// checksum is pending, the turn passes without sending.
bool CCorvDatDpe::BuildRequest() {
    if ((m_state & (PhaseConfirm | PhaseOpening)) != 0) return true;
    if ((m_state & TransferRunning) == 0) return SendOpening();
    return SendTransferFrames();
}

// ---- The read ----

void CCorvDatDpe::FailReception(uint16_t status) {
    RearmSelectedRead();
    OnReply(status, kFromItem);
}

// The length tells the frames apart: 2 bytes are the checksum, 5 up to the maximum are a segment,
// and anything else is a bad length, such as 4 bytes, an offset without data. True is returned
// only when a complete value was taken; a good segment still gives false.
bool CCorvDatDpe::TakeReadReply(const MachineRequestFrame& frame) {
    const bool receiving = (m_state & AnswerAwaited) != 0;
    if (frame.length == kChecksumLength) {
        // A checksum before any segment has nothing to be compared with, so the read fails and is
        // armed again.
        if (!receiving) {
            m_state &= ~ReplyAwaited;
            ReleaseMirrorWord();
            FailReception(ItemStatus::Incomplete);
            return false;
        }
        m_state &= ~Awaited;
        // The mirror word goes back before the comparison, so neither outcome keeps it borrowed.
        ReleaseMirrorWord();
        if (!m_transfer.ChecksumMatches(frame)) {
            FailReception(ItemStatus::BadControl);
            return false;
        }
        return FinishReception();
    }
    if (frame.length < kShortestSegment || frame.length > FrameBytes::kMaxLength) {
        SetRequestTime(m_host.Clock());
        OnReply(ItemStatus::BadLength, kFromItem);
        return false;
    }
    if (!receiving) {
        // Reception can begin only at offset 0. Another offset means the start was missed: it is
        // reported, and the item goes on waiting without storing the bytes.
        if (FrameBytes::Reader(frame).U32() != 0) {
            SetRequestTime(m_host.Clock());
            OnReply(ItemStatus::Incomplete, kFromItem);
            return false;
        }
        m_state |= AnswerAwaited;
        m_transfer.StartReceiving();
    }
    SetRequestTime(m_host.Clock());
    if (m_transfer.TakeSegment(frame) != SegmentedTransfer::Take::Appended) {
        OnReply(ItemStatus::Incomplete, kFromItem);
        return false;
    }
    NotifyReceiving();
    return false;
}

bool CCorvDatDpe::FinishReception() {
    const std::vector<uint8_t>& received = m_transfer.Bytes();
    // CheckReceived answers 0 for acceptable bytes and otherwise the status to report; m_value is
    // still untouched at this point.
    if (const uint16_t refusal = CheckReceived(received); refusal != 0) {
        FailReception(refusal);
        return false;
    }
    // Bytes set while this read travelled and still to be written outlive what the machine sent
    // before they were set: taking its bytes would lose them, and the write would carry the old
    // bytes back.
    if ((m_state & (Valid | WritePending)) == (Valid | WritePending)) {
        // Only the received bytes are dropped. The read counts as good and the retries start
        // afresh, but false tells the caller that no new value was taken.
        m_transfer.Clear();
        m_lastStatus = ItemStatus::Good;
        m_retryCount = 0;
        return false;
    }
    m_value = received;
    m_transfer.Clear();
    m_state = (m_state & ~Validity) | Valid;
    ComputeDimensions();
    EndCompleteRead(true);
    RefreshPageValue();
    return true;
}

bool CCorvDatDpe::ProcessReply(const MachineRequestFrame& frame) {
    // A running write claims every reply; only without one is a frame read as part of a value.
    if ((m_state & TransferRunning) != 0) return TakeSegmentedWriteReply(m_transfer, frame);
    return TakeReadReply(frame);
}

// ---- Values ----

ValueRecord CCorvDatDpe::GetValueRecord() const {
    if (!IsValid()) return std::monostate{};
    return RecordBytes(m_value);
}

RecordResult CCorvDatDpe::TakeBytes(std::span<const uint8_t> bytes) {
    // Compared before the old bytes are overwritten. With both end iterators given, arrays of
    // different lengths count as changed and neither is read past its end.
    const bool changed = !std::equal(bytes.begin(), bytes.end(), m_value.begin(), m_value.end());
    m_value.assign(bytes.begin(), bytes.end());
    m_state = (m_state & ~Validity) | Valid;
    return EndLocalChange(changed);
}

RecordResult CCorvDatDpe::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr || !IsAcceptable(*bytes)) return RecordResult::Refused;
    return TakeBytes(*bytes);
}

int32_t CCorvDatDpe::ScriptGetValue(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (!IsValid()) return Script::NotNow;
    Script::AnswerBytes(buffer, m_value);
    return Script::Done;
}

int32_t CCorvDatDpe::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, static_cast<int32_t>(m_value.size()));
    return Script::Done;
}

int32_t CCorvDatDpe::ScriptSetValue(ValueBuffer& buffer) {
    // A text needs its bytes; raw bytes may be none at all.
    const bool noData = buffer.data == nullptr;
    // Null data with a size of 4 is the wrong shape; null data with size 0 passes only for a kind
    // that accepts an empty array, which the text kind does not.
    if (buffer.size < 0 || (noData && (buffer.size > 0 || !IsAcceptable({})))) return Script::WrongShape;
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    const std::span<const uint8_t> bytes =
        noData ? std::span<const uint8_t>{}
               : std::span<const uint8_t>(static_cast<const uint8_t*>(buffer.data),
                                          static_cast<size_t>(buffer.size));
    if (!IsAcceptable(bytes)) return Script::NotAcceptable;
    TakeBytes(bytes);
    // The buffer is consumed last, since the span points into it until m_value has its copy; a
    // refused call returns before this and leaves it unconsumed.
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatDpe::ScriptGetTransferPosition(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, static_cast<int32_t>(m_transfer.Position()));
    return Script::Done;
}

// ---- The text kind ----

void CCorvDatDps::SetText(const std::string& text) {
    // The closing zero makes the bytes meet this kind's own rule: "AB" is stored as 41 42 00.
    m_value.assign(text.begin(), text.end());
    m_value.push_back(0);
    m_state = (m_state & ~Validity) | Valid;
}

std::string CCorvDatDps::TextWithoutNuls() const {
    std::string text;
    // Zeros inside the text go too, not just the closing one: 41 00 42 00 gives "AB".
    for (uint8_t b : m_value)
        if (b != 0) text.push_back(static_cast<char>(b));
    return text;
}

QString CCorvDatDps::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    if (!IsValid()) return m_host.DataStatusText(ItemStatus::NotReceived);
    // An empty array must leave here, because the next line steps back one byte from the end to
    // drop the closing zero.
    if (m_value.empty()) return {};
    return FromCp1252(std::string(m_value.begin(), m_value.end() - 1));
}

// Applies the same rule as IsAcceptable but says which part failed: no bytes is a bad length, a
// missing closing zero a bad value.
uint16_t CCorvDatDps::CheckReceived(const std::vector<uint8_t>& bytes) const {
    if (bytes.empty()) return ItemStatus::BadLength;
    return bytes.back() == 0 ? 0 : ItemStatus::BadValue;
}

bool CCorvDatDps::IsAcceptable(std::span<const uint8_t> bytes) const {
    return !bytes.empty() && bytes.back() == 0;
}

QString CCorvDatDpf::FormatCell(int column, int row) {
    // The cell is still made current, although this kind shows no text whatever its value.
    SetCurrentCell(column, row);
    return {};
}
