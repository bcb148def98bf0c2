// CCorvDatAme and CCorvDatVme: the address and the contents of the machine's memory window.
#include "dataitems/memory_window_items.h"
#include "dataitems/script_answers.h"

#include "Platform/Text.h"
#include "dataitems/cell_selection.h"
#include "dataitems/display_formats.h"
#include "dataitems/frame_bytes.h"
#include "dataitems/memory_window.h"
#include "dataitems/value_buffer.h"

#include <algorithm>
#include <cstdlib>

using namespace ItemState;

namespace {
constexpr uint16_t kWindowLength = 8;
constexpr uint16_t kAddressLength = 4;
constexpr uint16_t kMaxBytesPerFrame = 4;
constexpr int kFromItem = -1;
constexpr int kByteStepUnits[] = {1, 16, 256};  // levels 1, 2 and 3
constexpr int32_t kCellMaximum = 0xFFFF;
// A cell holds two bytes, so a row of eight cells spans sixteen.
constexpr int kColumnHeadingBytes = 2;
constexpr int kRowHeadingBytes = 16;
constexpr size_t kLengthWordBytes = 2;

/// The shared end of loading: the plain checks, without a window the declaration is refused.
bool LinkToWindow(ItemHost& host, CCorvMem*& window) {
    window = host.MemoryWindow();
    return window != nullptr;
}
}  // namespace

// ---- The address item ----

CCorvDatAme::CCorvDatAme(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatDat(host, dataId, std::move(name)) {}

CCorvDatAme::~CCorvDatAme() {
    if (m_window != nullptr) m_window->Unlink(this);
}

void CCorvDatAme::ComputeDimensions() {
    m_columns = 1;
    m_rows = 1;
}

void CCorvDatAme::ResetCommState() {
    ResetCommStateKeepingWrite();
}

bool CCorvDatAme::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    m_mirrorFlag = false;
    // Linking to the window waits until both refusals below are past, so a refused item is never
    // registered with it.
    if (!LinkToWindow(m_host, m_window)) return false;
    SetAttributeEDI(0);
    if ((m_loadFlags & LoadFlag::Required) != LoadFlag::Required) return false;
    // Valid without a first read: the window already holds an address and a limit.
    m_state = (m_state & ~Validity) | Valid;
    m_window->LinkAddressItem(this);
    ComputeDimensions();
    return true;
}

// True means that this turn is settled, even with nothing to send; false means that the frame did
// not leave. SendWrite then stays set, so the same write is still wanted at a later call.
bool CCorvDatAme::BuildRequest() {
    if (m_window == nullptr) {
        m_state &= ~SendWrite;
        return true;
    }
    PrepareFrame(Station(false), ObjectNumber(), static_cast<uint16_t>(GetOrigin()), FrameBytes::kDataFrame,
                 kWindowLength);
    // The address fills bytes 0 to 3 and the limit bytes 4 to 7, in the same order as ProcessReply
    // reads them.
    FrameBytes::PutU32(m_frame, 0, m_window->Address());
    FrameBytes::PutU32(m_frame, 4, m_window->Limit());
    if (!SendPreparedFrame()) return false;
    SetRequestTime(m_host.Clock());
    m_state &= ~SendWrite;
    // The window is at the machine: nothing is left to transmit unless a new write came.
    if ((m_state & WriteUnderWay) == 0) m_state &= ~WritePending;
    m_lastStatus = ItemStatus::Good;
    m_commError = false;
    const bool statusChanged = SetStatusWord(ItemStatus::Good);
    NotifyPagesStale();
    NotifySended();
    NotifyStatusChange(statusChanged);
    return true;
}

// Callers check the limit first, because the window silently ignores one above 256 while the
// address would already be taken.
bool CCorvDatAme::TakeWindow(uint32_t address, uint32_t limit) {
    if (m_window == nullptr) return false;
    // Compared before the setters run, since they overwrite the old values. The setters themselves
    // skip an equal value, so an unchanged window does not restart the contents transfer.
    const bool changed = address != m_window->Address() || limit != m_window->Limit();
    m_window->SetWindowAddress(address);
    m_window->SetWindowLimit(limit);
    return changed;
}

