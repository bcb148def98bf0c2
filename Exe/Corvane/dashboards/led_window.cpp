#include "dashboards/led_window.h"

#include "Interfaces/TextFitting.h"
#include "dashboards/curve_colours.h"

#include <QFontMetrics>

#include <cstring>

namespace {

constexpr uint32_t kBackground = 0xD0D0D0;
constexpr DkColour kUnlit = 0xA0A0A0;
constexpr int kTextColour = 1;
constexpr int kCell = 40;  ///< an LED's square, in pixels
constexpr int kUnitCharacters = 15;
constexpr int kValueCharacters = 9;
constexpr int kLedLayout = 8;
/// The vertical title's top, in pixels of the full-size window. The page scales down with a
/// small window but its 8-point title does not: at the window's edge it stays clear of the top LED.
constexpr int kTitleTop = 1;

void SetTextStyle(int points) {
    RTContext& context = GaugeContext();
    std::strncpy(context.font.face, "Arial", sizeof context.font.face - 1);
    context.font.points = points;
    context.font.weight = 400;
    context.font.colourIndex = kTextColour;
}

}  // namespace

CCorvLedgrDialog::CCorvLedgrDialog(CCorvBoard& board, int element, const DEVBOARD& definition,
                                   QWidget* parent)
    : CCorvSingleGauge(board, element, definition, parent) {}

CCorvLedgrDialog::~CCorvLedgrDialog() {
    KillPage();
}

QSize CCorvLedgrDialog::ClientSizeFor(GaugeType type, int n) {
    if (type == GaugeType::VerticalLed) return {120, kCell * n + n / 2 + 73};
    return {kCell * n + n / 2 + 112, 65};
}

int CCorvLedgrDialog::LedCount() const {
    return std::clamp(static_cast<int>(Definition().colourCodes.size()), 1, kMaxLedSegments);
}

QSize CCorvLedgrDialog::InitialClientSize() const {
    return ClientSizeFor(Type(), LedCount());
}

void CCorvLedgrDialog::ResetGaugeState() {
    m_alarm = AlarmState::Normal;
    m_leds.clear();
    m_text = nullptr;
}

bool CCorvLedgrDialog::IsLit(int led) const {
    return led >= 0 && led < static_cast<int>(m_leds.size()) && m_leds[static_cast<size_t>(led)].lit;
}

int CCorvLedgrDialog::ValueObject(AlarmState state) const {
    switch (state) {
        case AlarmState::High:
            return m_values[1];
        case AlarmState::Low:
            return m_values[2];
        default:
            return m_values[0];
    }
}

void CCorvLedgrDialog::BuildGraphs(CkPage& page) {
    ResetGaugeState();
    if (DataSet() == nullptr || (Type() != GaugeType::VerticalLed && Type() != GaugeType::HorizontalLed))
        return;
    const DEVBOARD& d = Definition();
    const int n = LedCount();
    const QSize client = InitialClientSize();
    const double W = client.width(), H = client.height();
    // The text graph lies under the LEDs, which are made after it.
    m_text = CkCreateGraph(&page, QRectF(0, 0, 1, 1));
    if (m_text == nullptr) return;
    CkGraph* g = m_text;
    CkSetBackground(g, kBackground);
    // Title and unit stand before the value boxes: they are painted once, not at every value.
    CkKeepStaticLayer(g, true);
    AttachGraph(g);
    SetTextStyle(8);
    m_title = CkCreateText(g, 0.5, (IsVertical() ? kTitleTop : 3) / H, GetGaugeTitle(), kCkAlignCentre);
    const QString unitText = Unit().left(kUnitCharacters);
    const int unit = IsVertical() ? CkCreateText(g, 60 / W, (kCell * n + 58) / H, unitText, kCkAlignCentre)
                                  : CkCreateText(g, (kCell * n + 59) / W, 50 / H, unitText, kCkAlignCentre);
    SetTextStyle(12);
    const QRectF box =
        IsVertical() ? QRectF(QPointF(15 / W, (kCell * n + 29) / H), QPointF(105 / W, (kCell * n + 54) / H))
                     : QRectF(QPointF((kCell * n + 14) / W, 22 / H), QPointF((kCell * n + 104) / W, 47 / H));
    const int textColours[1] = {kTextColour};
    const int32_t backgrounds[3] = {d.normalColour, d.highAlarmColour, d.lowAlarmColour};
    for (int k = 0; k < 3; ++k) {
        m_values[k] =
            WRSetDynText(g, DataSet()->Id(), 0, static_cast<float>(box.left()), static_cast<float>(box.top()),
                         static_cast<float>(box.right()), static_cast<float>(box.bottom()), -1, 1,
                         textColours, LibraryColour(backgrounds[k]), 1, kValueCharacters, 0, 0, 4);
        // In a small window the unit keeps its line under the box, which gives way to it.
        WRKeepTextAbove(g, m_values[k], unit);
        RecordValueText(g, m_values[k], k);
        if (k > 0) CkShowObject(g, m_values[k], false);
    }
    m_leds.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        QRectF area;
        if (IsVertical()) {
            const double y = ((n - i) * kCell - 15) / H;
            area = QRectF(QPointF(kCell / W, y), QPointF(2 * kCell / W, y + kCell / H));
        } else {
            const double x = (10 + kCell * i) / W;
            area = QRectF(QPointF(x, 16 / H), QPointF(x + kCell / W, 56 / H));
        }
        CkGraph* graph = CkCreateGraph(&page, area);
        if (graph == nullptr) continue;
        CkSetBackground(graph, kBackground);
        AttachGraph(graph);
        CLedLed& led = m_leds[static_cast<size_t>(i)];
        led.graph = graph;
        const int colour = i < static_cast<int>(d.colourCodes.size())
                               ? static_cast<int>(d.colourCodes[static_cast<size_t>(i)])
                               : 0;
        led.control = WRSetLEDControl(graph, 0.5f, 0.5f, 0.95f, kUnlit, colour, kLedLayout);
        if (auto* window = static_cast<QWidget*>(WRGetButtonWindow(graph, led.control, 0))) {
            window->installEventFilter(this);
        }
    }
    if (page.window != nullptr) {
        FitGraphs(page, page.window->size());
        CkResizePage(&page, page.window->size());
    }
    const int pending = TakePending();
    if ((pending & PendingRedraw) != 0) RequestRedraw();
    if ((pending & PendingTitle) != 0) RefreshTitle();
}

