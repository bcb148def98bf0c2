/*
 * Moves a short list of 16-bit values between the item and the machine, and formats single values
 * for scripts. BuildRequest sends the image without its length word and keeps the whole image in
 * m_sent; ProcessReply puts a length word back in front of the reply, so m_received has the same
 * layout. OnTransferComplete then either compares the two as an echo or takes the reply as a newly
 * read list. A reply of bad length ends the wait and releases the mirror word before the exchange
 * is armed again.
 */
#include "dataitems/value_list_item.h"

#include "Platform/ByteReader.h"
#include "Platform/Text.h"
#include "dataitems/exchange_files.h"
#include "dataitems/frame_bytes.h"
#include "dataitems/value_buffer.h"

#include <algorithm>

using namespace ItemState;

namespace {
constexpr size_t kShortestList = 6;
constexpr size_t kLongestList = 10;
constexpr uint16_t kShortestReply = 4;
constexpr uint16_t kLongestReply = 8;
constexpr size_t kLengthWordBytes = 2;
constexpr size_t kPlainRawRecord = 8;
constexpr size_t kChangeRawRecord = 12;
constexpr uint16_t kNoHalf = 0xFFFF;
constexpr int kFromItem = -1;
constexpr int kTaken = 3;
constexpr int kNone = -1;

// Lengths count the length word: 6 bytes are 2 + 2 × 2, so two values, and 10 bytes are four
// values. An odd length would split a value.
bool IsListLength(size_t length) {
    return length >= kShortestList && length <= kLongestList && length % 2 == 0;
}

// Without this, 0xFFFF would reach the formatters as row or column 65535 instead of -1.
int HalfOf(uint16_t half) {
    return half == kNoHalf ? -1 : half;
}
}  // namespace

QString CCorvDatLov::FileExtension() const {
    return QString::fromLatin1(ExchangeFile::kListExtension);
}

bool CCorvDatLov::EndOfLoad(int languageIndex) {
    // One frame each way: every request mode is open to scripts.
    return FinishLoad(languageIndex, false);
}

void CCorvDatLov::ResetCommState() {
    // The list's frame clears the write request as it leaves: a write counts as interrupted while
    // it is still pending, also when its frame left and the link dropped before the echo, as for
    // variables. A read asked instead would bring the machine's old list back.
    ResetPendingExchange(SendWrite | WritePending, true);
}

int CCorvDatLov::CheckImage(std::span<const uint8_t> bytes, ImageSource /*source*/) const {
    return IsListLength(bytes.size()) && IsImageAcceptable(bytes) ? 1 : -1;
}

// ---- The exchange ----

bool CCorvDatLov::BuildRequest() {
    // An echo is still awaited; going on would overwrite m_sent, which TakeEcho needs for its
    // comparison.
    if ((m_state & PhaseConfirm) != 0) return true;
    if (!IsValid() || !IsExchanged()) {
        // Nothing known to write, or nowhere to write it.
        m_state &= ~(SendWrite | WritePending);
        return true;
    }
    m_sent = WordImage::ToBytes(m_image);
    const auto length =
        static_cast<uint16_t>(std::min<size_t>(m_sent.size() - kLengthWordBytes, FrameBytes::kMaxLength));
    PrepareFrame(Station(false), ObjectNumber(), static_cast<uint16_t>(GetOrigin()), FrameBytes::kDataFrame,
                 length);
    std::copy_n(m_sent.begin() + kLengthWordBytes, length, m_frame.data);
    if (!SendPreparedFrame()) return false;
    m_checksum = 0;
    // The state moves on only after a successful send; when the send fails, the return above comes
    // before SendWrite is cleared here.
    m_state = (m_state & ~SendWrite) | PhaseConfirm | FrameInFlight;
    SetRequestTime(m_host.Clock());
    m_lastStatus = ItemStatus::Good;
    m_commError = false;
    ReleaseMirrorWord();
    return true;
}

bool CCorvDatLov::ProcessReply(const MachineRequestFrame& frame) {
    if (frame.length < kShortestReply || frame.length > kLongestReply || frame.length % 2 != 0) {
        // With a frame in flight the write is repeated if it is still pending; otherwise the
        // selected read is armed again.
        if ((m_state & FrameInFlight) != 0) {
            m_state &= ~TransferPhases;
            ReleaseMirrorWord();
            RepeatWriteIfPending();
        } else {
            m_state &= ~Awaited;
            ReleaseMirrorWord();
            RearmSelectedRead();
        }
        OnReply(ItemStatus::BadLength, kFromItem);
        return false;
    }
    // The reply's values behind the length word they make.
    const auto length = static_cast<uint16_t>(frame.length + kLengthWordBytes);
    // The length word counts itself and goes low byte first: a reply of 6 bytes makes length 8,
    // stored as 08 00.
    m_received = {static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8)};
    const auto data = FrameBytes::Data(frame);
    m_received.insert(m_received.end(), data.begin(), data.end());
    return OnTransferComplete();
}

// Answers false even for a good echo: a confirmed write brings no new list, and OnTransferComplete
// answers true only for a read that was taken.
bool CCorvDatLov::TakeEcho() {
    m_state &= ~TransferPhases;
    ReleaseMirrorWord();
    if (CheckImage(m_received, ImageSource::Received) < 0) {
        RepeatWriteIfPending();
        OnReply(ItemStatus::BadValue, kFromItem);
        return false;
    }
    // The echo must repeat what was sent.
    if (m_received != m_sent) {
        RepeatWriteIfPending();
        OnReply(ItemStatus::BadControl, kFromItem);
        return false;
    }
    EndConfirmedWrite();
    return false;
}

bool CCorvDatLov::OnTransferComplete() {
    if ((m_state & InFlight) != 0) return TakeEcho();
    m_state &= ~Awaited;
    ReleaseMirrorWord();
    if (!TakeReceivedImage(m_received)) return false;
    m_host.OnTeethTestList(DataId(), m_image);
    return true;
}

// ---- Reference and texts ----

int CCorvDatLov::LoadReferenceValue() {
    const ValueRecord record = m_host.ReadApplicationRecord(DataId());
    if (IsEmptyRecord(record)) {
        SetReference({});
        return kNone;
    }
    const auto* bytes = std::get_if<RecordBytes>(&record);
    // A record holding an integer makes get_if answer null and counts as malformed, as does a
    // block of 7 bytes. The old reference is cleared here as well as for an empty record.
    if (bytes == nullptr || !IsListLength(bytes->size()) || !WordImage::IsWellFormed(*bytes)) {
        SetReference({});
        return 0;
    }
    SetReference(WordImage::FromBytes(*bytes));
    return kTaken;
}

int32_t CCorvDatLov::ScriptFormatRawValue(ValueBuffer& buffer) {
    ByteReader input(Script::BytesOf(buffer));
    if (input.Size() != kPlainRawRecord && input.Size() != kChangeRawRecord) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    const int row = HalfOf(input.U16());
    const int column = HalfOf(input.U16());
    const int32_t raw = input.I32();
    const bool change = input.Size() == kChangeRawRecord && input.I32() != 0;
    const int code = CellDisplayFormat(column, row);
    // Only a plain value is held to the raw limits; a change is a difference and may be negative.
    // The input fields are read by now, so AnswerText may free their block.
    const QString text = change ? FormatDelta(raw, code, column, row)
                                : FormatValue(std::clamp(raw, m_rawMin, m_rawMax), code, column, row);
    Script::AnswerText(buffer, ToCp1252(text));
    return Script::Done;
}
