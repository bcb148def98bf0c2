#include "dashboards/bar_window.h"

#include "Interfaces/TextFitting.h"
#include "Platform/Text.h"

#include <QFontMetrics>
#include <cmath>
#include <cstring>

namespace {

constexpr QSize kVerticalClient(119, 310);
constexpr QSize kHorizontalClient(524, 67);
constexpr uint32_t kBackground = 0xD0D0D0;
constexpr int kTextColour = 1;
constexpr int kUnitCharacters = 15;
constexpr int kValueCharacters = 9;
/// The title's top, a fraction of the height.
constexpr double kTitleTop = 0.025;

/// The layout of the two directions.
struct BarLayout {
    QRectF plot;
    bool graduatedHorizontal;
    double unitX, unitY;
    int unitAngle;
    int direction;
    QRectF value;
};
constexpr BarLayout kVertical{QRectF(QPointF(0.6, 0.1), QPointF(0.95, 0.85)),  false, 0.06, 0.5, 90, 0,
                              QRectF(QPointF(0.12, 0.89), QPointF(0.88, 0.97))};
constexpr BarLayout kHorizontal{QRectF(QPointF(0.02, 0.22), QPointF(0.8, 0.75)), true, 0.9, 0.65, 0, 1,
                                QRectF(QPointF(0.81, 0.22), QPointF(0.98, 0.6))};

void SetTextStyle(int points) {
    RTContext& context = GaugeContext();
    std::strncpy(context.font.face, "Arial", sizeof context.font.face - 1);
    context.font.points = points;
    context.font.weight = 400;
    context.font.colourIndex = kTextColour;
}

}  // namespace

CCorvBargrDialog::CCorvBargrDialog(CCorvBoard& board, int element, const DEVBOARD& definition,
                                   QWidget* parent)
    : CCorvSingleGauge(board, element, definition, parent) {}

CCorvBargrDialog::~CCorvBargrDialog() {
    KillPage();
}

QSize CCorvBargrDialog::InitialClientSize() const {
    return IsVertical() ? kVerticalClient : kHorizontalClient;
}

void CCorvBargrDialog::ResetGaugeState() {
    m_alarm = AlarmState::Normal;
    m_graph = nullptr;
}

int CCorvBargrDialog::ValueObject(AlarmState state) const {
    switch (state) {
        case AlarmState::High:
            return m_values[1];
        case AlarmState::Low:
            return m_values[2];
        default:
            return m_values[0];
    }
}

