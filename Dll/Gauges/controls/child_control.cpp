// Child controls (type 111): scroll bars, push and toggle buttons, button groups and LEDs as
// real child widgets of the graph window. Their input travels as messages through the graph's
// window procedure to KpChildControlProc, which changes the state and calls the host.

#include "Interfaces/TextFitting.h"
#include "core/dyn_object.h"
#include "core/errors.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace dk {
namespace {

// Buttons, groups and LEDs are all created with subtype 5, so the kind is what the painting and
// the press handling branch on. The class separates the scroll bar from the other three, because a
// scroll bar leaves its kind at the default, kMomentary.
enum ControlKind : int { kMomentary = 0, kToggle = 1, kGroup = 2, kLed = 3 };
enum ControlClass : int { kClassScrollBar = 0, kClassButton = 1, kClassGroup = 6, kClassLed = 7 };
constexpr int kScrollBarSubtype = 0;
constexpr int kButtonSubtype = 5;
// Window ids from this base on belong to group members. The stride equals the largest member
// count, so the ids of neighbouring groups cannot overlap; raising kMaxGroupButtons means raising
// the stride with it. Ids of single controls have to stay below the base, since ControlOfId
// decodes everything from 30000 up as a group member.
constexpr int kGroupIdBase = 30000;
constexpr int kGroupIdStride = 20;
constexpr int kMaxGroupButtons = 20;
constexpr int kCaptionRow = 32;
constexpr int kPressedMs = 150;
// DrawButton takes this grey when the colour passed in is 0, so 0 means "no colour given" and does
// not paint a black button.
constexpr CkColour kStockLight = 0xC0C0C0;

// One member of a group. The window is a QPointer because the widget is a Qt child of the graph
// window and may be destroyed with it; the pointer then reads null instead of dangling. It is also
// null when the graph has no window.
struct GroupButton {
    QPointer<QWidget> window;
    CkColour colour = 0;
    char caption[kCaptionRow] = {};
};

class ChildControl;

// The momentary button drawn pressed until ButtonDelayEnd, if any.
struct Pressed {
    CkGraph* graph = nullptr;
    int id = 0;
};
// There is one slot for the whole module. It keeps the graph and the object's id, not a pointer to
// the control, so the end of the delay has to look the object up again. A null graph means that
// nothing is pending.
Pressed g_pressed;

/// The window of a button, a group member or a LED: it paints and reports presses through the
/// graph's messages.
class ButtonWidget : public QWidget {
public:
    // The id is the one the messages carry: the object's id for a button or LED, an id above 30000
    // for a group member. The translucent background lets the graph show in the corners that a
    // round button or LED leaves unpainted.
    ButtonWidget(CkGraph* graph, int controlId, QWidget* parent)
        : QWidget(parent), m_graph(graph), m_id(controlId) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // The widget draws nothing itself. It passes its painter in a draw item, and
    // KpChildControlProc calls DrawButton with it. Both painter and item live on this stack frame,
    // so the drawing has to be finished when Send returns, and neither pointer may be kept.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        DkDrawItem item{m_id, DK_DRAW_PAINT, this, &painter};
        Send(DK_MSG_DRAWITEM, reinterpret_cast<intptr_t>(&item));
    }
    // Only the left button presses a button; the others' clicks end here, as on any push button.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        DkDrawItem item{m_id, DK_DRAW_PRESSED, this, nullptr};
        Send(DK_MSG_DRAWITEM, reinterpret_cast<intptr_t>(&item));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        DkDrawItem item{m_id, DK_DRAW_RELEASED, this, nullptr};
        Send(DK_MSG_DRAWITEM, reinterpret_cast<intptr_t>(&item));
    }

private:
    // With a window procedure on the graph the message goes through it, so the host sees it first
    // and can act on it. Without one the default handler is called directly; otherwise the control
    // would neither paint nor react.
    void Send(int message, intptr_t lParam) {
        if (m_graph->proc != nullptr) {
            CkSendGraphMessage(m_graph, message, m_id, lParam);
        } else {
            KpChildControlProc(m_graph->window, message, m_id, lParam);
        }
    }
    CkGraph* m_graph;
    int m_id;
};

// The state behind every child control; the widgets only show it and report input. A scroll bar
// uses minimum, range, steps and position. A button or LED uses state and the single widget in
// control. A group leaves control null and has one widget per entry in buttons. The same fields
// also drive Paint, so a control can be drawn into a device where its widgets do not exist.
class ChildControl : public DynObject {
public:
    explicit ChildControl(int subtype_) : DynObject(DK_CHILD_CONTROL, subtype_) {}

