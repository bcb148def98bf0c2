// CCorvDatAra, CCorvDatLst and CCorvDatStr: values that live only in the program.
#include "dataitems/local_items.h"
#include "dataitems/script_answers.h"

#include "Platform/ByteReader.h"
#include "Platform/Text.h"
#include "dataitems/value_buffer.h"

#include <QStringList>
#include <cstdio>

using namespace ItemState;

namespace {
/// Only items of origin DYN and VRT hold arrays and lists.
constexpr uint32_t kFirstLocalDataId = 0x40000;
// Both bits are needed: an array or list without an initial text is refused by EndOfLoad.
constexpr uint32_t kListLoadFlags = LoadFlag::Required | LoadFlag::Initial;
constexpr size_t kWordBytes = 4;
constexpr size_t kPlainRawRecord = 8;
constexpr size_t kChangeRawRecord = 12;
constexpr uint16_t kNoHalf = 0xFFFF;

const QChar kLineBreak = QLatin1Char('\n');
const QChar kTab = QLatin1Char('\t');

// Two characters, eight digits and the NUL take 11 of the 16 bytes; -1 appears as 0xFFFFFFFF.
std::string Hex32(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%.8X", value);
    return text;
}

int HalfOf(uint16_t half) {
    return half == kNoHalf ? -1 : half;
}

/// (column << 16) | row, each half 0xFFFF for -1.
std::pair<int, int> CellOf(int32_t packed) {
    // Goes through unsigned so that the shift brings in no sign bits: 0x00000003 is column 0, row
    // 3, and -1 is {-1, -1}.
    const auto bits = static_cast<uint32_t>(packed);
    return {HalfOf(static_cast<uint16_t>(bits >> 16)), HalfOf(static_cast<uint16_t>(bits & 0xFFFF))};
}
}  // namespace

// ---- Arrays and lists ----

void LocalListItem::SetInitialText(const QString& text) {
    // Must run before EndOfLoad, which splits this text. Even an empty text sets the flag and so
    // counts as given.
    m_initialText = text;
    m_loadFlags |= LoadFlag::Initial;
}

void LocalListItem::ComputeDimensions() {
    // Follows m_entryCount alone, which EndOfLoad raises line by line; without entries there is no
    // column either.
    m_columns = m_entryCount > 0 ? 1 : 0;
    m_rows = m_entryCount;
}

int LocalListItem::EntryOf(int column, int row) const {
    // The bounds leave column 0 as the only valid one, so the sum is simply the row. Callers use a
    // result of 0 or more as an index without another check.
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return -1;
    return column + row;
}

bool LocalListItem::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    m_mirrorFlag = false;
    SetAttributeEDI(0);
    if ((m_loadFlags & kListLoadFlags) != kListLoadFlags || DataId() < kFirstLocalDataId) return false;
    // One non-zero value among these four attributes is enough to refuse the declaration.
    if (m_attributes.ema != 0 || m_attributes.rca != 0 || m_attributes.eme != 0 || m_attributes.rce != 0)
        return false;
    m_entryCount = 0;
    // The split keeps empty parts: an empty text is one empty line, and "a\nb\n" gives three
    // lines, the last one empty. Each is offered to TakeLine.
    for (const QString& line : m_initialText.split(kLineBreak)) {
        // One refused line refuses the whole item, which then returns before the grid is computed
        // or the value marked valid.
        if (!TakeLine(line)) return false;
        ++m_entryCount;
    }
    ComputeDimensions();
    m_state = (m_state & ~Validity) | Valid;
    return true;
}

int32_t LocalListItem::ScriptSetValue(ValueBuffer& buffer) {
    // The value cannot be set, so no path returns Done. The order of the tests still tells a
    // script whether the shape, the level or the item itself is the reason.
    if (Script::BytesOf(buffer).empty()) return Script::WrongShape;
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    return Script::NotAcceptable;
}

int32_t LocalListItem::ScriptGetTransferPosition(ValueBuffer& buffer) {
    return Script::AnswerNoTransfer(buffer);
}

