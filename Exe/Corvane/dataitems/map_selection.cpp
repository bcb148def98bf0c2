// CCorvDatMab: the selection the edits work on, the operating-point cursor that follows the axis
// variables, and the binding of the axes. A range is {first column, first line, last column,
// last line}: CellRange's rows are the map's lines.
#include "dataitems/map_item.h"

#include "dataitems/map_windows.h"
#include "dataitems/variable_item.h"

#include <algorithm>
#include <utility>

namespace Word = MapImage::Word;
namespace Flag = MapImage::MapInterpolationFlags;

namespace {
constexpr CellRange kNoRange{};

bool HasNone(const CellRange& range) {
    return range.firstColumn == -1 || range.firstRow == -1 || range.lastColumn == -1 || range.lastRow == -1;
}

// The live value of an axis variable: the integer of its record, -1 without one.
int32_t ValueOf(const CCorvDatNum* variable) {
    if (variable == nullptr) return -1;
    const ValueRecord record = variable->GetValueRecord();
    const auto* value = std::get_if<int32_t>(&record);
    return value != nullptr ? *value : -1;
}
}  // namespace

// ---- The selection ----

CellRange CCorvDatMab::SetSelection(int firstColumn, int firstLine, int lastColumn, int lastLine) {
    const int lines = m_layout.rows;
    const int columns = m_layout.columns;
    if (lines == 0 || columns == 0) {
        m_shownRange = kNoRange;
        return m_shownRange;
    }
    if (firstColumn < -1 || firstLine < -1 || (firstColumn == -1 && firstLine == -1)) return m_shownRange;
    CellRange& s = m_shownRange;
    s.firstRow = std::min(firstLine, lines - 1);
    s.lastRow = firstLine == -1 ? -1 : std::min(lastLine, lines - 1);
    s.firstColumn = std::min(firstColumn, columns - 1);
    s.lastColumn = firstColumn == -1 ? -1 : std::min(lastColumn, columns - 1);
    MarkSelectionIn3D();
    return s;
}

CellRange CCorvDatMab::SelectRange(int firstColumn, int firstLine, int lastColumn, int lastLine) {
    if (m_tracking) return m_shownRange;
    return SetSelection(firstColumn, firstLine, lastColumn, lastLine);
}

template <typename Move>
CellRange CCorvDatMab::MoveSelection(bool needsLinesAndColumns, Move move) {
    // A key that moves the selection ends its following of the cursor.
    if (m_attributes.edi != 0) m_tracking = false;
    if (m_wordCount == 0 || (needsLinesAndColumns && !LinesAndColumns())) return kNoRange;
    move(m_shownRange, m_layout.rows, m_layout.columns);
    MarkSelectionIn3D();
    return m_shownRange;
}

CellRange CCorvDatMab::MoveRangeUp() {
    return MoveSelection(false, [](CellRange& s, int, int) {
        if (s.firstRow == -1 || (s.firstRow == 0 && s.firstColumn == -1)) return;
        // From line 0 the selection moves onto the column scale.
        s.lastRow = s.firstRow == 0 ? -1 : s.lastRow - 1;
        --s.firstRow;
    });
}

CellRange CCorvDatMab::MoveRangeDown() {
    return MoveSelection(true, [](CellRange& s, int lines, int) {
        if (s.firstRow >= lines - 1) return;
        ++s.firstRow;
        s.lastRow = std::min(s.lastRow + 1, lines - 1);
    });
}

CellRange CCorvDatMab::MoveRangeLeft() {
    return MoveSelection(false, [](CellRange& s, int, int) {
        if (s.firstColumn == -1 || (s.firstColumn == 0 && s.firstRow == -1)) return;
        s.lastColumn = s.firstColumn == 0 ? -1 : s.lastColumn - 1;
        --s.firstColumn;
    });
}

CellRange CCorvDatMab::MoveRangeRight() {
    return MoveSelection(true, [](CellRange& s, int, int columns) {
        if (s.firstColumn >= columns - 1) return;
        ++s.firstColumn;
        s.lastColumn = std::min(s.lastColumn + 1, columns - 1);
    });
}

CellRange CCorvDatMab::ExtendRangeDown() {
    return MoveSelection(true, [](CellRange& s, int lines, int) {
        if (s.firstRow != -1 && s.lastRow < lines - 1) ++s.lastRow;
    });
}