    void Paint(CkGraph& graph, QPainter& painter) override;
    void ReleaseOwn(CkGraph& graph) override {
        // A button that goes while it is drawn pressed leaves nothing for the delay's end.
        if (g_pressed.graph == &graph && g_pressed.id == id) {
            g_pressed = {};
        }
        // If Qt has already destroyed a widget together with its parent window, the QPointer is
        // null and the delete does nothing, so no widget is freed twice.
        delete control.data();
        for (GroupButton& button : buttons) {
            delete button.window.data();
        }
        buttons.clear();
    }
    void Place(const CkGraph& graph);
    void PlotChanged(CkGraph& graph) override { Place(graph); }
    void DrawButton(QPainter& painter, const QRect& r, CkColour colour, bool pressed, const char* text) const;
    // Scroll-bar arithmetic
    void SetRange(float minimum, float maximum, float step, float page);
    // Turns a step index into a value. With minimum 10, range 100 and 20 steps, position 5 gives 5
    // * 100 / 20 + 10 = 35. The range is signed, so a maximum below the minimum gives values that
    // fall as the position rises.
    [[nodiscard]] float ValueOf(int position) const {
        return steps > 0 ? position * range / steps + minimum : minimum;
    }
    // The inverse of ValueOf, rounded to the nearest step and held within 0 to steps. With minimum
    // 0, range 100 and 20 steps, 37 becomes 7.4 and then position 7, which reads back as 35. A
    // value set by the host can therefore come back slightly different.
    [[nodiscard]] int PositionOf(float value) const {
        if (steps <= 0 || range == 0) {
            return 0;
        }
        return std::clamp(static_cast<int>(std::lround((value - minimum) / range * steps)), 0, steps);
    }
    // Copies the model into the Qt bar, never the other way round: position is the authority. The
    // range is set before the value because Qt limits a value to the range in force. Signals are
    // blocked so that a change made by the program does not look like the user scrolling. Without
    // a bar this does nothing.
    void Sync() {
        if (auto* bar = qobject_cast<QScrollBar*>(control.data())) {
            const QSignalBlocker block(bar);
            bar->setRange(0, steps);
            bar->setPageStep(std::max(1, pageSteps));
            bar->setValue(position);
        }
    }

    QPointer<QWidget> control;
    // Fractions of the graph's size, kept as given. Place derives the pixel rectangle from them
    // anew each time, so rounding does not add up over repeated resizing.
    QRectF placement;
    CkColour colour = 0;
    int user = 0;
    int count = 0;
    // For a group, nonzero puts the members side by side and 0 stacks them from the top down.
    int layout = 0;
    // For a toggle button or LED 0 or 1, for a momentary button 1 while the mouse holds it down,
    // and for a group the index of the pressed member. As it starts at 0, a new group shows its
    // first member pressed.
    int state = 0;
    int controlClass = kClassButton;
    int kind = kMomentary;
    int style = 0;
    std::vector<GroupButton> buttons;
    float minimum = 0;
    // The signed difference of maximum and minimum, not its magnitude. The maximum itself is not
    // stored; it is minimum + range.
    float range = 1;
    int steps = 0;
    int pageSteps = 0;
    int position = 0;
    float ledSize = 0;
    int litColour = 10;
    char caption[64] = {};
    DkButtonProc buttonProc = nullptr;
    DkScrollProc scrollProc = nullptr;
    // Draws the button pressed without touching state. WRChangeButtonState sets it for a press
    // made by the program and ButtonDelayEnd clears it, so WRGetButtonState does not see such a
    // press.
    bool pressedLook = false;
};

// Turns the host's values into whole steps. For 0 to 100 with step 5 and page 20, steps is 20 and
// pageSteps is 20 / 100 * 20 = 4. The signs of step and page do not matter. A step that does not
// divide the range is stretched: 0 to 10 by 3 gives 3 steps of about 3.33. The position is left
// alone, so callers must set it again with PositionOf afterwards.
void ChildControl::SetRange(float minimumValue, float maximumValue, float step, float page) {
    minimum = minimumValue;
    range = maximumValue - minimumValue;
    // A bar without steps or without range has one position: its minimum.
    if (step == 0 || range == 0) {
        steps = 0;
        pageSteps = 0;
        return;
    }
    steps = static_cast<int>(std::lround(std::fabs(range / step)));
    pageSteps = static_cast<int>(std::lround(std::fabs(page / range * steps)));
}

void ChildControl::Place(const CkGraph& graph) {
    const QSize size = CkGraphSize(&graph);
    const int left = static_cast<int>(std::lround(placement.left() * size.width()));
    const int top = static_cast<int>(std::lround(placement.top() * size.height()));
    const int width = static_cast<int>(std::lround(placement.width() * size.width()));
    const int height = static_cast<int>(std::lround(placement.height() * size.height()));
    // At least one pixel each way, so a tiny placement or a very small graph still leaves a
    // rectangle that can be shown and invalidated.
    rect = QRect(left, top, std::max(1, width), std::max(1, height));
    if (control) {
        control->setGeometry(rect);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].window) {
            continue;
        }
        const int n = static_cast<int>(buttons.size());
        // Multiplying before dividing keeps the members evenly spread: 100 pixels for 3 members
        // start at 0, 33 and 66, each 33 wide, with the spare pixel left at the end. Paint splits
        // the rectangle with the same formula; change both together, or a printed group will
        // differ from the one on screen.
        const QRect part = layout != 0 ? QRect(rect.left() + rect.width() * int(i) / n, rect.top(),
                                               rect.width() / n, rect.height())
                                       : QRect(rect.left(), rect.top() + rect.height() * int(i) / n,
                                               rect.width(), rect.height() / n);
        buttons[i].window->setGeometry(part);
    }
}

