// The variable list: rows by descriptor position, three painted columns, tips and resizing.
#include "pages/var_list.h"

#include "Platform/StringTable.h"
#include "pages/list_header.h"
#include "pages/list_host.h"
#include "pages/page_style.h"
#include "pages/pages_texts.h"
#include "pages/plain_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {
constexpr int kTitleOffset = 4;
constexpr int kValueOffset = 4;
constexpr int kStateOffset = 6;
constexpr int kRowTopOffset = 0;
constexpr int kMeasureBorder = 2;
}  // namespace

CVarListCtrl::CVarListCtrl(int controlIndex, ListHost& host, QWidget* parent)
    : CDatListCtrl(controlIndex, host, parent) {
    setObjectName(QStringLiteral("VarListCtrl"));
    m_firstColumnWidth = kTitleWidth;
    m_valueWidth = host.Style().averageCharWidth * kColumnChars;
}

int CVarListCtrl::Create(int controlId, int initialCurrent, bool enabled, const QString& caption,
                         const QString& tip) {
    StartList(controlId, initialCurrent, enabled);
    m_header = CreateHeader(true, m_headerId);
    if (m_header != nullptr) {
        m_header->InsertItem({caption, m_firstColumnWidth, false, 0, true});
        m_header->InsertItem({LoadResString(PagesText::ValueColumn), m_valueWidth, false, 0, true});
        m_header->InsertItem({LoadResString(PagesText::StateColumn), m_stateWidth, false, 0, false});
        m_header->SetTipText(tip);
        m_header->onTrackEnd = [this](int item, int width) { OnHeaderTrackEnd(item, width); };
    }
    return 1;
}

// ---------------------------------------------------------------- rows

int CVarListCtrl::SetRow(int position, bool editable, bool emphasised, const QString& title,
                         const QString& value, const QString& comment, const QString& state) {
    if (!m_enabled || position < 0) return 0;
    if (position >= RowCount()) {
        const auto size = static_cast<size_t>(position) + 1;
        m_rowOf.resize(size, -1);
        m_flags.resize(size, 0);
        m_titles.resize(size);
        m_values.resize(size);
        m_states.resize(size);
        m_texts.resize(size);
    }
    const auto p = static_cast<size_t>(position);
    if (m_rowOf[p] < 0) {
        m_rowOf[p] = 0;  // any value: renumbered below
        ++m_rowCount;
        RenumberRows();
    }
    m_titles[p] = title;
    FitTitleColumn(title);
    m_texts[p] = comment;
    m_states[p] = state;
    m_values[p] = value;
    m_flags[p] = (state.isEmpty() ? 0 : kHasState) | (emphasised ? kEmphasised : 0) | kFilled |
                 (editable ? kEditable : 0) | (m_flags[p] & ~kOwnBits);
    update();
    return 1;
}

int CVarListCtrl::ClearRow(int position) {
    if (!Inside(position)) return 0;
    const auto p = static_cast<size_t>(position);
    if (m_rowOf[p] < 0) return 1;
    m_rowOf[p] = -1;
    m_flags[p] = 0;
    m_titles[p].clear();
    m_values[p].clear();
    m_states[p].clear();
    m_texts[p].clear();
    --m_rowCount;
    RenumberRows();
    update();
    return 1;
}

void CVarListCtrl::RenumberRows() {
    m_positionOf.clear();
    for (size_t p = 0; p < m_rowOf.size(); ++p) {
        if (m_rowOf[p] < 0) continue;
        m_rowOf[p] = static_cast<int>(m_positionOf.size());
        m_positionOf.push_back(static_cast<int>(p));
    }
}

int CVarListCtrl::DisplayRowOf(int position) const {
    return Inside(position) ? m_rowOf[static_cast<size_t>(position)] : -1;
}

int CVarListCtrl::PositionOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(m_positionOf.size()) ? m_positionOf[static_cast<size_t>(row)]
                                                                   : -1;
}

uint32_t CVarListCtrl::FlagsOf(int position) const {
    return Inside(position) ? m_flags[static_cast<size_t>(position)] : 0;
}

QString CVarListCtrl::ValueOf(int position) const {
    return Inside(position) ? m_values[static_cast<size_t>(position)] : QString();
}

QString CVarListCtrl::TitleOf(int position) const {
    return Inside(position) ? m_titles[static_cast<size_t>(position)] : QString();
}

QString CVarListCtrl::StateColumnText(int position) const {
    if (!Inside(position)) return {};
    const auto p = static_cast<size_t>(position);
    return (m_flags[p] & kHasState) != 0 ? m_states[p] : m_texts[p];
}

