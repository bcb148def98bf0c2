// Plain texts, titles, boxes with their frames, legends, markers, numbers and the tokenizer.

#include "Interfaces/TextFitting.h"
#include "internal.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QIODevice>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

QRect FractionRect(const CkGraph* graph, QRectF f);

// Serves both texts and titles, told apart by the kind. The place is kept as fractions of the
// graph, and `rect` is worked out from it again for each size, so `rect` is a result here and is
// not saved.
class TextObject : public CkObject {
public:
    TextObject(int kind, double fx, double fy, QString text, int align, int angle)
        : CkObject(kind, 0), m_fx(fx), m_fy(fy), m_text(std::move(text)), m_align(align), m_angle(angle) {}

    // Must measure with the same Fit, Anchor and Offset as Paint, or `rect` would no longer cover
    // the glyphs. It depends on the font and the text, so it has to run after either is set.
    void Place(const CkGraph& graph) {
        QFont f;
        QString text;
        Fit(graph, &f, &text);
        const QFontMetrics metrics(f);
        const QPoint at = Anchor(graph, metrics);
        const int w = metrics.horizontalAdvance(text);
        // The glyphs' line as Paint draws it, turned with the text, and a pixel around it.
        QTransform turn;
        // The line is turned about its anchor first and then moved there. Qt turns clockwise for
        // positive angles with y pointing down, so the minus sign makes m_angle count
        // anticlockwise.
        turn.translate(at.x(), at.y());
        turn.rotate(-m_angle);
        const QRectF line(Offset(metrics, w), QSizeF(w, metrics.height()));
        rect = turn.mapRect(line).toAlignedRect().adjusted(-1, -1, 1, 1);
        // A text that lies wholly outside the graph ends up with an empty rectangle.
        rect = rect.intersected(QRect(QPoint(0, 0), CkGraphSize(&graph)));
    }

    // A resized graph paints the text inside its new rectangle, not clipped to the old one.
    void PlotChanged(CkGraph& graph) override { Place(graph); }

    void Paint(CkGraph& graph, QPainter& painter) override {
        // SetText and a change of the font leave `rect` as it was, so it is brought up to date
        // here, even if the colour then turns out not to resolve and nothing is drawn.
        Place(graph);
        CkColour colour = kCkBlack;
        if (!CkResolveColour(font.colourIndex, &colour)) {
            return;
        }
        QFont f;
        QString text;
        Fit(graph, &f, &text);
        painter.setFont(f);
        painter.setPen(CkQColor(colour));
        const QFontMetrics metrics(f);
        const QPoint at = Anchor(graph, metrics);
        const QPointF offset = Offset(metrics, metrics.horizontalAdvance(text));
        painter.translate(at);
        painter.rotate(-m_angle);
        // drawText wants the baseline while Offset gives the top of the line, hence the ascent.
        // With baseline alignment the two cancel and the baseline runs through the anchor.
        painter.drawText(QPointF(offset.x(), offset.y() + metrics.ascent()), text);
    }

    QString Text() const override { return m_text; }
    void SetText(const QString& text) override { m_text = text; }
    // The colour lives in the font's colour index, so it is saved with the font and not by Write.
    void SetColour(CkColour colour) override { font.colourIndex = static_cast<int>(colour); }
    CkColour Colour() const override { return CkColourOfIndex(font.colourIndex); }

    // Read takes the fields in this same order. The kind is not among them; RestoreOwnObject hands
    // it in.
    void Write(QDataStream& out) const {
        out << m_fx << m_fy << qint32(m_align) << qint32(m_angle) << m_text;
    }
    static std::unique_ptr<CkObject> Read(int kind, QDataStream& in) {
        double fx = 0, fy = 0;
        qint32 align = 0, angle = 0;
        QString text;
        in >> fx >> fy >> align >> angle >> text;
        if (in.status() != QDataStream::Ok) {
            return nullptr;
        }
        // Not placed yet: the font follows later in the record, and RestoreOwnObject calls Place
        // once it has it.
        return std::make_unique<TextObject>(kind, fx, fy, text, align, angle);
    }

private:
    /// The top-left corner of the text's line relative to its anchor, before it is turned.
    QPointF Offset(const QFontMetrics& metrics, int width) const {
        double dx = 0;
        // The whole mask is compared, and before the right alignment, so a centred text is not
        // taken for a right-aligned one even if the two flags share bits. A width of 41 gives -20.
        if ((m_align & kCkAlignCentre) == kCkAlignCentre) {
            const int half = width / 2;  // whole pixels, as the text is drawn
            dx = -half;
        } else if ((m_align & kCkAlignRight) != 0) {
            dx = -width;
        }
        const double dy = (m_align & kCkAlignBaseline) == kCkAlignBaseline ? -metrics.ascent() : 0;
        return {dx, dy};
    }