// The one drawing routine for both ways out: the widgets call it through DK_DRAW_PAINT with their
// own local rectangle, and Paint calls it with a rectangle in graph coordinates. An LED uses the
// round look whatever its style; whether it is lit reaches this method as the fill colour.
void ChildControl::DrawButton(QPainter& painter, const QRect& r, CkColour fill, bool pressed,
                              const char* text) const {
    // One pixel is kept free on each side so that the outlines, which are centred on the edge, are
    // not cut off at the widget's border.
    const QRectF f = QRectF(r).adjusted(1, 1, -1, -1);
    QColor base = CkQColor(fill != 0 ? fill : kStockLight);
    switch (kind == kLed ? 4 : style) {
        case 2: {  // a round button
            // The gradient's centre sits up and to the left of the middle, so the light seems to
            // fall from there. Pressing swaps the light and dark ends, which makes the button look
            // hollow.
            QRadialGradient g(f.center() - QPointF(f.width() / 6, f.height() / 6), f.width() / 1.6);
            g.setColorAt(0, pressed ? base.darker(120) : base.lighter(140));
            g.setColorAt(1, pressed ? base.lighter(110) : base.darker(130));
            painter.setPen(QPen(base.darker(200), 1));
            painter.setBrush(g);
            // The smaller side sets the diameter, so the button stays a circle in an oblong
            // rectangle.
            const double d = std::min(f.width(), f.height());
            painter.drawEllipse(QRectF(f.center().x() - d / 2, f.center().y() - d / 2, d, d));
            break;
        }
        case 3: {  // a square lamp
            painter.setPen(QPen(base.darker(220), 1));
            painter.setBrush(pressed ? base : base.darker(160));
            painter.drawRect(f);
            painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
            painter.drawLine(f.topLeft() + QPointF(2, 2), f.topRight() + QPointF(-2, 2));
            break;
        }
        case 4: {  // a round LED with its highlight
            const double d = std::min(f.width(), f.height());
            const QRectF c(f.center().x() - d / 2, f.center().y() - d / 2, d, d);
            QRadialGradient g(c.center() - QPointF(d / 5, d / 5), d * 0.7);
            g.setColorAt(0, base.lighter(170));
            g.setColorAt(0.45, base);
            g.setColorAt(1, base.darker(170));
            painter.setPen(QPen(QColor(40, 40, 40), std::max(1.0, d / 18)));
            painter.setBrush(g);
            painter.drawEllipse(c);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 150));
            painter.drawEllipse(QRectF(c.left() + d * 0.22, c.top() + d * 0.16, d * 0.26, d * 0.18));
            break;
        }
        default: {  // a 3-D button, raised or pressed
            const QColor light = base.lighter(150), dark = base.darker(180);
            painter.fillRect(f, pressed ? base.darker(108) : base);
            // Light edges at the top and left with dark ones at the bottom and right look raised;
            // swapping the two pens makes the same shape look sunken.
            painter.setPen(QPen(pressed ? dark : light, 1.5));
            painter.drawLine(f.bottomLeft(), f.topLeft());
            painter.drawLine(f.topLeft(), f.topRight());
            painter.setPen(QPen(pressed ? light : dark, 1.5));
            painter.drawLine(f.topRight(), f.bottomRight());
            painter.drawLine(f.bottomRight(), f.bottomLeft());
            break;
        }
    }
    if (text != nullptr && text[0] != '\0') {
        // The caption keeps its font while the button leaves room for it, and steps down to
        // fit a smaller button at its present size.
        const QString caption = QString::fromLatin1(text);
        const QFont qf =
            ck::FittedFont(CkQFont(font), caption, r.width() - 4, r.height() - 2, ck::kLeastDigitPixels);
        painter.setFont(qf);
        // White text on dark fills and black on light ones. The test uses the unpressed base
        // colour, so the text does not change colour during a press.
        painter.setPen(base.lightness() < 110 ? Qt::white : Qt::black);
        painter.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, caption);
    }
}

