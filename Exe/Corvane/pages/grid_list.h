#pragma once
/// The grid lists of a page: CLovListCtrl (a list of values), CBufListCtrl (a buffer) and
/// CMapListCtrl (a map). Each shows the cells of one multi-value item under three header bands
/// (title, line scale, column scale). The first grid line holds the column scale and the first
/// grid column the line scale; column 0 stays in place while the others scroll sideways with the
/// control's own scroll bar. The selection (the cells the keys modify) is drawn in the
/// modification cursor colour while the control is the page's current one, the scale cells of its
/// lines and columns highlighted; a selection set meanwhile waits as the pending selection. The
/// map adds the marked range, the engine's operating point, whose texts are drawn in the engine
/// cursor colour whether or not the control is current.
///
/// Cells are addressed by data line and data column from 0, -1 for the scales; inside, grid line =
/// data line + 1 and grid column = data column + 1, and grid cell (0, 0) is the corner.
///
/// Owned by its page window. UI thread only.

#include "dataitems/data_item.h"
#include "pages/cell_table.h"
#include "pages/list_control.h"
#include "pages/shown_selection.h"

class CListHeaderCtrl;
class QScrollBar;

class CGridListCtrl : public CDatListCtrl {
    Q_OBJECT
public:
    /// The grid's texts: the comment shown in the title header, the status text and a spare.
    enum TextIndex { CommentText = 0, StatusText = 1, SpareText = 2 };
    static constexpr int kWideItem = 2000;

    /// Sets the id, the current state and the enabled switch, makes the hidden scroll bar and the
    /// three headers. Answers 1.
    int Create(int controlId, int initialCurrent, bool enabled);

    // Headers, set while the grid has no lines (0 afterwards).
    int SetTitleHeader(const QString& comment, const QString& title);
    void ChangeComment(const QString& comment);
    void SetStatusText(const QString& text);
    void SetLabel(const QString& title);
    virtual int InitLineScaleHeader(const QString& label, const QString& text, const QString& tip);
    virtual int InitColumnScaleHeader(const QString& label, const QString& text, const QString& tip);
    void ChangeLineScaleHeader(const QString& label, const QString& text, const QString& tip);
    void ChangeColumnScaleHeader(const QString& label, const QString& text, const QString& tip);

    // Cells.
    /// Fills the grid line by line; a new line must begin with its scale cell (data column -1).
    int SetCell(int dataColumn, int dataLine, bool editable, const QString& text);
    /// Rewrites an existing cell, its emphasis included (a value back at its stored one loses it),
    /// and marks only it for painting; 0 for a cell outside.
    int UpdateCell(bool editable, const QString& text, int dataColumn, int dataLine);
    virtual void ClearCells();

    /// The selection in data coordinates; only stored as pending while the control is not current.
    int SetSelection(const CellRange& range);
    int SelectRow(int current) override;
    void ApplyPlacement(bool redraw) override;
    [[nodiscard]] ListSize Measure() const override;
    [[nodiscard]] int RowCount() const override { return 1; }

    // What the grid holds.
    [[nodiscard]] int GridColumns() const { return m_columns; }
    [[nodiscard]] int GridLines() const { return m_lines; }
    [[nodiscard]] const CellRange& Selection() const { return m_selection.Shown(); }
    [[nodiscard]] const CellRange& PendingSelection() const { return m_selection.Pending(); }
    [[nodiscard]] QString CellText(int dataColumn, int dataLine) const;
    [[nodiscard]] bool IsCellEditable(int dataColumn, int dataLine) const;
    [[nodiscard]] int FirstVisibleColumn() const { return m_position; }
    [[nodiscard]] CListHeaderCtrl* TitleHeader() const { return m_titleHeader; }
    [[nodiscard]] CListHeaderCtrl* ColumnScaleHeader() const { return m_columnHeader; }
    [[nodiscard]] QScrollBar* ScrollBar() const { return m_scrollBar; }
    [[nodiscard]] bool IsScrollBarShown() const;
    [[nodiscard]] int ScrollPage() const { return m_page; }

    /// How a drawn cell looks.
    struct CellLook {
        QColor brush;
        QColor text;
        bool emphasised = false;
    };
    [[nodiscard]] CellLook LookOf(int gridColumn, int gridLine) const;

