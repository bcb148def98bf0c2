// CCorvDatSpe and its kinds: lists of 32-bit entries read and written through mirror words.
#include "dataitems/list_items.h"

#include "Platform/Text.h"
#include "dataitems/frame_bytes.h"
#include "dataitems/value_buffer.h"

#include <cstdio>

using namespace ItemState;

namespace {
// Moves lists of 32-bit entries between the program and the machine, with the progress of an
// exchange held as bits in m_state. BuildRequest sends one turn of a write; ProcessReply passes
// arriving frames either to the running write or to ProcessListReply, which gathers segments in
// m_transfer and checks the closing checksum. CommitList then replaces m_entries, the validity
// bits and the grid size together. The derived kinds alter the course by overriding CommitList,
// FailReception and the request steps, so the base calls these through virtual dispatch.
constexpr uint16_t kAnnouncementLength = 4;
constexpr uint16_t kSegmentLength = 6;
constexpr uint16_t kChecksumLength = 2;
constexpr size_t kEntryBytes = 4;
constexpr uint32_t kAnswerLimitMs = 2000;
constexpr uint32_t kTransferLimitMs = 1000;
constexpr int kFromItem = -1;
constexpr uint16_t kNoHalf = 0xFFFF;

// The division drops a trailing part of an entry, so callers test for a multiple of four bytes
// first.
std::vector<uint32_t> EntriesOf(std::span<const uint8_t> bytes) {
    std::vector<uint32_t> entries(bytes.size() / kEntryBytes);
    ByteReader reader(bytes);
    for (uint32_t& entry : entries) entry = reader.U32();
    return entries;
}

// Writes the low byte first whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
RecordBytes BytesOf(const std::vector<uint32_t>& entries) {
    RecordBytes bytes;
    bytes.reserve(entries.size() * kEntryBytes);
    for (uint32_t entry : entries)
        for (size_t i = 0; i < kEntryBytes; ++i) bytes.push_back(static_cast<uint8_t>(entry >> (8 * i)));
    return bytes;
}

int HalfOf(uint32_t half) {
    return half == kNoHalf ? -1 : static_cast<int>(half);
}
}  // namespace

CCorvDatSpe::CCorvDatSpe(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatDat(host, dataId, std::move(name)) {}

void CCorvDatSpe::ComputeDimensions() {
    m_columns = m_entries.empty() ? 0 : 1;
    m_rows = static_cast<int>(m_entries.size());
}

bool CCorvDatSpe::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    // Lists always travel through mirror words; their value comes from the machine.
    m_mirrorFlag = true;
    // All bits of Required must be set, not just one of them; otherwise the declaration is
    // refused.
    return (m_loadFlags & LoadFlag::Required) == LoadFlag::Required;
}

void CCorvDatSpe::SetReadMode(int mode) {
    // Other modes are ignored without an error, and the mode selected before stays in force.
    if (mode == RequestMode::Read1 || mode == RequestMode::Write) SelectRequestMode(mode);
}

void CCorvDatSpe::ResetCommState() {
    CCorvDatDat::ResetCommState();
    // Runs after the base reset. The entries, the transfer and the grid size are emptied along
    // with the validity, so no row of the old list can still be addressed.
    m_state = (m_state & ~Worth) | Initial;
    m_entries.clear();
    m_transfer.Clear();
    ComputeDimensions();
}

CCorvDatDat* CCorvDatSpe::ItemOfNumber(uint16_t origin, uint32_t entry) const {
    // The origin fills the high half and only the low 16 bits of the entry count: origin 4 with
    // entry 0x00020018 looks up 0x00040018.
    return m_host.FindItem(static_cast<uint32_t>(origin) << 16 | (entry & 0xFFFF));
}

// ---- Values ----

ValueRecord CCorvDatSpe::GetValueRecord() const {
    // An invalid list gives monostate, while a valid list without entries gives an empty byte
    // vector; callers can tell the two apart.
    if (!IsValid()) return std::monostate{};
    return BytesOf(m_entries);
}

