// The painted header of the list controls.
#include "pages/list_header.h"

#include "pages/list_control.h"
#include "pages/list_host.h"
#include "pages/page_style.h"
#include "pages/plain_text.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {
constexpr int kLeftIndent = 5;
constexpr int kRightIndent = 2;
constexpr int kEdgeGrip = 3;
}  // namespace

CListHeaderCtrl::CListHeaderCtrl(CDatListCtrl& list, bool rowList)
    : QWidget(&list), m_list(list), m_rowList(rowList) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFont(list.Host().Style().namesFont);
}

int CListHeaderCtrl::InsertItem(Item item) {
    m_items.push_back(std::move(item));
    m_laidOut.emplace_back();
    m_elided.push_back(false);
    update();
    return ItemCount() - 1;
}

void CListHeaderCtrl::SetItemText(int index, const QString& text, int data) {
    if (index < 0 || index >= ItemCount()) return;
    Item& item = m_items[static_cast<size_t>(index)];
    if (item.text == text && item.data == data) return;
    if (item.text != text) m_laidOut[static_cast<size_t>(index)].reset();
    item.text = text;
    item.data = data;
    update(ItemLeft(index), 0, item.width, height());
}

void CListHeaderCtrl::SetItemWidth(int index, int width) {
    if (index < 0 || index >= ItemCount()) return;
    Item& item = m_items[static_cast<size_t>(index)];
    if (item.width == width) return;
    item.width = std::max(0, width);
    update();
}

void CListHeaderCtrl::SetItemRightAligned(int index, bool right) {
    if (index < 0 || index >= ItemCount()) return;
    m_items[static_cast<size_t>(index)].rightAligned = right;
    update();
}

int CListHeaderCtrl::ItemLeft(int index) const {
    int left = 0;
    for (int i = 0; i < index && i < ItemCount(); ++i) left += m_items[static_cast<size_t>(i)].width;
    return left;
}

void CListHeaderCtrl::SetTipText(const QString& text) {
    m_tip = text;
    if (text.isEmpty()) QToolTip::hideText();
}

QColor CListHeaderCtrl::TextColourOf(const Item& item) {
    return QColor::fromRgb(item.data == kStateItemData ? kStateTextColour : kTextColour);
}

namespace {
// The characters of a value; none of them is shaped differently from its glyph alone.
bool IsValueText(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
               c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char(',') ||
               c == QLatin1Char(' ');
    });
}
}  // namespace

std::optional<CListHeaderCtrl::LaidOutText> CListHeaderCtrl::PlaceGlyphs(const QString& text) const {
    if (!m_rawFont.isValid() || !IsValueText(text)) return std::nullopt;
    const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0u)) return std::nullopt;
    const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    LaidOutText laidOut;
    laidOut.run.setRawFont(m_rawFont);
    laidOut.run.setGlyphIndexes(glyphs);
    laidOut.run.setPositions(positions);
    laidOut.ascent = m_rawFont.ascent();
    laidOut.size = QSizeF(x, m_rawFont.ascent() + m_rawFont.descent());
    laidOut.direct = true;
    return laidOut;
}

const CListHeaderCtrl::LaidOutText& CListHeaderCtrl::LaidOut(size_t index, const QFont& font) {
    if (font != m_laidOutFont || !m_rawFont.isValid()) {
        for (auto& text : m_laidOut) text.reset();
        m_laidOutFont = font;
        m_rawFont = QRawFont::fromFont(font);
    }
    std::optional<LaidOutText>& text = m_laidOut[index];
    if (!text) {
        ++m_textsLaidOut;
        text = PlaceGlyphs(m_items[index].text);
        if (!text) {
            ++m_textsShaped;
            text.emplace();
            text->shaped.setText(m_items[index].text);
            text->shaped.setTextFormat(Qt::PlainText);
            text->shaped.prepare(QTransform(), font);
            text->size = text->shaped.size();
        }
    }
    return *text;
}