    /// Where the text is anchored: at its place, but a level text that would stand partly below
    /// the graph's foot or above its top is moved up or down into it.
    QPoint Anchor(const CkGraph& graph, const QFontMetrics& metrics) const {
        QPoint at = CkFractionToDevice(&graph, m_fx, m_fy);
        // A turned text keeps its anchor; the shift below reckons with a level line.
        if (m_angle != 0) {
            return at;
        }
        const bool baseline = (m_align & kCkAlignBaseline) == kCkAlignBaseline;
        const int top = baseline ? at.y() - metrics.ascent() : at.y();
        const int height = CkGraphSize(&graph).height();
        const int lifted = std::max(0, std::min(top, height - metrics.height()));
        at.ry() += lifted - top;
        return at;
    }

    /// The font and text as they fit the graph: a text that would run off the graph's side
    /// (or, turned, off its top or bottom) steps its font down, then loses its end.
    void Fit(const CkGraph& graph, QFont* f, QString* text) const {
        const QSize size = CkGraphSize(&graph);
        const QPoint at = CkFractionToDevice(&graph, m_fx, m_fy);
        // Level and upside-down texts are measured against the width; at any other angle the
        // height counts.
        const bool across = m_angle % 180 == 0;
        const int extent = across ? size.width() : size.height();
        const int from = across ? at.x() : at.y();
        // Limits the length alone. The height is passed on as unlimited, since Anchor deals with
        // it by moving the text. A room below zero is treated as 0 when the text is elided.
        int room = extent;
        if ((m_align & kCkAlignCentre) == kCkAlignCentre) {
            // A centred text grows to both sides, so the nearer edge decides: at 60 in a width of
            // 200 it has 120.
            room = 2 * std::min(from, extent - from);
        } else if (((m_align & kCkAlignRight) != 0) == across) {
            // A level right-aligned text runs left from its anchor, and a left-aligned one turned
            // by 90 degrees runs up; both have the distance back to 0. In the two opposite cases
            // the rest of the extent is left.
            room = from;
        } else {
            room = extent - from;
        }
        *f = ck::FittedFont(CkQFont(font), m_text, room, std::numeric_limits<int>::max());
        *text = ck::FittedText(*f, m_text, room);
    }

    double m_fx, m_fy;
    QString m_text;
    int m_align;
    // Degrees, anticlockwise.
    int m_angle;
};