RecordResult CCorvDatSpe::TakeEntries(std::span<const uint8_t> bytes) {
    std::vector<uint32_t> entries = EntriesOf(bytes);
    // Must be worked out before the two assignments below. A list that was not valid counts as
    // changed even when its entries are equal, because its shown text changes from a status to
    // values.
    const bool changed = entries != m_entries || !IsValid();
    m_entries = std::move(entries);
    m_state = (m_state & ~Validity) | Valid;
    ComputeDimensions();
    return EndLocalChange(changed);
}

RecordResult CCorvDatSpe::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    // Zero bytes pass this test and set a valid, empty list.
    if (bytes == nullptr || bytes->size() % kEntryBytes != 0) return RecordResult::Refused;
    return TakeEntries(*bytes);
}

QString CCorvDatSpe::FormatCell(int column, int row) {
    // The cell is recorded before any check, so it is set even when the answer is a status text or
    // empty.
    SetCurrentCell(column, row);
    if (!IsValid()) return m_host.DataStatusText(ItemStatus::NotReceived);
    if (!m_shown || column < 0 || column >= m_columns || row < 0 || row >= m_rows) return {};
    char text[16];
    std::snprintf(text, sizeof text, "0x%.8X", m_entries[static_cast<size_t>(row)]);
    return QString::fromLatin1(text);
}

QString CCorvDatSpe::GetEntryText(int column, int index) {
    return FormatCell(column, index);
}

// ---- Script ----

int32_t CCorvDatSpe::ScriptGetValue(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // ScriptEntries is virtual, so a kind can show scripts a filtered list; ScriptGetValueSize
    // uses the same source to keep size and bytes in step.
    Script::AnswerBytes(buffer, BytesOf(ScriptEntries()));
    return Script::Done;
}

int32_t CCorvDatSpe::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, static_cast<int32_t>(ScriptEntries().size() * kEntryBytes));
    return Script::Done;
}

