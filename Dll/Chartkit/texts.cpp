// Plain texts, titles, boxes with their frames, legends, markers, numbers and the tokenizer.

#include "internal.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <cmath>
#include <cstring>

namespace {

class TextObject : public CkObject {
public:
    TextObject(int kind, double fx, double fy, QString text, int align, int angle)
        : CkObject(kind, 0), m_fx(fx), m_fy(fy), m_text(std::move(text)), m_align(align), m_angle(angle) {}

    void Place(const CkGraph& graph) {
        const QFontMetrics metrics(CkQFont(font));
        const QPoint at = CkFractionToDevice(&graph, m_fx, m_fy);
        const int w = metrics.horizontalAdvance(m_text);
        const int h = metrics.height();
        int left = at.x();
        if ((m_align & kCkAlignCentre) == kCkAlignCentre) {
            left -= w / 2;
        } else if ((m_align & kCkAlignRight) != 0) {
            left -= w;
        }
        const int top = (m_align & kCkAlignBaseline) == kCkAlignBaseline ? at.y() - metrics.ascent() : at.y();
        rect = m_angle == 0 ? QRect(left - 1, top - 1, w + 3, h + 2)
                            : QRect(at.x() - w - h, at.y() - w - h, 2 * (w + h), 2 * (w + h));
    }

    void Paint(CkGraph& graph, QPainter& painter) override {
        Place(graph);
        CkColour colour = kCkBlack;
        if (!CkResolveColour(font.colourIndex, &colour)) {
            return;
        }
        painter.setFont(CkQFont(font));
        painter.setPen(CkQColor(colour));
        const QFontMetrics metrics(painter.font());
        const QPoint at = CkFractionToDevice(&graph, m_fx, m_fy);
        const int w = metrics.horizontalAdvance(m_text);
        int dx = 0;
        if ((m_align & kCkAlignCentre) == kCkAlignCentre) {
            dx = -w / 2;
        } else if ((m_align & kCkAlignRight) != 0) {
            dx = -w;
        }
        const int dy = (m_align & kCkAlignBaseline) == kCkAlignBaseline ? 0 : metrics.ascent();
        painter.translate(at);
        painter.rotate(-m_angle);
        painter.drawText(dx, dy, m_text);
    }