bool CCorvDatAme::ProcessReply(const MachineRequestFrame& frame) {
    ByteReader reader = FrameBytes::Reader(frame);
    const uint32_t address = reader.U32();
    const uint32_t limit = reader.U32();
    // The length is tested first: in a frame of another size the limit read above has no meaning.
    // A refusal leaves the window as it was and arms the selected read again.
    if (frame.length != kWindowLength || limit > CCorvMem::kMaxLimit) {
        m_state &= ~ReplyAwaited;
        RearmSelectedRead();
        OnReply(frame.length != kWindowLength ? ItemStatus::BadLength : ItemStatus::BadValue, kFromItem);
        return false;
    }
    // A window set and still to be written outlives the one the machine sent before it was set:
    // taking that one would lose it, and the write would carry the machine's old window back.
    const bool setWaits = (m_state & (Valid | WritePending)) == (Valid | WritePending);
    const bool changed = !setWaits && TakeWindow(address, limit);
    // The exchange ends normally even when the received window was passed over for a waiting one;
    // it then counts as unchanged.
    m_state &= ~(Error | ReplyAwaited);
    if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    EndCompleteRead(changed);
    if (changed) RefreshPageValue();
    return changed;
}

ValueRecord CCorvDatAme::GetValueRecord() const {
    if (!IsValid() || m_window == nullptr) return std::monostate{};
    RecordBytes bytes(kRecordSize);
    const uint32_t fields[] = {m_window->Address(), m_window->Limit()};
    // Low byte first, four bytes to a field. Byte 5 comes from fields[1] shifted right by 8, so an
    // address of 0x1234 begins the record with 34 12 00 00.
    for (size_t i = 0; i < kRecordSize; ++i) bytes[i] = static_cast<uint8_t>(fields[i / 4] >> (8 * (i % 4)));
    return bytes;
}

// Shared by SetValueRecord and ScriptSetValue, so both obey the same limits. The checks come
// before TakeWindow: a refused record changes neither address nor limit.
RecordResult CCorvDatAme::TakeRecord(std::span<const uint8_t> record) {
    ByteReader reader(record);
    const uint32_t address = reader.U32();
    const uint32_t limit = reader.U32();
    if (record.size() != kRecordSize || limit > CCorvMem::kMaxLimit) return RecordResult::Refused;
    const bool changed = TakeWindow(address, limit);
    m_state &= ~Error;
    return EndLocalChange(changed);
}

RecordResult CCorvDatAme::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr) return RecordResult::Refused;
    return TakeRecord(*bytes);
}

// The item has no cell text of its own; the call only records the current cell.
QString CCorvDatAme::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    return {};
}

int32_t CCorvDatAme::ScriptGetValue(ValueBuffer& buffer) {
    return Script::AnswerRecordBytes(*this, buffer);
}

// The size is fixed at 8 bytes, so it is answered whether or not the item is valid.
int32_t CCorvDatAme::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    Script::AnswerInteger(buffer, static_cast<int32_t>(kRecordSize));
    return Script::Done;
}

int32_t CCorvDatAme::ScriptSetValue(ValueBuffer& buffer) {
    return Script::TakeRecordBytes(*this, buffer,
                                   [this](std::span<const uint8_t> bytes) { return TakeRecord(bytes); });
}

// Address and limit travel in a single frame, so there is no position to report.
int32_t CCorvDatAme::ScriptGetTransferPosition(ValueBuffer& buffer) {
    return Script::AnswerNoTransfer(buffer);
}

// ---- The contents item ----

CCorvDatVme::CCorvDatVme(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatDat(host, dataId, std::move(name)) {}

CCorvDatVme::~CCorvDatVme() {
    if (m_window != nullptr) m_window->Unlink(this);
}

// The window calls this after recomputing its grid. ComputeDimensions then copies the new size,
// and the pages are refreshed last so that they draw with it.
void CCorvDatVme::OnWindowResized() {
    m_position = 0;
    ComputeDimensions();
    RefreshPageValue();
}

// m_columns and m_rows are copies of the window's grid, 0 by 0 without a window. They must be
// renewed after each change of the limit, because the range methods calculate with them.
void CCorvDatVme::ComputeDimensions() {
    m_columns = m_window != nullptr ? m_window->Columns() : 0;
    m_rows = m_window != nullptr ? m_window->Rows() : 0;
}

bool CCorvDatVme::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    m_mirrorFlag = false;
    if (!LinkToWindow(m_host, m_window)) return false;
    SetAttributeEDI(0);
    if ((m_loadFlags & LoadFlag::Required) != LoadFlag::Required) return false;
    m_state = (m_state & ~Validity) | Valid;
    // Linked before the dimensions are taken, so later changes of the limit reach this item
    // through OnWindowResized.
    m_window->LinkContentsItem(this);
    ComputeDimensions();
    m_window->ResetShownRange();
    return true;
}