// Unlike a text, a box keeps its place as device pixels in `rect`, together with the graph size
// they belong to in placedFor. Whoever sets one must set the other, or the next resize scales from
// the wrong size.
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
    // A resized graph keeps the box at the same share of it.
    void PlotChanged(CkGraph& graph) override {
        const QSize size = CkGraphSize(&graph);
        // With no size recorded yet, the current one is merely adopted. An unchanged size leaves
        // `rect` alone.
        if (!placedFor.isEmpty() && placedFor != size && rect.isValid()) {
            const double sx = double(size.width()) / placedFor.width();
            const double sy = double(size.height()) / placedFor.height();
            // The edges are scaled, not the width, so that boxes that touch still touch
            // afterwards. QRect's right() is the last pixel inside, hence + 1 before and - 1
            // after: from 100 to 150 wide, pixels 10 to 29 become 15 to 44.
            rect = QRect(QPoint(int(std::lround(rect.left() * sx)), int(std::lround(rect.top() * sy))),
                         QPoint(int(std::lround((rect.right() + 1) * sx)) - 1,
                                int(std::lround((rect.bottom() + 1) * sy)) - 1));
        }
        placedFor = size;
    }
    void Paint(CkGraph& graph, QPainter& painter) override {
        (void)graph;
        CkDrawFrame(painter, rect, m_style, m_colour, std::max(1, m_frameWidth), m_frameKind == 2 ? 2 : 1);
        CkColour frame = kCkBlack;
        // The frame colour applies to style 0 alone, which CkDrawFrame merely fills; the bevels,
        // lamps and double frames take their lines from shades of the fill. A colour that does not
        // resolve leaves the box without a frame.
        if (m_style == 0 && CkResolveColour(m_frameColour, &frame)) {
            painter.setPen(CkPenOf(frame, m_frameWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

    void Write(QDataStream& out) const {
        // The rectangle is not written here: SaveOwnObject puts it before these fields, as
        // fractions.
        out << qint32(m_frameColour) << qint32(m_frameKind) << qint32(m_frameWidth) << quint32(m_colour)
            << qint32(m_style);
    }
    static std::unique_ptr<CkObject> Read(QDataStream& in) {
        qint32 frameColour = 0, frameKind = 0, frameWidth = 0, style = 0;
        quint32 fill = 0;
        in >> frameColour >> frameKind >> frameWidth >> fill >> style;
        if (in.status() != QDataStream::Ok) {
            return nullptr;
        }
        return std::make_unique<BoxObject>(frameColour, frameKind, frameWidth, fill, style);
    }

    QSize placedFor;  ///< the graph's size that `rect` was given for

private:
    int m_frameColour, m_frameKind, m_frameWidth, m_style;
};

// Texts and colours go together by index. There may be fewer colours than texts; the entries
// without one are drawn and saved in black.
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
        // A background that does not resolve leaves what is under the legend visible.
        if (CkResolveColour(m_background, &fill)) {
            painter.fillRect(rect, CkQColor(fill));
        }
        painter.setPen(QPen(QColor(96, 96, 96), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setFont(CkQFont(font));
        const QFontMetrics metrics(painter.font());
        // At least 1, so that a legend without entries does not divide by zero.
        const int n = std::max<int>(1, static_cast<int>(m_texts.size()));
        const double rowHeight = double(rect.height()) / n;
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            // The middle of the row: three entries in a height of 60 stand 10, 30 and 50 below the
            // top.
            const int y = rect.top() + static_cast<int>(rowHeight * (double(i) + 0.5));
            const CkColour colour = i < m_colours.size() ? m_colours[i] : kCkBlack;
            painter.setPen(CkPenOf(colour, 2));
            // The sample line is as long as the font is high, so it grows with the font; the text
            // starts 4 pixels after its end.
            painter.drawLine(rect.left() + 6, y, rect.left() + 6 + metrics.height(), y);
            painter.setPen(CkQColor(colour));
            // Half the ascent below the middle of the row puts the baseline where the letters look
            // centred on the sample line.
            painter.drawText(rect.left() + 10 + metrics.height(), y + metrics.ascent() / 2 - 1, m_texts[i]);
        }
    }
    int Linked() const { return m_linked; }

    void Write(QDataStream& out) const {
        out << qint32(m_texts.size());
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            // A colour is written for each text, even a missing one, because Read expects them in
            // pairs.
            out << m_texts[i] << quint32(i < m_colours.size() ? m_colours[i] : kCkBlack);
        }
        out << qint32(m_background) << qint32(m_linked);
    }
    static std::unique_ptr<CkObject> Read(const CkGraph* graph, QDataStream& in) {
        qint32 n = 0;
        in >> n;
        // The count is checked before it sizes the vectors, so a damaged record cannot ask for a
        // huge allocation.
        if (in.status() != QDataStream::Ok || n < 1 || n > kMaxLegendEntriesRead) {
            return nullptr;
        }
        std::vector<QString> texts(static_cast<std::size_t>(n));
        std::vector<CkColour> colours(static_cast<std::size_t>(n));
        for (qint32 i = 0; i < n; ++i) {
            quint32 colour = 0;
            in >> texts[static_cast<std::size_t>(i)] >> colour;
            colours[static_cast<std::size_t>(i)] = colour;
        }
        qint32 background = -1, linked = 0;
        in >> background >> linked;
        if (in.status() != QDataStream::Ok) {
            return nullptr;
        }
        // The record holds the id that the linked object had when it was saved. CkRestoredId turns
        // it into the id in this graph, from the pairs RestoreOwnObject records; 0 stays 0.
        return std::make_unique<LegendObject>(std::move(texts), std::move(colours), background,
                                              linked != 0 ? CkRestoredId(graph, linked) : 0);
    }
    static constexpr int kMaxLegendEntriesRead = 64;

private:
    std::vector<QString> m_texts;
    std::vector<CkColour> m_colours;
    int m_background;
    int m_linked;
};

// Placed in world coordinates and converted at each paint, so it follows the axes. Its `rect` is
// set by Paint and is therefore neither given on creation nor saved.
class MarkerObject : public CkObject {
public:
    MarkerObject(double x, double y, int shape, int size)
        : CkObject(kCkKindMarker, 0), m_x(x), m_y(y), m_shape(shape), m_size(size) {}
    void Paint(CkGraph& graph, QPainter& painter) override {
        const QPoint at(CkWorldToDeviceX(&graph, m_x), CkWorldToDeviceY(&graph, m_y));
        // The odd side keeps the point in the middle pixel: size 5 gives 11 x 11.
        rect = QRect(at.x() - m_size, at.y() - m_size, 2 * m_size + 1, 2 * m_size + 1);
        painter.setPen(CkPenOf(m_colour, 1));
        CkDrawMarker(painter, at, m_shape, m_size, QBrush(CkQColor(m_colour)));
    }

    void Write(QDataStream& out) const {
        out << m_x << m_y << qint32(m_shape) << qint32(m_size) << quint32(m_colour);
    }
    static std::unique_ptr<CkObject> Read(QDataStream& in) {
        double x = 0, y = 0;
        qint32 shape = 0, size = 0;
        quint32 colour = 0;
        in >> x >> y >> shape >> size >> colour;
        if (in.status() != QDataStream::Ok) {
            return nullptr;
        }
        // A size from a record is brought into 1 to 100, whatever number was stored.
        auto marker = std::make_unique<MarkerObject>(x, y, shape, std::clamp<int>(size, 1, 100));
        marker->SetColour(colour);
        return marker;
    }

private:
    double m_x, m_y;
    int m_shape, m_size;
};

QRect FractionRect(const CkGraph* graph, QRectF f) {
    const QPoint a = CkFractionToDevice(graph, f.left(), f.top());
    const QPoint b = CkFractionToDevice(graph, f.right(), f.bottom());
    // The far corner is the first pixel outside, so one is taken off: corners at x 50 and 100 give
    // pixels 50 to 99. Fractions given in reverse order are put right by normalized().
    return QRect(a, b - QPoint(1, 1)).normalized();
}

}  // namespace