void CCorvBargrDialog::BuildGraphs(CkPage& page) {
    m_alarm = AlarmState::Normal;
    m_graph = CkCreateGraph(&page, QRectF(0, 0, 1, 1));
    if (m_graph == nullptr || DataSet() == nullptr) return;
    if (Type() != GaugeType::VerticalBar && Type() != GaugeType::HorizontalBar) return;
    CkGraph* g = m_graph;
    CkSetBackground(g, kBackground);
    // Title, scale and unit stand before the bar: they are painted once, not at every value.
    CkKeepStaticLayer(g, true);
    AttachGraph(g);
    const BarLayout& layout = IsVertical() ? kVertical : kHorizontal;
    const DEVBOARD& d = Definition();
    SetTextStyle(8);
    m_title = CkCreateText(g, 0.5, kTitleTop, GetGaugeTitle(), kCkAlignCentre);
    CkSetPlotArea(g, layout.plot);
    if (IsVertical()) {
        // In a small window the label at the scale's top would run into the title: the plot
        // keeps the title and half a label above it. Where that matters, the title's own top
        // is the same share of it as of the plot's fraction.
        const QFontMetrics metrics(CkQFont(GaugeContext().font));
        const int below = ck::CentreBelow(0, metrics.height(), metrics.height());
        CkSetPlotLeastTop(g, static_cast<int>(std::ceil(below / (1.0 - kTitleTop / layout.plot.top()))));
        // Likewise the label at the scale's foot keeps a line gap from the value box under the
        // plot: in a low window the plot ends higher. With the value box's top a share t of the
        // height and the plot's foot a share g above it, a foot kept c pixels clear needs
        // c * (1 - t + g) / g pixels under the plot.
        const double gap = layout.value.top() - layout.plot.bottom();
        const int clear = (metrics.height() + 1) / 2 + ck::kLineGap;
        CkSetPlotLeastBottom(g, static_cast<int>(std::ceil(clear * (1.0 - layout.value.top() + gap) / gap)));
    }
    CkSetWorld(g, 0.0, 1.0, 0.0, 1.0);
    const int labels = std::max(2, d.firstCount);
    // The axis along the bar carries no graduation; the other one the NBET labels.
    const int plain = CkCreateAxis(g, !layout.graduatedHorizontal, 0.0, 1.0, 1.0, 0.0);
    if (CkAxis* axis = CkAxisById(g, plain)) axis->labelsShown = 0;
    m_axis = CkCreateAxis(g, layout.graduatedHorizontal, 0.0, 1.0, 1.0 / (labels - 1), 0.0);
    if (CkAxis* axis = CkAxisById(g, m_axis)) axis->minorTicks = d.secondCount;
    FillLabels();
    SetTextStyle(8);
    const int unit = CkCreateText(g, layout.unitX, layout.unitY, Unit().left(kUnitCharacters), kCkAlignCentre,
                                  layout.unitAngle);
    // The scale's labels leave the unit its place beside them in a small window.
    if (CkAxis* axis = CkAxisById(g, m_axis)) axis->clearOf = unit;
    const DkColour fills[1] = {static_cast<DkColour>(d.normalColour)};
    const int range = ScaleRange();
    const float base = static_cast<float>(d.centreValue - ScaleLow()) / static_cast<float>(range);
    m_bar =
        WRSetBargraph(g, DataSet()->Id(), base, layout.direction, 0.5f, 0.5f, 1.0f, fills, nullptr, nullptr);
    SetTextStyle(12);
    const int textColours[1] = {kTextColour};
    const int32_t backgrounds[3] = {d.normalColour, d.highAlarmColour, d.lowAlarmColour};
    for (int n = 0; n < 3; ++n) {
        const QRectF& r = layout.value;
        m_values[n] =
            WRSetDynText(g, DataSet()->Id(), 0, static_cast<float>(r.left()), static_cast<float>(r.top()),
                         static_cast<float>(r.right()), static_cast<float>(r.bottom()), -1, 1, textColours,
                         LibraryColour(backgrounds[n]), 1, kValueCharacters, 0, m_bar, 4);
        // The horizontal bar's unit stands under the value box, which gives way to it.
        if (!IsVertical()) WRKeepTextAbove(g, m_values[n], unit);
        RecordValueText(g, m_values[n], n);
        if (n > 0) CkShowObject(g, m_values[n], false);
    }
    const int pending = TakePending();
    if ((pending & PendingRedraw) != 0) RequestRedraw();
    if ((pending & PendingTitle) != 0) RefreshTitle();
}

void CCorvBargrDialog::FillLabels() {
    CkAxis* axis = CkAxisById(m_graph, m_axis);
    if (axis == nullptr) return;
    const int labels = std::max(2, Definition().firstCount);
    axis->labels.clear();
    for (int i = 0; i < labels; ++i) {
        const std::optional<std::string> text = FormatValue(static_cast<float>(i * 1.0 / (labels - 1)), 0, 0);
        axis->labels.push_back(FromCp1252(text.value_or(std::string())));
    }
    CkRedrawObject(m_graph, m_axis);
}

void CCorvBargrDialog::ShowAlarm(AlarmState state) {
    m_alarm = state;
    for (const AlarmState s : {AlarmState::Normal, AlarmState::High, AlarmState::Low}) {
        CkShowObject(m_graph, ValueObject(s), s == state);
    }
}

void CCorvBargrDialog::AfterPush(float x, std::optional<int32_t> /*raw*/) {
    if (const std::optional<AlarmState> next = NextAlarmState(m_alarm, x, Levels())) ShowAlarm(*next);
}

void CCorvBargrDialog::RefreshTitle() {
    if (ValueGraph() == nullptr) return;
    ReplaceText(m_graph, m_title, GetGaugeTitle());
}

void CCorvBargrDialog::RequestRedraw() {
    if (ValueGraph() != nullptr) RedrawValues();
}

void CCorvBargrDialog::RedrawValues() {
    for (const int id : m_values) CkRedrawObject(m_graph, id);
    FillLabels();
}
