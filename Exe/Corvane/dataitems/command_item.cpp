#include "dataitems/command_item.h"
#include "dataitems/script_answers.h"

#include "dataitems/frame_bytes.h"
#include "dataitems/segmented_transfer.h"
#include "dataitems/value_buffer.h"

using namespace ItemState;

namespace {
constexpr uint16_t kOpeningLength = 4;
constexpr uint16_t kCommandLength = 4;
constexpr uint16_t kConfirmLength = 2;
constexpr uint16_t kValueLength = 4;
constexpr size_t kRecordSize = 8;
constexpr int kFromItem = -1;
}  // namespace

CCorvDatRst::CCorvDatRst(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatDat(host, dataId, std::move(name)) {
    if (dataId == kRestartDataId) m_command = kRestartCommand;
    if (dataId == kUnlockDataId) m_command = kUnlockCommand;
    ComputeDimensions();
}

void CCorvDatRst::ComputeDimensions() {
    m_columns = 1;
    m_rows = 2;
}

bool CCorvDatRst::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    m_mirrorFlag = true;
    SetAttributeEDI(0);
    if ((m_loadFlags & LoadFlag::Required) != LoadFlag::Required) return false;
    m_state = (m_state & ~Validity) | Valid;
    return true;
}

void CCorvDatRst::SetReadMode(int mode) {
    if (mode == RequestMode::Read1 || mode == RequestMode::Write) SelectRequestMode(mode);
}

// ---- The write ----

bool CCorvDatRst::BuildRequest() {
    if ((m_state & (PhaseConfirm | PhaseOpening)) != 0) return true;
    const auto station = static_cast<uint16_t>(m_host.MachineNumber());
    if ((m_state & TransferRunning) == 0) {
        if (!BorrowMirrorWord()) return true;
        PrepareFrame(station, FrameAddress::MirrorOpenSys, 0, FrameBytes::kDataFrame, kOpeningLength);
        FrameBytes::PutU16(m_frame, 0, m_mirrorWord);
        FrameBytes::PutU16(m_frame, 2, ObjectNumber());
        if (!SendPreparedFrame()) {
            ReleaseMirrorWord();
            return false;
        }
        m_state = (m_state & ~SendWrite) | TransferRunning | PhaseOpening;
        SetRequestTime(m_host.Clock());
        m_lastStatus = ItemStatus::Good;
        m_commError = false;
        return true;
    }
    // The machine accepted the opening: the command itself.
    PrepareFrame(station, m_mirrorWord, 0, FrameBytes::kDataFrame, kCommandLength);
    FrameBytes::PutU16(m_frame, 0, m_host.HeartbeatObject());
    FrameBytes::PutU16(m_frame, 2, m_command);
    m_checksum = ByteSum(FrameBytes::Data(m_frame));
    if (!SendPreparedFrame()) return false;
    SetRequestTime(m_host.Clock());
    m_state |= PhaseConfirm | FrameInFlight;
    NotifySending();
    return true;
}

void CCorvDatRst::EndWrite() {
    // Whatever the answer, the write is over and the machine's mirror word comes back.
    ReleaseMirrorWord();
}

bool CCorvDatRst::ProcessReply(const MachineRequestFrame& frame) {
    if ((m_state & TransferRunning) != 0) {
        m_state &= ~InFlight;
        EndWrite();
        const bool confirmed =
            frame.length == kConfirmLength && FrameBytes::Reader(frame).U16() == m_checksum;
        if (confirmed) {
            // Done: a confirmed command must not go again at the next fault or time-out.
            EndConfirmedWrite();
            return false;
        }
        RepeatWriteIfPending();
        OnReply(frame.length == kConfirmLength ? ItemStatus::BadControl : ItemStatus::BadLength, kFromItem);
        return false;
    }
    if (frame.length != kValueLength) {
        m_state &= ~Awaited;
        ReleaseMirrorWord();
        RearmSelectedRead();
        OnReply(ItemStatus::BadLength, kFromItem);
        return false;
    }
    m_state &= ~(Error | Awaited);
    ByteReader reader = FrameBytes::Reader(frame);
    const std::array<uint16_t, 2> words{reader.U16(), reader.U16()};
    const bool changed = words != m_words;
    m_words = words;
    ReleaseMirrorWord();
    if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    EndCompleteRead(changed);
    RefreshPageValue();
    return true;
}

// ---- Values ----

ValueRecord CCorvDatRst::GetValueRecord() const {
    RecordBytes bytes(kRecordSize, 0);
    for (size_t i = 0; i < 2; ++i) {
        bytes[i * 4] = static_cast<uint8_t>(m_words[i] & 0xFF);
        bytes[i * 4 + 1] = static_cast<uint8_t>(m_words[i] >> 8);
    }
    return bytes;
}

RecordResult CCorvDatRst::TakeWords(std::span<const uint8_t> record) {
    if (record.size() != kRecordSize) return RecordResult::Refused;
    ByteReader reader(record);
    const std::array<uint16_t, 2> words{static_cast<uint16_t>(reader.U32() & 0xFFFF),
                                        static_cast<uint16_t>(reader.U32() & 0xFFFF)};
    const bool changed = words != m_words;
    m_words = words;
    const bool statusChanged = SetStatusWord(ChangeStatus(false));
    NotifyValue(changed);
    NotifyStatusChange(statusChanged);
    if (changed) RefreshPageValue();
    return changed ? RecordResult::Changed : RecordResult::Unchanged;
}

RecordResult CCorvDatRst::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr) return RecordResult::Refused;
    return TakeWords(*bytes);
}

QString CCorvDatRst::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    return {};
}

// ---- Script ----

int32_t CCorvDatRst::ScriptGetValue(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerBytes(buffer, std::get<RecordBytes>(GetValueRecord()));
    return Script::Done;
}

int32_t CCorvDatRst::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, static_cast<int32_t>(kRecordSize));
    return Script::Done;
}

int32_t CCorvDatRst::ScriptSetValue(ValueBuffer& buffer) {
    const auto bytes = Script::BytesOf(buffer);
    if (bytes.size() != kRecordSize) return Script::WrongShape;
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    TakeWords(bytes);
    Script::Consume(buffer);
    return Script::Done;
}

int32_t CCorvDatRst::ScriptGetTransferPosition(ValueBuffer& buffer) {
    return Script::AnswerNoTransfer(buffer);
}