int32_t LocalListItem::ScriptGetCellText(ValueBuffer& buffer) {
    const auto packed = Script::IntegerOf(buffer);
    if (!packed) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    const auto [column, row] = CellOf(*packed);
    // FormatCell is virtual, so a cell outside the grid gives what the kind shows there: empty
    // text for an array, 0xFFFFFFFF for a list.
    Script::AnswerText(buffer, ToCp1252(FormatCell(column, row)));
    return Script::Done;
}

int32_t LocalListItem::ScriptRefreshDisplay(ValueBuffer& buffer) {
    // No level is tested here, unlike in the script calls that hand out a value.
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    RefreshPageValue();
    return Script::Done;
}

// ---- The array ----

bool CCorvDatAra::TakeLine(const QString& line) {
    // Accepts any line; an empty one becomes an empty string and keeps its row.
    m_strings.push_back(ToCp1252(line));
    return true;
}

ValueRecord CCorvDatAra::GetValueRecord() const {
    if (!IsValid()) return std::monostate{};
    RecordBytes bytes;
    for (size_t i = 0; i < m_strings.size(); ++i) {
        // The break goes between strings, not after the last: "AB" and "C" give 41 42 0A 43 00.
        if (i > 0) bytes.push_back('\n');
        bytes.insert(bytes.end(), m_strings[i].begin(), m_strings[i].end());
    }
    bytes.push_back(0);
    return bytes;
}

QString CCorvDatAra::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    const int entry = EntryOf(column, row);
    return entry < 0 ? QString() : FromCp1252(m_strings[static_cast<size_t>(entry)]);
}

int32_t CCorvDatAra::ScriptGetValue(ValueBuffer& buffer) {
    return Script::AnswerRecordBytes(*this, buffer);
}

int32_t CCorvDatAra::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // Counts strings, not bytes: "AB" and "C" answer 2 although their record has five bytes.
    Script::AnswerInteger(buffer, static_cast<int32_t>(m_strings.size()));
    return Script::Done;
}

// ---- The list ----

CCorvDatLst::CCorvDatLst(ItemHost& host, uint32_t dataId, std::string name)
    : LocalListItem(host, dataId, std::move(name)), m_words{kWordBytes} {}

bool CCorvDatLst::TakeLine(const QString& line) {
    // A line that cannot be parsed adds no word and makes EndOfLoad refuse the list.
    const auto value = m_host.ParseFlagList(ToCp1252(line));
    if (!value) return false;
    m_words.push_back(*value);
    // Kept current after every entry, and it counts itself: two entries make three words, so word
    // 0 holds 12.
    m_words[0] = static_cast<uint32_t>(m_words.size() * kWordBytes);
    return true;
}

ValueRecord CCorvDatLst::GetValueRecord() const {
    if (!IsValid()) return std::monostate{};
    RecordBytes bytes;
    bytes.reserve(m_words.size() * kWordBytes);
    // Low byte first, with the length word leading, so a reader learns the record's size from its
    // first four bytes.
    for (uint32_t word : m_words)
        for (size_t i = 0; i < kWordBytes; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    return bytes;
}

QString CCorvDatLst::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    const int entry = EntryOf(column, row);
    // The + 1 steps over the length word: row 0 is m_words[1]. Outside the grid the text equals
    // that of a real entry 0xFFFFFFFF.
    const uint32_t word = entry < 0 ? 0xFFFFFFFFu : m_words[static_cast<size_t>(entry) + 1];
    return QString::fromLatin1(Hex32(word));
}

int32_t CCorvDatLst::ScriptGetValue(ValueBuffer& buffer) {
    return Script::AnswerRecordBytes(*this, buffer);
}

int32_t CCorvDatLst::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // Reading word 0 needs no check for emptiness, since the constructor puts it there.
    Script::AnswerInteger(buffer, static_cast<int32_t>(m_words[0]));
    return Script::Done;
}