void ChildControl::Paint(CkGraph& graph, QPainter& painter) {
    // On screen the control's window paints itself; into any other device the library draws it.
    const bool onScreen = graph.window && painter.device() == graph.window.data();
    if (onScreen) {
        if (control && !control->isVisible()) {
            control->show();
        }
        return;
    }
    if (controlClass == kClassScrollBar) {
        const QRectF f = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(QColor(120, 120, 120), 1));
        painter.setBrush(QColor(236, 236, 236));
        painter.drawRect(f);
        // The same rule by which WRSetScrBarControl chooses the orientation of the real bar, with
        // a square counting as vertical, so the drawn bar matches the one on screen.
        const bool vertical = rect.width() <= rect.height();
        // The share of the way the thumb has travelled, 0 to 1. The thumb moves over the length
        // that it does not fill itself: in a frame 120 high it is 20 long, so position 5 of 20
        // puts it 0.25 * 100 = 25 pixels down.
        const double t = steps > 0 ? double(position) / steps : 0;
        painter.setBrush(QColor(150, 150, 150));
        if (vertical) {
            const double thumb = std::max(12.0, f.height() / 6);
            painter.drawRoundedRect(
                QRectF(f.left() + 2, f.top() + t * (f.height() - thumb), f.width() - 4, thumb), 3, 3);
        } else {
            const double thumb = std::max(12.0, f.width() / 6);
            painter.drawRoundedRect(
                QRectF(f.left() + t * (f.width() - thumb), f.top() + 2, thumb, f.height() - 4), 3, 3);
        }
        return;
    }
    if (kind == kGroup) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const int n = static_cast<int>(buttons.size());
            const QRect part = layout != 0 ? QRect(rect.left() + rect.width() * int(i) / n, rect.top(),
                                                   rect.width() / n, rect.height())
                                           : QRect(rect.left(), rect.top() + rect.height() * int(i) / n,
                                                   rect.width(), rect.height() / n);
            DrawButton(painter, part, buttons[i].colour, static_cast<int>(i) == state, buttons[i].caption);
        }
        return;
    }
    // A lit LED takes its colour from the palette index litColour, while an unlit one shows its
    // own colour, which is a direct colour value. The two fields are not interchangeable.
    const CkColour shown = kind == kLed && state != 0 ? CkColourOfIndex(litColour) : colour;
    DrawButton(painter, rect, shown, state != 0 || pressedLook, caption);
}

// The lookup used by most exports. An unknown id and an object of another type are reported as
// different errors, with the caller's name appended. The type check is what makes the static_cast
// valid, so it has to come first.
ChildControl* ControlOf(CkGraph* graph, int id, const char* text) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        Report(kErrNoObject, kTextAfter, text);
        return nullptr;
    }
    if (object->type != DK_CHILD_CONTROL) {
        Report(kErrRange, kTextAfter, text);
        return nullptr;
    }
    return static_cast<ChildControl*>(object);
}

// The control and button of a control id of the graph (groups: 30000 + 20 x id + button).
ChildControl* ControlOfId(CkGraph* graph, int controlId, int* button) {
    *button = -1;
    // Example: 30062 leaves 62 above the base, so the object is 62 / 20 = 3 and the button 62 % 20
    // = 2. For ids below the base button stays -1, which callers read as "not a group member".
    if (controlId >= kGroupIdBase) {
        const int object = (controlId - kGroupIdBase) / kGroupIdStride;
        *button = (controlId - kGroupIdBase) % kGroupIdStride;
        return FindAs<ChildControl>(graph, object, DK_CHILD_CONTROL);
    }
    return FindAs<ChildControl>(graph, controlId, DK_CHILD_CONTROL);
}

// Asks only the widgets to repaint. Callers that also need the graph's own area redrawn call
// CkInvalidate as well.
void Redraw(ChildControl& control) {
    if (control.control) {
        control.control->update();
    }
    for (GroupButton& button : control.buttons) {
        if (button.window) {
            button.window->update();
        }
    }
}