    QString Text() const override { return m_text; }
    void SetText(const QString& text) override { m_text = text; }
    void SetColour(CkColour colour) override { font.colourIndex = static_cast<int>(colour); }
    CkColour Colour() const override { return CkColourOfIndex(font.colourIndex); }

private:
    double m_fx, m_fy;
    QString m_text;
    int m_align;
    int m_angle;
};

class BoxObject : public CkObject {
public:
    BoxObject(int frameColour, int frameKind, int frameWidth, CkColour fill, int style)
        : CkObject(kCkKindBox, 0),
          m_frameColour(frameColour),
          m_frameKind(frameKind),
          m_frameWidth(frameWidth),
          m_style(style) {
        m_colour = fill;
    }
    void Paint(CkGraph& graph, QPainter& painter) override {
        (void)graph;
        CkDrawFrame(painter, rect, m_style, m_colour, std::max(1, m_frameWidth), m_frameKind == 2 ? 2 : 1);
        CkColour frame = kCkBlack;
        if (m_style == 0 && CkResolveColour(m_frameColour, &frame)) {
            painter.setPen(CkPenOf(frame, m_frameWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

private:
    int m_frameColour, m_frameKind, m_frameWidth, m_style;
};

class LegendObject : public CkObject {
public:
    LegendObject(std::vector<QString> texts, std::vector<CkColour> colours, int background, int linked)
        : CkObject(kCkKindLegend, 0),
          m_texts(std::move(texts)),
          m_colours(std::move(colours)),
          m_background(background),
          m_linked(linked) {}
    void Paint(CkGraph& graph, QPainter& painter) override {
        (void)graph;
        CkColour fill = kCkWhite;
        if (CkResolveColour(m_background, &fill)) {
            painter.fillRect(rect, CkQColor(fill));
        }
        painter.setPen(QPen(QColor(96, 96, 96), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setFont(CkQFont(font));
        const QFontMetrics metrics(painter.font());
        const int n = std::max<int>(1, static_cast<int>(m_texts.size()));
        const double rowHeight = double(rect.height()) / n;
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            const int y = rect.top() + static_cast<int>(rowHeight * (double(i) + 0.5));
            const CkColour colour = i < m_colours.size() ? m_colours[i] : kCkBlack;
            painter.setPen(CkPenOf(colour, 2));
            painter.drawLine(rect.left() + 6, y, rect.left() + 6 + metrics.height(), y);
            painter.setPen(CkQColor(colour));
            painter.drawText(rect.left() + 10 + metrics.height(), y + metrics.ascent() / 2 - 1, m_texts[i]);
        }
    }
    int Linked() const { return m_linked; }

private:
    std::vector<QString> m_texts;
    std::vector<CkColour> m_colours;
    int m_background;
    int m_linked;
};

class MarkerObject : public CkObject {
public:
    MarkerObject(double x, double y, int shape, int size)
        : CkObject(kCkKindMarker, 0), m_x(x), m_y(y), m_shape(shape), m_size(size) {}
    void Paint(CkGraph& graph, QPainter& painter) override {
        const QPoint at(CkWorldToDeviceX(&graph, m_x), CkWorldToDeviceY(&graph, m_y));
        rect = QRect(at.x() - m_size, at.y() - m_size, 2 * m_size + 1, 2 * m_size + 1);
        painter.setPen(CkPenOf(m_colour, 1));
        CkDrawMarker(painter, at, m_shape, m_size, QBrush(CkQColor(m_colour)));
    }

private:
    double m_x, m_y;
    int m_shape, m_size;
};

QRect FractionRect(const CkGraph* graph, QRectF f) {
    const QPoint a = CkFractionToDevice(graph, f.left(), f.top());
    const QPoint b = CkFractionToDevice(graph, f.right(), f.bottom());
    return QRect(a, b - QPoint(1, 1)).normalized();
}

}  // namespace

void CkDrawFrame(QPainter& painter, const QRect& rect, int style, CkColour fill, int width1, int width2) {
    painter.save();
    const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor base = CkQColor(fill);
    const QColor light = base.lighter(150);
    const QColor dark = base.darker(170);
    painter.setPen(Qt::NoPen);
    switch (style) {
        case 1:
        case 2: {
            // A bevelled panel: raised (1) or sunken (2).
            painter.fillRect(rect, base);
            const QColor top = style == 1 ? light : dark;
            const QColor bottom = style == 1 ? dark : light;
            for (int i = 0; i < std::max(1, width1); ++i) {
                const QRectF e = r.adjusted(i, i, -i, -i);
                painter.setPen(QPen(top, 1));
                painter.drawLine(e.bottomLeft(), e.topLeft());
                painter.drawLine(e.topLeft(), e.topRight());
                painter.setPen(QPen(bottom, 1));
                painter.drawLine(e.topRight(), e.bottomRight());
                painter.drawLine(e.bottomRight(), e.bottomLeft());
            }
            break;
        }
        case 3:
        case 4: {
            // A lamp: rounded, with a soft gradient, raised (3) or sunken (4).
            QLinearGradient gradient(r.topLeft(), r.bottomLeft());
            gradient.setColorAt(0.0, style == 3 ? base.lighter(135) : base.darker(120));
            gradient.setColorAt(1.0, style == 3 ? base.darker(115) : base.lighter(125));
            const double radius = std::min(r.width(), r.height()) / 6.0;
            painter.setBrush(gradient);
            painter.setPen(QPen(base.darker(190), std::max(1, width1)));
            painter.drawRoundedRect(r, radius, radius);
            break;
        }
        case 5: {
            painter.fillRect(rect, base);
            painter.setPen(QPen(dark, std::max(1, width1)));
            painter.drawRect(r);
            const double gap = width1 + 1.5;
            painter.setPen(QPen(dark, std::max(1, width2)));
            painter.drawRect(r.adjusted(gap, gap, -gap, -gap));
            break;
        }
        default:
            painter.fillRect(rect, base);
            break;
    }
    painter.restore();
}

int CkCreateText(CkGraph* graph, double fx, double fy, const QString& text, int align, int angle) {
    if (graph == nullptr) {
        return 0;
    }
    auto object = std::make_unique<TextObject>(kCkKindText, fx, fy, text, align, angle);
    object->Place(*graph);
    return CkAddObject(graph, std::move(object));
}

int CkCreateTitle(CkGraph* graph, const QString& text) {
    if (graph == nullptr) {
        return 0;
    }
    auto object = std::make_unique<TextObject>(kCkKindTitle, 0.5, 0.01, text, kCkAlignCentre, 0);
    object->font.weight = 700;
    object->Place(*graph);
    return CkAddObject(graph, std::move(object));
}

int CkCreateBox(CkGraph* graph, QRectF fractions, int frameColour, int frameKind, int frameWidth,
                CkColour fill, int style) {
    if (graph == nullptr) {
        return 0;
    }
    auto box = std::make_unique<BoxObject>(frameColour, frameKind, frameWidth, fill, style);
    box->rect = FractionRect(graph, fractions);
    return CkAddObject(graph, std::move(box));
}

int CkCreateLegend(CkGraph* graph, QRectF fractions, const std::vector<QString>& texts,
                   const std::vector<CkColour>& colours, int background, int linked) {
    if (graph == nullptr || texts.empty()) {
        return 0;
    }
    auto legend = std::make_unique<LegendObject>(texts, colours, background, linked);
    legend->rect = FractionRect(graph, fractions);
    return CkAddObject(graph, std::move(legend));
}

int CkCreateMarker(CkGraph* graph, double x, double y, int shape, int size, CkColour colour) {
    if (graph == nullptr) {
        return 0;
    }
    auto marker = std::make_unique<MarkerObject>(x, y, shape, size);
    marker->SetColour(colour);
    return CkAddObject(graph, std::move(marker));
}

void CkDrawMarker(QPainter& painter, QPoint centre, int shape, int size, const QBrush& brush) {
    painter.save();
    const bool hollow = shape < 0;
    painter.setBrush(hollow ? QBrush(Qt::NoBrush) : brush);
    const QPointF c(centre.x() + 0.5, centre.y() + 0.5);
    const double s = std::max(1, size);
    switch (std::abs(shape) % 6) {
        case 1:
            painter.drawEllipse(c, s, s);
            break;
        case 2: {
            const QPointF points[] = {
                {c.x(), c.y() - s}, {c.x() + s, c.y() + s * 0.8}, {c.x() - s, c.y() + s * 0.8}};
            painter.drawPolygon(points, 3);
            break;
        }
        case 3: {
            const QPointF points[] = {
                {c.x(), c.y() - s}, {c.x() + s, c.y()}, {c.x(), c.y() + s}, {c.x() - s, c.y()}};
            painter.drawPolygon(points, 4);
            break;
        }
        case 4:
            painter.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
            painter.drawLine(QPointF(c.x() - s, c.y() + s), QPointF(c.x() + s, c.y() - s));
            break;
        case 5:
            painter.drawLine(QPointF(c.x() - s, c.y()), QPointF(c.x() + s, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - s), QPointF(c.x(), c.y() + s));
            break;
        default:
            painter.drawRect(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s));
            break;
    }
    painter.restore();
}

QString CkNumberText(double value, int precision) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    const int decimals = std::clamp(precision, 0, 12);
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith('-') && text.toDouble() == 0.0) {
        text.remove(0, 1);  // no "-0.0"
    }
    return text;
}

double CkTextNumber(const QString& text, bool* ok) {
    return text.trimmed().toDouble(ok);
}

std::string CkNextToken(const std::string& text, std::size_t* position) {
    static constexpr char kSeparators[] = " \t,\r\n";
    std::size_t start = text.find_first_not_of(kSeparators, *position);
    if (start == std::string::npos) {
        *position = text.size();
        return {};
    }
    std::size_t end = text.find_first_of(kSeparators, start);
    if (end == std::string::npos) {
        end = text.size();
    }
    *position = end;
    return text.substr(start, end - start);
}

std::vector<QString> CkTextRows(const char* rows, int count, int width) {
    std::vector<QString> result;
    if (rows == nullptr || count <= 0 || width <= 0) {
        return result;
    }
    for (int i = 0; i < count; ++i) {
        const char* row = rows + static_cast<std::ptrdiff_t>(i) * width;
        const std::size_t length = strnlen(row, static_cast<std::size_t>(width));
        result.push_back(QString::fromLatin1(row, static_cast<qsizetype>(length)));
    }
    return result;
}
