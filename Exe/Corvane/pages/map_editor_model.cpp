/*
 * Edits a map held as one flat word vector: header words, line scale, column scale, then the cells
 * line by line. The counts are cached from it, so code that reshapes or replaces the vector must
 * call Recount() and then SetCursor(), which limits the cursor to the new counts. Steps and
 * interpolation overwrite words in place, while insertion and deletion shift them and update the
 * count and length words. Interpolate() saves the whole image for Undo(); a later step or reshape
 * gives that copy up, as restoring it would drop the newer edit too.
 */
#include "pages/map_editor_model.h"

#include "dataitems/map_image.h"
#include "dataitems/value_types.h"
#include "support/angles.h"

#include <algorithm>

namespace Word = MapImage::Word;
namespace Flag = MapImage::MapInterpolationFlags;

namespace {
constexpr int64_t kRawMaximum = 0xFFFF;
constexpr int64_t kRawModulo = 0x10000;
constexpr int64_t kHalf = 0x8000;
constexpr uint16_t kLineModes = Flag::LineTruncated | Flag::LineMajorated | Flag::Hysteresis;
constexpr uint16_t kColumnModes = Flag::ColumnTruncated | Flag::ColumnMajorated | Flag::Hysteresis;

// A wrapping step: round within 0 to maximum, never below the minimum.
int64_t Wrapped(int64_t value, int32_t minimum, int32_t maximum) {
    // The span counts from 0: with limits 0 to 99 it is 100, so -1 becomes 99 and 100 becomes 0.
    // With limits 10 to 99, 100 also folds to 0 and is then raised to 10.
    const int64_t span = int64_t{maximum} + 1;
    while (value < minimum) value += span;
    if (value > maximum) value %= span;
    return std::max<int64_t>(value, minimum);
}
}  // namespace

MapEditorModel::MapEditorModel(Words image, MapEditorFacts facts)
    : m_image(std::move(image)), m_facts(facts) {
    // The counts come first: SetCursor() limits to them and resets the cursor while either is 0.
    Recount();
    SetCursor(0, 0, 0, 0);
}

void MapEditorModel::Recount() {
    const bool held = m_image.size() > Word::Columns;
    m_lines = held ? m_image[Word::Lines] : 0;
    m_columns = held ? m_image[Word::Columns] : 0;
}

int32_t MapEditorModel::Word(int column, int line) const {
    const int index = MapImage::IndexOf(m_image, column, line);
    return index < 0 ? -1 : m_image[static_cast<size_t>(index)];
}

// ---- The cursor ----

void MapEditorModel::SetCursor(int firstColumn, int firstLine, int lastColumn, int lastLine) {
    if (m_lines == 0 || m_columns == 0) {
        m_cursor = CellRange{};
        return;
    }
    // A bad start leaves the cursor as it was. A start of -1 forces the end to -1 below, so a
    // cursor never reaches from a scale into the cells.
    if (firstColumn < -1 || firstLine < -1 || (firstColumn == -1 && firstLine == -1)) return;
    m_cursor.firstRow = std::min(firstLine, m_lines - 1);
    m_cursor.lastRow = firstLine == -1 ? -1 : std::min(lastLine, m_lines - 1);
    m_cursor.firstColumn = std::min(firstColumn, m_columns - 1);
    m_cursor.lastColumn = firstColumn == -1 ? -1 : std::min(lastColumn, m_columns - 1);
}

void MapEditorModel::Click(int column, int line) {
    if (column == -1 && line == -1) return;
    const CellRange& c = m_cursor;
    SetCursor(column, line, column + (c.lastColumn - c.firstColumn), line + (c.lastRow - c.firstRow));
}

void MapEditorModel::MoveUp() {
    CellRange& c = m_cursor;
    // A line scale cursor stops at row 0, as one more step would reach the corner. Any other
    // cursor enters the column scale from row 0 and loses its height: rows 0 to 2 become -1 to -1,
    // and moving down again gives 0 to 0.
    if (c.firstRow == -1 || (c.firstRow == 0 && c.firstColumn == -1)) return;
    c.lastRow = c.firstRow == 0 ? -1 : c.lastRow - 1;
    --c.firstRow;
}

