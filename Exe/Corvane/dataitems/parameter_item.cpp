// CCorvDatAlb and CCorvDatPlb: a 32-bit parameter written through a mirror word, and the byte
// list the machine answers for it.
#include "dataitems/parameter_item.h"

#include "dataitems/frame_bytes.h"
#include "dataitems/value_buffer.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

using namespace ItemState;

namespace {
constexpr uint16_t kOpeningLength = 4;
constexpr uint16_t kParameterLength = 4;
constexpr uint16_t kChecksumLength = 2;
constexpr uint32_t kAnswerLimitMs = 2000;
constexpr uint32_t kConfirmLimitMs = 2000;
constexpr uint32_t kTransferLimitMs = 1000;
constexpr int kFromItem = -1;
constexpr int64_t kParameterSteps[] = {1, 10, 100};  // levels 1, 2 and 3
constexpr int64_t kParameterMaximum = 0xFFFFFFFFLL;
constexpr int32_t kParameterBytes = 4;
}  // namespace

ParameterItem::ParameterItem(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatDat(host, dataId, std::move(name)) {
    m_displayFormat = 0;
    ComputeDimensions();
}

void ParameterItem::ComputeDimensions() {
    m_columns = 1;
    m_rows = 1;
}

bool ParameterItem::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    m_mirrorFlag = true;
    if ((m_loadFlags & LoadFlag::Required) != LoadFlag::Required) return false;
    m_state = (m_state & ~Validity) | Valid;
    ComputeDimensions();
    if (m_attributes.edi != 0) m_shownRange = {0, 0, 0, 0};
    return true;
}

void ParameterItem::ResetCommState() {
    ResetCommStateKeepingWrite();
}

// ---- Values ----

ValueRecord ParameterItem::GetValueRecord() const {
    return static_cast<int32_t>(m_parameter);
}

RecordResult ParameterItem::TakeParameter(uint32_t value) {
    const bool changed = value != m_parameter;
    m_parameter = value;
    m_state &= ~Error;
    return EndLocalChange(changed);
}

RecordResult ParameterItem::SetValueRecord(ValueRecord& record) {
    const auto* value = std::get_if<int32_t>(&record);
    if (value == nullptr) return RecordResult::Refused;
    return TakeParameter(static_cast<uint32_t>(*value));
}

uint32_t ParameterItem::CellValue(int column, int row) const {
    return column == 0 && row == 0 ? m_parameter : 0;
}

QString ParameterItem::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    if (column != 0 || row != 0) return {};
    return QStringLiteral("%1").arg(m_parameter, 10);
}

bool ParameterItem::StepValueAdd(int level) {
    if (!IsLevel3Reached()) {
        SetStatusWord(ItemStatus::LevelTooLow);
        return false;
    }
    level = std::clamp(level, -3, 3);
    const int64_t step = level == 0 ? 0 : (level > 0 ? 1 : -1) * kParameterSteps[std::abs(level) - 1];
    const auto stepped = static_cast<uint32_t>(std::clamp<int64_t>(m_parameter + step, 0, kParameterMaximum));
    return TakeParameter(stepped) == RecordResult::Changed;
}

bool ParameterItem::StepValueMultiply(int level) {
    return StepValueAdd(level);
}

// ---- Script ----

int32_t ParameterItem::ScriptGetValue(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    if (buffer.size == VALUEBUFFER_INT)
        Script::AnswerInteger(buffer, static_cast<int32_t>(m_parameter));
    else
        Script::AnswerBytes(buffer, m_byteList);
    return Script::Done;
}

int32_t ParameterItem::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    const bool parameter = buffer.size == VALUEBUFFER_INT;
    Script::AnswerInteger(buffer, parameter ? kParameterBytes : static_cast<int32_t>(m_byteList.size()));
    return Script::Done;
}

int32_t ParameterItem::ScriptSetValue(ValueBuffer& buffer) {
    const auto value = Script::IntegerOf(buffer);
    if (!value) return Script::WrongShape;
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    TakeParameter(static_cast<uint32_t>(*value));
    RequestRead(RequestMode::Write);
    Script::Consume(buffer);
    return Script::Done;
}

int32_t ParameterItem::ScriptGetTransferPosition(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, ReceptionPosition());
    return Script::Done;
}

// ---- The exchange ----

