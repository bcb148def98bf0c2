// WordGridItem: the grid of a buffer or a list of values, its edits, and the images that come
// from records, scripts, exchange files and reads.
#include "dataitems/word_grid_item.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "dataitems/cell_selection.h"
#include "dataitems/exchange_files.h"
#include "dataitems/value_buffer.h"
#include "support/whole_file.h"

#include <algorithm>

using namespace ItemState;

namespace {
constexpr uint16_t kChangedMark = 0x0001;
constexpr size_t kLengthWordBytes = 2;
}  // namespace

WordGridItem::WordGridItem(ItemHost& host, uint32_t dataId, std::string name, int cellsPerRow)
    : CCorvDatMul(host, dataId, std::move(name)), m_cellsPerRow(cellsPerRow) {
    m_displayFormat = kHeadingFormat;
}

// ---- Layout and cells ----

void WordGridItem::ComputeLayout() {
    m_dataWords = (std::max<int>(ImageLength(), kLengthWordBytes) - static_cast<int>(kLengthWordBytes)) / 2;
    const Layout before = m_layout;
    m_layout.columns = std::min(m_cellsPerRow, m_dataWords);
    m_layout.rows = (m_dataWords + m_cellsPerRow - 1) / m_cellsPerRow;
    ComputeDimensions();
    // Only a new grid rebuilds the pages' rows; new values repaint their cells.
    if (m_layout.columns != before.columns || m_layout.rows != before.rows) RefreshPageItems();
}

int WordGridItem::GetCellIndex(int column, int row) const {
    if (column < 0 || column >= m_layout.columns || row < 0 || row >= m_layout.rows) return -1;
    const int word = row * m_cellsPerRow + column;
    // Never past the image, whatever its length word claims.
    if (word >= m_dataWords || static_cast<size_t>(word) + 1 >= m_image.size()) return -1;
    return word + 1;
}

bool WordGridItem::IsHeading(int column, int row) const {
    return (row == -1 && column >= 0 && column < m_layout.columns) ||
           (column == -1 && row >= 0 && row < m_layout.rows);
}

int32_t WordGridItem::GetCellValue(int column, int row) const {
    if (row == -1 && column >= 0 && column < m_layout.columns) return column * kBytesPerCell;
    if (column == -1 && row >= 0 && row < m_layout.rows) return row * m_cellsPerRow * kBytesPerCell;
    const int index = GetCellIndex(column, row);
    return index < 0 ? -1 : m_image[static_cast<size_t>(index)];
}

int WordGridItem::CellDisplayFormat(int column, int row) const {
    if (IsHeading(column, row)) return kHeadingFormat;
    return GetCellIndex(column, row) < 0 ? -1 : GetDisplayFormat();
}

QString WordGridItem::FormatCell(int column, int row) {
    if (!IsValid()) SetStatusWord(ItemStatus::NotValidYet);
    return FormatValue(GetCellValue(column, row), CellDisplayFormat(column, row), column, row);
}

bool WordGridItem::IsCellEditable(int column, int row) const {
    const int index = GetCellIndex(column, row);
    return index >= 0 && static_cast<size_t>(index) < m_marks.size() &&
           (m_marks[static_cast<size_t>(index)] & kChangedMark) != 0;
}

// ---- Edits ----

bool WordGridItem::Step(int level, bool multiply) {
    if (!IsLevel3Reached()) {
        SetStatusWord(ItemStatus::LevelTooLow);
        NotifyStatus();
        return false;
    }
    const bool statusChanged = SetStatusWord(EditStatus());
    level = std::clamp(level, ValueType::kLowestLevel, ValueType::kHighestLevel);
    const CellRange range = CellSelection::Select(m_shownRange, m_columns, m_rows);
    bool changed = false;
    for (int row = range.firstRow; row >= 0 && row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column >= 0 && column <= range.lastColumn; ++column) {
            const int index = GetCellIndex(column, row);
            if (index < 0) continue;
            uint16_t& word = m_image[static_cast<size_t>(index)];
            const int32_t stepped = multiply ? ValueType::StepMultiply(word, m_valueType, level, Limits())
                                             : ValueType::StepAdd(word, m_valueType, level, Limits());
            if (stepped == word) continue;
            word = static_cast<uint16_t>(stepped);
            if (static_cast<size_t>(index) < m_marks.size())
                m_marks[static_cast<size_t>(index)] |= kChangedMark;
            changed = true;
        }
    }
    if (!changed) {
        NotifyValue(false);
        NotifyStatus();
        return false;
    }
    m_state = (m_state & ~FromMachine) | SetLocally | ValueChanged | DisplayStale;
    m_changed = true;  // an edit not yet stored in the TuneWare
    m_changedRange = range;
    OnImageTaken();
    NotifyValue(true);
    NotifyStatusChange(statusChanged);
    RefreshPageValue();
    return true;
}

