// The status list: a grid of texts whose columns grow to fit.
#include "pages/status_list.h"

#include "pages/list_header.h"
#include "pages/list_host.h"
#include "pages/page_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// Keeps a grid of texts, sizes its columns to fit them, and paints the cells and the shown
// selection below a header band. SetCell builds the grid line by line and UpdateCell changes cells
// that exist. The cell table stores each column's pixel width as its column value, and measuring,
// hit testing and painting all add up these widths. Clicks are turned into a line and a column and
// passed to the host.
constexpr int kTextOffset = 4;
constexpr int kTopOffset = 1;
constexpr int kMeasureBorder = 2;
}  // namespace

CStaListCtrl::CStaListCtrl(int controlIndex, ListHost& host, QWidget* parent)
    : CDatListCtrl(controlIndex, host, parent) {
    setObjectName(QStringLiteral("StaListCtrl"));
    m_columnWidth = host.Style().averageCharWidth * kColumnChars;
}

int CStaListCtrl::Create(int controlId, int initialCurrent, bool enabled) {
    StartList(controlId, initialCurrent, enabled);
    m_header = CreateHeader(false, m_headerId);
    // The selection member starts out showing cell (0, 0), so a list that is not current hides it
    // here. The pending selection stays, and the empty callback means that nothing is repainted.
    if (m_current == -1) m_selection.SetVisible(false, [](const CellRange&) {});
    return 1;
}

int CStaListCtrl::SetTitleHeader(const QString& tip, const QString& title) {
    if (m_lines > 0) return 0;
    m_firstColumnWidth = MeasureText(title);
    if (m_header != nullptr) {
        while (m_header->ItemCount() < 2) m_header->InsertItem({});
        m_header->SetItemText(0, title);
        m_header->SetItemWidth(0, m_firstColumnWidth);
        m_header->SetItemText(1, QString());
        // The second item has no text and is very wide, so that it fills the band to the right of
        // the title.
        m_header->SetItemWidth(1, kWideItem);
        m_header->SetTipText(tip);
    }
    return 1;
}

void CStaListCtrl::SetLabel(const QString& text) {
    m_firstColumnWidth = std::max(m_firstColumnWidth, MeasureText(text));
    if (m_header == nullptr || m_header->ItemCount() == 0) return;
    m_header->SetItemText(0, text);
    m_header->SetItemWidth(0, m_firstColumnWidth);
}

void CStaListCtrl::SetHeaderTip(const QString& text) {
    if (m_header != nullptr) m_header->SetTipText(text);
}

bool CStaListCtrl::FitColumn(int column, const QString& text) {
    // One character more than the text is reserved. At an average width of 7 a new column has 77
    // pixels: 5 characters need 42 and change nothing, 12 need 91 and widen it.
    const int needed = Host().Style().averageCharWidth * (static_cast<int>(text.size()) + 1);
    if (needed <= m_cells.ColumnValue(column)) return false;
    m_cells.SetColumnValue(column, needed);
    return true;
}

int CStaListCtrl::SetCell(int column, int line, const QString& text) {
    // A line equal to the line count is let through, as it means appending; anything beyond would
    // leave a gap and is refused.
    if (!m_enabled || column < 0 || line < 0 || line > m_lines) return 0;
    if (line == m_lines) {
        if (column != 0) return 0;
        m_cells.AddLine();
        ++m_lines;
    }
    // Missing columns up to the wanted one are added for the whole grid. m_columns is the index of
    // the column just added until it is incremented, so the width must be set before that.
    while (m_columns < column + 1) {
        m_cells.AddColumn();
        m_cells.SetColumnValue(m_columns, m_columnWidth);
        ++m_columns;
    }
    m_cells.SetCellText(line, column, text);
    FitColumn(column, text);
    update();
    return 1;
}

int CStaListCtrl::UpdateCell(const QString& text, int column, int line) {
    if (!m_enabled || column < 0 || line < 0 || column >= m_columns || line >= m_lines) return 0;
    const QString* old = m_cells.Text(line, column);
    if (old != nullptr && *old == text) return 1;
    m_cells.SetCellText(line, column, text);
    // A wider column shifts all columns to its right, so the whole control is repainted; otherwise
    // the one cell is enough.
    if (FitColumn(column, text)) {
        update();
    } else {
        UpdateClient(CellRect(column, line));
    }
    return 1;
}

void CStaListCtrl::ClearCells() {
    m_selection.Clear();
    m_cells.Clear();
    m_columns = 0;
    m_lines = 0;
    update();
}

QString CStaListCtrl::CellText(int column, int line) const {
    const QString* text = m_cells.Text(line, column);
    return text != nullptr ? *text : QString();
}

// ---------------------------------------------------------------- selection

void CStaListCtrl::UpdateRange(const CellRange& range) {
    if (ShownSelection::IsNone(range)) return;
    // A selection may reach past the grid, so it is clamped to the cells that exist. On an empty
    // list the last line becomes -1 and the test below returns.
    const int c0 = std::max(0, range.firstColumn);
    const int c1 = std::min(m_columns - 1, range.lastColumn);
    const int l0 = std::max(0, range.firstRow);
    const int l1 = std::min(m_lines - 1, range.lastRow);
    if (c0 > c1 || l0 > l1) return;
    UpdateClient(CellRect(c0, l0).united(CellRect(c1, l1)));
}