// Takes over the control and hands it to the graph; the result is the id from Adopt. The widgets
// are placed before they are shown, so they do not appear for a moment at Qt's default position.
int Create(CkGraph* graph, std::unique_ptr<ChildControl> control, QWidget* window) {
    control->control = window;
    control->Place(*graph);
    if (window != nullptr) {
        window->show();
    }
    for (GroupButton& button : control->buttons) {
        if (button.window) {
            button.window->show();
        }
    }
    return Adopt(graph, std::move(control));
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetScrBarControl(CkGraph* graph, DkScrollProc proc, float left, float top,
                                         float right, float bottom, DkColour colour, float minimum,
                                         float maximum, float step, float page, float value) {
    // The scroll handler calls the procedure without testing it, so a bar without one is refused
    // here, before anything is made.
    if (proc == nullptr) {
        return 0;
    }
    auto control = MakeObject<ChildControl>(graph, kScrollBarSubtype);
    if (!control) {
        return 0;
    }
    control->controlClass = kClassScrollBar;
    control->scrollProc = proc;
    control->colour = colour;
    control->placement = QRectF(QPointF(left, top), QPointF(right, bottom));
    control->SetRange(minimum, maximum, step, page);
    control->position = control->PositionOf(value);
    QScrollBar* bar = nullptr;
    if (graph->window) {
        const QSize size = CkGraphSize(graph);
        // Compared in pixels, because the fractions alone mislead: 0.3 wide by 0.2 high in a graph
        // of 400 by 1000 is 120 by 200 pixels and so vertical.
        const bool vertical = (right - left) * size.width() <= (bottom - top) * size.height();
        bar =
            new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, graph->window);  // parented to the graph
    }
    // Create moves the unique_ptr away, but the control stays at the same address, so this pointer
    // still reaches it for Sync. Sync has to follow Create, which is where the control learns of
    // its widget.
    ChildControl* raw = control.get();
    const int id = Create(graph, std::move(control), bar);
    raw->Sync();
    if (bar != nullptr) {
        const QPointer<QScrollBar> guard(bar);
        // Qt emits actionTriggered with the slider position already moved but the value not yet
        // changed, which leaves room for the host to decide. The bar is also the context object,
        // so the connection ends with it.
        QObject::connect(bar, &QScrollBar::actionTriggered, bar,
                         [graph, guard, vertical = bar->orientation() == Qt::Vertical](int action) {
                             // Actions without a case below keep this code, which the handler
                             // answers without moving the bar.
                             int code = DK_SB_ENDSCROLL;
                             switch (action) {
                                 case QAbstractSlider::SliderSingleStepSub:
                                     code = DK_SB_LINEUP;
                                     break;
                                 case QAbstractSlider::SliderSingleStepAdd:
                                     code = DK_SB_LINEDOWN;
                                     break;
                                 case QAbstractSlider::SliderPageStepSub:
                                     code = DK_SB_PAGEUP;
                                     break;
                                 case QAbstractSlider::SliderPageStepAdd:
                                     code = DK_SB_PAGEDOWN;
                                     break;
                                 case QAbstractSlider::SliderToMinimum:
                                     code = DK_SB_TOP;
                                     break;
                                 case QAbstractSlider::SliderToMaximum:
                                     code = DK_SB_BOTTOM;
                                     break;
                                 case QAbstractSlider::SliderMove:
                                     code = DK_SB_THUMBPOSITION;
                                     break;
                                 default:
                                     break;
                             }
                             // Packed as the handler unpacks it: the action in the low 16 bits and
                             // the slider position above them. Only the thumb code reads the
                             // position; the line, page and end codes are worked out from the
                             // control's own position.
                             const intptr_t w = (static_cast<intptr_t>(guard->sliderPosition()) << 16) | code;
                             const int message = vertical ? DK_MSG_VSCROLL : DK_MSG_HSCROLL;
                             const intptr_t l = reinterpret_cast<intptr_t>(guard.data());
                             if (graph->proc != nullptr) {
                                 CkSendGraphMessage(graph, message, w, l);
                             } else {
                                 KpChildControlProc(graph->window, message, w, l);
                             }
                         });
    }
    return id;
}

// Moves the bar without calling the scroll procedure, so the host can use it inside its own
// handler without starting a loop. A value outside the range goes to the nearer end.
extern "C" DK_API int WRSetScrollPos(CkGraph* graph, int id, float value) {
    ChildControl* control = ControlOf(graph, id, " - WRSetScrollPos");
    if (control == nullptr) {
        return 0;
    }
    control->position = control->PositionOf(value);
    control->Sync();
    CkInvalidate(graph, control->rect);
    return 1;
}

extern "C" DK_API int WRGetScrollPos(CkGraph* graph, int id, float* value) {
    ChildControl* control = ControlOf(graph, id, " - WRGetScrollPos");
    if (control == nullptr) {
        return 0;
    }
    if (value != nullptr) {
        *value = control->ValueOf(control->position);
    }
    return 1;
}

extern "C" DK_API int WRGetScrBar(CkGraph* graph, int id, float* minimum, float* maximum, float* step,
                                  float* page) {
    ChildControl* control = ControlOf(graph, id, " - WRGetScrBar");
    if (control == nullptr) {
        return 0;
    }
    if (minimum != nullptr) *minimum = control->minimum;
    if (maximum != nullptr) *maximum = control->minimum + control->range;
    // Step and page are worked back from the whole step counts, so they are the ones in effect and
    // not always those passed in: a bar from 0 to 10 made with step 3 reports about 3.33. A bar
    // without steps reports 0 for both.
    if (step != nullptr) *step = control->steps > 0 ? std::fabs(control->range / control->steps) : 0;
    if (page != nullptr)
        *page = control->steps > 0 ? std::fabs(control->pageSteps * control->range / control->steps) : 0;
    return 1;
}

extern "C" DK_API int WRChangeScrBar(CkGraph* graph, int id, float minimum, float maximum, float step,
                                     float page) {
    ChildControl* control = ControlOf(graph, id, " - WRChangeScrBar");
    if (control == nullptr) {
        return 0;
    }
    // The value must be read before SetRange, since the position means something else afterwards.
    // Position 8 on 0 to 100 by 5 is 40; after a change to 0 to 200 by 10 the same value lies at
    // position 4. A value that no longer fits goes to the nearer end, and the host is not called.
    const float value = control->ValueOf(control->position);
    control->SetRange(minimum, maximum, step, page);
    control->position = control->PositionOf(value);
    control->Sync();
    CkInvalidate(graph, control->rect);
    return 1;
}

