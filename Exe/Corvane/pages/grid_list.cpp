// The grid lists: cells under three header bands, a fixed line-scale column, sideways scrolling,
// the selection and, for maps, the marked range.
#include "pages/grid_list.h"

#include "pages/list_header.h"
#include "pages/list_host.h"
#include "pages/page_style.h"
#include "pages/scroll_actions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {
constexpr int kTextOffset = 4;
constexpr int kTopOffset = 1;
constexpr int kHeaderBands = 3;
/// The bands a grid measures beyond its lines: three headers and the scroll bar's band.
constexpr int kMeasuredBands = 4;
constexpr int kMeasureBorder = 2;
constexpr int kScrollBarInset = 2;
constexpr int kMinimumPage = 2;
}  // namespace

CGridListCtrl::CGridListCtrl(int controlIndex, ListHost& host, QWidget* parent, const char* className)
    : CDatListCtrl(controlIndex, host, parent) {
    setObjectName(QLatin1String(className));
    m_texts.resize(3);
}

CLovListCtrl::CLovListCtrl(int controlIndex, ListHost& host, QWidget* parent)
    : CGridListCtrl(controlIndex, host, parent, "LovListCtrl") {}

CBufListCtrl::CBufListCtrl(int controlIndex, ListHost& host, QWidget* parent)
    : CGridListCtrl(controlIndex, host, parent, "BufListCtrl") {}

CMapListCtrl::CMapListCtrl(int controlIndex, ListHost& host, QWidget* parent)
    : CGridListCtrl(controlIndex, host, parent, "MapListCtrl") {}

int CGridListCtrl::Create(int controlId, int initialCurrent, bool enabled) {
    StartList(controlId, initialCurrent, enabled);
    m_scrollBarId = TakeId();
    if (m_scrollBarId != -1) {
        m_scrollBar = new QScrollBar(Qt::Horizontal, this);
        m_scrollBar->setRange(0, 0);
        m_scrollBar->setCursor(Qt::ArrowCursor);
        m_scrollBar->setFocusPolicy(Qt::NoFocus);
        m_scrollBar->hide();
        connect(m_scrollBar, &QScrollBar::actionTriggered, this, &CGridListCtrl::OnScrollAction);
    }
    m_titleHeader = CreateHeader(false, m_titleHeaderId);
    m_lineHeader = CreateHeader(false, m_lineHeaderId);
    m_columnHeader = CreateHeader(false, m_columnHeaderId);
    if (m_current == -1) m_selection.SetVisible(false, [](const CellRange&) {});
    return 1;
}

// ---------------------------------------------------------------- headers

namespace {
// Sets items 0 and 1 of a header, inserting them when they are missing.
void SetTwoItems(CListHeaderCtrl* header, const QString& first, const QString& second, int secondData,
                 int firstWidth) {
    if (header == nullptr) return;
    while (header->ItemCount() < 2) header->InsertItem({});
    header->SetItemText(0, first);
    header->SetItemWidth(0, firstWidth);
    header->SetItemText(1, second, secondData);
}
}  // namespace

void CGridListCtrl::SetLabelWidth(int width) {
    m_firstColumnWidth = width;
    for (CListHeaderCtrl* header : {m_titleHeader, m_lineHeader, m_columnHeader}) {
        if (header != nullptr && header->ItemCount() > 0) header->SetItemWidth(0, width);
    }
}

int CGridListCtrl::SetTitleHeader(const QString& comment, const QString& title) {
    if (m_lines > 0) return 0;
    m_texts[CommentText] = comment;
    m_texts[StatusText].clear();
    const int width = MeasureText(title);
    SetTwoItems(m_titleHeader, title, comment, 0, width);
    if (m_titleHeader != nullptr) {
        m_titleHeader->SetItemWidth(1, kWideItem);
        m_titleHeader->SetTipText(comment);
    }
    SetLabelWidth(width);
    return 1;
}

void CGridListCtrl::ChangeComment(const QString& comment) {
    m_texts[CommentText] = comment;
    if (m_titleHeader == nullptr) return;
    m_titleHeader->SetTipText(comment);
    if (m_texts[StatusText].isEmpty()) m_titleHeader->SetItemText(1, comment, 0);
}

