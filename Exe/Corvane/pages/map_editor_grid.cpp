/*
 * Paints the map editor's grid cell by cell and turns left clicks into map positions. It holds no
 * map data: Show() hands it the counts and the cursor, paintEvent() asks the text callback for
 * each position as it paints, and mousePressEvent() passes a hit found by PositionAt() to the
 * click callback. Size, painting and hit test share one geometry in which position -1 lies at
 * pixel 0, so they must change together.
 */
#include "pages/map_editor_grid.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kCharactersPerCell = 9;
constexpr int kTextInset = 3;
constexpr int kFontPoints = 9;
}  // namespace

MapEditorGrid::MapEditorGrid(std::function<QString(int, int)> texts, std::function<void(int, int)> clicked,
                             QWidget* parent)
    : QWidget(parent), m_texts(std::move(texts)), m_clicked(std::move(clicked)) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kFontPoints);
    font.setBold(true);
    setFont(font);
    const QFontMetrics metrics(font);
    m_cellWidth = kCharactersPerCell * metrics.averageCharWidth();
    m_rowHeight = metrics.height();
    // Without focus a click here leaves the keyboard where it was.
    setFocusPolicy(Qt::NoFocus);
}

void MapEditorGrid::Show(int lines, int columns, const CellRange& cursor) {
    const bool resized = lines != m_lines || columns != m_columns;
    m_lines = lines;
    m_columns = columns;
    m_cursor = cursor;
    if (resized) {
        setFixedSize(sizeHint());
        updateGeometry();
    }
    // Repainted even when counts and cursor are the same, since the texts behind the callback can
    // have changed.
    update();
}

QSize MapEditorGrid::sizeHint() const {
    // One extra cell each way holds the scales. The extra pixel is for the outlines, which
    // drawRect() ends one pixel past the cell: 4 columns of 63 pixels need 5 * 63 + 1 = 316.
    return {(m_columns + 1) * m_cellWidth + 1, (m_lines + 1) * m_rowHeight + 1};
}

bool MapEditorGrid::UnderCursor(int column, int line) const {
    const CellRange& c = m_cursor;
    return column >= c.firstColumn && column <= c.lastColumn && line >= c.firstRow && line <= c.lastRow;
}

bool MapEditorGrid::ScaleOfCursor(int column, int line) const {
    const CellRange& c = m_cursor;
    // A cursor inside a scale highlights no other entries.
    if (c.firstColumn < 0 || c.firstRow < 0) return false;
    if (column == -1) return line >= c.firstRow && line <= c.lastRow;
    if (line == -1) return column >= c.firstColumn && column <= c.lastColumn;
    return false;
}

void MapEditorGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& p = palette();
    for (int line = -1; line < m_lines; ++line) {
        for (int column = -1; column < m_columns; ++column) {
            const QRect cell((column + 1) * m_cellWidth, (line + 1) * m_rowHeight, m_cellWidth, m_rowHeight);
            const bool scale = column == -1 || line == -1;
            QColor back = scale ? p.color(QPalette::Dark) : p.color(QPalette::Base);
            QColor text = p.color(QPalette::WindowText);
            if (column != -1 || line != -1) {
                if (UnderCursor(column, line)) {
                    back = kCursorColour;
                } else if (ScaleOfCursor(column, line)) {
                    back = p.color(QPalette::Highlight);
                    text = p.color(QPalette::HighlightedText);
                }
            }
            painter.fillRect(cell, back);
            painter.setPen(p.color(QPalette::Mid));
            painter.drawRect(cell.adjusted(0, 0, 0, 0));
            painter.setPen(text);
            painter.drawText(cell.adjusted(kTextInset, 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_texts(column, line));
        }
    }
}

std::optional<std::pair<int, int>> MapEditorGrid::PositionAt(QPoint point) const {
    // Negative points must go first: division rounds toward zero, so x = -5 would otherwise count
    // as column -1. The corner does come back as a position, (-1, -1).
    if (m_cellWidth == 0 || m_rowHeight == 0 || point.x() < 0 || point.y() < 0) return std::nullopt;
    const int column = point.x() / m_cellWidth - 1;
    const int line = point.y() / m_rowHeight - 1;
    if (column >= m_columns || line >= m_lines) return std::nullopt;
    return std::pair{column, line};
}

void MapEditorGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const auto position = PositionAt(event->position().toPoint()))
        m_clicked(position->first, position->second);
}
