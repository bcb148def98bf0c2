#pragma once
/// The shown range of a multi-cell item as the pages move it: a rectangle of cells (column,
/// row) kept inside a grid of some columns and rows. Every operation first brings the range
/// inside the grid; an empty grid (no column or no row) has no range (-1 everywhere).
/// Pure functions, any thread.

#include "dataitems/data_item.h"

namespace CellSelection {
/// The four corners limited to the grid.
CellRange Select(CellRange wanted, int columns, int rows);
/// One row up while the first row is above 0.
CellRange MoveUp(CellRange range, int columns, int rows);
/// One row down while the last row is above the grid's last.
CellRange MoveDown(CellRange range, int columns, int rows);
CellRange MoveLeft(CellRange range, int columns, int rows);
CellRange MoveRight(CellRange range, int columns, int rows);
/// The last row (column) grows by one within the grid.
CellRange ExtendDown(CellRange range, int columns, int rows);
CellRange ExtendRight(CellRange range, int columns, int rows);
/// The last row (column) shrinks by one, never before the first.
CellRange ShrinkUp(CellRange range, int columns, int rows);
CellRange ShrinkLeft(CellRange range, int columns, int rows);
}  // namespace CellSelection