void CGridListCtrl::SetStatusText(const QString& text) {
    m_texts[StatusText] = text;
    if (m_titleHeader == nullptr || m_titleHeader->ItemCount() < 2) return;
    if (text.isEmpty()) {
        m_titleHeader->SetItemText(1, m_texts[CommentText], 0);
    } else {
        m_titleHeader->SetItemText(1, text, CListHeaderCtrl::kStateItemData);
    }
}

void CGridListCtrl::SetLabel(const QString& title) {
    const int width = std::max(m_firstColumnWidth, MeasureText(title));
    if (m_titleHeader != nullptr && m_titleHeader->ItemCount() > 0) m_titleHeader->SetItemText(0, title);
    SetLabelWidth(width);
}

int CGridListCtrl::InitLineScaleHeader(const QString& label, const QString& text, const QString& tip) {
    if (m_lines > 0) return 0;
    const int width = std::max(m_firstColumnWidth, MeasureText(label));
    SetTwoItems(m_lineHeader, label, text, 0, width);
    if (m_lineHeader != nullptr) {
        m_lineHeader->SetItemWidth(1, kWideItem);
        m_lineHeader->SetTipText(tip);
    }
    SetLabelWidth(width);
    return 1;
}

int CGridListCtrl::InitColumnScaleHeader(const QString& label, const QString& text, const QString& tip) {
    if (m_lines > 0) return 0;
    const int width = std::max(m_firstColumnWidth, MeasureText(label));
    SetTwoItems(m_columnHeader, label, text, 0, width);
    if (m_columnHeader != nullptr) {
        m_columnHeader->SetItemWidth(1, kWideItem);
        m_columnHeader->SetTipText(tip);
    }
    if (m_titleHeader != nullptr && m_titleHeader->ItemCount() > 1) m_titleHeader->SetItemWidth(1, kWideItem);
    SetLabelWidth(width);
    return 1;
}

void CGridListCtrl::ChangeLineScaleHeader(const QString& label, const QString& text, const QString& tip) {
    const int width = std::max(m_firstColumnWidth, MeasureText(label));
    SetTwoItems(m_lineHeader, label, text, 0, width);
    if (m_lineHeader != nullptr) m_lineHeader->SetTipText(tip);
    SetLabelWidth(width);
}

void CGridListCtrl::ChangeColumnScaleHeader(const QString& label, const QString& text, const QString& tip) {
    const int width = std::max(m_firstColumnWidth, MeasureText(label));
    SetTwoItems(m_columnHeader, label, text, 0, width);
    if (m_columnHeader != nullptr) m_columnHeader->SetTipText(tip);
    SetLabelWidth(width);
}

// ---------------------------------------------------------------- the map's headers

int CMapListCtrl::InitScaleHeader(CListHeaderCtrl* header, const QString& label, const QString& scaleTitle,
                                  const QString& scaleValue, const QString& axisTitle, const QString& tip) {
    if (GridLines() > 0) return 0;
    const int width = std::max(FirstColumnWidth(), MeasureText(label));
    if (header != nullptr) {
        while (header->ItemCount() < 5) header->InsertItem({});
        header->SetItemText(ScaleLabel, label);
        header->SetItemText(ScaleTitle, scaleTitle);
        header->SetItemWidth(ScaleTitle, MeasureText(scaleTitle));
        header->SetItemText(ScaleValue, scaleValue);
        header->SetItemWidth(ScaleValue, ColumnWidth());
        header->SetItemRightAligned(ScaleValue, true);
        header->SetItemText(AxisTitle, axisTitle);
        header->SetItemWidth(AxisTitle, MeasureText(axisTitle));
        header->SetItemText(ScaleBlank, QStringLiteral(" "));
        header->SetItemWidth(ScaleBlank, kWideItem);
        header->SetTipText(tip);
    }
    SetLabelWidth(width);
    return 1;
}

int CMapListCtrl::InitLineScaleHeader(const QString& label, const QString& scaleTitle,
                                      const QString& scaleValue, const QString& axisTitle,
                                      const QString& tip) {
    return InitScaleHeader(m_lineHeader, label, scaleTitle, scaleValue, axisTitle, tip);
}

int CMapListCtrl::InitColumnScaleHeader(const QString& label, const QString& scaleTitle,
                                        const QString& scaleValue, const QString& axisTitle,
                                        const QString& tip) {
    const int done = InitScaleHeader(m_columnHeader, label, scaleTitle, scaleValue, axisTitle, tip);
    if (done != 0 && m_titleHeader != nullptr && m_titleHeader->ItemCount() > 1)
        m_titleHeader->SetItemWidth(1, kWideItem);
    return done;
}

