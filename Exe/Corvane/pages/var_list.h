#pragma once
/// CVarListCtrl: the variable list of a page, one row per shown data item of a variable
/// descriptor, in three columns: title, value and state (the message of the item's last machine
/// status, else its comment). Rows are addressed by the item's position in the descriptor's list;
/// positions whose item is not shown have no row and the rows close up. The value cell of the
/// current row is drawn in the modification cursor colour. The header's first two items can be
/// dragged to resize the title and value columns; the full title or comment shows as a tool tip.
///
/// Owned by its page window. UI thread only.

#include "pages/list_control.h"

#include <cstdint>

class CVarListCtrl final : public CDatListCtrl {
    Q_OBJECT
public:
    // Flag word bits of a position.
    static constexpr uint32_t kHasState = 0x80000000u;
    static constexpr uint32_t kEmphasised = 0x40000000u;
    static constexpr uint32_t kFilled = 0x20000000u;
    static constexpr uint32_t kEditable = 0x10000000u;
    static constexpr uint32_t kOwnBits = kHasState | kEmphasised | kFilled | kEditable;

    /// The title column starts this wide and widens to its longest title; a drag sets it anew.
    static constexpr int kTitleWidth = 300;
    static constexpr int kStateWidth = 500;
    enum Column { TitleColumn = 0, ValueColumn = 1, StateColumn = 2 };

    CVarListCtrl(int controlIndex, ListHost& host, QWidget* parent);

    /// Sets the id, the current row and the enabled switch, and makes the header (caption,
    /// "Value", "State") with its tip. Answers 1.
    int Create(int controlId, int initialCurrent, bool enabled, const QString& caption, const QString& tip);

    /// Defines or redefines the row of a position; 0 when the list is not enabled.
    int SetRow(int position, bool editable, bool emphasised, const QString& title, const QString& value,
               const QString& comment, const QString& state);
    /// Removes the row of a position; 0 for a position outside the list.
    int ClearRow(int position);
    // One text each; 0 outside the list, 1 (nothing changed) for a position without a row.
    int SetTitle(int position, const QString& text);
    int SetValue(int position, bool editable, const QString& text);
    int SetStateText(int position, const QString& text);
    int SetComment(int position, const QString& text);

    int SelectRow(int position) override;
    void ApplyPlacement(bool redraw) override;
    [[nodiscard]] ListSize Measure() const override;
    [[nodiscard]] int RowCount() const override { return static_cast<int>(m_rowOf.size()); }

    // What the list holds, for its view and its tests.
    [[nodiscard]] int DefinedRows() const { return m_rowCount; }
    /// The display row of a position; -1 when it has none or lies outside.
    [[nodiscard]] int DisplayRowOf(int position) const;
    /// The position shown on a display row; -1 for none.
    [[nodiscard]] int PositionOfRow(int row) const;
    [[nodiscard]] uint32_t FlagsOf(int position) const;
    [[nodiscard]] QString ValueOf(int position) const;
    [[nodiscard]] QString TitleOf(int position) const;
    /// What the state column shows for a position, and its colour.
    [[nodiscard]] QString StateColumnText(int position) const;
    [[nodiscard]] QColor StateColumnColour(int position) const;
    [[nodiscard]] int TitleWidth() const { return m_firstColumnWidth; }
    [[nodiscard]] int ValueWidth() const { return m_valueWidth; }
    [[nodiscard]] int StateWidth() const { return m_stateWidth; }
    [[nodiscard]] CListHeaderCtrl* Header() const { return m_header; }

    /// The cell under a client point: line -1 for the header band and below the rows.
    struct Hit {
        int line = -1;
        int column = -1;
    };
    [[nodiscard]] Hit HitTest(QPoint client) const;
    /// The text of the tool tip over a client point (empty for none).
    [[nodiscard]] QString TipTextAt(QPoint client) const;
    /// The client rectangle of a cell.
    [[nodiscard]] QRect CellRect(int line, int column) const;
    /// The value cell of the current row.
    [[nodiscard]] QRect CurrentFieldRect() const override;
    /// A dragged header item ended at a width (items 0 and 1 resize their columns).
    void OnHeaderTrackEnd(int item, int width);

protected:
    void PaintClient(QPainter& painter, const QRect& clip) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void RightClickAt(QPoint client, QPoint screen, Qt::KeyboardModifiers held) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] bool Inside(int position) const { return position >= 0 && position < RowCount(); }
    [[nodiscard]] int ColumnAt(int x) const;
    void RenumberRows();
    /// Widens the title column so that the title stands whole; true when it widened.
    bool FitTitleColumn(const QString& title);
    /// Marks one cell of a position for the next paint.
    void UpdatePositionCell(int position, int column);

    CListHeaderCtrl* m_header = nullptr;
    int m_headerId = -1;
    int m_rowCount = 0;
    int m_stateWidth = kStateWidth;
    int m_valueWidth = 50;
    std::vector<int> m_rowOf;       ///< display row per position, -1 for none
    std::vector<int> m_positionOf;  ///< position per display row
    std::vector<uint32_t> m_flags;
    std::vector<QString> m_titles;
    std::vector<QString> m_values;
    std::vector<QString> m_states;
    // The comments are the base's texts, one per position.
};
