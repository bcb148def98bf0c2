#pragma once
/// The selection of a grid list and the one it keeps pending: a selection given while the control
/// is not the page's current one waits, and shows when the control becomes current; it hides
/// (without being forgotten) when the control stops being current. The grids and the status list
/// share it; each passes the way it repaints a range of cells. UI thread only.

#include "dataitems/data_item.h"

class ShownSelection {
public:
    static constexpr CellRange kNone{-1, -1, -1, -1};

    /// Both start as the single cell (0, 0); a control that does not start current shows none.
    explicit ShownSelection(bool shown) : m_shown(shown ? CellRange{0, 0, 0, 0} : kNone) {}

    [[nodiscard]] const CellRange& Shown() const { return m_shown; }
    [[nodiscard]] const CellRange& Pending() const { return m_pending; }

    /// A new selection: pending always, shown at once while visible.
    template <typename Repaint>
    void Set(const CellRange& range, bool visible, Repaint&& repaint) {
        m_pending = range;
        if (!visible || range == m_shown) return;
        const CellRange old = m_shown;
        m_shown = range;
        repaint(old);
        repaint(range);
    }
    /// The control became current (the pending selection shows) or stopped (it hides).
    template <typename Repaint>
    void SetVisible(bool visible, Repaint&& repaint) {
        const CellRange old = m_shown;
        m_shown = visible ? m_pending : kNone;
        if (old == m_shown) return;
        repaint(old);
        repaint(m_shown);
    }
    /// Both become none (the grid was emptied).
    void Clear() {
        m_shown = kNone;
        m_pending = kNone;
    }
    /// Whether a range holds no cell at all.
    [[nodiscard]] static bool IsNone(const CellRange& range) {
        return range.lastColumn < range.firstColumn || range.lastRow < range.firstRow ||
               (range.firstColumn == -1 && range.lastColumn == -1 && range.firstRow == -1 &&
                range.lastRow == -1);
    }
    [[nodiscard]] static bool Contains(const CellRange& range, int column, int row) {
        return range.firstRow <= row && row <= range.lastRow && range.firstColumn <= column &&
               column <= range.lastColumn;
    }

private:
    CellRange m_shown;
    CellRange m_pending{0, 0, 0, 0};
};