extern "C" DK_API int WRSetButtonControl(CkGraph* graph, DkButtonProc proc, int kind, int style, float left,
                                         float top, float right, float bottom, DkColour colour,
                                         const char* caption, int user) {
    if (proc == nullptr) {
        return 0;
    }
    auto control = MakeObject<ChildControl>(graph, kButtonSubtype);
    if (!control) {
        return 0;
    }
    control->controlClass = kClassButton;
    // Any kind other than kToggle gives a momentary button, so this export cannot produce a group
    // or an LED.
    control->kind = kind == kToggle ? kToggle : kMomentary;
    control->style = std::clamp(style, 0, 4);
    control->buttonProc = proc;
    control->colour = colour;
    control->user = user;
    CopyText(control->caption, caption != nullptr ? caption : "");
    control->placement = QRectF(QPointF(left, top), QPointF(right, bottom));
    // The widget needs its id when it is built, before Adopt has assigned one, so the id is worked
    // out ahead. No other object may be added to the graph between here and Create, or the
    // widget's messages would name the wrong control.
    const int next = graph->objectCount + 1;
    QWidget* window = graph->window ? new ButtonWidget(graph, next, graph->window) : nullptr;
    control->Place(*graph);
    return Create(graph, std::move(control), window);
}

extern "C" DK_API int WRSetLEDControl(CkGraph* graph, float x, float y, float size, DkColour colour,
                                      int litColour, int layout) {
    // An LED has no host procedure. Presses on it end in the default branch of KpChildControlProc,
    // and WRChangeButtonState flips it without a call, so buttonProc can stay null.
    auto control = MakeObject<ChildControl>(graph, kButtonSubtype);
    if (!control) {
        return 0;
    }
    control->controlClass = kClassLed;
    control->kind = kLed;
    control->style = 4;
    control->colour = colour;
    control->litColour = litColour;
    control->layout = layout;
    control->ledSize = size;
    // x, y is the centre; the LED is a square of the size (a fraction of the graph's width).
    const QSize graphSize = CkGraphSize(graph);
    const double w = size;
    // The size is a share of the width, so the height is rescaled to give a square: 0.05 in a
    // graph of 800 by 400 is 40 pixels wide, and 0.05 * 800 / 400 = 0.1 of the height is 40 pixels
    // too. This is worked out once; if a resize changes the proportions, DrawButton still draws a
    // circle.
    const double h = graphSize.height() > 0 ? size * graphSize.width() / graphSize.height() : size;
    control->placement = QRectF(x - w / 2, y - h / 2, w, h);
    const int next = graph->objectCount + 1;
    QWidget* window = graph->window ? new ButtonWidget(graph, next, graph->window) : nullptr;
    return Create(graph, std::move(control), window);
}

extern "C" DK_API int WRSetButtonGroup(CkGraph* graph, DkButtonProc proc, int style, float left, float top,
                                       float right, float bottom, DkColour colour, int count, int layout,
                                       const char* captions, int user) {
    if (proc == nullptr) {
        return 0;
    }
    // More than 20 members would run into the window ids of the next group, and a single button is
    // no choice.
    if (count < 2 || count > kMaxGroupButtons) {
        Report(kErrRange, kTextAfter, " - WRSetButtonGroup");
        return 0;
    }
    auto control = MakeObject<ChildControl>(graph, kButtonSubtype);
    if (!control) {
        return 0;
    }
    control->controlClass = kClassGroup;
    control->kind = kGroup;
    control->style = std::clamp(style, 0, 4);
    control->buttonProc = proc;
    control->colour = colour;
    control->count = count;
    control->layout = layout;
    control->user = user;
    control->placement = QRectF(QPointF(left, top), QPointF(right, bottom));
    const int next = graph->objectCount + 1;
    const std::vector<QString> rows = CkTextRows(captions, count, kCaptionRow);
    control->buttons.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        GroupButton& button = control->buttons[static_cast<std::size_t>(i)];
        button.colour = colour;
        // Without captions the row list can be empty, and the members then get empty text. The
        // temporary Latin-1 array lives until the end of this statement, so the text has to be
        // copied here and not kept by pointer.
        CopyText(button.caption,
                 rows.empty() ? "" : rows[static_cast<std::size_t>(i)].toLatin1().constData());
        if (graph->window) {
            button.window = new ButtonWidget(graph, kGroupIdBase + kGroupIdStride * next + i, graph->window);
        }
    }
    // A group has no widget of its own, only those of its members, hence the null window.
    return Create(graph, std::move(control), nullptr);
}

// A result of 0 has several meanings: a button or LED that is off, the first member of a group, or
// a failed lookup. Only the last of these is reported.
extern "C" DK_API int WRGetButtonState(CkGraph* graph, int id) {
    ChildControl* control = ControlOf(graph, id, " - WRGetButtonState");
    return control != nullptr && control->kind >= kMomentary && control->kind <= kLed ? control->state : 0;
}

