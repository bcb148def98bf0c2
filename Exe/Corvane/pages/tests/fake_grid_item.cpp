// The grid item of the page tests.
#include "fake_grid_item.h"

#include "machine/item_factory.h"

#include <algorithm>
#include <cmath>

namespace pagestest {

namespace {
constexpr uint16_t kFirstCell = 100;
constexpr uint16_t kLineScaleStep = 500;
constexpr uint16_t kColumnScaleStep = 10;

// Cells lie line by line, 16 to a line. Nothing is checked here, and a scale index of -1 would
// wrap to a huge size_t, so column and line must already be inside the data area.
size_t IndexOf(int column, int line) {
    return static_cast<size_t>(line) * FakeGridItem::kColumns + static_cast<size_t>(column);
}
}  // namespace

FakeGridItem::FakeGridItem(ItemHost& host, uint32_t dataId, std::string name, int kind)
    : CCorvDatNum(host, dataId, std::move(name)), m_kind(kind) {
    m_cells.resize(static_cast<size_t>(kLines) * kColumns);
    for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i] = static_cast<uint16_t>(kFirstCell + i);
    m_reference = m_cells;
    m_edited.assign(m_cells.size(), false);
    m_shownRange = {0, 0, 0, 0};
}

void FakeGridItem::ComputeDimensions() {
    m_columns = kColumns;
    m_rows = kLines;
}

bool FakeGridItem::EndOfLoad(int languageIndex) {
    // A table keeps its exchange flags and its EDI, unlike the plain kinds.
    m_languageIndex = languageIndex;
    ComputeDimensions();
    // Only the validity bits are replaced; the other bits of the state stay as they were.
    m_state = (m_state & ~ItemState::Validity) | ItemState::Valid;
    return true;
}

bool FakeGridItem::Holds(int column, int line) const {
    return column >= 0 && column < kColumns && line >= 0 && line < kLines;
}

uint16_t FakeGridItem::Cell(int column, int line) const {
    return m_cells[IndexOf(column, line)];
}

// Unlike Edit, this leaves m_edited alone, so the cell does not become editable. The changed range
// must be set before the page is told.
void FakeGridItem::SetCell(int column, int line, uint16_t value) {
    m_cells[IndexOf(column, line)] = value;
    m_changedRange = {column, line, column, line};
    RefreshPageCells();
}

QString FakeGridItem::FormatCell(int column, int row) {
    ++formats;
    if (column == -1 && row == -1) return {};
    if (row == -1) return QString::asprintf("%5d", (column + 1) * kColumnScaleStep);
    if (column == -1) return QString::asprintf("%5d", (row + 1) * kLineScaleStep);
    if (!Holds(column, row)) return QString(8, u' ');
    return QString::asprintf("%5u", Cell(column, row));
}

bool FakeGridItem::IsCellEditable(int column, int row) const {
    return Holds(column, row) && m_edited[IndexOf(column, row)];
}

// -1 cannot be mistaken for a cell, as a word is 0 to 65535.
int32_t FakeGridItem::GetCellValue(int column, int row) const {
    return Holds(column, row) ? Cell(column, row) : -1;
}

// Every selection change ends here. The last cell is clamped against the first one already
// clamped, so the range cannot be inverted: on a map, columns 5 to 20 and rows 3 to 2 become
// columns 5 to 15 and row 3.
CellRange FakeGridItem::Take(CellRange range) {
    // A map takes a scale cell (-1); a buffer does not.
    const int lowest = m_kind == ItemKind::Map ? -1 : 0;
    range.firstColumn = std::clamp(range.firstColumn, lowest, kColumns - 1);
    range.firstRow = std::clamp(range.firstRow, lowest, kLines - 1);
    range.lastColumn = std::clamp(range.lastColumn, range.firstColumn, kColumns - 1);
    range.lastRow = std::clamp(range.lastRow, range.firstRow, kLines - 1);
    m_shownRange = range;
    return range;
}

CellRange FakeGridItem::SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow) {
    return Take({firstColumn, firstRow, lastColumn, lastRow});
}