CellRange CCorvDatMab::ExtendRangeRight() {
    return MoveSelection(true, [](CellRange& s, int, int columns) {
        if (s.firstColumn != -1 && s.lastColumn < columns - 1) ++s.lastColumn;
    });
}

CellRange CCorvDatMab::ShrinkRangeUp() {
    return MoveSelection(false, [](CellRange& s, int, int) {
        if (s.lastRow != s.firstRow) --s.lastRow;
    });
}

CellRange CCorvDatMab::ShrinkRangeLeft() {
    return MoveSelection(false, [](CellRange& s, int, int) {
        if (s.lastColumn != s.firstColumn) --s.lastColumn;
    });
}

void CCorvDatMab::UpdateSelectionFromCursor() {
    const bool editable = m_attributes.edi != 0;
    CellRange& s = m_shownRange;
    if (m_tracking && editable) {
        const bool single = s.firstColumn == s.lastColumn && s.firstRow == s.lastRow;
        const bool inside = s.firstRow >= m_cursor.firstRow && s.firstRow <= m_cursor.lastRow &&
                            s.firstColumn >= m_cursor.firstColumn && s.firstColumn <= m_cursor.lastColumn;
        if (!(single && inside)) s = m_cursor;
    } else if (m_tracking || !editable || m_wordCount == 0) {
        s = kNoRange;
    } else if (HasNone(s)) {
        s = CellRange{0, 0, 0, 0};
    } else {
        SetSelection(s.firstColumn, s.firstRow, s.lastColumn, s.lastRow);
    }
    MarkSelectionIn3D();
}

bool CCorvDatMab::SetCursorTracking(bool on) {
    if (m_attributes.edi == 0) return m_tracking;
    m_tracking = on;
    if (on) {
        SetSelection(m_cursor.firstColumn, m_cursor.firstRow, m_cursor.firstColumn, m_cursor.firstRow);
        NotifySelection();
    }
    return m_tracking;
}

void CCorvDatMab::NotifySelection() {
    TellPages(ItemEvent::PageMapSelection);
    MarkSelectionIn3D();
}

void CCorvDatMab::NotifyCursor() {
    TellPages(ItemEvent::PageMapCursor);
}

// ---- The operating-point cursor ----

CCorvDatMab::Located CCorvDatMab::Locate(int32_t input, bool lineScale) const {
    const int count = lineScale ? m_layout.rows : m_layout.columns;
    const size_t first = Word::FirstScale + (lineScale ? 0 : static_cast<size_t>(m_layout.rows));
    const uint16_t flags = MapImage::Flags(m_image);
    const uint16_t truncated = lineScale ? Flag::LineTruncated : Flag::ColumnTruncated;
    const uint16_t majorated = lineScale ? Flag::LineMajorated : Flag::ColumnMajorated;
    if (count <= 1 || first + static_cast<size_t>(count) > m_image.size()) return {};
    const auto entry = [&](int i) { return int64_t{m_image[first + static_cast<size_t>(i)]}; };
    int e = count - 1;
    while (e >= 0 && entry(e) > input) --e;
    if (e < 0 || e == count - 1 || (flags & truncated) != 0) return {std::max(e, 0), 0, 0};
    if ((flags & majorated) != 0) return {input != entry(e) ? e + 1 : e, 0, 0};
    return {e, input - entry(e), entry(e + 1) - entry(e)};
}

bool CCorvDatMab::SetInput(int32_t input, bool force, bool lineScale) {
    if (m_wordCount == 0) return false;
    int32_t& last = lineScale ? m_lastX : m_lastY;
    if (input == last && !force) return true;
    // A first input, or one forced after the scale or its variable changed, always reaches the pages.
    const bool fresh = force || last == -1;
    last = input;
    const Located at = Locate(input, lineScale);
    if (m_tracking) {
        const int nearest = at.index + (at.width / 2 < at.distance ? 1 : 0);
        const CellRange s = m_shownRange;
        if (lineScale && nearest != s.firstRow) {
            SetSelection(s.firstColumn, nearest, s.lastColumn, nearest);
            NotifySelection();
        } else if (!lineScale && nearest != s.firstColumn) {
            SetSelection(nearest, s.firstRow, nearest, s.lastRow);
            NotifySelection();
        }
    }
    const int lastIndex = at.distance != 0 ? at.index + 1 : at.index;
    int& from = lineScale ? m_cursor.firstRow : m_cursor.firstColumn;
    int& to = lineScale ? m_cursor.lastRow : m_cursor.lastColumn;
    const bool cursorMoved = from != at.index || to != lastIndex;
    if (cursorMoved) {
        from = at.index;
        to = lastIndex;
    }
    // A new input that shows as the last one and moves no cursor leaves the scales as they are:
    // a filtered speed changes its raw value far more often than its text. Without a page the
    // text is not made, and the next page is told in any case. Pages that were told of an input
    // and have not read the map since are off the screen: they take the cursor and the scales
    // anew as they come back, and hear nothing more until then.
    QString& shown = lineScale ? m_shownX : m_shownY;
    if (Supervisors(SupervisionList::Pages).empty() || (m_pagesOweRead && !fresh)) {
        shown = QString();
        return true;
    }
    if (cursorMoved) NotifyCursor();
    QString text = AxisValueText(lineScale);
    if (fresh || cursorMoved || shown.isNull() || text != shown) {
        shown = std::move(text);
        m_pagesOweRead = true;  // before: a page on the screen reads the map as it is told
        TellPages(lineScale ? ItemEvent::PageMapLineValues : ItemEvent::PageMapColumnValues);
    }
    return true;
}

