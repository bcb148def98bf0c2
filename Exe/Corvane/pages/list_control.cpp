// The list controls' shared base: placement, metrics, ids, headers and cell painting.
#include "pages/list_control.h"

#include "pages/control_id_pool.h"
#include "pages/list_header.h"
#include "pages/list_host.h"
#include "pages/page_style.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int kMeasureBlanks = 4;
}  // namespace

// The grid colour and the row and column sizes are copied here once; the names font and the border
// colour are read from the host's style at each use. With WA_OpaquePaintEvent Qt clears nothing
// before a paint, so PaintClient has to cover its whole clip.
CDatListCtrl::CDatListCtrl(int controlIndex, ListHost& host, QWidget* parent)
    : QWidget(parent), m_controlIndex(controlIndex), m_host(host) {
    const PageStyle& style = host.Style();
    m_gridLine = style.buttonFace;
    m_rowHeight = style.lineHeight + kRowExtra;
    m_columnWidth = style.averageCharWidth * kColumnChars;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::ClickFocus);
    if (QWidget* target = host.KeyboardTarget()) setFocusProxy(target);
}

// The ids go back through the host, which must therefore outlive the list. This runs before the
// QWidget destructor deletes the child widgets.
CDatListCtrl::~CDatListCtrl() {
    ControlIdPool& pool = m_host.ControlIds();
    for (int id : m_childIds) pool.ReleaseControlId(id);
}

void CDatListCtrl::StartList(int controlId, int initialCurrent, bool enabled) {
    m_controlId = controlId;
    m_enabled = enabled;
    m_current = enabled ? initialCurrent : -1;
}

void CDatListCtrl::SetPlacement(int x, int y, int width, int height, bool redraw) {
    // Stored first, because ApplyPlacement is passed only the redraw flag.
    m_placement = QRect(x, y, width, height);
    ApplyPlacement(redraw);
}

int CDatListCtrl::MeasureText(const QString& text) const {
    return QFontMetrics(m_host.Style().namesFont).horizontalAdvance(text + QString(kMeasureBlanks, u' '));
}

int CDatListCtrl::TakeId() {
    const int id = m_host.ControlIds().AllocateControlId();
    // A failed allocation is not recorded, so the destructor releases only ids the pool really
    // gave.
    if (id != ControlIdPool::kNone) m_childIds.push_back(id);
    return id;
}

CListHeaderCtrl* CDatListCtrl::CreateHeader(bool rowList, int& id) {
    id = TakeId();
    if (id == ControlIdPool::kNone) return nullptr;
    auto* header = new CListHeaderCtrl(*this, rowList);
    header->show();
    return header;
}

QRect CDatListCtrl::CurrentFieldRect() const {
    return {m_firstColumnWidth, 0, 1, m_rowHeight};
}

QRect CDatListCtrl::ClientRect() const {
    // A widget narrower than its two borders would give a negative size: width 1 becomes 0, not
    // -1.
    return {0, 0, std::max(0, width() - 2 * kBorder), std::max(0, height() - 2 * kBorder)};
}

void CDatListCtrl::PlaceChild(QWidget* child, const QRect& client) {
    if (child != nullptr) child->setGeometry(client.translated(kBorder, kBorder));
}

void CDatListCtrl::UpdateClient(const QRect& client) {
    if (!client.isEmpty()) update(client.translated(kBorder, kBorder));
}

void CDatListCtrl::DrawCell(QPainter& painter, int xOffset, int topOffset, const QColor* brush,
                            const QColor& textColour, const QRect& cell, const QString& text,
                            const CellFont& font) {
    ++m_cellsPainted;
    const int left = cell.left();
    const int top = cell.top();
    // One past the last pixel, unlike QRect::right(): a cell at 10 of width 50 gives 60, and with
    // xOffset 2 the text starts at 13 and has 47 pixels.
    const int right = cell.left() + cell.width();
    // The left and the top edge, one pixel each.
    painter.fillRect(QRect(left, top, 1, cell.height()), m_gridLine);
    painter.fillRect(QRect(left, top, cell.width(), 1), m_gridLine);
    if (brush != nullptr)
        painter.fillRect(QRect(left + 1, top + 1, cell.width() - 1, cell.height() - 1), *brush);
    if (text.isEmpty()) return;
    painter.setPen(textColour);
    const int textLeft = left + 1 + xOffset;
    const QPoint baseline(textLeft, top + 2 + topOffset + font.ascent);
    // A fixed-pitch text that fits needs no clipping and no shaping: the common case of a value.
    const int width = right - textLeft;
    // Six characters of advance 7 take 42 of those 47 pixels and go the direct way; seven take 49
    // and are clipped below. When DrawFixedPitch refuses it has drawn nothing, so falling through
    // does not double the text.
    if (font.fixedAdvance > 0 && static_cast<int>(text.size()) * font.fixedAdvance <= width &&
        DrawFixedPitch(painter, baseline, text, font)) {
        return;
    }
    painter.setFont(font.font);
    painter.save();
    // Intersecting keeps the paint event's own clip in force; an xOffset beyond the cell makes
    // width negative, hence the max.
    painter.setClipRect(QRect(textLeft, top + 1, std::max(0, width), cell.height() - 1), Qt::IntersectClip);
    painter.drawText(baseline, text);
    painter.restore();
}

bool CDatListCtrl::DrawFixedPitch(QPainter& painter, QPoint baseline, const QString& text,
                                  const CellFont& font) {
    if (!font.raw.isValid()) return false;
    const QList<quint32> glyphs = font.raw.glyphIndexesForString(text);
    // A surrogate pair is two QChars but one glyph, so the counts differ, and index 0 stands for a
    // missing glyph; either way the caller falls back to drawText.
    if (glyphs.size() != text.size() || glyphs.contains(0u)) return false;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        positions.append(QPointF(static_cast<double>(i * font.fixedAdvance), 0));
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(baseline, run);
    return true;
}

void CDatListCtrl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (!inner.contains(event->rect())) {
        painter.setPen(m_host.Style().buttonShadow);
        // A one-pixel pen outlines one pixel more than the rectangle's size, so a widget 100 wide
        // passes 99 to stay inside itself.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.translate(kBorder, kBorder);
    // Each rectangle is painted apart: two changed cells far from each other do not repaint the
    // rows between them, as their bounding rectangle would.
    for (const QRect& area : event->region()) {
        const QRect clip = area.translated(-kBorder, -kBorder).intersected(ClientRect());
        if (!clip.isEmpty()) PaintClient(painter, clip);
    }
}

void CDatListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    RightClickAt(ToClient(event->pos()), event->globalPos(), event->modifiers());
    event->accept();
}