// Moving by hand ends cursor tracking; extending and shrinking do not. The size is kept at the
// border: columns 13 to 15 have width 2, so a step right is clamped back to a first column of 13.
CellRange FakeGridItem::Shift(int columns, int lines) {
    m_tracking = false;
    CellRange range = m_shownRange;
    const int width = range.lastColumn - range.firstColumn;
    const int height = range.lastRow - range.firstRow;
    range.firstColumn = std::clamp(range.firstColumn + columns, 0, kColumns - 1 - width);
    range.firstRow = std::clamp(range.firstRow + lines, 0, kLines - 1 - height);
    range.lastColumn = range.firstColumn + width;
    range.lastRow = range.firstRow + height;
    return Take(range);
}

CellRange FakeGridItem::ExtendRangeDown() {
    CellRange range = m_shownRange;
    range.lastRow = std::min(range.lastRow + 1, kLines - 1);
    return Take(range);
}

CellRange FakeGridItem::ExtendRangeRight() {
    CellRange range = m_shownRange;
    range.lastColumn = std::min(range.lastColumn + 1, kColumns - 1);
    return Take(range);
}

// The first row is the lower limit, so one row always stays selected.
CellRange FakeGridItem::ShrinkRangeUp() {
    CellRange range = m_shownRange;
    range.lastRow = std::max(range.lastRow - 1, range.firstRow);
    return Take(range);
}

CellRange FakeGridItem::ShrinkRangeLeft() {
    CellRange range = m_shownRange;
    range.lastColumn = std::max(range.lastColumn - 1, range.firstColumn);
    return Take(range);
}

template <typename Op>
bool FakeGridItem::Edit(Op&& op) {
    // Works on a copy of the selection and starts at 0 where it begins at -1, so scale cells are
    // never changed.
    const CellRange range = m_shownRange;
    bool changed = false;
    for (int line = std::max(0, range.firstRow); line <= range.lastRow; ++line) {
        for (int column = std::max(0, range.firstColumn); column <= range.lastColumn; ++column) {
            const size_t index = IndexOf(column, line);
            // The clamp comes before the cast, so a result below 0 becomes 0 and one above 65535
            // becomes 65535; a fraction left by the operation is cut off.
            const auto value = static_cast<uint16_t>(std::clamp<double>(op(m_cells[index]), 0, 0xFFFF));
            if (value == m_cells[index]) continue;
            m_cells[index] = value;
            m_edited[index] = true;
            changed = true;
        }
    }
    // When no cell took a new value, no step is counted and the page is not refreshed. Otherwise
    // the whole selection counts as one step and as the changed range.
    if (!changed) return false;
    ++stepsApplied;
    m_changedRange = range;
    RefreshPageCells();
    return true;
}

bool FakeGridItem::StepValueAdd(int level) {
    return Edit([level](uint16_t v) { return static_cast<double>(v) + level; });
}

// The level is a percentage: 104 at level 1 gives 105.04, rounded to 105.
bool FakeGridItem::StepValueMultiply(int level) {
    return Edit([level](uint16_t v) { return std::round(v * (1.0 + level / 100.0)); });
}

bool FakeGridItem::ApplyFactor(double factor) {
    return Edit([factor](uint16_t v) { return std::round(v * factor); });
}

bool FakeGridItem::ApplyOffset(double offset) {
    return Edit([offset](uint16_t v) { return std::round(v + offset); });
}

int FakeGridItem::RestoreReferenceValue() {
    m_cells = m_reference;
    m_edited.assign(m_cells.size(), false);
    RefreshPageValue();
    return 1;
}

// Switching on moves the selection to the cursor at once; switching off leaves it where it is.
void FakeGridItem::SetCursorTracking(bool on) {
    m_tracking = on;
    if (on) Take(m_cursor);
}

namespace {
// The kind is a template argument because the factory's parameters have no room for it; each kind
// thus gets its own plain function to register.
template <int Kind>
std::unique_ptr<CCorvDatDat> MakeFake(ItemHost& host, uint32_t dataId, const std::string& name) {
    return std::make_unique<FakeGridItem>(host, dataId, name, Kind);
}
}  // namespace

void RegisterFakeGridItems() {
    RegisterItemKind("CNF", &MakeFake<ItemKind::Configuration>);
    RegisterItemKind("MAP", &MakeFake<ItemKind::Map>);
}

}  // namespace pagestest