int32_t CCorvDatSpe::ScriptSetValue(ValueBuffer& buffer) {
    // The negative test must come before the remainder below: kEntryBytes is unsigned, and a
    // negative size would be converted to a large positive one.
    if (buffer.size < 0 || buffer.data == nullptr) return Script::WrongShape;
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    if (buffer.size % kEntryBytes != 0) return Script::NotAcceptable;
    TakeEntries(Script::BytesOf(buffer));
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatSpe::ScriptGetTransferPosition(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerInteger(buffer, TransferPosition());
    return Script::Done;
}

int32_t CCorvDatSpe::ScriptGetCellText(ValueBuffer& buffer) {
    const auto packed = Script::IntegerOf(buffer);
    if (!packed) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // Unsigned bits keep the shift free of sign extension. 0x00020005 asks for column 2, index 5;
    // -1 gives -1 for both halves.
    const auto bits = static_cast<uint32_t>(*packed);
    Script::AnswerText(buffer, ToCp1252(GetEntryText(HalfOf(bits >> 16), HalfOf(bits & 0xFFFF))));
    return Script::Done;
}

// ---- The read ----

void CCorvDatSpe::FailReception(uint16_t status, Failure failure) {
    // Only AskAgain ends the reception here: it gives the mirror word back and arms the read anew
    // before the status is reported. Drop and Report leave the awaited state and the word as they
    // are.
    if (failure == Failure::AskAgain) {
        m_state &= ~Awaited;
        ReleaseMirrorWord();
        RearmSelectedRead();
    }
    OnReply(status, kFromItem);
}

// Tells frames apart by length alone: six bytes are a segment, two the checksum. Returns true only
// when a whole list was committed.
bool CCorvDatSpe::ProcessListReply(const MachineRequestFrame& frame) {
    // Taken before the state changes below, so that the first segment can still be recognised at
    // the end of its branch and NotifyReceiving runs once per reception.
    const bool receiving = (m_state & AnswerAwaited) != 0;
    if (frame.length == kSegmentLength) {
        if (!receiving) {
            // A list must begin at position 0. A later position means that its start was missed,
            // and nothing is stored.
            if (FrameBytes::Reader(frame).U16() != 0) {
                FailReception(ItemStatus::Incomplete, Failure::Report);
                return false;
            }
            m_state |= AnswerAwaited;
            m_transfer.StartReceiving();
        }
        // Restarts the clock for every segment, so a time limit covers the gap between frames and
        // not the length of the whole list.
        SetRequestTime(m_host.Clock());
        if (m_transfer.TakeSegment(frame) != SegmentedTransfer::Take::Appended) {
            FailReception(ItemStatus::Incomplete, Failure::Drop);
            return false;
        }
        if (!receiving) NotifyReceiving();
        return false;
    }
    if (frame.length != kChecksumLength) {
        FailReception(ItemStatus::BadLength, Failure::Report);
        return false;
    }
    const uint16_t word = FrameBytes::Reader(frame).U16();
    // With no segment received, a checksum of 0 is a complete answer. StartReceiving then makes
    // CommitList work on an empty transfer instead of bytes from an earlier exchange.
    if (!receiving && word == 0) {
        // An empty list.
        m_state &= ~Awaited;
        ReleaseMirrorWord();
        m_transfer.StartReceiving();
        return CommitList();
    }
    if (!receiving || word != m_transfer.Checksum()) {
        // A checksum that differs after segments is BadControl; a non-zero one without any segment
        // means that the segments are missing. Both ask for the list again.
        FailReception(receiving ? ItemStatus::BadControl : ItemStatus::Incomplete, Failure::AskAgain);
        return false;
    }
    m_state &= ~Awaited;
    ReleaseMirrorWord();
    return CommitList();
}

bool CCorvDatSpe::CommitList() {
    // The position counts bytes, and six bytes, for example, would leave half an entry. The old
    // list is kept and the read armed again.
    if (m_transfer.Position() % kEntryBytes != 0) {
        RearmSelectedRead();
        OnReply(ItemStatus::BadLength, kFromItem);
        return false;
    }
    std::vector<uint32_t> entries = EntriesOf(m_transfer.Bytes());
    const bool changed = entries != m_entries || !IsValid();
    m_entries = std::move(entries);
    m_state = (m_state & ~Validity) | Valid;
    ComputeDimensions();
    // A read requested while this one was running still has its send bit and needs its mode;
    // without one the single read is over and the mode is dropped.
    if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    EndCompleteRead(changed);
    RefreshPageValue();
    return true;
}

// ---- The write ----

bool CCorvDatSpe::SendAnnouncement() {
    // Without a mirror word nothing is sent, yet this is no failure: SendWrite stays set, so the
    // write is still waiting for a later turn.
    if (!BorrowMirrorWord()) return true;
    PrepareFrame(Station(false), FrameAddress::MirrorOpenSys, 0, FrameBytes::kDataFrame, kAnnouncementLength);
    FrameBytes::PutU16(m_frame, 0, m_mirrorWord);
    FrameBytes::PutU16(m_frame, 2, ObjectNumber());
    if (!SendPreparedFrame()) {
        // A refused announcement leaves SendWrite set and gives the word back; the next attempt
        // borrows afresh.
        ReleaseMirrorWord();
        return false;
    }
    // The bytes are built here, once the announcement is out, so later changes to m_entries do not
    // alter the list being sent.
    m_transfer.StartSending(BytesOf(m_entries));
    SetRequestTime(m_host.Clock());
    m_state = (m_state & ~SendWrite) | TransferRunning | PhaseOpening;
    m_lastStatus = ItemStatus::Good;
    m_commError = false;
    return true;
}

bool CCorvDatSpe::SendSegments() {
    // The driver's refusal is the pace: the next turn goes on at the same position.
    while (!m_transfer.AllSent()) {
        PrepareFrame(Station(false), m_mirrorWord, 0, FrameBytes::kDataFrame, 0);
        m_transfer.FillSegment(m_frame);
        if (!SendPreparedFrame()) return false;
        // The position moves only after the driver took the frame; moving it earlier would skip a
        // refused segment.
        m_transfer.CommitSegment();
        m_state |= FrameInFlight;
        SetRequestTime(m_host.Clock());
    }
    // If this frame is refused, the next turn finds all segments sent and tries the checksum alone
    // again.
    PrepareFrame(Station(false), m_mirrorWord, 0, FrameBytes::kDataFrame, 0);
    m_transfer.FillChecksum(m_frame);
    if (!SendPreparedFrame()) return false;
    m_state |= PhaseConfirm | FrameInFlight;
    SetRequestTime(m_host.Clock());
    return true;
}

bool CCorvDatSpe::BuildRequest() {
    return BuildListWrite();
}

bool CCorvDatSpe::BuildListWrite() {
    // While the opening or the confirmation is awaited there is nothing to send. This test comes
    // first because TransferRunning is set during those phases too.
    if ((m_state & (PhaseConfirm | PhaseOpening)) != 0) return true;
    if ((m_state & TransferRunning) == 0) return SendAnnouncement();
    return SendSegments();
}

bool CCorvDatSpe::ProcessReply(const MachineRequestFrame& frame) {
    if ((m_state & TransferRunning) != 0) return TakeSegmentedWriteReply(m_transfer, frame);
    return ProcessListReply(frame);
}

// ---- SPT ----

bool CCorvDatSpt::CommitList() {
    if (!CCorvDatSpe::CommitList()) return false;
    // The empty test protects front(), which needs at least one entry.
    if (DataId() == kMirrorLimitDataId && !m_entries.empty())
        m_host.SetMirrorWordLimit(static_cast<int>(m_entries.front()));
    return true;
}

// ---- SPD ----

void CCorvDatSpd::RequestAgain() {
    // WritePending outlives the sending of the frames, so a failure while the list is coming back
    // repeats the write and not just the read.
    if ((m_state & WritePending) != 0)
        m_state |= SendWrite;
    else
        m_state = (m_state & ~ModeAndSendBits) | Read1Selected | SendRead1;
}

// Unlike the base, the failure kind is ignored, so even a segment that would be dropped there
// restarts the exchange.
void CCorvDatSpd::FailReception(uint16_t status, Failure /*failure*/) {
    // Any fault in the list ends the exchange: it starts again from the beginning.
    m_state &= ~(Awaited | TransferPhases);
    ReleaseMirrorWord();
    RequestAgain();
    OnReply(status, kFromItem);
}

void CCorvDatSpd::CheckTimeout() {
    // Unsigned subtraction survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 gives 32 ms. An
    // awaited answer has 2000 ms, and the shorter 1000 ms limit applies only when none is awaited.
    const uint32_t elapsed = m_host.Clock() - m_requestTime;
    uint16_t status = 0;
    if ((m_state & Awaited) != 0 && elapsed >= kAnswerLimitMs)
        status = ItemStatus::ReceptionTimeout;
    else if ((m_state & Awaited) == 0 && (m_state & Transfer) != 0 && elapsed >= kTransferLimitMs)
        status = ItemStatus::EmissionTimeout;
    if (status != 0) FailReception(status, Failure::AskAgain);
}

bool CCorvDatSpd::BuildRequest() {
    if ((m_state & (PhaseConfirm | PhaseOpening)) != 0) return true;
    if ((m_state & TransferRunning) == 0) return SendAnnouncement();
    // The empty frame asks the machine to clear its faults and send the list back.
    PrepareFrame(Station(false), m_mirrorWord, 0, FrameBytes::kDataFrame, 0);
    if (!SendPreparedFrame()) return false;
    // Done only after the frame was accepted. The exchange turns from sending to receiving, and
    // the list frames that follow belong to ProcessListReply.
    m_state = (m_state & ~TransferPhases) | ReplyAwaited;
    SetRequestTime(m_host.Clock());
    const bool statusChanged = ClearExchangeStatus();
    NotifyStatusChange(statusChanged);
    return true;
}

bool CCorvDatSpd::ProcessReply(const MachineRequestFrame& frame) {
    // No frame is expected before the empty frame has gone out, so one that arrives now restarts
    // the exchange.
    if ((m_state & TransferRunning) != 0) {
        FailReception(ItemStatus::BadLength, Failure::AskAgain);
        return false;
    }
    return ProcessListReply(frame);
}

bool CCorvDatSpd::CommitList() {
    if (!CCorvDatSpe::CommitList()) return false;
    // The machine sent back the list the write asked for: the faults are cleared.
    if ((m_state & WriteUnderWay) == 0) m_state &= ~WritePending;
    return true;
}