void MapEditorModel::MoveDown() {
    CellRange& c = m_cursor;
    if (c.firstRow >= m_lines - 1) return;
    ++c.firstRow;
    // At the bottom the start still moves while the end stays: in 5 lines, rows 3 to 4 become 4 to
    // 4.
    c.lastRow = std::min(c.lastRow + 1, m_lines - 1);
}

void MapEditorModel::MoveLeft() {
    CellRange& c = m_cursor;
    if (c.firstColumn == -1 || (c.firstColumn == 0 && c.firstRow == -1)) return;
    c.lastColumn = c.firstColumn == 0 ? -1 : c.lastColumn - 1;
    --c.firstColumn;
}

void MapEditorModel::MoveRight() {
    CellRange& c = m_cursor;
    if (c.firstColumn >= m_columns - 1) return;
    ++c.firstColumn;
    c.lastColumn = std::min(c.lastColumn + 1, m_columns - 1);
}

void MapEditorModel::ExtendDown() {
    if (m_cursor.firstRow != -1 && m_cursor.lastRow < m_lines - 1) ++m_cursor.lastRow;
}

void MapEditorModel::ExtendRight() {
    if (m_cursor.firstColumn != -1 && m_cursor.lastColumn < m_columns - 1) ++m_cursor.lastColumn;
}

void MapEditorModel::ShrinkUp() {
    if (m_cursor.lastRow > m_cursor.firstRow) --m_cursor.lastRow;
}

void MapEditorModel::ShrinkLeft() {
    if (m_cursor.lastColumn > m_cursor.firstColumn) --m_cursor.lastColumn;
}

// ---- Steps ----

MapEditorModel::Limits MapEditorModel::LimitsAt(int column, int line) const {
    if (column == -1 || line == -1) {
        const MapEditorFacts::Scale& scale = column == -1 ? m_facts.line : m_facts.column;
        return {scale.type, scale.minimum, scale.maximum, m_facts.lambda && scale.reciprocal};
    }
    return {m_facts.cellType, m_facts.cellMinimum, m_facts.cellMaximum,
            m_facts.lambda && m_facts.richnessMap};
}

bool MapEditorModel::Step(int level, bool multiplicative) {
    if (level < ValueType::kLowestLevel || level > ValueType::kHighestLevel) return false;
    bool changed = false;
    const CellRange c = m_cursor;
    for (int line = c.firstRow; line <= c.lastRow; ++line) {
        for (int column = c.firstColumn; column <= c.lastColumn; ++column) {
            const int index = MapImage::IndexOf(m_image, column, line);
            if (index < 0) continue;
            const Limits limits = LimitsAt(column, line);
            // Where the value is shown reciprocal, a larger word means a smaller number, so the
            // sign is turned to make a positive level raise the number shown.
            const int n = limits.reversed ? -level : level;
            const int64_t word = m_image[static_cast<size_t>(index)];
            int64_t result = 0;
            const bool additive = !multiplicative || limits.type == ValueType::Phase ||
                                  limits.type == ValueType::Bool || limits.type == ValueType::Flag;
            if (additive) {
                const int64_t step = ValueType::AdditiveStep(limits.type, n);
                if (limits.type == ValueType::Phase) {
                    // The step is taken on the angle, then scaled back to a raw word. The angle
                    // stops at both ends of the cycle, so Wrapped() matters only for limits
                    // narrower than the raw range.
                    const int64_t e = int64_t{CycleFractionToAngle(static_cast<uint16_t>(word))} + step;
                    const int64_t f =
                        e < 0 ? 0 : (e < kCycleHundredths ? e * kRawModulo / kCycleHundredths : kRawMaximum);
                    result = Wrapped(f, limits.minimum, limits.maximum);
                } else if (limits.type == ValueType::Flag) {
                    result = Wrapped(word + step, limits.minimum, limits.maximum);
                } else {
                    result = std::clamp<int64_t>(word + step, limits.minimum, limits.maximum);
                }
            } else {
                // The factor carries a scale of 65536 * 1000, which leaves 16 fraction bits in p;
                // bit 15 rounds half up. A factor of 72089600 (1.1) takes word 5 to p = 360448,
                // that is 5.5, and gives 6.
                const uint64_t p =
                    static_cast<uint64_t>(word) * ValueType::MultiplicativeFactor(limits.type, n) / 1000;
                const auto stepped = static_cast<int64_t>((p >> 16) + ((p & kHalf) != 0 ? 1 : 0));
                result = std::clamp<int64_t>(stepped, limits.minimum, limits.maximum);
            }
            // A maximum above 65535 can give a result that does not fit a word; that word is left
            // alone. An equal result is no change and so keeps the undo.
            if (result > kRawMaximum || result == word) continue;
            m_image[static_cast<size_t>(index)] = static_cast<uint16_t>(result);
            changed = true;
        }
    }
    if (changed) m_undoable = false;
    return changed;
}