void CCorvDatVme::ResetCommState() {
    ResetCommStateKeepingWrite();  // a write cut half way goes again from the first byte
    // Without this the repeated write could resume in the middle of the window.
    m_position = 0;
}

// ---- Cells ----

int CCorvDatVme::CellIndex(int column, int row) const {
    if (m_window == nullptr || column < 0 || column >= m_window->Columns() || row < 0 ||
        row >= m_window->Rows())
        return -1;
    // Word 0 is the length, hence the 1: column 3 of row 2 is word 3 + 16 + 1 = 20. With a limit
    // of 20 bytes there are 10 data words in 2 rows, so column 1 of row 1 is word 10 and column 2
    // of row 1 gives -1.
    const int index = column + row * CCorvMem::kCellsPerRow + 1;
    // The last row may be partly filled: its cells beyond the data have no word.
    return index <= m_window->DataWordCount() ? index : -1;
}

// Coordinate -1 addresses a heading. Column 3 answers 6 and row 2 answers 32; their sum, 38, is
// the byte offset of the cell where they meet. The corner (-1, -1) matches neither heading and
// gets -1 from CellIndex.
int32_t CCorvDatVme::CellValue(int column, int row) const {
    if (m_window == nullptr) return -1;
    if (row == -1 && column >= 0 && column < m_window->Columns()) return column * kColumnHeadingBytes;
    if (column == -1 && row >= 0 && row < m_window->Rows()) return row * kRowHeadingBytes;
    const int index = CellIndex(column, row);
    return index < 0 ? -1 : m_window->Word(index);
}

// Uses the same tests as CellValue, so a place has a format exactly when it has a value. Change
// the two together.
int CCorvDatVme::CellFormat(int column, int row) const {
    if (m_window == nullptr) return DisplayFormat::None;
    if ((row == -1 && column >= 0 && column < m_window->Columns()) ||
        (column == -1 && row >= 0 && row < m_window->Rows()))
        return DisplayFormat::Hexa;
    return CellIndex(column, row) < 0 ? DisplayFormat::None : m_displayFormat;
}

QString CCorvDatVme::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    const int32_t value = CellValue(column, row);
    // Catches the -1 of CellValue, so places without a word show blanks. Headings pass through
    // here too and get the same hexadecimal form as the data.
    if (value < 0 || value > kCellMaximum) return QString::fromLatin1(kNoCellText);
    return FromCp1252(DisplayFormat::Hexadecimal(value));
}

// ---- The shown range lives in the window ----

CellRange CCorvDatVme::StoreRange(CellRange range) {
    // The range is kept in the window, not in the item, so a new limit can reset it there. Without
    // a window it is answered but not remembered.
    if (m_window != nullptr) m_window->SetShownRange(range);
    return range;
}

CellRange CCorvDatVme::GetRange() const {
    return m_window != nullptr ? m_window->ShownRange() : CellRange{};
}

// This and the moves below hand CellSelection the stored range and the item's own copy of the grid
// size, then store the result. A stale copy would let the range leave the grid.
CellRange CCorvDatVme::SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow) {
    return StoreRange(CellSelection::Select({firstColumn, firstRow, lastColumn, lastRow}, m_columns, m_rows));
}
CellRange CCorvDatVme::MoveRangeUp() {
    return StoreRange(CellSelection::MoveUp(GetRange(), m_columns, m_rows));
}
CellRange CCorvDatVme::MoveRangeDown() {
    return StoreRange(CellSelection::MoveDown(GetRange(), m_columns, m_rows));
}
CellRange CCorvDatVme::MoveRangeLeft() {
    return StoreRange(CellSelection::MoveLeft(GetRange(), m_columns, m_rows));
}
CellRange CCorvDatVme::MoveRangeRight() {
    return StoreRange(CellSelection::MoveRight(GetRange(), m_columns, m_rows));
}
CellRange CCorvDatVme::ExtendRangeDown() {
    return StoreRange(CellSelection::ExtendDown(GetRange(), m_columns, m_rows));
}
CellRange CCorvDatVme::ExtendRangeRight() {
    return StoreRange(CellSelection::ExtendRight(GetRange(), m_columns, m_rows));
}
CellRange CCorvDatVme::ShrinkRangeUp() {
    return StoreRange(CellSelection::ShrinkUp(GetRange(), m_columns, m_rows));
}
CellRange CCorvDatVme::ShrinkRangeLeft() {
    return StoreRange(CellSelection::ShrinkLeft(GetRange(), m_columns, m_rows));
}

