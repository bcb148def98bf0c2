/*
 * Turns mouse and key input into a point on a two-component plane, and that point into a colour.
 * SetMode has to come first: it clears the point and recomputes the colour, so a colour set
 * earlier is lost. Input ends in MoveTo, which computes through ColourAt and emits Changed;
 * SetColour goes the other way and derives the point from the colour. The painted plane is cached
 * in m_image, and m_rerender marks it stale when something other than the marker has changed.
 */
#include "dashboards/colour_plane.h"

#include "dashboards/colour_draw_helper.h"
#include "dashboards/colour_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameInset = 2;
constexpr int kPlaneInset = 1;
constexpr int kOuterMarkerRadius = 5;
constexpr int kInnerMarkerRadius = 3;
constexpr double kHueTenths = 10.0;
constexpr double kThousandths = 1000.0;

/// The two plane components of a mode, across then up.
struct PlaneAxes {
    ColourComponent across;
    ColourComponent up;
};

// Value leaves the switch for the final return, so a number outside the enumeration would also get
// hue across and saturation up.
PlaneAxes AxesOf(int mode) {
    switch (static_cast<ColourComponent>(mode)) {
        case ColourComponent::Red:
            return {ColourComponent::Green, ColourComponent::Blue};
        case ColourComponent::Green:
            return {ColourComponent::Red, ColourComponent::Blue};
        case ColourComponent::Blue:
            return {ColourComponent::Red, ColourComponent::Green};
        case ColourComponent::Hue:
            return {ColourComponent::Saturation, ColourComponent::Value};
        case ColourComponent::Saturation:
            return {ColourComponent::Hue, ColourComponent::Value};
        case ColourComponent::Value:
            break;
    }
    return {ColourComponent::Hue, ColourComponent::Saturation};
}

// Rounds up to a whole unit: a saturation of 0.5004 is 500.4 thousandths and becomes 501.
int Ceil(double v) {
    return static_cast<int>(std::ceil(v));
}

}  // namespace

// Mouse tracking delivers moves without a pressed button, which mouseMoveEvent needs to change the
// cursor on hover. The opaque attribute stops Qt from clearing the background, so paintEvent must
// cover the whole widget, which the cached image does.
GTColorSelectorWnd::GTColorSelectorWnd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CrvColorSelectorWnd"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

bool GTColorSelectorWnd::SetMode(int mode) {
    if (mode < 0 || !RangeOfMode(mode)) return false;
    // The plane looks the same in both directions of the slider, so the inverted bit is dropped
    // and Mode() returns the bare component number.
    m_mode = mode & ~kInvertedMode;
    const PlaneAxes axes = AxesOf(m_mode);
    m_xMaximum = RangeOf(axes.across).maximum;
    m_yMaximum = RangeOf(axes.up).maximum;
    m_x = m_y = m_fixed = 0;
    m_rerender = true;
    Recompute();
    update();
    return true;
}

// In the red mode, for example, 0x00332211 gives fixed 17, x 34 and y 51.
void GTColorSelectorWnd::SetColour(uint32_t colour) {
    const int red = RedOf(colour), green = GreenOf(colour), blue = BlueOf(colour);
    int x = 0, y = 0, fixed = 0;
    switch (static_cast<ColourComponent>(m_mode)) {
        case ColourComponent::Red:
            fixed = red, x = green, y = blue;
            break;
        case ColourComponent::Green:
            fixed = green, x = red, y = blue;
            break;
        case ColourComponent::Blue:
            fixed = blue, x = red, y = green;
            break;
        default: {
            // If the conversion gives nothing, the point falls to zero while the colour itself is
            // still kept below.
            const Hsv hsv = RgbToHsv(ColorRefToRgb(colour)).value_or(Hsv{0, 0, 0});
            const int hue = Ceil(hsv.hue * kHueTenths);
            const int saturation = Ceil(hsv.saturation * kThousandths);
            const int value = Ceil(hsv.value * kThousandths);
            if (m_mode == static_cast<int>(ColourComponent::Hue))
                fixed = hue, x = saturation, y = value;
            else if (m_mode == static_cast<int>(ColourComponent::Saturation))
                fixed = saturation, x = hue, y = value;
            else
                fixed = value, x = hue, y = saturation;
        }
    }
    const ComponentRange range = *RangeOfMode(m_mode);
    x = std::clamp(x, 0, m_xMaximum);
    y = std::clamp(y, 0, m_yMaximum);
    fixed = std::clamp(fixed, range.minimum, range.maximum);
    // Comparing the colour too lets through a different colour that lands on the same point. An
    // identical call ends here, so a Changed handler that sets the same colour again cannot loop.
    if (x == m_x && y == m_y && fixed == m_fixed && colour == m_colour) return;
    // The plane's pixels depend on the fixed component and not on the point, so a mere marker move
    // reuses the image.
    if (fixed != m_fixed) m_rerender = true;
    m_x = x;
    m_y = y;
    m_fixed = fixed;
    // The colour given is kept as it is: its point only approximates it.
    m_colour = colour;
    emit Changed(m_colour);
    update();
}