bool WordGridItem::StepValueAdd(int level) {
    return Step(level, false);
}

bool WordGridItem::StepValueMultiply(int level) {
    return Step(level, true);
}

// ---- Selection ----

CellRange WordGridItem::KeepRange(CellRange range) {
    m_shownRange = range;
    return range;
}

CellRange WordGridItem::SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow) {
    return KeepRange(CellSelection::Select({firstColumn, firstRow, lastColumn, lastRow}, m_columns, m_rows));
}
CellRange WordGridItem::MoveRangeUp() {
    return KeepRange(CellSelection::MoveUp(m_shownRange, m_columns, m_rows));
}
CellRange WordGridItem::MoveRangeDown() {
    return KeepRange(CellSelection::MoveDown(m_shownRange, m_columns, m_rows));
}
CellRange WordGridItem::MoveRangeLeft() {
    return KeepRange(CellSelection::MoveLeft(m_shownRange, m_columns, m_rows));
}
CellRange WordGridItem::MoveRangeRight() {
    return KeepRange(CellSelection::MoveRight(m_shownRange, m_columns, m_rows));
}
CellRange WordGridItem::ExtendRangeDown() {
    return KeepRange(CellSelection::ExtendDown(m_shownRange, m_columns, m_rows));
}
CellRange WordGridItem::ExtendRangeRight() {
    return KeepRange(CellSelection::ExtendRight(m_shownRange, m_columns, m_rows));
}
CellRange WordGridItem::ShrinkRangeUp() {
    return KeepRange(CellSelection::ShrinkUp(m_shownRange, m_columns, m_rows));
}
CellRange WordGridItem::ShrinkRangeLeft() {
    return KeepRange(CellSelection::ShrinkLeft(m_shownRange, m_columns, m_rows));
}

// ---- Images from outside ----

bool WordGridItem::TakeRecordImage(Words image) {
    const bool wasValid = IsValid();
    const bool changed = TakeImage(std::move(image));
    if (changed && wasValid) m_state &= ~FromMachine;
    m_state |= SetLocally;
    OnImageTaken();
    if (IsLevel3Reached()) {
        const bool statusChanged = SetStatusWord(EditStatus());
        NotifyValue(changed);
        NotifyStatusChange(statusChanged);
        RefreshPageValue();
    }
    return changed;
}

RecordResult WordGridItem::SetValueRecord(ValueRecord& record) {
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr) return RecordResult::Refused;
    const int check = CheckImage(*bytes, ImageSource::Record);
    // An image that names data the machine lacks is taken only where the item may be used.
    if (check < 0 || (check == 0 && !IsLevel3Reached())) return RecordResult::Refused;
    return TakeRecordImage(WordImage::FromBytes(*bytes)) ? RecordResult::Changed : RecordResult::Unchanged;
}

int32_t WordGridItem::ScriptSetValue(ValueBuffer& buffer) {
    const auto bytes = Script::BytesOf(buffer);
    if (bytes.empty()) return Script::WrongShape;
    if (!IsLevel2Reached() || !IsLevel3Reached()) return Script::LevelTooLow;
    if (bytes.size() < WordImage::kMinLength || bytes.size() > WordImage::kMaxLength ||
        CheckImage(bytes, ImageSource::Script) != 1)
        return Script::NotAcceptable;
    MarkLibraryChange(TakeRecordImage(WordImage::FromBytes(bytes)));
    Script::Consume(buffer);
    return Script::Done;
}

bool WordGridItem::OnTransferComplete() {
    return TakeReceivedImage(Transfer().Bytes());
}

