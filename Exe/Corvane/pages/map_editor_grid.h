#pragma once
/// MapEditorGrid: the grid of the map editor, painted by itself. Grid row 0 is the column scale
/// and grid column 0 the line scale; grid (r, c) shows map line r - 1, column c - 1, and (0, 0)
/// is the corner. Every text sits on one line, 3 pixels from its cell's left edge, in a bold
/// fixed-pitch font; a cell is 9 average characters wide and one line high. Words under the
/// cursor are yellow, the scale entries of the lines and columns a cell cursor covers take the
/// highlight colour. A click tells the editor the position. UI thread only.

#include "dataitems/data_item.h"

#include <QWidget>
#include <functional>

class MapEditorGrid final : public QWidget {
    Q_OBJECT
public:
    /// texts(column, line) gives a position's text; clicked(column, line) hears clicks.
    MapEditorGrid(std::function<QString(int, int)> texts, std::function<void(int, int)> clicked,
                  QWidget* parent);

    /// New counts or a new cursor: the grid is laid out and repainted.
    void Show(int lines, int columns, const CellRange& cursor);
    [[nodiscard]] int RowHeight() const { return m_rowHeight; }
    /// The map position under a point of the widget; nullopt for none.
    [[nodiscard]] std::optional<std::pair<int, int>> PositionAt(QPoint point) const;
    [[nodiscard]] QSize sizeHint() const override;

    static inline const QColor kCursorColour{255, 240, 0};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] bool UnderCursor(int column, int line) const;
    [[nodiscard]] bool ScaleOfCursor(int column, int line) const;

    std::function<QString(int, int)> m_texts;
    std::function<void(int, int)> m_clicked;
    int m_lines = 0;
    int m_columns = 0;
    CellRange m_cursor;
    int m_cellWidth = 0;
    int m_rowHeight = 0;
};