int32_t CCorvDatLst::ScriptFormatRawValue(ValueBuffer& buffer) {
    ByteReader input(Script::BytesOf(buffer));
    // Both record sizes start with the same eight bytes; the last four of the longer one are not
    // read.
    if (input.Size() != kPlainRawRecord && input.Size() != kChangeRawRecord) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // Row comes before column here, the reverse of the packed cell number. The fields are read in
    // full before AnswerText puts the answer into the same buffer.
    const int row = HalfOf(input.U16());
    const int column = HalfOf(input.U16());
    const uint32_t value = input.U32();
    SetCurrentCell(column, row);
    // Formats the value from the buffer, not the list's own word; row and column only set the
    // current cell.
    Script::AnswerText(buffer, Hex32(value));
    return Script::Done;
}

// ---- The string ----

bool CCorvDatStr::EndOfLoad(int languageIndex) {
    return EndOfLoadPlain(languageIndex, false);
}

void CCorvDatStr::ComputeDimensions() {
    // Needed because the counting below would give an empty text one row and one column.
    if (m_text.isEmpty()) {
        m_rows = 0;
        m_columns = 0;
        return;
    }
    m_rows = 1 + static_cast<int>(m_text.count(kLineBreak));
    // The first line alone decides the column count: "a\tb\nc" is two rows by two columns, and a
    // longer later line does not widen the grid.
    m_columns = 1 + static_cast<int>(m_text.section(kLineBreak, 0, 0).count(kTab));
}

QString CCorvDatStr::FormatCell(int column, int row) {
    SetCurrentCell(column, row);
    // A single cell returns the text for any column and row, even negative ones; hence this test
    // comes before the range check.
    if (m_columns == 1 && m_rows == 1) return m_text;
    if (column < 0 || row < 0) return {};
    const QStringList lines = m_text.split(kLineBreak);
    if (row >= lines.size()) return {};
    const QStringList fields = lines[row].split(kTab);
    // Tested against the fields of this line, not m_columns, since lines may differ in length; a
    // missing field is empty.
    return column < fields.size() ? fields[column] : QString();
}

std::string CCorvDatStr::Narrow() const {
    return ToCp1252(m_text);
}

ValueRecord CCorvDatStr::GetValueRecord() const {
    // There is no validity test: an empty text still gives a record, the single NUL.
    const std::string narrow = Narrow();
    RecordBytes bytes(narrow.begin(), narrow.end());
    bytes.push_back(0);
    return bytes;
}

RecordResult CCorvDatStr::TakeText(std::span<const uint8_t> text) {
    // An empty span is tested first because back() needs an element. A lone NUL is accepted and
    // sets the empty text.
    if (text.empty() || text.back() != 0) return RecordResult::Refused;
    ByteReader reader(text);
    const QString taken = FromCp1252(reader.ZeroText().value_or(std::string()));
    const bool changed = taken != m_text;
    m_text = taken;
    // A text that is taken clears Error even if it equals the old one; the grid is recomputed only
    // on a real change.
    m_state &= ~Error;
    if (changed) ComputeDimensions();
    return EndLocalChange(changed);
}

RecordResult CCorvDatStr::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr) return RecordResult::Refused;
    return TakeText(*bytes);
}

int32_t CCorvDatStr::ScriptGetValue(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    Script::AnswerText(buffer, Narrow());
    return Script::Done;
}

int32_t CCorvDatStr::ScriptGetValueSize(ValueBuffer& buffer) {
    if (!Script::IsEmpty(buffer)) return Script::WrongShape;
    if (!IsLevel3Reached()) return Script::LevelTooLow;
    // The + 1 is for the NUL. The length is that of the narrow form, not of the QString.
    Script::AnswerInteger(buffer, static_cast<int32_t>(Narrow().size() + 1));
    return Script::Done;
}

int32_t CCorvDatStr::ScriptSetValue(ValueBuffer& buffer) {
    // Scripts and SetValueRecord meet in TakeText, so both follow the same rule for the final NUL.
    return Script::TakeRecordBytes(*this, buffer,
                                   [this](std::span<const uint8_t> bytes) { return TakeText(bytes); });
}

int32_t CCorvDatStr::ScriptGetTransferPosition(ValueBuffer& buffer) {
    return Script::AnswerNoTransfer(buffer);
}