QString CCorvDatMab::AxisValueText(bool lineScale) const {
    const int id = lineScale ? m_xAxisId : m_yAxisId;
    CCorvDatDat* variable = id >= 0 ? m_host.FindItem(static_cast<uint32_t>(id)) : nullptr;
    return variable != nullptr && variable->GetKind() == ItemKind::Variable ? variable->FormatCell(0, 0)
                                                                            : QString();
}

bool CCorvDatMab::SetLineInput(int32_t x, bool force) {
    return SetInput(x, force, true);
}

bool CCorvDatMab::SetColumnInput(int32_t y, bool force) {
    return SetInput(y, force, false);
}

void CCorvDatMab::RefreshAxisCursor(bool lineScale) {
    const CCorvDatNum* variable = lineScale ? XAxisVariable() : YAxisVariable();
    int32_t& last = lineScale ? m_lastX : m_lastY;
    int& from = lineScale ? m_cursor.firstRow : m_cursor.firstColumn;
    int& to = lineScale ? m_cursor.lastRow : m_cursor.lastColumn;
    if (variable == nullptr) {
        from = to = 0;
        return;
    }
    if (last != -1) {
        // The stored input counts as new: the scale may have changed under it.
        const int32_t input = std::exchange(last, -1);
        SetInput(input, false, lineScale);
        return;
    }
    const int32_t value = ValueOf(variable);
    if (value < 0) {
        from = to = 0;
        return;
    }
    SetInput(value, false, lineScale);
}

void CCorvDatMab::RefreshCursor() {
    if (m_wordCount == 0) {
        m_cursor = kNoRange;
        m_lastX = m_lastY = -1;
        return;
    }
    RefreshAxisCursor(true);
    RefreshAxisCursor(false);
}

// ---- The axis variables ----

void CCorvDatMab::SetAxisId(int id, bool lineScale) {
    int& current = lineScale ? m_xAxisId : m_yAxisId;
    if (id == current) return;
    if (current >= 0) {
        if (auto* old = dynamic_cast<CCorvDatVar*>(m_host.FindItem(static_cast<uint32_t>(current)))) {
            if (lineScale)
                old->RemoveXAxisUser(DataId());
            else
                old->RemoveYAxisUser(DataId());
        }
    }
    auto* variable =
        id >= 0 ? dynamic_cast<CCorvDatVar*>(m_host.FindItem(static_cast<uint32_t>(id))) : nullptr;
    if (variable != nullptr && variable->GetKind() == ItemKind::Variable) {
        if (lineScale)
            variable->AddXAxisUser(DataId());
        else
            variable->AddYAxisUser(DataId());
        current = id;
    } else if (current == -1) {
        return;
    } else {
        current = -1;
    }
    TellPages(lineScale ? ItemEvent::PageMapLineScale : ItemEvent::PageMapColumnScale);
    if (m_view3d != nullptr) {
        if (lineScale)
            m_view3d->UpdateLineScaleName();
        else
            m_view3d->UpdateColumnScaleName();
    }
    RefreshPageValue();
    Refresh3DView();
    const int32_t value = ValueOf(variable);
    SetInput(value < 0 ? 0 : value, true, lineScale);
}

void CCorvDatMab::SetXAxisId(int id) {
    SetAxisId(id, true);
}

void CCorvDatMab::SetYAxisId(int id) {
    SetAxisId(id, false);
}