void CListHeaderCtrl::paintEvent(QPaintEvent* event) {
    const PageStyle& style = m_list.Host().Style();
    QPainter painter(this);
    painter.setFont(style.namesFont);
    const int bottom = height();
    int left = 0;
    for (size_t index = 0; index < m_items.size(); ++index) {
        const Item& item = m_items[index];
        const int right = left + item.width;
        // A changed text repaints its own item only; the others are left as they are.
        if (item.width > 0 && event->region().intersects(QRect(left, 0, item.width, bottom))) {
            ++m_itemsPainted;
            // The edges as one-pixel fills, which cost far less than lines: the light one up the
            // left side and along the top, the blue-grey one along the bottom and up the right
            // side, over the light one's last pixel.
            const QColor edge = QColor::fromRgb(kEdgeColour);
            painter.fillRect(left, 0, item.width, bottom, style.buttonFace);
            painter.fillRect(left, 0, 1, bottom - 1, style.light);
            painter.fillRect(left, 0, item.width - 1, 1, style.light);
            painter.fillRect(left, bottom - 1, item.width, 1, edge);
            painter.fillRect(right - 1, 0, 1, bottom, edge);
            painter.setPen(TextColourOf(item));
            const QRect text = item.rightAligned
                                   ? QRect(left, 0, item.width - kRightIndent, bottom)
                                   : QRect(left + kLeftIndent, 0, item.width - kLeftIndent, bottom);
            // What the header's own edge leaves of the item: a left-aligned text longer than
            // that (a long comment, a longer translation) ends in an ellipsis, and its tip
            // gives the whole of it.
            const QRect shown = text.intersected(QRect(0, 0, width() - kRightIndent, bottom));
            m_elided[index] = false;
            if (!item.text.isEmpty() && shown.width() > 0) {
                const LaidOutText& laidOut = LaidOut(index, style.namesFont);
                if (!item.rightAligned && !laidOut.direct && laidOut.size.width() > shown.width()) {
                    m_elided[index] = true;
                    const QString elided =
                        QFontMetrics(style.namesFont).elidedText(item.text, Qt::ElideRight, shown.width());
                    painter.drawText(shown, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
                } else {
                    DrawItemText(painter, text, item, laidOut);
                }
            }
        }
        left = right;
        if (left >= width()) break;
    }
    if (left < width()) painter.fillRect(left, 0, width() - left, bottom, style.buttonFace);
}

void CListHeaderCtrl::DrawItemText(QPainter& painter, const QRect& area, const Item& item,
                                   const LaidOutText& text) {
    // Placed as a single aligned line in the area would be; a text wider than its item is cut at
    // the item's edge.
    const QSizeF size = text.size;
    const double x = item.rightAligned ? area.left() + area.width() - size.width() : area.left();
    const double y = area.top() + (area.height() - size.height()) / 2;
    const bool overflows = size.width() > area.width() || size.height() > area.height();
    if (overflows) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    if (text.direct) {
        painter.drawGlyphRun(QPointF(x, y + text.ascent), text.run);
    } else {
        painter.drawStaticText(QPointF(x, y), text.shaped);
    }
    if (overflows) painter.restore();
}

int CListHeaderCtrl::ItemUnder(int x) const {
    int right = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        right += m_items[static_cast<size_t>(i)].width;
        if (x < right) return i;
    }
    return -1;
}

bool CListHeaderCtrl::IsElided(int index) const {
    return index >= 0 && index < ItemCount() && m_elided[static_cast<size_t>(index)];
}

int CListHeaderCtrl::EdgeAt(int x) const {
    int right = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        right += m_items[static_cast<size_t>(i)].width;
        if (m_items[static_cast<size_t>(i)].resizable && std::abs(x - right) <= kEdgeGrip) return i;
    }
    return -1;
}

void CListHeaderCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_tracked = EdgeAt(event->position().toPoint().x());
    event->accept();
}

void CListHeaderCtrl::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (m_tracked >= 0) {
        SetItemWidth(m_tracked, x - ItemLeft(m_tracked));
    } else {
        setCursor(EdgeAt(x) >= 0 ? Qt::SplitHCursor : Qt::PointingHandCursor);
    }
}

void CListHeaderCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) EndTrack();
    event->accept();
}

void CListHeaderCtrl::EndTrack() {
    if (m_tracked < 0) return;
    const int item = m_tracked;
    m_tracked = -1;
    if (onTrackEnd) onTrackEnd(item, m_items[static_cast<size_t>(item)].width);
}

void CListHeaderCtrl::contextMenuEvent(QContextMenuEvent* event) {
    // As the list's own (CDatListCtrl::contextMenuEvent): the mouse's request, at the press.
    if (event->reason() != QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    // The menu takes the pointer and with it the left release: a drag of an edge ends here, or
    // the column would follow the free pointer once the menu closes.
    EndTrack();
    m_list.Host().RightClick(m_list.ControlIndex(), m_rowList ? -1 : 0, -1, event->globalPos(),
                             event->modifiers());
    event->accept();
}

bool CListHeaderCtrl::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Over a text cut by the header's edge the tip is that whole text, unless the
        // header's own tip says it already.
        const int item = ItemUnder(help->pos().x());
        const QString tip = item >= 0 && IsElided(item) && m_items[static_cast<size_t>(item)].text != m_tip
                                ? m_items[static_cast<size_t>(item)].text
                                : m_tip;
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), PlainTip(tip), this, rect());
        }
        return true;
    }
    return QWidget::event(event);
}