bool ParameterItem::SendOpening() {
    if (!BorrowMirrorWord()) return true;
    PrepareFrame(Station(false), FrameAddress::MirrorOpenSys, 0, FrameBytes::kDataFrame, kOpeningLength);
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

void ParameterItem::PrepareParameterFrame() {
    PrepareFrame(Station(false), m_mirrorWord, 0, FrameBytes::kDataFrame, kParameterLength);
    FrameBytes::PutU32(m_frame, 0, m_parameter);
}

void ParameterItem::AbandonList(uint16_t status) {
    m_state &= ~Awaited;
    ReleaseMirrorWord();
    RepeatWriteIfPending();
    OnReply(status, kFromItem);
}

bool ParameterItem::AdoptList() {
    m_byteList = m_list.Bytes();
    if ((m_state & WriteUnderWay) == 0) m_state &= ~WritePending;
    m_state &= ~Error;
    EndCompleteRead(true);
    RefreshPageValue();
    return true;
}

bool ParameterItem::TakeListReply(const MachineRequestFrame& frame) {
    const bool receiving = (m_state & AnswerAwaited) != 0;
    if (frame.length == kChecksumLength) {
        const uint16_t word = FrameBytes::Reader(frame).U16();
        if (!receiving) {
            if (word != 0) {
                AbandonList(ItemStatus::Incomplete);
                return false;
            }
            // An empty list.
            m_state &= ~Awaited;
            ReleaseMirrorWord();
            m_list.StartReceiving();
            return AdoptList();
        }
        if (!m_list.ChecksumMatches(frame)) {
            AbandonList(ItemStatus::BadControl);
            return false;
        }
        m_state &= ~Awaited;
        ReleaseMirrorWord();
        return AdoptList();
    }
    if (frame.length < kChecksumLength || frame.length > FrameBytes::kMaxLength) {
        if (receiving)
            AbandonList(ItemStatus::BadLength);
        else
            OnReply(ItemStatus::BadLength, kFromItem);
        return false;
    }
    if (!receiving) {
        if (FrameBytes::Reader(frame).U16() != 0) {
            AbandonList(ItemStatus::Incomplete);
            return false;
        }
        // The first segment starts the list, and its checksum at 0.
        m_state |= AnswerAwaited;
        m_list.StartReceiving();
    }
    if (m_list.TakeSegment(frame) != SegmentedTransfer::Take::Appended) {
        AbandonList(ItemStatus::Incomplete);
        return false;
    }
    SetRequestTime(m_host.Clock());
    NotifyReceiving();
    return false;
}

// ---- ALB ----

void CCorvDatAlb::SetReadMode(int mode) {
    if (mode == RequestMode::Write) SelectRequestMode(mode);
}

bool CCorvDatAlb::BuildRequest() {
    if ((m_state & PhaseOpening) != 0) return true;
    if ((m_state & TransferRunning) == 0) return SendOpening();
    PrepareParameterFrame();
    if (!SendPreparedFrame()) return false;
    // The parameter went: the machine answers it with the list, on the same mirror word.
    m_state = (m_state & ~TransferRunning) | ReplyAwaited;
    SetRequestTime(m_host.Clock());
    const bool statusChanged = SetStatusWord(ItemStatus::Good);
    NotifyPagesStale();
    NotifySended();
    NotifyStatusChange(statusChanged);
    return true;
}

void CCorvDatAlb::CheckTimeout() {
    const uint32_t elapsed = m_host.Clock() - m_requestTime;
    uint16_t status = 0;
    uint32_t expired = 0;
    if ((m_state & Awaited) != 0) {
        if (elapsed >= kAnswerLimitMs) {
            status = ItemStatus::ReceptionTimeout;
            expired = Awaited;
        }
    } else if ((m_state & Transfer) != 0) {
        // The opening expires too, or the exchange would wait for it for ever.
        const bool confirming = (m_state & PhaseConfirm) != 0;
        if (elapsed >= (confirming ? kConfirmLimitMs : kTransferLimitMs)) {
            status = confirming ? ItemStatus::ValidationTimeout : ItemStatus::EmissionTimeout;
            expired = TransferPhases;
        }
    }
    if (status == 0) return;
    m_state &= ~expired;
    ReleaseMirrorWord();
    RepeatWriteIfPending();
    OnReply(status, kFromItem);
}

bool CCorvDatAlb::ProcessReply(const MachineRequestFrame& frame) {
    if ((m_state & TransferRunning) != 0) return false;
    return TakeListReply(frame);
}

// ---- PLB ----

void CCorvDatPlb::SetReadMode(int mode) {
    if (mode == RequestMode::Read1 || mode == RequestMode::Write) SelectRequestMode(mode);
}

bool CCorvDatPlb::BuildRequest() {
    if ((m_state & (PhaseConfirm | PhaseOpening)) != 0) return true;
    if ((m_state & TransferRunning) == 0) return SendOpening();
    PrepareParameterFrame();
    m_checksum = ByteSum(FrameBytes::Data(m_frame));
    if (!SendPreparedFrame()) return false;
    SetRequestTime(m_host.Clock());
    m_state |= PhaseConfirm | FrameInFlight;
    NotifySending();
    return true;
}

bool CCorvDatPlb::ProcessReply(const MachineRequestFrame& frame) {
    if ((m_state & TransferRunning) == 0) return TakeListReply(frame);
    // Whatever the answer, the write is over.
    const bool confirming = (m_state & PhaseConfirm) != 0;
    m_state &= ~TransferPhases;
    ReleaseMirrorWord();
    const bool isSum = frame.length == kChecksumLength;
    if (isSum && confirming && FrameBytes::Reader(frame).U16() == m_checksum) {
        EndConfirmedWrite();
        return false;
    }
    RepeatWriteIfPending();
    const uint16_t status =
        !isSum ? ItemStatus::BadLength : (confirming ? ItemStatus::BadControl : ItemStatus::Incomplete);
    OnReply(status, kFromItem);
    return false;
}