QColor CVarListCtrl::StateColumnColour(int position) const {
    const uint32_t both = kHasState | kFilled;
    return (FlagsOf(position) & both) == both ? Host().Style().stateText : Host().Style().comment;
}

// ---------------------------------------------------------------- one text each

void CVarListCtrl::UpdatePositionCell(int position, int column) {
    const int line = DisplayRowOf(position);
    if (line >= 0) UpdateClient(CellRect(line, column));
}

int CVarListCtrl::SetTitle(int position, const QString& text) {
    if (!Inside(position)) return 0;
    const auto p = static_cast<size_t>(position);
    if (m_rowOf[p] < 0 || m_titles[p] == text) return 1;
    m_titles[p] = text;
    if (FitTitleColumn(text))
        update();
    else
        UpdatePositionCell(position, TitleColumn);
    return 1;
}

int CVarListCtrl::SetValue(int position, bool editable, const QString& text) {
    if (!Inside(position)) return 0;
    const auto p = static_cast<size_t>(position);
    if (m_rowOf[p] < 0) return 1;
    const uint32_t flags = editable ? (m_flags[p] | kEditable) : (m_flags[p] & ~kEditable);
    if (m_values[p] == text && flags == m_flags[p]) return 1;
    m_values[p] = text;
    m_flags[p] = flags;
    UpdatePositionCell(position, ValueColumn);
    return 1;
}

int CVarListCtrl::SetStateText(int position, const QString& text) {
    if (!Inside(position)) return 0;
    const auto p = static_cast<size_t>(position);
    if (m_rowOf[p] < 0) return 1;
    const uint32_t flags = (text.isEmpty() ? (m_flags[p] & ~kHasState) : (m_flags[p] | kHasState)) | kFilled;
    if (m_states[p] == text && flags == m_flags[p]) return 1;
    m_states[p] = text;
    m_flags[p] = flags;
    UpdatePositionCell(position, StateColumn);
    return 1;
}

int CVarListCtrl::SetComment(int position, const QString& text) {
    if (!Inside(position)) return 0;
    const auto p = static_cast<size_t>(position);
    if (m_rowOf[p] < 0 || m_texts[p] == text) return 1;
    m_texts[p] = text;
    if ((m_flags[p] & kHasState) == 0) UpdatePositionCell(position, StateColumn);
    return 1;
}

int CVarListCtrl::SelectRow(int position) {
    if (position == m_current) return 1;
    if (!m_enabled) return position == -1 ? 1 : 0;
    const int old = m_current;
    m_current = position;
    UpdatePositionCell(old, ValueColumn);
    UpdatePositionCell(position, ValueColumn);
    return 1;
}

// ---------------------------------------------------------------- placement

void CVarListCtrl::ApplyPlacement(bool redraw) {
    setGeometry(m_placement);
    m_stateWidth = m_placement.width() - m_valueWidth - m_firstColumnWidth;
    if (m_header != nullptr) {
        PlaceChild(m_header, QRect(0, 0, m_placement.x() + m_placement.width(), m_rowHeight + 1));
        m_header->SetItemWidth(StateColumn, m_stateWidth);
    }
    if (redraw) update();
}

bool CVarListCtrl::FitTitleColumn(const QString& title) {
    // The fixed starting width holds the English titles; a translation may run longer, and a title
    // cut under the value column would hide its unit.
    const int wanted = MeasureText(title);
    if (wanted <= m_firstColumnWidth) return false;
    m_firstColumnWidth = wanted;
    m_stateWidth = m_placement.width() - m_valueWidth - m_firstColumnWidth;
    if (m_header != nullptr) {
        m_header->SetItemWidth(TitleColumn, m_firstColumnWidth);
        m_header->SetItemWidth(StateColumn, m_stateWidth);
    }
    return true;
}

ListSize CVarListCtrl::Measure() const {
    return {m_firstColumnWidth + m_valueWidth + m_stateWidth,
            (m_rowCount + 1) * m_rowHeight + kMeasureBorder};
}

void CVarListCtrl::OnHeaderTrackEnd(int item, int width) {
    if (item == TitleColumn) {
        m_firstColumnWidth = width;
    } else if (item == ValueColumn) {
        m_valueWidth = width;
    } else {
        return;
    }
    m_stateWidth = m_placement.width() - m_valueWidth - m_firstColumnWidth;
    if (m_header != nullptr) m_header->SetItemWidth(StateColumn, m_stateWidth);
    update();
}

// ---------------------------------------------------------------- geometry and painting

int CVarListCtrl::ColumnAt(int x) const {
    if (x < m_firstColumnWidth) return TitleColumn;
    if (x < m_firstColumnWidth + m_valueWidth) return ValueColumn;
    return StateColumn;
}