void GTColorSelectorWnd::SetFixed(int fixed) {
    const ComponentRange range = *RangeOfMode(m_mode);
    // An unchanged value must return before Recompute, or an echo from the slider would replace an
    // exact colour by its approximation.
    if (fixed < range.minimum || fixed > range.maximum || fixed == m_fixed) return;
    m_fixed = fixed;
    m_rerender = true;
    Recompute();
    update();
}

// In mode 5, with a saturation maximum of 1000, x 1200, y 500 and fixed 800 give hue 120,
// saturation 0.5 and value 0.8. In the three HSV modes a negative coordinate or a failed
// conversion gives 0, black.
uint32_t GTColorSelectorWnd::ColourAt(double x, double y) const {
    const auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    const double across = m_xMaximum > 0 ? x / m_xMaximum : 0.0;
    const double up = m_yMaximum > 0 ? y / m_yMaximum : 0.0;
    Hsv hsv{0, 0, 0};
    switch (static_cast<ColourComponent>(m_mode)) {
        case ColourComponent::Red:
            return ColorRef(m_fixed, channel(across * 255), channel(up * 255));
        case ColourComponent::Green:
            return ColorRef(channel(across * 255), m_fixed, channel(up * 255));
        case ColourComponent::Blue:
            return ColorRef(channel(across * 255), channel(up * 255), m_fixed);
        case ColourComponent::Hue:
            hsv = {m_fixed / kHueTenths, across, up};
            break;
        case ColourComponent::Saturation:
            hsv = {x / kHueTenths, m_fixed / kThousandths, up};
            break;
        case ColourComponent::Value:
            hsv = {x / kHueTenths, up, m_fixed / kThousandths};
            break;
    }
    if (across < 0 || up < 0) return 0;
    const std::optional<Rgb> rgb = HsvToRgb(hsv);
    return rgb ? RgbToColorRef(*rgb) : 0;
}

void GTColorSelectorWnd::Recompute() {
    m_colour = ColourAt(m_x, m_y);
    emit Changed(m_colour);
}

// Clamping comes first, so an arrow key at the edge becomes no move, and the early return then
// leaves an exact colour untouched.
void GTColorSelectorWnd::MoveTo(int x, int y) {
    x = std::clamp(x, 0, m_xMaximum);
    y = std::clamp(y, 0, m_yMaximum);
    if (x == m_x && y == m_y) return;
    m_x = x;
    m_y = y;
    Recompute();
    update();
}

void GTColorSelectorWnd::DragTo(QPoint point) {
    const QRect plane = Plane();
    const int left = plane.left(), top = plane.top();
    // These edges are exclusive; QRect::right() would be one less. With left 3, width 94 and a
    // maximum of 1000, a pointer at x 50 gives 47 * 1000 / 94 = 500, and one at 97 gives 1000.
    const int right = left + plane.width(), bottom = top + plane.height();
    if (right <= left || bottom <= top) return;
    const int px = std::min(std::max(point.x(), left), right);
    const int py = std::min(std::max(point.y(), top), bottom);
    MoveTo(Ceil(static_cast<double>(px - left) * m_xMaximum / (right - left)),
           Ceil(static_cast<double>(bottom - py) * m_yMaximum / (bottom - top)));
}