// The result depends on the kind: 1 for a momentary button, the previous state for the others. A
// group also returns 0 when it refuses the request, which looks the same as a change away from
// member 0.
extern "C" DK_API int WRChangeButtonState(CkGraph* graph, int id, int state) {
    ChildControl* control = ControlOf(graph, id, " - WRChangeButtonState");
    if (control == nullptr) {
        return 0;
    }
    switch (control->kind) {
        case kMomentary: {
            // Only styles 0 and 1 show the short press; the other styles just call the procedure.
            if (control->style <= 1) {
                control->pressedLook = true;
                Redraw(*control);
                CkInvalidate(graph, control->rect);
                g_pressed = {graph, id};
                QTimer::singleShot(kPressedMs, [window = graph->window, id] {
                    ButtonDelayEnd(window, 0, static_cast<uintptr_t>(id), 0);
                });
            }
            // The requested state goes straight to the host, with 1 as the old state. The
            // control's own state does not change, as a momentary button holds none after the
            // press.
            control->buttonProc(graph, id, state, 1);
            return 1;
        }
        case kToggle:
        case kLed: {
            // Toggle buttons and LEDs flip whatever is passed, without calling the procedure.
            const int old = control->state;
            control->state = old != 0 ? 0 : 1;
            Redraw(*control);
            CkInvalidate(graph, control->rect);
            return old;
        }
        case kGroup: {
            // An index out of range, or the member that is already pressed, changes nothing and
            // does not call the host.
            if (state < 0 || state >= control->count || state == control->state) {
                return 0;
            }
            const int old = control->state;
            // Stored before the host is called, so a procedure that asks for the state sees the
            // new one.
            control->state = state;
            Redraw(*control);
            CkInvalidate(graph, control->rect);
            control->buttonProc(graph, id, state, old);
            return old;
        }
        default:
            return 0;
    }
}

extern "C" DK_API int WRChangeButtonColor(CkGraph* graph, int id, DkColour colour, int button) {
    ChildControl* control = ControlOf(graph, id, " - WRChangeButtonColor");
    if (control == nullptr) {
        return 0;
    }
    // In the round styles 2 and 4 the whole group shares one colour and the button argument is
    // ignored. In the other styles just the one member changes, and control->colour keeps the
    // group's original colour. WRGetButtonColor uses the same test, so the two must stay in step.
    if (control->kind == kGroup && control->style != 2 && control->style != 4) {
        if (button < 0 || button >= control->count) {
            return 0;
        }
        control->buttons[static_cast<std::size_t>(button)].colour = colour;
    } else {
        control->colour = colour;
        for (GroupButton& b : control->buttons) {
            b.colour = colour;
        }
    }
    Redraw(*control);
    CkInvalidate(graph, control->rect);
    return 1;
}

extern "C" DK_API DkColour WRGetButtonColor(CkGraph* graph, int id, int button) {
    ChildControl* control = ControlOf(graph, id, " - WRGetButtonColor");
    if (control == nullptr) {
        return 0;
    }
    if (control->kind == kGroup && control->style != 2 && control->style != 4) {
        return button >= 0 && button < control->count
                   ? control->buttons[static_cast<std::size_t>(button)].colour
                   : 0;
    }
    return control->colour;
}

// The widget still belongs to the control and goes with it, so the caller must not delete it. The
// result is null for a graph without a window and for a group index out of range. Unlike the other
// exports, an unknown id is not reported here.
extern "C" DK_API DkWindow WRGetButtonWindow(CkGraph* graph, int id, int button) {
    if (graph == nullptr) {
        return nullptr;
    }
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr || object->type != DK_CHILD_CONTROL) {
        if (object != nullptr) {
            CkWrongType(object);
        }
        return nullptr;
    }
    auto* control = static_cast<ChildControl*>(object);
    if (control->kind == kGroup) {
        return button >= 0 && button < control->count
                   ? control->buttons[static_cast<std::size_t>(button)].window.data()
                   : nullptr;
    }
    return control->control.data();
}

// The arguments are ignored; what is to be released stands in g_pressed. A call with nothing
// pending, for instance after the button was removed, returns at once.
extern "C" DK_API void ButtonDelayEnd(DkWindow, unsigned, uintptr_t, uint32_t) {
    if (g_pressed.graph == nullptr) {
        return;
    }
    if (auto* control = FindAs<ChildControl>(g_pressed.graph, g_pressed.id, DK_CHILD_CONTROL)) {
        control->pressedLook = false;
        Redraw(*control);
        CkInvalidate(g_pressed.graph, control->rect);
    }
    g_pressed = {};
}