// ---- Lines and columns ----

MapEditorModel::Outcome MapEditorModel::Insert(bool after) {
    const CellRange c = m_cursor;
    if (c.firstColumn != -1 && c.firstRow != -1) return Outcome::CursorInCells;
    const bool line = c.firstColumn == -1;
    // Only the cursor's start counts. After the last entry this equals the count, and the new one
    // is appended.
    const int at = (line ? c.firstRow : c.firstColumn) + (after ? 1 : 0);
    const int others = line ? m_columns : m_lines;
    // A map longer than an image can say stays as it is.
    if (uint64_t{m_image[Word::Length]} + 2 * static_cast<uint64_t>(others) + 2 > MapImage::kMaxBytes)
        return Outcome::Nothing;
    const auto minimum = static_cast<uint16_t>(m_facts.cellMinimum);
    const int firstLine = static_cast<int>(Word::FirstScale);
    if (line) {
        // The cells go in before the scale entry: they lie behind it, so the other order would
        // shift this offset by one. With 3 lines, 4 columns and position 1 it is 3 + 4 + 1 * 4 =
        // 11 words past the first scale word.
        const size_t cells = static_cast<size_t>(firstLine + m_lines + m_columns) +
                             static_cast<size_t>(at) * static_cast<size_t>(m_columns);
        m_image.insert(m_image.begin() + static_cast<std::ptrdiff_t>(cells), static_cast<size_t>(m_columns),
                       minimum);
        m_image.insert(m_image.begin() + firstLine + at, static_cast<uint16_t>(m_facts.line.initial));
        ++m_image[Word::Lines];
    } else {
        // One cell in each line, from the last line back so that the indexes stay right.
        const int first = firstLine + m_lines + m_columns;
        for (int l = m_lines - 1; l >= 0; --l)
            m_image.insert(m_image.begin() + first + l * m_columns + at, minimum);
        m_image.insert(m_image.begin() + firstLine + m_lines + at,
                       static_cast<uint16_t>(m_facts.column.initial));
        ++m_image[Word::Columns];
    }
    // The length counts bytes, two for each new cell and two for the scale entry: a line across 4
    // columns adds 2 * 4 + 2 = 10.
    m_image[Word::Length] = static_cast<uint16_t>(m_image[Word::Length] + 2 * others + 2);
    AfterReshape();
    return Outcome::Done;
}

