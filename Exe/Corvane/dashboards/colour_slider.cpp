/*
 * Paints one colour component as a ramp with arrows and turns mouse and key input into a position
 * on it. SetMode has to come first, since it sets the range and resets the position and the other
 * components. User input passes through MoveTo, which emits Changed, whereas SetMode and
 * SetPosition move silently, so an owner can make the slider follow another control without a
 * feedback loop. The position grows downwards or rightwards in every mode; inversion changes its
 * meaning and the turn of the ramp, not the geometry.
 */
#include "dashboards/colour_slider.h"

#include "dashboards/colour_draw_helper.h"
#include "dashboards/colour_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameWidth = 2;
constexpr int kArrowGap = 1;
constexpr double kHueTenths = 10.0;
constexpr double kThousandths = 1000.0;

}  // namespace

GTColorSliderWnd::GTColorSliderWnd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CrvColorSliderWnd"));
    setFocusPolicy(Qt::StrongFocus);
}

bool GTColorSliderWnd::SetMode(int mode) {
    const std::optional<ComponentRange> range = mode >= 0 ? RangeOfMode(mode) : std::nullopt;
    if (!range) return false;
    // The inverted bit stays in m_mode, where Inverted() reads it.
    m_mode = mode;
    m_minimum = range->minimum;
    m_maximum = range->maximum;
    m_smallStep = range->smallStep;
    m_largeStep = range->largeStep;
    // With a range of 0 to 1000, both starts mean component value 0: position 0 directly, or
    // position 1000 as 1000 - 1000 when inverted.
    m_position = Inverted() ? m_maximum : m_minimum;
    m_first = m_second = 0;
    update();
    return true;
}

bool GTColorSliderWnd::Inverted() const {
    return (m_mode & kInvertedMode) != 0;
}

// These values only colour the ramp, so they are stored without a range check and the position
// stays where it is.
void GTColorSliderWnd::SetOtherComponents(int first, int second) {
    if (first == m_first && second == m_second) return;
    m_first = first;
    m_second = second;
    update();
}

void GTColorSliderWnd::SetPosition(int position) {
    position = std::clamp(position, m_minimum, m_maximum);
    if (position == m_position) return;
    m_position = position;
    update();
}

void GTColorSliderWnd::MoveTo(int position) {
    position = std::clamp(position, m_minimum, m_maximum);
    if (position == m_position) return;
    // The position is stored before the signal goes out, so a handler that reads Position() sees
    // the new value.
    m_position = position;
    emit Changed(m_position);
    update();
}

void GTColorSliderWnd::DragTo(QPoint point) {
    const QRect inner = Inner();
    const int length = Horizontal() ? inner.width() : inner.height();
    if (length < 2) return;
    const int offset = Horizontal() ? point.x() - inner.left() : point.y() - inner.top();
    // Dividing by length - 1 lets the last pixel reach the maximum, which is why a length below 2
    // is refused above. With length 101, offset 50 and a range of 0 to 255, 127.5 + 0.5 gives 128.
    const double fraction = std::clamp(static_cast<double>(offset) / (length - 1), 0.0, 1.0);
    const double rounding = m_minimum < m_maximum ? 0.5 : -0.5;
    MoveTo(m_minimum + static_cast<int>(fraction * (m_maximum - m_minimum) + rounding));
}

void GTColorSliderWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // A press anywhere in the widget starts a drag, beside the ramp too, because DragTo clamps the
    // offset. Qt keeps sending moves here while the button is held.
    m_dragging = true;
    DragTo(event->position().toPoint());
}

void GTColorSliderWnd::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) DragTo(event->position().toPoint());
}

void GTColorSliderWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_dragging = false;
}