int CStaListCtrl::SetSelection(const CellRange& range) {
    if (!m_enabled) return 0;
    m_selection.Set(range, m_current != -1, [this](const CellRange& r) { UpdateRange(r); });
    return 1;
}

int CStaListCtrl::SelectRow(int current) {
    if (current == m_current) return 1;
    // A disabled list accepts being told that it is not current, but leaves m_current as it is;
    // any other change is refused.
    if (!m_enabled) return current == -1 ? 1 : 0;
    m_current = current;
    m_selection.SetVisible(current != -1, [this](const CellRange& r) { UpdateRange(r); });
    return 1;
}

// ---------------------------------------------------------------- geometry

void CStaListCtrl::ApplyPlacement(bool redraw) {
    setGeometry(m_placement);
    PlaceChild(m_header, QRect(0, 0, m_placement.x() + m_placement.width(), m_rowHeight + 1));
    if (redraw) update();
}

ListSize CStaListCtrl::Measure() const {
    int width = kMeasureBorder;
    for (int column = 0; column < m_columns; ++column) width += m_cells.ColumnValue(column);
    // The extra row is the header band: 3 lines of height 18 give 4 * 18 + 2 = 74.
    return {width, (m_lines + 1) * m_rowHeight + kMeasureBorder};
}

int CStaListCtrl::ColumnLeft(int column) const {
    int left = 0;
    for (int i = 0; i < column && i < m_columns; ++i) left += m_cells.ColumnValue(i);
    return left;
}

QRect CStaListCtrl::CellRect(int column, int line) const {
    const int top = (line + 1) * m_rowHeight;
    const int left = ColumnLeft(column);
    if (column >= m_columns) return {left, top, std::max(0, m_placement.width() - left), m_rowHeight};
    return {left, top, m_cells.ColumnValue(column), m_rowHeight};
}

CStaListCtrl::Hit CStaListCtrl::HitTest(QPoint client) const {
    Hit hit;
    if (client.y() >= 0 && client.y() < m_rowHeight * (m_lines + 1)) hit.line = client.y() / m_rowHeight - 1;
    int right = 0;
    for (int column = 0; column < m_columns; ++column) {
        right += m_cells.ColumnValue(column);
        if (right > client.x()) {
            hit.column = column;
            break;
        }
    }
    return hit;
}

void CStaListCtrl::PaintClient(QPainter& painter, const QRect& clip) {
    const PageStyle& style = Host().Style();
    const int top = clip.top();
    const int bottom = clip.top() + clip.height();
    const int firstLine = std::max(0, (top - m_rowHeight) / m_rowHeight);
    const int endLine = std::min(m_lines, (bottom - m_rowHeight - 1) / m_rowHeight + 1);
    // These start values make an empty column range, which remains when the clip lies right of all
    // columns; then only the filler is drawn.
    int firstColumn = m_columns;
    int lastColumn = m_columns - 1;
    int right = 0;
    for (int column = 0; column < m_columns; ++column) {
        right += m_cells.ColumnValue(column);
        if (firstColumn == m_columns && right > clip.left()) firstColumn = column;
        if (right > clip.left() + clip.width() - 1) {
            lastColumn = column;
            break;
        }
    }
    const CellRange& selection = m_selection.Shown();
    for (int line = firstLine; line < endLine; ++line) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const bool inside =
                !ShownSelection::IsNone(selection) && ShownSelection::Contains(selection, column, line);
            const QString* text = m_cells.Text(line, column);
            DrawCell(painter, kTextOffset, kTopOffset, inside ? &style.modificationCursor : &style.window,
                     style.windowText, CellRect(column, line), text != nullptr ? *text : QString(),
                     style.valueCell);
        }
        const QRect filler = CellRect(m_columns, line);
        if (filler.intersects(clip)) {
            DrawCell(painter, 0, kTopOffset, &style.window, style.windowText, filler, QString(),
                     style.valueCell);
        }
    }
    const int below = (m_lines + 1) * m_rowHeight;
    // The area under the last line belongs to no cell and is filled here, starting at the clip's
    // top if that is lower.
    if (bottom > below) {
        painter.fillRect(
            QRect(clip.left(), std::max(top, below), clip.width(), bottom - std::max(top, below)),
            style.window);
    }
}

void CStaListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const Hit hit = HitTest(ToClient(event->position().toPoint()));
    if (event->button() == Qt::LeftButton && hit.line >= 0 && hit.column >= 0)
        Host().PostCellClick(ControlIndex(), (hit.line << 16) | hit.column);
    event->accept();
}

void CStaListCtrl::RightClickAt(QPoint client, QPoint screen, Qt::KeyboardModifiers held) {
    const Hit hit = HitTest(client);
    if (hit.line < 0 || hit.column < 0) {
        // A click beside the cells is still reported, with -1 in place of the cell.
        Host().RightClick(ControlIndex(), -1, -1, screen, held);
    } else {
        Host().RightClick(ControlIndex(), 0, (hit.line << 16) | hit.column, screen, held);
    }
}