void GTColorSelectorWnd::EndDrag() {
    if (!m_dragging) return;
    m_dragging = false;
    releaseMouse();
    // Every move of the drag has computed the colour already; a click that did not move the
    // marker keeps the colour exact.
}

void GTColorSelectorWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    if (!Plane().contains(point)) return;
    // The grab keeps moves and the release coming while the pointer is outside the widget; EndDrag
    // gives it back.
    grabMouse();
    m_dragging = true;
    DragTo(point);
}

void GTColorSelectorWnd::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (m_dragging)
        DragTo(point);
    else
        setCursor(Plane().contains(point) ? Qt::CrossCursor : Qt::ArrowCursor);
}

void GTColorSelectorWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) EndDrag();
}

void GTColorSelectorWnd::keyPressEvent(QKeyEvent* event) {
    // During a drag the pointer alone places the marker. Otherwise the arrow keys step one unit
    // and the four other keys jump to the corners, with MoveTo doing the clamping.
    if (m_dragging) return;
    int x = m_x, y = m_y;
    switch (event->key()) {
        case Qt::Key_PageUp:
            x = m_xMaximum, y = m_yMaximum;
            break;
        case Qt::Key_PageDown:
            x = m_xMaximum, y = 0;
            break;
        case Qt::Key_End:
            x = 0, y = 0;
            break;
        case Qt::Key_Home:
            x = 0, y = m_yMaximum;
            break;
        case Qt::Key_Left:
            --x;
            break;
        case Qt::Key_Right:
            ++x;
            break;
        case Qt::Key_Up:
            ++y;
            break;
        case Qt::Key_Down:
            --y;
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    MoveTo(x, y);
}

void GTColorSelectorWnd::changeEvent(QEvent* event) {
    // The background and the frame are painted into the cached image from the palette, so the
    // image goes stale with it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        m_rerender = true;
        update();
    }
    QWidget::changeEvent(event);
}

QRect GTColorSelectorWnd::Plane() const {
    constexpr int inset = kFrameInset + kPlaneInset;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void GTColorSelectorWnd::resizeEvent(QResizeEvent* event) {
    // A new QImage holds uninitialised pixels, so it must be rendered before it is shown.
    m_image = QImage(size(), QImage::Format_RGB32);
    m_rerender = true;
    QWidget::resizeEvent(event);
}

void GTColorSelectorWnd::RenderPlane() {
    const QRect plane = Plane();
    m_image.fill(palette().color(QPalette::Button));
    QPainter painter(&m_image);
    GTDrawHelper(palette()).DrawFrame(painter, 0, 0, width(), height(),
                                      GTDrawHelper::kSunken | GTDrawHelper::kInnerLine);
    // The painter has to finish before the loop writes into the same image through scanLine
    // pointers.
    painter.end();
    const int w = plane.width(), h = plane.height();
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(plane.top() + row)) + plane.left();
        // Row 0 holds the maximum and the last row 0, so up on the screen means more of the
        // component. A single row is treated apart because h - 1 would be a zero divisor.
        const double y = h > 1 ? static_cast<double>(h - 1 - row) * m_yMaximum / (h - 1) : 0.0;
        for (int column = 0; column < w; ++column) {
            const double x = w > 1 ? static_cast<double>(column) * m_xMaximum / (w - 1) : 0.0;
            const uint32_t colour = ColourAt(x, y);
            line[column] = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
        }
    }
    m_rerender = false;
}

void GTColorSelectorWnd::paintEvent(QPaintEvent* /*event*/) {
    if (m_image.size() != size()) m_image = QImage(size(), QImage::Format_RGB32), m_rerender = true;
    if (m_rerender) RenderPlane();
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
    const QRect plane = Plane();
    // Clipping keeps the marker's circles off the frame when the point lies at an edge.
    painter.setClipRect(plane);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const QPointF marker(
        plane.left() + static_cast<double>(plane.width()) * m_x / std::max(m_xMaximum, 1),
        plane.top() + plane.height() - static_cast<double>(plane.height()) * m_y / std::max(m_yMaximum, 1));
    painter.drawEllipse(marker, kOuterMarkerRadius, kOuterMarkerRadius);
    painter.drawEllipse(marker, kInnerMarkerRadius, kInnerMarkerRadius);
}