int CMapListCtrl::InitLineScaleHeader(const QString& label, const QString& text, const QString& tip) {
    return InitLineScaleHeader(label, text, QString(8, u' '), QString(), tip);
}

int CMapListCtrl::InitColumnScaleHeader(const QString& label, const QString& text, const QString& tip) {
    return InitColumnScaleHeader(label, text, QString(8, u' '), QString(), tip);
}

void CMapListCtrl::SetLineScaleValue(const QString& text) {
    if (m_lineHeader != nullptr) m_lineHeader->SetItemText(ScaleValue, text);
}

void CMapListCtrl::SetColumnScaleValue(const QString& text) {
    if (m_columnHeader != nullptr) m_columnHeader->SetItemText(ScaleValue, text);
}

void CMapListCtrl::SetAxisTitles(const QString& lineTitle, const QString& columnTitle) {
    if (m_lineHeader != nullptr && m_lineHeader->ItemCount() > AxisTitle) {
        m_lineHeader->SetItemText(AxisTitle, lineTitle);
        m_lineHeader->SetItemWidth(AxisTitle, MeasureText(lineTitle));
    }
    if (m_columnHeader != nullptr && m_columnHeader->ItemCount() > AxisTitle) {
        m_columnHeader->SetItemText(AxisTitle, columnTitle);
        m_columnHeader->SetItemWidth(AxisTitle, MeasureText(columnTitle));
    }
}

// ---------------------------------------------------------------- cells

int CGridListCtrl::SetCell(int dataColumn, int dataLine, bool editable, const QString& text) {
    if (!m_enabled) return 0;
    const int line = dataLine + 1;
    const int column = dataColumn + 1;
    if (line < 0 || column < 0 || line > m_lines) return 0;
    if (line == m_lines) {
        if (dataColumn != -1) return 0;
        m_cells.AddLine();
        ++m_lines;
    }
    while (m_columns < column + 1) {
        m_cells.AddColumn();
        ++m_columns;
    }
    if (editable) m_cells.SetCellFlags(line, column, m_cells.Flags(line, column) | CellTable::kEditable);
    m_cells.SetCellText(line, column, text);
    update();
    return 1;
}

int CGridListCtrl::UpdateCell(bool editable, const QString& text, int dataColumn, int dataLine) {
    if (!m_enabled) return 0;
    const int line = dataLine + 1;
    const int column = dataColumn + 1;
    if (line < 0 || column < 0 || line >= m_lines || column >= m_columns) return 0;
    const uint32_t flags = m_cells.Flags(line, column);
    const uint32_t newFlags = editable ? flags | CellTable::kEditable : flags & ~CellTable::kEditable;
    const QString* old = m_cells.Text(line, column);
    if (newFlags == flags && old != nullptr && *old == text) return 1;
    m_cells.SetCellFlags(line, column, newFlags);
    m_cells.SetCellText(line, column, text);
    UpdateClient(SpanRect(column, column, line, line));
    return 1;
}

void CGridListCtrl::ClearCells() {
    m_selection.Clear();
    m_cells.Clear();
    m_lines = 0;
    m_columns = 0;
    update();
}

void CMapListCtrl::ClearCells() {
    m_marked = CellRange{0, 0, 0, 0};
    CGridListCtrl::ClearCells();
}

QString CGridListCtrl::CellText(int dataColumn, int dataLine) const {
    const QString* text = m_cells.Text(dataLine + 1, dataColumn + 1);
    return text != nullptr ? *text : QString();
}

bool CGridListCtrl::IsCellEditable(int dataColumn, int dataLine) const {
    return (m_cells.Flags(dataLine + 1, dataColumn + 1) & CellTable::kEditable) != 0;
}

// ---------------------------------------------------------------- selection and marked range

int CGridListCtrl::SetSelection(const CellRange& range) {
    if (!m_enabled) return 0;
    m_selection.Set(range, m_current != -1, [this](const CellRange& r) { UpdateRange(r, true); });
    return 1;
}

int CGridListCtrl::SelectRow(int current) {
    if (current == m_current) return 1;
    if (!m_enabled) return current == -1 ? 1 : 0;
    m_current = current;
    m_selection.SetVisible(current != -1, [this](const CellRange& r) { UpdateRange(r, true); });
    return 1;
}

