#pragma once
/// MapEditorModel: what the map editor does to its working copy of a MapImage, without a window.
/// The cursor is a rectangle {first column, first line, last column, last line} from start to end
/// inclusive; column -1 is the line scale and line -1 the column scale, never both. The editor
/// steps the words under the cursor, inserts and deletes lines and columns, fills lines or
/// columns by linear interpolation from their neighbours (with one level of undo), and nothing of
/// it reaches the map until the dialog validates. UI thread only; plain value type.

#include "dataitems/data_item.h"
#include "dataitems/word_image.h"

#include <cstdint>

/// What the editor takes from the map and its scale variables when it opens.
struct MapEditorFacts {
    struct Scale {
        bool variable = false;  ///< a variable gives the limits, the type and the inserted word
        int type = 0;           ///< its value type, else the scale's own value type
        int32_t minimum = 0;
        int32_t maximum = 0xFFFF;
        int32_t initial = 0;      ///< the variable's initial value, 0 without one
        bool reciprocal = false;  ///< the variable shows its value reciprocal (a richness)
    };
    int cellType = 0;
    int32_t cellMinimum = 0;
    int32_t cellMaximum = 0xFFFF;
    Scale line;
    Scale column;
    bool richnessMap = false;
    bool lambda = false;     ///< richness shown as lambda
    bool resizable = false;  ///< MSI: lines and columns may be inserted and deleted
};

class MapEditorModel {
public:
    using Words = WordImage::Words;

    /// What an insertion, deletion or interpolation did; the refusals name their message.
    enum class Outcome : int {
        Done = 0,
        Nothing = 1,
        CursorInCells = 18050,
        ModeForbids = 18051,
        LinesNotGrowing = 18052,
        ColumnsNotGrowing = 18053,
        TooFewLines = 18054,
        TooFewColumns = 18055,
    };

    MapEditorModel(Words image, MapEditorFacts facts);

    [[nodiscard]] const Words& Image() const { return m_image; }
    [[nodiscard]] Words& MutableImage() { return m_image; }
    [[nodiscard]] const MapEditorFacts& Facts() const { return m_facts; }
    [[nodiscard]] int Lines() const { return m_lines; }
    [[nodiscard]] int Columns() const { return m_columns; }
    [[nodiscard]] const CellRange& Cursor() const { return m_cursor; }
    [[nodiscard]] bool CanUndo() const { return m_undoable; }
    [[nodiscard]] bool CanInterpolateLines() const { return m_cursor.firstRow != -1; }
    [[nodiscard]] bool CanInterpolateColumns() const { return m_cursor.firstColumn != -1; }
    /// The word at a position, -1 outside the map.
    [[nodiscard]] int32_t Word(int column, int line) const;

    /// The counts follow the image's words 1 and 2 (0 while it holds no word but its length).
    void Recount();
    /// Applies only with starts at -1 or more and not both -1; limited to the counts.
    void SetCursor(int firstColumn, int firstLine, int lastColumn, int lastLine);
    /// The cursor keeps its size and starts at the position clicked (not the corner).
    void Click(int column, int line);
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void ExtendDown();
    void ExtendRight();
    void ShrinkUp();
    void ShrinkLeft();

    /// The additive or multiplicative step of a level (-3 to +3) on every word under the cursor;
    /// true when a word changed (the undo is then gone).
    bool Step(int level, bool multiplicative);
    /// A line or column at the cursor's start in a scale, before or after it.
    Outcome Insert(bool after);
    Outcome Suppress();
    Outcome InterpolateLines();
    Outcome InterpolateColumns();
    /// Back to the image before the last interpolation.
    void Undo();

private:
    struct Limits {
        int type;
        int32_t minimum;
        int32_t maximum;
        bool reversed;
    };
    [[nodiscard]] Limits LimitsAt(int column, int line) const;
    Outcome Interpolate(bool lines);
    void AfterReshape();

    Words m_image;
    Words m_undo;
    MapEditorFacts m_facts;
    int m_lines = 0;
    int m_columns = 0;
    CellRange m_cursor{0, 0, 0, 0};
    bool m_undoable = false;
};

namespace MapInterpolation {
/// Fills lines first..last (or columns) of the image from the two reference lines the rules
/// choose, in double precision; each value is limited to 0 to 65535, truncated, snapped to the
/// tenth of a degree for a PHASE map, then limited to [minimum, maximum]. Which columns (lines)
/// are filled: from, to. The image's scales must have been checked.
void Fill(WordImage::Words& image, bool lines, int first, int last, int from, int to, int type,
          int32_t minimum, int32_t maximum);
}  // namespace MapInterpolation
