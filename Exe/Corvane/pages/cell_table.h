#pragma once
/// CellTable: the cells of a grid list: per line a flag word and a text for every column, and one
/// value per column (the status list keeps its column widths there). Lines grow one at a time and
/// every line has as many cells as the first. Setters outside the table answer false and change
/// nothing. UI thread only.

#include <QString>
#include <cstdint>
#include <vector>

class CellTable {
public:
    /// Cell flag: the cell is editable (drawn in the emphasised value font).
    static constexpr uint32_t kEditable = 0x80000000u;

    /// A new line with as many cells as line 0 (flags 0, empty texts).
    void AddLine();
    /// One more cell in every line, and one more column value 0.
    void AddColumn();
    bool SetCellFlags(int line, int column, uint32_t flags);
    bool SetCellText(int line, int column, const QString& text);
    bool SetColumnValue(int column, int value);
    /// Removes every line and column value.
    void Clear();

    [[nodiscard]] int Lines() const { return static_cast<int>(m_flags.size()); }
    [[nodiscard]] int Columns() const { return static_cast<int>(m_columnValues.size()); }
    /// 0 for a cell outside the table.
    [[nodiscard]] uint32_t Flags(int line, int column) const;
    /// Null for a cell outside the table.
    [[nodiscard]] const QString* Text(int line, int column) const;
    /// 0 for a column outside the table.
    [[nodiscard]] int ColumnValue(int column) const;

private:
    [[nodiscard]] bool Holds(int line, int column) const;

    std::vector<std::vector<uint32_t>> m_flags;
    std::vector<std::vector<QString>> m_texts;
    std::vector<int> m_columnValues;
};