CVarListCtrl::Hit CVarListCtrl::HitTest(QPoint client) const {
    Hit hit;
    if (client.y() >= 0 && client.y() < m_rowHeight * (m_rowCount + 1))
        hit.line = client.y() / m_rowHeight - 1;
    hit.column = ColumnAt(client.x());
    return hit;
}

QRect CVarListCtrl::CellRect(int line, int column) const {
    const int top = (line + 1) * m_rowHeight;
    switch (column) {
        case TitleColumn:
            return {0, top, m_firstColumnWidth, m_rowHeight};
        case ValueColumn:
            return {m_firstColumnWidth, top, m_valueWidth, m_rowHeight};
        default:
            return {m_firstColumnWidth + m_valueWidth, top, std::max(0, m_stateWidth), m_rowHeight};
    }
}

QRect CVarListCtrl::CurrentFieldRect() const {
    if (m_current < 0 || m_current >= static_cast<int>(m_rowOf.size()))
        return CDatListCtrl::CurrentFieldRect();
    const int line = m_rowOf[static_cast<size_t>(m_current)];
    if (line < 0) return CDatListCtrl::CurrentFieldRect();
    return CellRect(line, ValueColumn).translated(kBorder, kBorder);
}

void CVarListCtrl::PaintClient(QPainter& painter, const QRect& clip) {
    const PageStyle& style = Host().Style();
    const int top = clip.top();
    const int bottom = clip.top() + clip.height();
    const int first = std::max(0, (top - m_rowHeight) / m_rowHeight);
    const int end = std::min(m_rowCount, (bottom - m_rowHeight - 1) / m_rowHeight + 1);
    const int firstColumn = ColumnAt(clip.left());
    const int lastColumn = ColumnAt(clip.left() + clip.width() - 1);
    for (int line = first; line < end; ++line) {
        const int position = PositionOfRow(line);
        const auto p = static_cast<size_t>(position);
        const uint32_t flags = m_flags[p];
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect cell = CellRect(line, column);
            switch (column) {
                case TitleColumn: {
                    const QColor& colour =
                        (flags & kEmphasised) != 0 ? style.emphasisedTitle : style.windowText;
                    DrawCell(painter, kTitleOffset, kRowTopOffset, &style.window, colour, cell, m_titles[p],
                             style.namesCell);
                    break;
                }
                case ValueColumn: {
                    const QColor& brush = position == m_current ? style.modificationCursor : style.window;
                    const CellFont& font = (flags & kEditable) != 0 ? style.emphasisedCell : style.valueCell;
                    DrawCell(painter, kValueOffset, kRowTopOffset, &brush, style.windowText, cell,
                             m_values[p], font);
                    break;
                }
                default:
                    DrawCell(painter, kStateOffset, kRowTopOffset, &style.window, StateColumnColour(position),
                             cell, StateColumnText(position), style.namesCell);
                    break;
            }
        }
    }
    // Below the last row the control shows the window colour.
    const int rowsBottom = (m_rowCount + 1) * m_rowHeight;
    if (bottom > rowsBottom) {
        painter.fillRect(
            QRect(clip.left(), std::max(top, rowsBottom), clip.width(), bottom - std::max(top, rowsBottom)),
            style.window);
    }
}

// ---------------------------------------------------------------- mouse and tips

void CVarListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint client = ToClient(event->position().toPoint());
    const Hit hit = HitTest(client);
    const int position = PositionOfRow(hit.line);
    if (event->button() == Qt::LeftButton && hit.line != -1 && position >= 0)
        Host().PostCellClick(ControlIndex(), (position << 16) | hit.column);
    event->accept();
}

void CVarListCtrl::RightClickAt(QPoint client, QPoint screen, Qt::KeyboardModifiers held) {
    const Hit hit = HitTest(client);
    const int clicked = hit.line == -1 || hit.column == StateColumn ? -1 : PositionOfRow(hit.line);
    Host().RightClick(ControlIndex(), clicked, hit.column == ValueColumn ? 0 : -1, screen, held);
}

QString CVarListCtrl::TipTextAt(QPoint client) const {
    const Hit hit = HitTest(client);
    const int position = PositionOfRow(hit.line);
    if (hit.line < 0 || position < 0) return {};
    const auto p = static_cast<size_t>(position);
    if (hit.column == TitleColumn && (m_flags[p] & kHasState) == 0) return m_titles[p];
    return m_texts[p];
}

bool CVarListCtrl::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint client = ToClient(help->pos());
        const QString text = TipTextAt(client);
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            const Hit hit = HitTest(client);
            QToolTip::showText(help->globalPos(), PlainTip(text), this,
                               CellRect(hit.line, hit.column).translated(kBorder, kBorder));
        }
        return true;
    }
    return CDatListCtrl::event(event);
}