// The default handler for all child controls, reached from the widgets directly or through the
// graph's procedure. What wParam and lParam hold depends on the message: packed code and bar for
// scrolling, id and draw item for buttons. Scrolling returns 0, a handled draw item 1, and the
// colour messages a colour plus 1.
extern "C" DK_API intptr_t KpChildControlProc(DkWindow window, int message, intptr_t wParam,
                                              intptr_t lParam) {
    CkGraph* graph = CkGraphOfWindow(static_cast<QWidget*>(window));
    if (graph == nullptr) {
        return 0;
    }
    switch (message) {
        case DK_MSG_HSCROLL:
        case DK_MSG_VSCROLL: {
            ChildControl* control = nullptr;
            // A scroll message carries the widget and no id, so the control is found by comparing
            // pointers. lParam is not dereferenced here.
            for (auto& object : graph->objects) {
                if (object && object->type == DK_CHILD_CONTROL &&
                    static_cast<ChildControl*>(object.get())->control.data() ==
                        reinterpret_cast<QWidget*>(lParam)) {
                    control = static_cast<ChildControl*>(object.get());
                }
            }
            if (control == nullptr || control->controlClass != kClassScrollBar) {
                return 0;
            }
            const int code = static_cast<int>(wParam & 0xFFFF);
            int next = control->position;
            switch (code) {
                case DK_SB_LINEUP:
                    next -= 1;
                    break;
                case DK_SB_LINEDOWN:
                    next += 1;
                    break;
                case DK_SB_PAGEUP:
                    next -= control->pageSteps;
                    break;
                case DK_SB_PAGEDOWN:
                    next += control->pageSteps;
                    break;
                case DK_SB_TOP:
                    next = 0;
                    break;
                case DK_SB_BOTTOM:
                    next = control->steps;
                    break;
                case DK_SB_THUMBPOSITION:
                    // The mask matches the 16 bits the position travels in, so a drag can name
                    // positions 0 to 65535.
                    next = static_cast<int>((wParam >> 16) & 0xFFFF);
                    break;
                default:
                    return 0;
            }
            // A step beyond either end is cut back before the comparison: line up at position 0
            // gives -1, then 0, which is no change, and the host is not called.
            next = std::clamp(next, 0, control->steps);
            if (next != control->position) {
                float newValue = control->ValueOf(next);
                float oldValue = control->ValueOf(control->position);
                // The host decides: a result of 0 leaves the bar where it was. During the call
                // position still holds the old value, so WRGetScrollPos returns that one. Both
                // floats are locals, valid only during the call, and whatever the host writes to
                // them is not read back.
                if (control->scrollProc(graph, control->id, &newValue, &oldValue) != 0) {
                    control->position = next;
                }
            }
            // Needed after a refusal too: Qt has already moved its slider, and this puts it back
            // to the position that holds.
            control->Sync();
            return 0;
        }
        case DK_MSG_DRAWITEM: {
            const auto* item = reinterpret_cast<const DkDrawItem*>(lParam);
            if (item == nullptr) {
                return 0;
            }
            int button = -1;
            ChildControl* control = ControlOfId(graph, item->controlId, &button);
            if (control == nullptr) {
                Report(kErrNoObject, kTextAfter, "DrawItem");
                return 0;
            }
            if (item->action == DK_DRAW_PAINT) {
                auto* painter = static_cast<QPainter*>(item->painter);
                // Each widget paints in its own coordinates, so the rectangle starts at 0, 0 and
                // not at the control's place in the graph.
                const QRect local(QPoint(0, 0), static_cast<QWidget*>(item->window)->size());
                if (control->kind == kGroup && button >= 0 && button < control->count) {
                    const GroupButton& b = control->buttons[static_cast<std::size_t>(button)];
                    control->DrawButton(*painter, local, b.colour, button == control->state, b.caption);
                } else {
                    const CkColour shown = control->kind == kLed && control->state != 0
                                               ? CkColourOfIndex(control->litColour)
                                               : control->colour;
                    control->DrawButton(*painter, local, shown, control->state != 0 || control->pressedLook,
                                        control->caption);
                }
                return 1;
            }
            const bool pressed = item->action == DK_DRAW_PRESSED;
            switch (control->kind) {
                // The host is called twice per click: with 1 and old state 0 on the press, then
                // with 0 and old state 1 on the release.
                case kMomentary: {
                    const int old = control->state;
                    control->state = pressed ? 1 : 0;
                    Redraw(*control);
                    control->buttonProc(graph, control->id, control->state, old);
                    break;
                }
                case kToggle:
                    // The flip happens on the press; the release does nothing, otherwise each
                    // click would undo itself.
                    if (pressed) {
                        const int old = control->state;
                        control->state = old != 0 ? 0 : 1;
                        Redraw(*control);
                        control->buttonProc(graph, control->id, control->state, old);
                    }
                    break;
                case kGroup:
                    // Pressing the member that is already down is ignored, so a group always has
                    // one member pressed and the host hears only of real changes.
                    if (pressed && button >= 0 && button < control->count && button != control->state) {
                        const int old = control->state;
                        control->state = button;
                        Redraw(*control);
                        control->buttonProc(graph, control->id, button, old);
                    }
                    break;
                default:
                    break;
            }
            return 1;
        }
        case DK_MSG_CTLCOLORBTN:
        case DK_MSG_CTLCOLORSCROLLBAR: {
            int button = -1;
            ChildControl* control = ControlOfId(graph, static_cast<int>(wParam), &button);
            // 0 tells the sender that there is no colour to use. Real colours are returned with 1
            // added, so that a colour value of 0, such as a black background, is not mistaken for
            // this answer.
            if (control == nullptr || control->colour == 0) {
                return 0;
            }
            // Round shapes leave their corners free, so these styles answer with the graph's
            // background instead of the button's colour.
            if (control->style == 2 || control->style == 4) {
                return static_cast<intptr_t>(graph->background) + 1;
            }
            return static_cast<intptr_t>(control->colour) + 1;
        }
        default:
            return 0;
    }
}