void GTColorSliderWnd::keyPressEvent(QKeyEvent* event) {
    if (m_dragging) return;
    int position = m_position;
    switch (event->key()) {
        case Qt::Key_PageUp:
            // The minimum is at the top or left, so Page Up, Up and Left lower the position; in an
            // inverted mode that raises the component.
            position -= m_largeStep;
            break;
        case Qt::Key_PageDown:
            position += m_largeStep;
            break;
        case Qt::Key_End:
            position = m_maximum;
            break;
        case Qt::Key_Home:
            position = m_minimum;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            position += m_smallStep;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            position -= m_smallStep;
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    MoveTo(position);
}

QRect GTColorSliderWnd::Inner() const {
    // The arrows stand beside the ramp and may reach half their size past its ends.
    const int leading = (m_style & kArrowsLeading) != 0 ? kArrowSize + kArrowGap : 0;
    const int trailing = (m_style & kArrowsTrailing) != 0 ? kArrowSize + kArrowGap : 0;
    // In the default style a widget of 40 by 200 gets 2 pixels off the left, 8 + 1 + 2 = 11 off
    // the right and 4 + 2 = 6 off each end, which leaves a ramp of 27 by 188 at (2, 6).
    const int end = kArrowSize / 2 + kFrameWidth;
    if (Horizontal()) return rect().adjusted(end, leading + kFrameWidth, -end, -(trailing + kFrameWidth));
    return rect().adjusted(leading + kFrameWidth, end, -(trailing + kFrameWidth), -end);
}

// The two stored components are read in component order with the mode's own left out: saturation
// and value for hue, hue and value for saturation, hue and saturation for value. The inverted bit
// is masked off here, and paintEvent turns the result.
std::vector<uint32_t> GTColorSliderWnd::Ramp(int length) const {
    const int component = m_mode & ~kInvertedMode;
    switch (static_cast<ColourComponent>(component)) {
        case ColourComponent::Red:
            return LinearGradient(ColorRef(0, m_first, m_second), ColorRef(255, m_first, m_second), length);
        case ColourComponent::Green:
            return LinearGradient(ColorRef(m_first, 0, m_second), ColorRef(m_first, 255, m_second), length);
        case ColourComponent::Blue:
            return LinearGradient(ColorRef(m_first, m_second, 0), ColorRef(m_first, m_second, 255), length);
        case ColourComponent::Hue:
            return HueRamp(m_first / kThousandths, m_second / kThousandths, length);
        case ColourComponent::Saturation:
            return SaturationRamp(m_first / kHueTenths, m_second / kThousandths, length);
        case ColourComponent::Value:
            break;
    }
    return ValueRamp(m_first / kHueTenths, m_second / kThousandths, length);
}

void GTColorSliderWnd::paintEvent(QPaintEvent* /*event*/) {
    const QRect inner = Inner();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (inner.width() < 2 || inner.height() < 2) return;
    const int length = Horizontal() ? inner.width() : inner.height();
    std::vector<uint32_t> ramp = Ramp(length);
    // The ramp runs up a vertical slider and across a horizontal one, unless the style turns it.
    const bool reversed = ((m_style & kRampReversed) != 0 && !Inverted()) || (Horizontal() && Inverted());
    // On a vertical slider in the default style, reversed is true and the ramp stays as built, its
    // first entry at the top beside the minimum position. In an inverted mode reversed is false,
    // so the ramp is turned and its last entry comes to the top.
    if (reversed != !Horizontal()) std::reverse(ramp.begin(), ramp.end());
    QImage image(inner.size(), QImage::Format_RGB32);
    for (int i = 0; i < length; ++i) {
        const QRgb colour = qRgb(RedOf(ramp[static_cast<size_t>(i)]), GreenOf(ramp[static_cast<size_t>(i)]),
                                 BlueOf(ramp[static_cast<size_t>(i)]));
        if (Horizontal())
            for (int row = 0; row < image.height(); ++row) image.setPixel(i, row, colour);
        else
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(i)), image.width(), colour);
    }
    painter.drawImage(inner.topLeft(), image);
    GTDrawHelper(palette()).DrawFrame(painter, inner.left() - kFrameWidth, inner.top() - kFrameWidth,
                                      inner.left() + inner.width() + kFrameWidth,
                                      inner.top() + inner.height() + kFrameWidth,
                                      GTDrawHelper::kSunken | GTDrawHelper::kInnerLine);
    const double fraction =
        m_maximum != m_minimum ? static_cast<double>(m_position - m_minimum) / (m_maximum - m_minimum) : 0.0;
    // The same length - 1 as in DragTo makes the arrow land under the pointer. Position 200 of 0
    // to 1000 on 188 pixels is 0.2 * 187 = 37.4, so pixel 37.
    const int along = static_cast<int>(std::lround(fraction * (length - 1)));
    const QColor pen = palette().color(QPalette::WindowText);
    const QColor fill = palette().color(QPalette::Dark);
    // Both offsets step over the frame and the gap. The trailing side subtracts 1 because left +
    // width is one past the ramp: with left 2 and width 27 the ramp ends at 28, the frame covers
    // 29 and 30, and the arrow is placed at 31.
    const int beforeRamp = -kFrameWidth - kArrowGap;
    const int afterRamp = kFrameWidth + kArrowGap;
    if (Horizontal()) {
        const int x = inner.left() + along;
        if ((m_style & kArrowsLeading) != 0)
            GTDrawHelper::DrawArrow(painter, x, inner.top() + beforeRamp, GTDrawHelper::Arrow::Down,
                                    kArrowSize, pen, fill);
        if ((m_style & kArrowsTrailing) != 0)
            GTDrawHelper::DrawArrow(painter, x, inner.top() + inner.height() + afterRamp - 1,
                                    GTDrawHelper::Arrow::Up, kArrowSize, pen, fill);
    } else {
        const int y = inner.top() + along;
        if ((m_style & kArrowsLeading) != 0)
            GTDrawHelper::DrawArrow(painter, inner.left() + beforeRamp, y, GTDrawHelper::Arrow::Right,
                                    kArrowSize, pen, fill);
        if ((m_style & kArrowsTrailing) != 0)
            GTDrawHelper::DrawArrow(painter, inner.left() + inner.width() + afterRamp - 1, y,
                                    GTDrawHelper::Arrow::Left, kArrowSize, pen, fill);
    }
}