void CCorvLedgrDialog::FitGraphs(CkPage& page, QSize pageSize) {
    (void)page;
    if (!IsVertical() || m_leds.empty() || pageSize.height() <= 0) return;
    const int n = LedCount();
    const QSize client = InitialClientSize();
    const double H = pageSize.height();
    const double s = H / client.height();
    // From the foot up: the unit's line, stood at the foot in a small window; the value box a
    // line gap above it, keeping at least a legible line; then the LEDs, which
    // share what is left under the title when their own cells would reach into the box.
    SetTextStyle(8);
    const int line = QFontMetrics(CkQFont(GaugeContext().font)).height();
    const double unitTop = std::min((kCell * n + 58) * s, H - line);
    const double boxBottom = unitTop - 2 - ck::kLineGap;
    const double boxTop = std::min((kCell * n + 29) * s, boxBottom - ck::kLegiblePixels);
    const double ledTop = std::max((kCell - 15) * s, static_cast<double>(kTitleTop + line));
    const double ledBottom = std::min((kCell * n + 25) * s, boxTop - ck::kLineGap);
    const double cell = std::max(1.0, (ledBottom - ledTop) / n);
    for (int i = 0; i < static_cast<int>(m_leds.size()); ++i) {
        CkGraph* graph = m_leds[static_cast<size_t>(i)].graph;
        if (graph == nullptr) continue;
        const double y = ledBottom - (i + 1) * cell;
        graph->placement = QRectF(graph->placement.left(), y / H, graph->placement.width(), cell / H);
    }
}

void CCorvLedgrDialog::ShowAlarm(AlarmState state) {
    m_alarm = state;
    for (const AlarmState s : {AlarmState::Normal, AlarmState::High, AlarmState::Low}) {
        CkShowObject(m_text, ValueObject(s), s == state);
    }
}

void CCorvLedgrDialog::AfterPush(float x, std::optional<int32_t> raw) {
    if (const std::optional<AlarmState> next = NextAlarmState(m_alarm, x, Levels())) ShowAlarm(*next);
    const DEVBOARD& d = Definition();
    for (size_t i = 0; i < m_leds.size(); ++i) {
        CLedLed& led = m_leds[i];
        if (led.graph == nullptr || led.control == 0) continue;
        // No value lights nothing.
        const bool lit = raw && i < d.lowValues.size() && i < d.highValues.size() && d.lowValues[i] <= *raw &&
                         *raw <= d.highValues[i];
        if (lit == led.lit) continue;
        led.lit = lit;
        // A state change of an LED toggles it: it is made only on a real change.
        WRChangeButtonState(led.graph, led.control, lit ? 1 : 0);
    }
}

void CCorvLedgrDialog::RefreshTitle() {
    if (ValueGraph() == nullptr) return;
    ReplaceText(m_text, m_title, GetGaugeTitle());
}

void CCorvLedgrDialog::RequestRedraw() {
    if (ValueGraph() == nullptr) return;
    for (const int id : m_values) CkRedrawObject(m_text, id);
}