bool WordGridItem::TakeReceivedImage(std::span<const uint8_t> received) {
    if (CheckImage(received, ImageSource::Received) < 0) {
        RefuseReceivedImage();
        return false;
    }
    if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    m_retryCount = 0;
    m_lastStatus = ItemStatus::Good;
    // An edit still to be written outlives an image the machine sent before it arrived: taking
    // that image would lose the edit, and the write would then carry the old image back.
    if ((m_state & (Valid | WritePending)) == (Valid | WritePending)) return false;
    const bool wasValid = IsValid();
    const bool changed = TakeImage(WordImage::FromBytes(received));
    if (changed && wasValid) m_state &= ~SetLocally;
    m_state |= FromMachine;
    OnImageTaken();
    NotifyReceivedImage(changed);
    return true;
}

// ---- Exchange files ----

QString WordGridItem::FileDialogTitle() const {
    return ExchangeFile::DialogTitle(GetTitleText(m_languageIndex, TextPart::Full));
}

bool WordGridItem::SaveFile(const QString& path) {
    if (!IsValid()) return false;
    if (!WriteWholeFile(path, WordImage::ToBytes(m_image), true, FileAttribute::Normal)) return false;
    m_lastFileName = ExchangeFile::LastFileNameOf(path, m_fileTag);
    ClearMarks();
    NotifyValue(false);
    RefreshPageValue();
    return true;
}

bool WordGridItem::ExportToFile() {
    if (!IsValid()) {
        ShowBox(LoadResString(ExchangeFileText::NotInitialized) + QLatin1Char('\n') +
                    GetTitleText(m_languageIndex, TextPart::Full),
                Box::IconError);
        return false;
    }
    const QString extension = FileExtension();
    const QString suggested = ExchangeFile::SuggestedFile(m_host.DocumentsFolder(), m_lastFileName,
                                                          FromCp1252(Name()), m_fileTag, extension);
    // Ticks go on under the dialog and may close the TuneWare: the item is looked up again.
    ItemHost& host = m_host;
    const uint32_t id = DataId();
    const QString tag = m_fileTag;
    const QString path =
        GetPrompts().SaveFile(FileDialogTitle(), suggested, ExchangeFile::Filter(tag, extension),
                              ExchangeFile::DefaultSuffix(tag, extension));
    auto* self = dynamic_cast<WordGridItem*>(host.FindItem(id));
    if (path.isEmpty() || self == nullptr) return false;
    return self->SaveFile(path);
}

bool WordGridItem::TakeFileImage(const QString& path, Words image) {
    m_lastFileName = ExchangeFile::LastFileNameOf(path, m_fileTag);
    const bool changed = TakeImage(std::move(image));
    // Like an edit of its cells, an image read from a file is a tuning the TuneWare does not hold yet.
    if (changed) m_changed = true;
    ClearMarks();
    OnImageTaken();
    const bool statusChanged = SetStatusWord(EditStatus());
    NotifyValue(changed);
    NotifyStatusChange(statusChanged);
    RefreshPageValue();
    return true;
}

bool WordGridItem::LoadFile(const QString& path) {
    const auto bytes = ReadWholeFile(path, true);
    if (!bytes || CheckImage(*bytes, ImageSource::File) != 1) return false;
    return TakeFileImage(path, WordImage::FromBytes(*bytes));
}

bool WordGridItem::ImportFromFile() {
    const QString extension = FileExtension();
    // Ticks go on under the dialogs and may close the TuneWare: the item is looked up again.
    ItemHost& host = m_host;
    const uint32_t id = DataId();
    const QString tag = m_fileTag;
    const QString title = FileDialogTitle();
    for (;;) {
        const QString path =
            GetPrompts().OpenFile(title, host.DocumentsFolder(), ExchangeFile::Filter(tag, extension));
        auto* self = dynamic_cast<WordGridItem*>(host.FindItem(id));
        if (path.isEmpty() || self == nullptr) return false;
        const auto bytes = ReadWholeFile(path, true);
        if (!bytes) return false;
        if (self->CheckImage(*bytes, ImageSource::File) == 1)
            return self->TakeFileImage(path, WordImage::FromBytes(*bytes));
        ShowBox(LoadResString(ExchangeFileText::IncorrectTable), Box::IconError);
    }
}