void CkDrawFrame(QPainter& painter, const QRect& rect, int style, CkColour fill, int width1, int width2) {
    // Pen and brush are changed below; the caller gets its own back at the end.
    painter.save();
    // Half a pixel in, so that a line one pixel wide covers the outermost pixels exactly instead
    // of straddling two rows.
    const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor base = CkQColor(fill);
    // Both scale the brightness, so a black fill gives black edges and its bevel cannot be seen.
    const QColor light = base.lighter(150);
    const QColor dark = base.darker(170);
    painter.setPen(Qt::NoPen);
    switch (style) {
        case 1:
        case 2: {
            // A bevelled panel: raised (1) or sunken (2).
            painter.fillRect(rect, base);
            // The light falls from the top left: a raised panel is light on its top and left
            // edges, a sunken one swaps the two.
            const QColor top = style == 1 ? light : dark;
            const QColor bottom = style == 1 ? dark : light;
            // One ring of single-pixel lines for each unit of width, each a pixel further in; a
            // width of 0 still gives one ring.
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
            // A sixth of the shorter side: a 60 x 20 lamp has 19 / 6, about 3.2.
            const double radius = std::min(r.width(), r.height()) / 6.0;
            painter.setBrush(gradient);
            // The pen is centred on the edge of `r`, so a wide border reaches past `rect`: at
            // width 3 by one pixel on each side.
            painter.setPen(QPen(base.darker(190), std::max(1, width1)));
            painter.drawRoundedRect(r, radius, radius);
            break;
        }
        case 5: {
            painter.fillRect(rect, base);
            painter.setPen(QPen(dark, std::max(1, width1)));
            painter.drawRect(r);
            // Measured between the middles of the two lines: with both 1 wide they are 2.5 apart,
            // which leaves 1.5 free between them.
            const double gap = width1 + 1.5;
            painter.setPen(QPen(dark, std::max(1, width2)));
            painter.drawRect(r.adjusted(gap, gap, -gap, -gap));
            break;
        }
        default:
            // Style 0 and any unknown style: the fill alone.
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
    // Placed before it is handed over, so that the object has its rectangle before the first
    // paint.
    object->Place(*graph);
    return CkAddObject(graph, std::move(object));
}

int CkCreateTitle(CkGraph* graph, const QString& text) {
    if (graph == nullptr) {
        return 0;
    }
    auto object = std::make_unique<TextObject>(kCkKindTitle, 0.5, 0.01, text, kCkAlignCentre, 0);
    // The weight comes before Place, since bold letters are wider and the title has to be fitted
    // with them.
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
    // The size that `rect` was worked out for; PlotChanged scales from it.
    box->placedFor = CkGraphSize(graph);
    return CkAddObject(graph, std::move(box));
}

int CkCreateLegend(CkGraph* graph, QRectF fractions, const std::vector<QString>& texts,
                   const std::vector<CkColour>& colours, int background, int linked) {
    // A legend needs at least one entry; Read turns down an empty one as well.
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
    // A negative shape is drawn without a fill, and the rest of the number picks the form: 1 is a
    // circle, -1 a hollow one, and 7 a circle again. 0 and multiples of 6 give the square. The
    // outline uses the pen the caller has set.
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
            // The two crosses consist of lines alone, so the brush, and with it the hollow sign,
            // makes no difference to them.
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
    // Tested on the rounded text, not on the value: with one decimal -0.04 becomes "0.0", while
    // -0.06 keeps its sign as "-0.1".
    if (text.startsWith('-') && text.toDouble() == 0.0) {
        text.remove(0, 1);  // no "-0.0"
    }
    return text;
}

double CkTextNumber(const QString& text, bool* ok) {
    // Reads a decimal point whatever the system's locale. Text that is no number gives 0, with
    // `ok` set to false if it was passed.
    return text.trimmed().toDouble(ok);
}

std::string CkNextToken(const std::string& text, std::size_t* position) {
    static constexpr char kSeparators[] = " \t,\r\n";
    // A run of separators counts as one, so "1,,2" has two tokens and no empty one between them.
    // An empty result therefore means that the text is used up.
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
    // The position is left on the separator after the token: in "a, b" the first call returns "a"
    // and leaves 1, the second returns "b" and leaves 4.
    return text.substr(start, end - start);
}

std::vector<QString> CkTextRows(const char* rows, int count, int width) {
    std::vector<QString> result;
    if (rows == nullptr || count <= 0 || width <= 0) {
        return result;
    }
    for (int i = 0; i < count; ++i) {
        // `rows` is one block of `count` fields of `width` bytes each. The index is widened before
        // multiplying, so that a large block does not overflow an int.
        const char* row = rows + static_cast<std::ptrdiff_t>(i) * width;
        // A field that fills its whole width has no terminating zero, so the search stops at the
        // width.
        const std::size_t length = strnlen(row, static_cast<std::size_t>(width));
        result.push_back(QString::fromLatin1(row, static_cast<qsizetype>(length)));
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Graph-file records of the plain objects: texts, titles, boxes, legends and markers.

namespace {

void WriteFont(QDataStream& out, const CkFont& font) {
    // The face is written up to its terminating zero, or whole if it has none; ReadFont takes the
    // fields in this order.
    out << QByteArray(font.face, static_cast<int>(strnlen(font.face, sizeof font.face)))
        << qint32(font.points) << qint32(font.weight) << qint32(font.italic) << qint32(font.underline)
        << qint32(font.colourIndex);
}

CkFont ReadFont(QDataStream& in) {
    CkFont font;
    QByteArray face;
    qint32 points = 0, weight = 0, italic = 0, underline = 0, colour = 0;
    in >> face >> points >> weight >> italic >> underline >> colour;
    std::fill(std::begin(font.face), std::end(font.face), '\0');
    // One byte less than the array at most, so that the zeros filled in before still terminate a
    // face that is too long.
    std::copy_n(face.constData(), std::min<qsizetype>(face.size(), sizeof font.face - 1), font.face);
    font.points = std::clamp<int>(points, 1, 200);
    font.weight = weight;
    font.italic = italic != 0 ? 1 : 0;
    font.underline = underline != 0 ? 1 : 0;
    font.colourIndex = colour;
    return font;
}

// Fractions of a device rectangle that convert back to the same rectangle.
void WriteRect(QDataStream& out, const CkGraph& graph, const QRect& rect) {
    const QSize size = CkGraphSize(&graph);
    // At least 1, so that a graph without a size does not divide by zero.
    const double w = std::max(1, size.width()), h = std::max(1, size.height());
    // The half pixel keeps rounding errors from tipping an edge into the next pixel. In a width of
    // 200, pixels 50 to 99 are written as 50.5 / 200 and 100.5 / 200; cut to whole pixels they
    // give 50 and 100, and FractionRect takes one off the far edge.
    out << (rect.left() + 0.5) / w << (rect.top() + 0.5) / h << (rect.right() + 1.5) / w
        << (rect.bottom() + 1.5) / h;
}

QRectF ReadRect(QDataStream& in) {
    double l = 0, t = 0, r = 0, b = 0;
    in >> l >> t >> r >> b;
    // Does not look at the stream's status; the object's Read that follows does.
    return QRectF(QPointF(l, t), QPointF(r, b));
}

}  // namespace

namespace ck {

bool SaveOwnObject(const CkGraph& graph, const CkObject& object, QByteArray* payload) {
    QDataStream out(payload, QIODevice::WriteOnly);
    // Has to match RestoreOwnObject, as does the order: id, visibility, the rectangle for boxes
    // and legends, the object's own fields, the font.
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(object.id) << qint32(object.visible ? 1 : 0);
    if (const auto* text = dynamic_cast<const TextObject*>(&object)) {
        text->Write(out);
    } else if (const auto* box = dynamic_cast<const BoxObject*>(&object)) {
        WriteRect(out, graph, box->rect);
        box->Write(out);
    } else if (const auto* legend = dynamic_cast<const LegendObject*>(&object)) {
        WriteRect(out, graph, legend->rect);
        legend->Write(out);
    } else if (const auto* marker = dynamic_cast<const MarkerObject*>(&object)) {
        marker->Write(out);
    } else {
        // Not one of the plain objects. The payload already holds the id and the visibility by
        // now, so the result must be checked before it is used.
        return false;
    }
    WriteFont(out, object.font);
    return out.status() == QDataStream::Ok;
}

int RestoreOwnObject(CkGraph* graph, int type, const QByteArray& payload) {
    QDataStream in(payload);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 saved = 0, visible = 1;
    in >> saved >> visible;
    std::unique_ptr<CkObject> object;
    // `type` has to be the kind the record was saved with, since the record itself does not name
    // it. An unknown one ends with 0 before the graph is touched.
    switch (type) {
        case kCkKindText:
        case kCkKindTitle:
            object = TextObject::Read(type, in);
            break;
        case kCkKindBox: {
            const QRectF fractions = ReadRect(in);
            object = BoxObject::Read(in);
            if (object) {
                object->rect = FractionRect(graph, fractions);
                // The rectangle was just worked out for the present size, so later resizes scale
                // from here.
                static_cast<BoxObject&>(*object).placedFor = CkGraphSize(graph);
            }
            break;
        }
        case kCkKindLegend: {
            const QRectF fractions = ReadRect(in);
            object = LegendObject::Read(graph, in);
            if (object) {
                object->rect = FractionRect(graph, fractions);
            }
            break;
        }
        case kCkKindMarker:
            object = MarkerObject::Read(in);
            break;
        default:
            return 0;
    }
    if (!object) {
        return 0;
    }
    object->font = ReadFont(in);
    object->visible = visible != 0;
    // A stream keeps its first error, so this one check covers the header, the rectangle and the
    // font together. It stands before CkAddObject so that a record cut short adds nothing.
    if (in.status() != QDataStream::Ok) {
        return 0;
    }
    if (auto* text = dynamic_cast<TextObject*>(object.get())) {
        // Possible only now, because the rectangle depends on the font just read.
        text->Place(*graph);
    }
    const int id = CkAddObject(graph, std::move(object));
    // Pairs the id in the record with the new one, so that links stored by the old id can be
    // resolved.
    CkSetRestoredId(graph, saved, id);
    return id;
}

}  // namespace ck