int CMapListCtrl::SetMarkedRange(const CellRange& range) {
    if (!IsListEnabled()) return 0;
    if (range == m_marked) return 1;
    const CellRange old = m_marked;
    m_marked = range;
    UpdateRange(old, false);
    UpdateRange(range, false);
    return 1;
}

void CGridListCtrl::UpdateRange(const CellRange& range, bool withScales) {
    if (ShownSelection::IsNone(range)) return;
    const int c0 = std::max(0, range.firstColumn + 1);
    const int c1 = std::min(m_columns - 1, range.lastColumn + 1);
    const int l0 = std::max(0, range.firstRow + 1);
    const int l1 = std::min(m_lines - 1, range.lastRow + 1);
    if (c0 > c1 || l0 > l1) return;
    UpdateClient(SpanRect(c0, c1, l0, l1));
    if (!withScales) return;
    UpdateClient(SpanRect(0, 0, l0, l1));
    UpdateClient(SpanRect(c0, c1, 0, 0));
}

// ---------------------------------------------------------------- geometry

int CGridListCtrl::ScreenX(int gridColumn) const {
    return gridColumn * m_columnWidth - (gridColumn >= 1 ? m_position * m_columnWidth : 0);
}

QRect CGridListCtrl::GridCellRect(int gridColumn, int gridLine) const {
    return {ScreenX(gridColumn), (gridLine + kHeaderBands) * m_rowHeight, m_columnWidth, m_rowHeight};
}

QRect CGridListCtrl::CurrentFieldRect() const {
    const CellRange& range = Selection();
    if (ShownSelection::IsNone(range)) return CDatListCtrl::CurrentFieldRect();
    const int c0 = std::max(0, range.firstColumn + 1);
    const int c1 = std::min(m_columns - 1, range.lastColumn + 1);
    const int l0 = std::max(0, range.firstRow + 1);
    const int l1 = std::min(m_lines - 1, range.lastRow + 1);
    const QRect shown = c0 <= c1 && l0 <= l1 ? SpanRect(c0, c1, l0, l1) : QRect();
    return shown.isEmpty() ? CDatListCtrl::CurrentFieldRect() : shown.translated(kBorder, kBorder);
}

QRect CGridListCtrl::SpanRect(int c0, int c1, int l0, int l1) const {
    int left = 0;
    int right = 0;
    if (c0 == 0) {
        const int firstShown = m_position + 1;
        right = c1 >= firstShown ? ScreenX(c1) + m_columnWidth : m_columnWidth;
    } else {
        c0 = std::max(c0, m_position + 1);
        if (c0 > c1) return {};
        left = ScreenX(c0);
        right = ScreenX(c1) + m_columnWidth;
    }
    const int top = (l0 + kHeaderBands) * m_rowHeight;
    const int bottom = (l1 + kHeaderBands + 1) * m_rowHeight;
    return QRect(left, top, right - left, bottom - top).intersected(ClientRect());
}

CGridListCtrl::Hit CGridListCtrl::HitTest(QPoint client) const {
    Hit hit;
    if (client.y() >= 0 && client.y() < m_rowHeight * (m_lines + kHeaderBands))
        hit.line = client.y() / m_rowHeight - kHeaderBands;
    const int x = client.x() >= m_columnWidth ? client.x() + m_position * m_columnWidth : client.x();
    if (x >= 0 && x < m_columnWidth * m_columns) hit.column = x / m_columnWidth;
    return hit;
}

bool CGridListCtrl::IsScrollBarShown() const {
    return m_scrollBar != nullptr && !m_scrollBar->isHidden();
}

