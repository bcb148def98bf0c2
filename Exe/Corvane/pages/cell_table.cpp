// The cells of a grid list.
#include "pages/cell_table.h"

// The new line copies its width from the first line, so lines stay equally wide; with no line yet
// it starts without cells and gains them from later AddColumn calls. Two AddLine calls and then
// three AddColumn calls give two lines of three cells.
void CellTable::AddLine() {
    const size_t cells = m_flags.empty() ? 0 : m_flags.front().size();
    m_flags.emplace_back(cells, 0);
    m_texts.emplace_back(cells);
}

// Widens the flags and the texts of every line together, since Holds measures only the flags. The
// column's value is added even when there are no lines.
void CellTable::AddColumn() {
    for (auto& line : m_flags) line.push_back(0);
    for (auto& line : m_texts) line.emplace_back();
    m_columnValues.push_back(0);
}

// The line is checked before m_flags is indexed with it, and the short circuit keeps that order.
// The width found here holds for m_texts too, because both grow together.
bool CellTable::Holds(int line, int column) const {
    return line >= 0 && line < Lines() && column >= 0 &&
           column < static_cast<int>(m_flags[static_cast<size_t>(line)].size());
}

// Replaces all the flags of the cell; to change one bit, a caller has to combine it with Flags
// first. Outside the table nothing changes and the answer is false.
bool CellTable::SetCellFlags(int line, int column, uint32_t flags) {
    if (!Holds(line, column)) return false;
    m_flags[static_cast<size_t>(line)][static_cast<size_t>(column)] = flags;
    return true;
}

bool CellTable::SetCellText(int line, int column, const QString& text) {
    if (!Holds(line, column)) return false;
    m_texts[static_cast<size_t>(line)][static_cast<size_t>(column)] = text;
    return true;
}

// Needs only the column to exist, not a line, because the value belongs to the column as a whole.
bool CellTable::SetColumnValue(int column, int value) {
    if (column < 0 || column >= Columns()) return false;
    m_columnValues[static_cast<size_t>(column)] = value;
    return true;
}

// Drops the columns along with the lines, so both have to be added again afterwards.
void CellTable::Clear() {
    m_flags.clear();
    m_texts.clear();
    m_columnValues.clear();
}

// Answers 0 for a cell outside the table as well as for one without flags; Text tells the two
// apart, being null only outside.
uint32_t CellTable::Flags(int line, int column) const {
    return Holds(line, column) ? m_flags[static_cast<size_t>(line)][static_cast<size_t>(column)] : 0;
}

// Points into the table itself: do not keep it across AddLine, AddColumn or Clear, which can move
// or destroy the text. An empty cell gives a pointer to an empty string, not null.
const QString* CellTable::Text(int line, int column) const {
    return Holds(line, column) ? &m_texts[static_cast<size_t>(line)][static_cast<size_t>(column)] : nullptr;
}

// A column outside the table answers 0, the same as a new column whose value was not set.
int CellTable::ColumnValue(int column) const {
    return column >= 0 && column < Columns() ? m_columnValues[static_cast<size_t>(column)] : 0;
}
