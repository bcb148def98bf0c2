#include "dataitems/cell_selection.h"

#include <algorithm>

namespace CellSelection {
namespace {
constexpr CellRange kNone{};

bool Empty(int columns, int rows) {
    return columns <= 0 || rows <= 0;
}
}  // namespace

CellRange Select(CellRange wanted, int columns, int rows) {
    if (Empty(columns, rows)) return kNone;
    return {std::clamp(wanted.firstColumn, 0, columns - 1), std::clamp(wanted.firstRow, 0, rows - 1),
            std::clamp(wanted.lastColumn, 0, columns - 1), std::clamp(wanted.lastRow, 0, rows - 1)};
}

CellRange MoveUp(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (range.firstRow > 0) {
        --range.firstRow;
        --range.lastRow;
    }
    return range;
}

CellRange MoveDown(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (!Empty(columns, rows) && range.lastRow < rows - 1) {
        ++range.firstRow;
        ++range.lastRow;
    }
    return range;
}

CellRange MoveLeft(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (range.firstColumn > 0) {
        --range.firstColumn;
        --range.lastColumn;
    }
    return range;
}

CellRange MoveRight(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (!Empty(columns, rows) && range.lastColumn < columns - 1) {
        ++range.firstColumn;
        ++range.lastColumn;
    }
    return range;
}

CellRange ExtendDown(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (!Empty(columns, rows) && range.lastRow < rows - 1) ++range.lastRow;
    return range;
}

CellRange ExtendRight(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (!Empty(columns, rows) && range.lastColumn < columns - 1) ++range.lastColumn;
    return range;
}

CellRange ShrinkUp(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (range.lastRow > range.firstRow) --range.lastRow;
    return range;
}

CellRange ShrinkLeft(CellRange range, int columns, int rows) {
    range = Select(range, columns, rows);
    if (range.lastColumn > range.firstColumn) --range.lastColumn;
    return range;
}
}  // namespace CellSelection