void CGridListCtrl::ApplyPlacement(bool redraw) {
    setGeometry(m_placement);
    const QRect client = ClientRect();
    const int oldPosition = m_position;
    if (client.width() < m_columnWidth * m_columns) {
        m_page = std::max(kMinimumPage, client.width() / std::max(1, m_columnWidth));
        m_position = std::clamp(m_position, 0, std::max(0, m_columns - m_page));
        if (m_scrollBar != nullptr) {
            PlaceChild(m_scrollBar, QRect(0, client.height() - m_rowHeight + kScrollBarInset, client.width(),
                                          m_rowHeight - kScrollBarInset));
            m_scrollBar->show();
        }
    } else {
        m_page = 0;
        m_position = 0;
        if (m_scrollBar != nullptr) m_scrollBar->hide();
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->setRange(0, std::max(0, m_columns - std::max(1, m_page)));
        m_scrollBar->setPageStep(std::max(1, m_page));
        m_scrollBar->setSliderPosition(m_position);
    }
    m_scrollRect = QRect(QPoint(m_columnWidth + 1, kHeaderBands * m_rowHeight + 1),
                         QPoint(client.right(), client.height() - m_rowHeight - 1));
    const int headerWidth = m_placement.x() + m_placement.width();
    PlaceChild(m_titleHeader, QRect(0, 0, headerWidth, m_rowHeight + 1));
    PlaceChild(m_lineHeader, QRect(0, m_rowHeight + 1, headerWidth, m_rowHeight));
    PlaceChild(m_columnHeader, QRect(0, 2 * m_rowHeight + 1, headerWidth, m_rowHeight));
    if (redraw || m_position != oldPosition) update();
}

ListSize CGridListCtrl::Measure() const {
    return {m_columns * m_columnWidth + kMeasureBorder,
            (m_lines + kMeasuredBands) * m_rowHeight + kMeasureBorder};
}

// ---------------------------------------------------------------- scrolling

void CGridListCtrl::Scroll(ScrollRequest request, int trackedPosition) {
    int delta = 0;
    switch (request) {
        case ScrollRequest::LineLeft:
            delta = -1;
            break;
        case ScrollRequest::LineRight:
            delta = 1;
            break;
        case ScrollRequest::PageLeft:
            delta = -m_columns;
            break;
        case ScrollRequest::PageRight:
            delta = m_columns;
            break;
        case ScrollRequest::ThumbTrack:
            delta = trackedPosition - m_position;
            break;
    }
    const int position = std::clamp(m_position + delta, 0, std::max(0, m_columns - m_page));
    if (position != m_position) {
        const int change = position - m_position;
        m_position = position;
        if (m_scrollBar != nullptr) m_scrollBar->setSliderPosition(m_position);
        scroll(-change * m_columnWidth, 0, m_scrollRect.translated(kBorder, kBorder));
    }
    for (CListHeaderCtrl* header : {m_titleHeader, m_lineHeader, m_columnHeader}) {
        if (header != nullptr) header->update();
    }
}

void CGridListCtrl::OnScrollAction(int action) {
    constexpr ScrollRequests<ScrollRequest> kRequests{ScrollRequest::LineLeft, ScrollRequest::LineRight,
                                                      ScrollRequest::PageLeft, ScrollRequest::PageRight,
                                                      ScrollRequest::ThumbTrack};
    if (const std::optional<ScrollRequest> request = RequestOfScrollAction(action, kRequests)) {
        Scroll(*request, *request == ScrollRequest::ThumbTrack ? m_scrollBar->sliderPosition() : 0);
    }
    // The bar shows our position, not its own idea of the step.
    if (m_scrollBar != nullptr) m_scrollBar->setSliderPosition(m_position);
}

void CGridListCtrl::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const int sideways =
        delta.x() != 0 ? delta.x() : ((event->modifiers() & Qt::ShiftModifier) ? delta.y() : 0);
    if (sideways == 0 || !IsScrollBarShown()) {
        event->ignore();
        return;
    }
    Scroll(sideways > 0 ? ScrollRequest::LineLeft : ScrollRequest::LineRight);
    event->accept();
}

// ---------------------------------------------------------------- painting

CGridListCtrl::CellLook CGridListCtrl::LookOf(int gridColumn, int gridLine) const {
    const PageStyle& style = Host().Style();
    const int dataLine = gridLine - 1;
    const int dataColumn = gridColumn - 1;
    const CellRange& selection = m_selection.Shown();
    const bool inside =
        !ShownSelection::IsNone(selection) && ShownSelection::Contains(selection, dataColumn, dataLine);
    CellLook look;
    look.emphasised = (m_cells.Flags(gridLine, gridColumn) & CellTable::kEditable) != 0;
    if (gridLine >= 1 && gridColumn >= 1) {
        look.brush = inside ? style.modificationCursor : style.window;
        const CellRange* marked = MarkedRange();
        look.text = marked != nullptr && ShownSelection::Contains(*marked, dataColumn, dataLine)
                        ? style.engineCursor
                        : style.windowText;
        return look;
    }
    if (gridLine == 0 && gridColumn == 0) {
        look.brush = style.buttonShadow;
        look.text = style.highlightText;
        return look;
    }
    const bool selected = selection.firstRow >= 0 && selection.firstColumn >= 0;
    const bool crossed =
        selected && ((selection.firstRow <= dataLine && dataLine <= selection.lastRow) ||
                     (selection.firstColumn <= dataColumn && dataColumn <= selection.lastColumn));
    if (inside) {
        look.brush = style.modificationCursor;
        look.text = style.windowText;
    } else if (crossed) {
        look.brush = style.highlight;
        look.text = style.highlightText;
    } else {
        look.brush = style.buttonShadow;
        look.text = style.windowText;
    }
    return look;
}