bool CCorvDatVme::StepValueAdd(int level) {
    if (m_window == nullptr) return false;
    // Levels beyond 3 either way count as 3. Level -2 gives a step of -16, level 5 a step of 256,
    // and level 0 a step of 0 that changes nothing.
    level = std::clamp(level, -3, 3);
    const int step = level == 0 ? 0 : (level > 0 ? 1 : -1) * kByteStepUnits[std::abs(level) - 1];
    // The stored range is fitted to the present grid before any cell is touched.
    const CellRange range = CellSelection::Select(GetRange(), m_columns, m_rows);
    bool changed = false;
    // A negative first row or column ends its loop at once, so an empty selection steps nothing.
    for (int row = range.firstRow; row >= 0 && row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column >= 0 && column <= range.lastColumn; ++column) {
            const int index = CellIndex(column, row);
            // In a partly filled last row the range may cover cells without a word; they are
            // passed over.
            if (index < 0) continue;
            // The sum is formed as an int and clamped before narrowing, so it stops at the ends
            // and does not wrap: 0xFFF8 plus 16 gives 0xFFFF, and 5 minus 16 gives 0.
            const auto stepped =
                static_cast<uint16_t>(std::clamp(m_window->Word(index) + step, 0, kCellMaximum));
            // A cell already at its end does not count as a change.
            if (stepped == m_window->Word(index)) continue;
            m_window->SetWord(index, stepped);
            changed = true;
        }
    }
    // Records the whole stepped range, including cells that kept their value.
    m_changedRange = range;
    const bool statusChanged = SetStatusWord(ChangeStatus(false));
    // Sent even when nothing changed, with the flag saying so; the page cells are redrawn only
    // after a real change.
    NotifyValue(changed);
    NotifyStatusChange(statusChanged);
    if (changed) RefreshPageCells();
    return changed;
}

// ---- The exchange ----

void CCorvDatVme::FinishWrite() {
    // Position 0 and a cleared FrameInFlight make the next BuildRequest begin a new write from the
    // first byte.
    m_position = 0;
    m_state &= ~FrameInFlight;
    // WritePending stays when some bit of WriteUnderWay is still set, so a further write is not
    // forgotten.
    if ((m_state & WriteUnderWay) == 0) m_state &= ~WritePending;
    m_lastStatus = ItemStatus::Good;
    const bool statusChanged = SetStatusWord(ItemStatus::Good);
    NotifyPagesStale();
    NotifySended();
    NotifyStatusChange(statusChanged);
}

// Each call sends one frame and keeps its place in m_position. For a limit of 10, three calls send
// 4, 4 and 2 bytes at offsets 0, 4 and 8, and the third ends the write through FinishWrite.
bool CCorvDatVme::BuildRequest() {
    if (m_window == nullptr) {
        m_state &= ~SendWrite;
        return true;
    }
    // FrameInFlight marks a write already begun. A new address sets m_position to 0 but leaves
    // this bit, so the write continues from the first byte at the new address.
    const bool first = (m_state & FrameInFlight) == 0;
    if (first) m_position = 0;
    const uint32_t limit = m_window->Limit();
    if (m_position >= limit) {
        // An empty window has nothing to carry.
        m_state &= ~SendWrite;
        FinishWrite();
        return true;
    }
    // The test above guarantees m_position is below the limit, so the unsigned difference cannot
    // wrap.
    const auto bytes = static_cast<uint16_t>(std::min<uint32_t>(kMaxBytesPerFrame, limit - m_position));
    PrepareFrame(Station(false), ObjectNumber(), static_cast<uint16_t>(GetOrigin()), FrameBytes::kDataFrame,
                 static_cast<uint16_t>(kAddressLength + bytes));
    FrameBytes::PutU32(m_frame, 0, m_window->Address() + m_position);
    for (uint16_t i = 0; i < bytes; ++i) m_frame.data[kAddressLength + i] = m_window->ByteAt(m_position + i);
    // The position has not moved yet, so after a failure the next call sends the same bytes again.
    if (!SendPreparedFrame()) return false;
    if (first) {
        // From here FrameInFlight, not SendWrite, stands for the write until FinishWrite.
        m_state = (m_state & ~SendWrite) | FrameInFlight;
        m_lastStatus = ItemStatus::Good;
        m_commError = false;
    }
    m_position += bytes;
    SetRequestTime(m_host.Clock());
    // Frames before the last announce progress; the last one announces the end through
    // FinishWrite.
    if (m_position < limit) {
        NotifySending();
        return true;
    }
    FinishWrite();
    return true;
}

