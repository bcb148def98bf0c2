#pragma once
/// CStaListCtrl: the status list of a page, a grid of texts under one header band, without scales
/// or scrolling. Each column starts at eleven average characters and grows to fit the longest text
/// put into it, never narrowing. A selection is drawn in the modification cursor colour while the
/// control is current.
///
/// Owned by its page window. UI thread only.

#include "pages/cell_table.h"
#include "pages/list_control.h"
#include "pages/shown_selection.h"

class CListHeaderCtrl;

class CStaListCtrl final : public CDatListCtrl {
    Q_OBJECT
public:
    static constexpr int kColumnChars = 11;
    static constexpr int kWideItem = 2000;

    CStaListCtrl(int controlIndex, ListHost& host, QWidget* parent);

    /// Sets the id, the current state and the enabled switch and makes the header. Answers 1.
    int Create(int controlId, int initialCurrent, bool enabled);
    /// Only while the list has no lines (else 0).
    int SetTitleHeader(const QString& tip, const QString& title);
    void SetLabel(const QString& text);
    void SetHeaderTip(const QString& text);

    /// A new line must start at column 0.
    int SetCell(int column, int line, const QString& text);
    int UpdateCell(const QString& text, int column, int line);
    void ClearCells();
    int SetSelection(const CellRange& range);

    int SelectRow(int current) override;
    void ApplyPlacement(bool redraw) override;
    [[nodiscard]] ListSize Measure() const override;
    [[nodiscard]] int RowCount() const override { return 1; }

    [[nodiscard]] int Columns() const { return m_columns; }
    [[nodiscard]] int Lines() const { return m_lines; }
    [[nodiscard]] int ColumnWidthOf(int column) const { return m_cells.ColumnValue(column); }
    [[nodiscard]] QString CellText(int column, int line) const;
    [[nodiscard]] const CellRange& Selection() const { return m_selection.Shown(); }
    [[nodiscard]] const CellRange& PendingSelection() const { return m_selection.Pending(); }
    [[nodiscard]] CListHeaderCtrl* Header() const { return m_header; }
    /// The client rectangle of a cell; column = the column count gives the filler of its line.
    [[nodiscard]] QRect CellRect(int column, int line) const;

    struct Hit {
        int line = -1;
        int column = -1;
    };
    [[nodiscard]] Hit HitTest(QPoint client) const;

protected:
    void PaintClient(QPainter& painter, const QRect& clip) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void RightClickAt(QPoint client, QPoint screen, Qt::KeyboardModifiers held) override;

private:
    /// Widens a column for a text; true when it grew.
    bool FitColumn(int column, const QString& text);
    void UpdateRange(const CellRange& range);
    [[nodiscard]] int ColumnLeft(int column) const;

    CListHeaderCtrl* m_header = nullptr;
    int m_headerId = -1;
    int m_columns = 0;
    int m_lines = 0;
    ShownSelection m_selection{true};
    CellTable m_cells;
};