    /// The grid cell under a client point; -1 for none.
    struct Hit {
        int line = -1;
        int column = -1;
    };
    [[nodiscard]] Hit HitTest(QPoint client) const;
    /// The client rectangle of a grid cell (scrolled columns included).
    [[nodiscard]] QRect GridCellRect(int gridColumn, int gridLine) const;
    /// The shown part of the selection.
    [[nodiscard]] QRect CurrentFieldRect() const override;

    // The scroll bar's requests.
    enum class ScrollRequest { LineLeft, LineRight, PageLeft, PageRight, ThumbTrack };
    void Scroll(ScrollRequest request, int trackedPosition = 0);

protected:
    CGridListCtrl(int controlIndex, ListHost& host, QWidget* parent, const char* className);

    void PaintClient(QPainter& painter, const QRect& clip) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void RightClickAt(QPoint client, QPoint screen, Qt::KeyboardModifiers held) override;
    void wheelEvent(QWheelEvent* event) override;

    /// The map's marked range; null for the other grids.
    [[nodiscard]] virtual const CellRange* MarkedRange() const { return nullptr; }
    /// Marks the cells of a data range, with the scale cells of its lines and columns.
    void UpdateRange(const CellRange& range, bool withScales);
    void SetLabelWidth(int width);

    CListHeaderCtrl* m_titleHeader = nullptr;
    CListHeaderCtrl* m_lineHeader = nullptr;
    CListHeaderCtrl* m_columnHeader = nullptr;

private:
    void DrawGridCell(QPainter& painter, int gridColumn, int gridLine);
    void DrawFiller(QPainter& painter, const QRect& cell, const QRect& clip);
    void OnScrollAction(int action);
    /// The client rectangle of grid columns c0..c1 of grid lines l0..l1, without hidden columns.
    [[nodiscard]] QRect SpanRect(int c0, int c1, int l0, int l1) const;
    [[nodiscard]] int ScreenX(int gridColumn) const;

    int m_columns = 0;
    int m_lines = 0;
    ShownSelection m_selection{true};
    int m_titleHeaderId = -1;
    int m_lineHeaderId = -1;
    int m_columnHeaderId = -1;
    int m_scrollBarId = -1;
    int m_position = 0;
    int m_page = 0;
    QRect m_scrollRect;
    QScrollBar* m_scrollBar = nullptr;
    bool m_settingBar = false;
    CellTable m_cells;
};

class CLovListCtrl final : public CGridListCtrl {
    Q_OBJECT
public:
    CLovListCtrl(int controlIndex, ListHost& host, QWidget* parent);
};

class CBufListCtrl final : public CGridListCtrl {
    Q_OBJECT
public:
    CBufListCtrl(int controlIndex, ListHost& host, QWidget* parent);
};

/// The map grid: the grid behaviour, the marked range and scale headers of five items (label,
/// scale item title, its present value right-aligned, the map's own title for the axis, a blank).
class CMapListCtrl final : public CGridListCtrl {
    Q_OBJECT
public:
    enum ScaleItem { ScaleLabel = 0, ScaleTitle = 1, ScaleValue = 2, AxisTitle = 3, ScaleBlank = 4 };

    CMapListCtrl(int controlIndex, ListHost& host, QWidget* parent);

    /// The five items of a map's scale header; the tip is the scale item's comment.
    int InitLineScaleHeader(const QString& label, const QString& scaleTitle, const QString& scaleValue,
                            const QString& axisTitle, const QString& tip);
    int InitColumnScaleHeader(const QString& label, const QString& scaleTitle, const QString& scaleValue,
                              const QString& axisTitle, const QString& tip);
    int InitLineScaleHeader(const QString& label, const QString& text, const QString& tip) override;
    int InitColumnScaleHeader(const QString& label, const QString& text, const QString& tip) override;
    /// The scale item's present value in the header.
    void SetLineScaleValue(const QString& text);
    void SetColumnScaleValue(const QString& text);
    /// The map's own axis titles in the headers.
    void SetAxisTitles(const QString& lineTitle, const QString& columnTitle);

    int SetMarkedRange(const CellRange& range);
    [[nodiscard]] const CellRange& Marked() const { return m_marked; }
    void ClearCells() override;

protected:
    [[nodiscard]] const CellRange* MarkedRange() const override { return &m_marked; }

private:
    int InitScaleHeader(CListHeaderCtrl* header, const QString& label, const QString& scaleTitle,
                        const QString& scaleValue, const QString& axisTitle, const QString& tip);

    CellRange m_marked{0, 0, 0, 0};
};
