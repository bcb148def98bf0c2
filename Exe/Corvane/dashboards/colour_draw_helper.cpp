/*
 * Paints raised or sunken frames and arrow triangles with a painter that the caller passes in. The
 * two edge colours are copied from the palette at construction, so a helper kept across a palette
 * change goes on drawing the old ones. Both drawing methods save and restore the painter, so the
 * caller's pen, brush and render hints survive.
 */
#include "dashboards/colour_draw_helper.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>

GTDrawHelper::GTDrawHelper(const QPalette& palette)
    : m_shadow(palette.color(QPalette::Dark)), m_highlight(palette.color(QPalette::Light)) {}

void GTDrawHelper::DrawFrame(QPainter& painter, int left, int top, int right, int bottom, int flags) const {
    const bool sunken = (flags & kSunken) != 0;
    const QColor& topLeft = sunken ? m_shadow : m_highlight;
    const QColor& bottomRight = sunken ? m_highlight : m_shadow;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(topLeft);
    painter.drawLine(left, bottom - 1, left, top);
    painter.drawLine(left, top, right - 1, top);
    painter.setPen(bottomRight);
    // Starting at left + 1, and ending the right edge at top + 1, leaves the bottom-left and
    // top-right corners to the first colour.
    painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, bottom - 1, right - 1, top + 1);
    if ((flags & kInnerLine) != 0) {
        painter.setPen(Qt::black);
        // The outline covers one pixel more than the given width and height: a frame of (0, 0, 10,
        // 8) gets its black line on x 1 to 8 and y 1 to 6.
        painter.drawRect(left + 1, top + 1, right - left - 3, bottom - top - 3);
    }
    painter.restore();
}

void GTDrawHelper::DrawArrow(QPainter& painter, int x, int y, Arrow direction, int size, QColor pen,
                             QColor fill) {
    // Integer division: size 9 gives a half of 4, so the triangle is 9 deep and 8 across.
    const int half = size / 2;
    QPolygon triangle;
    switch (direction) {
        case Arrow::Left:
            triangle << QPoint(x, y) << QPoint(x + size, y - half) << QPoint(x + size, y + half);
            break;
        case Arrow::Right:
            triangle << QPoint(x, y) << QPoint(x - size, y - half) << QPoint(x - size, y + half);
            break;
        case Arrow::Up:
            triangle << QPoint(x, y) << QPoint(x - half, y + size) << QPoint(x + half, y + size);
            break;
        case Arrow::Down:
            triangle << QPoint(x, y) << QPoint(x - half, y - size) << QPoint(x + half, y - size);
            break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPolygon(triangle);
    painter.restore();
}