void CGridListCtrl::DrawGridCell(QPainter& painter, int gridColumn, int gridLine) {
    if (gridColumn >= 1 && gridColumn <= m_position) return;
    const QString* text = m_cells.Text(gridLine, gridColumn);
    const CellLook look = LookOf(gridColumn, gridLine);
    const PageStyle& style = Host().Style();
    DrawCell(painter, kTextOffset, kTopOffset, &look.brush, look.text, GridCellRect(gridColumn, gridLine),
             text != nullptr ? *text : QString(), look.emphasised ? style.emphasisedCell : style.valueCell);
}

void CGridListCtrl::DrawFiller(QPainter& painter, const QRect& cell, const QRect& clip) {
    if (!cell.intersects(clip)) return;
    const PageStyle& style = Host().Style();
    DrawCell(painter, 0, kTopOffset, &style.window, style.windowText, cell, QString(), style.valueCell);
}

void CGridListCtrl::PaintClient(QPainter& painter, const QRect& clip) {
    const int shift = m_position * m_columnWidth;
    const int left = clip.left() >= m_columnWidth ? clip.left() + shift : clip.left();
    const int right = clip.left() + clip.width() + shift;
    const int top = clip.top();
    const int bottom = clip.top() + clip.height();
    const int headerBottom = kHeaderBands * m_rowHeight;
    const int firstLine = std::max(0, (top - headerBottom) / m_rowHeight);
    const int endLine = std::min(m_lines, (bottom - headerBottom - 1) / m_rowHeight + 1);
    const int firstColumn = std::max(0, left / m_columnWidth);
    const int endColumn = std::min(m_columns, (right - 1) / m_columnWidth + 1);
    for (int line = firstLine; line < endLine; ++line) {
        for (int column = firstColumn; column < endColumn; ++column) DrawGridCell(painter, column, line);
    }
    const int width = ClientRect().width();
    const int gridRight = m_columns * m_columnWidth - shift;
    for (int line = firstLine; line < endLine; ++line) {
        const QRect filler(QPoint(gridRight, (line + kHeaderBands) * m_rowHeight),
                           QPoint(std::max(gridRight + m_columnWidth, width) - 1,
                                  (line + kHeaderBands + 1) * m_rowHeight - 1));
        DrawFiller(painter, filler, clip);
    }
    const int bandTop = (m_lines + kHeaderBands) * m_rowHeight;
    const QRect band(QPoint(-shift, bandTop),
                     QPoint(std::max(m_columns * m_columnWidth, width) - 1, bandTop + m_rowHeight - 1));
    DrawFiller(painter, band, clip);
    const int below = bandTop + m_rowHeight;
    if (bottom > below) {
        painter.fillRect(
            QRect(clip.left(), std::max(top, below), clip.width(), bottom - std::max(top, below)),
            Host().Style().window);
    }
}

// ---------------------------------------------------------------- mouse

void CGridListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const Hit hit = HitTest(ToClient(event->position().toPoint()));
    if (event->button() == Qt::LeftButton && hit.line >= 0 && hit.column >= 0) {
        const auto cell =
            (static_cast<uint32_t>(hit.line - 1) << 16) + (static_cast<uint32_t>(hit.column - 1) & 0xFFFFu);
        Host().PostCellClick(ControlIndex(), static_cast<int>(cell));
    }
    event->accept();
}

void CGridListCtrl::RightClickAt(QPoint client, QPoint screen, Qt::KeyboardModifiers held) {
    const Hit hit = HitTest(client);
    if (hit.line < 0 || hit.column < 0) {
        Host().RightClick(ControlIndex(), -1, -1, screen, held);
    } else {
        Host().RightClick(ControlIndex(), 0, (hit.line << 16) | hit.column, screen, held);
    }
}