// The length tells the cases apart: under 4 bytes is an error, exactly 4 ends the exchange, and
// more carries bytes behind the address. Only the ending frame answers true.
bool CCorvDatVme::ProcessReply(const MachineRequestFrame& frame) {
    if (frame.length < kAddressLength) {
        m_state &= ~ReplyAwaited;
        RearmSelectedRead();
        OnReply(ItemStatus::BadLength, kFromItem);
        return false;
    }
    if (frame.length == kAddressLength) {
        // The end of a read, or the machine took the written window.
        m_state &= ~(Error | Awaited);
        if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
        // Reported as changed without a comparison, because the bytes were stored one frame at a
        // time and the former contents are gone.
        EndCompleteRead(true);
        RefreshPageValue();
        return true;
    }
    if (m_window == nullptr) return false;
    // The difference is taken in signed 64 bits so that an address below the window becomes
    // negative and does not wrap. With the window at 0x100, a frame for 0xFE starts at -2: its
    // first two bytes are dropped and the next two go to offsets 0 and 1.
    ByteReader reader = FrameBytes::Reader(frame);
    // The byte's address within the window; bytes outside it are dropped.
    const int64_t first = static_cast<int64_t>(reader.U32()) - static_cast<int64_t>(m_window->Address());
    // Cells edited and still to be written outlive the bytes the machine sent before the edit:
    // storing them would lose the edit, and the write would carry the old bytes back.
    const bool editWaits = (m_state & (Valid | WritePending)) == (Valid | WritePending);
    bool stored = false;
    for (size_t i = 0; !reader.AtEnd(); ++i) {
        // Read before the tests below, since the loop ends only when the reader has passed each
        // byte, dropped ones included.
        const uint8_t value = reader.U8();
        const int64_t offset = first + static_cast<int64_t>(i);
        if (editWaits || offset < 0 || offset >= static_cast<int64_t>(m_window->Limit())) continue;
        m_window->StoreByte(static_cast<uint32_t>(offset), value);
        stored = true;
    }
    // Set even when no byte was stored: the read goes on until the four-byte frame, and each data
    // frame renews its waiting time.
    m_state |= AnswerAwaited;
    SetRequestTime(m_host.Clock());
    if (stored) NotifyReceiving();
    return false;
}

// ---- Values ----

ValueRecord CCorvDatVme::GetValueRecord() const {
    if (!IsValid() || m_window == nullptr) return std::monostate{};
    return m_window->Record();
}

// The record must fit the present window exactly; it cannot resize it. For a limit of 256 that
// means 258 bytes, whose first word is 258. Each check precedes the first StoreByte, so a refused
// record leaves the bytes untouched.
RecordResult CCorvDatVme::TakeRecord(std::span<const uint8_t> record) {
    if (m_window == nullptr || record.size() < kLengthWordBytes ||
        record.size() > CCorvMem::kMaxLimit + kLengthWordBytes)
        return RecordResult::Refused;
    ByteReader reader(record);
    if (reader.U16() != record.size() || record.size() != m_window->Limit() + kLengthWordBytes)
        return RecordResult::Refused;
    for (uint32_t offset = 0; offset < m_window->Limit(); ++offset)
        m_window->StoreByte(offset, record[kLengthWordBytes + offset]);
    m_state &= ~Error;
    // Counts as a change even when the bytes are the same, unlike the address item, which
    // compares.
    return EndLocalChange(true);
}

RecordResult CCorvDatVme::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr) return RecordResult::Refused;
    return TakeRecord(*bytes);
}

int32_t CCorvDatVme::ScriptGetValue(ValueBuffer& buffer) {
    return Script::AnswerRecordBytes(*this, buffer);
}

int32_t CCorvDatVme::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    // The size includes the length word: a limit of 256 answers 258. Without a window it is 0.
    Script::AnswerInteger(buffer, m_window != nullptr ? m_window->Word(0) : 0);
    return Script::Done;
}

int32_t CCorvDatVme::ScriptSetValue(ValueBuffer& buffer) {
    return Script::TakeRecordBytes(*this, buffer,
                                   [this](std::span<const uint8_t> bytes) { return TakeRecord(bytes); });
}

int32_t CCorvDatVme::ScriptGetTransferPosition(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    // Follows writes only: received bytes do not move m_position, so during a read this shows no
    // progress.
    Script::AnswerInteger(buffer, static_cast<int32_t>(m_position));
    return Script::Done;
}