MapEditorModel::Outcome MapEditorModel::Suppress() {
    const CellRange c = m_cursor;
    if (c.firstColumn != -1 && c.firstRow != -1) return Outcome::CursorInCells;
    const bool line = c.firstColumn == -1;
    // The last line or column stays.
    if ((line ? m_lines : m_columns) <= 1) return Outcome::Nothing;
    // One line or column goes per call, however many the cursor covers.
    const int at = line ? c.firstRow : c.firstColumn;
    const int others = line ? m_columns : m_lines;
    const int firstLine = static_cast<int>(Word::FirstScale);
    if (line) {
        const auto cells = firstLine + m_lines + m_columns + at * m_columns;
        m_image.erase(m_image.begin() + cells, m_image.begin() + cells + m_columns);
        m_image.erase(m_image.begin() + firstLine + at);
        --m_image[Word::Lines];
    } else {
        const int first = firstLine + m_lines + m_columns;
        for (int l = m_lines - 1; l >= 0; --l) m_image.erase(m_image.begin() + first + l * m_columns + at);
        m_image.erase(m_image.begin() + firstLine + m_lines + at);
        --m_image[Word::Columns];
    }
    m_image[Word::Length] = static_cast<uint16_t>(m_image[Word::Length] - (2 * others + 2));
    AfterReshape();
    return Outcome::Done;
}

void MapEditorModel::AfterReshape() {
    Recount();
    // The cursor may now end past the map: after deleting the last of 5 lines, row 4 is pulled
    // back to 3.
    SetCursor(m_cursor.firstColumn, m_cursor.firstRow, m_cursor.lastColumn, m_cursor.lastRow);
    m_undoable = false;
}

// ---- Interpolation ----

MapEditorModel::Outcome MapEditorModel::Interpolate(bool lines) {
    // Fill() relies on growing scales, so both are checked whichever axis is filled. The undo copy
    // is taken only after the last refusal, so a refused call leaves an earlier undo usable.
    if (!MapImage::LineScaleGrows(m_image)) return Outcome::LinesNotGrowing;
    if (!MapImage::ColumnScaleGrows(m_image)) return Outcome::ColumnsNotGrowing;
    const uint16_t flags = MapImage::Flags(m_image);
    if ((flags & (lines ? kLineModes : kColumnModes)) != 0) return Outcome::ModeForbids;
    const CellRange c = m_cursor;
    const int first = lines ? c.firstRow : c.firstColumn;
    const int last = lines ? c.lastRow : c.lastColumn;
    const int count = lines ? m_lines : m_columns;
    // Two reference lines must remain outside the cursor's block: with 5 lines, rows 1 to 3 pass
    // (3 + 2 = 5) and rows 1 to 4 are refused. A first of -1 means the cursor lies in the scale
    // that runs across this axis.
    if (first < 0 || count < (last - first + 1) + 2)
        return lines ? Outcome::TooFewLines : Outcome::TooFewColumns;
    m_undo = m_image;
    // The other axis: all of it from a scale, else the cursor's part.
    const int across = lines ? c.firstColumn : c.firstRow;
    const int from = across == -1 ? 0 : across;
    const int to = across == -1 ? (lines ? m_columns : m_lines) - 1 : (lines ? c.lastColumn : c.lastRow);
    MapInterpolation::Fill(m_image, lines, first, last, from, to, m_facts.cellType, m_facts.cellMinimum,
                           m_facts.cellMaximum);
    m_undoable = true;
    return Outcome::Done;
}

MapEditorModel::Outcome MapEditorModel::InterpolateLines() {
    return Interpolate(true);
}

MapEditorModel::Outcome MapEditorModel::InterpolateColumns() {
    return Interpolate(false);
}

void MapEditorModel::Undo() {
    if (!m_undoable) return;
    // The ECU interpolation mode chosen since stays: the undo takes back values only.
    const uint16_t flags = m_image[Word::Flags];
    m_image = m_undo;
    m_image[Word::Flags] = flags;
    Recount();
    SetCursor(m_cursor.firstColumn, m_cursor.firstRow, m_cursor.lastColumn, m_cursor.lastRow);
    // There is one level only: the saved copy stays in memory but cannot be restored again until
    // another interpolation replaces it.
    m_undoable = false;
}
