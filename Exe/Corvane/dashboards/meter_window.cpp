#include "dashboards/meter_window.h"

#include "Interfaces/TextFitting.h"

#include <QFontMetrics>
#include <cstring>

namespace {

// The meters' client sizes: a round dial and the upper half of one.
constexpr QSize kRoundClient(220, 220);
constexpr QSize kHalfClient(260, 170);
constexpr int kNoColour = -1;

/// What differs between the two meter forms.
struct MeterLayout {
    float x, y, diameter;
    int fromAngle, toAngle;
    int needleStyle;
    float tickLength;
    int tickPosition;
    float valueOffsetY;
    float unitsOffsetY;
    float bandWidth;
    float borderX, borderY, borderWidth, borderHeight;
    int labelPoints;
};
// The half meter's border top is the float just below 0.25.
constexpr MeterLayout kHalf{0.5f, 0.65f, 1.13f, 30,   150,         3,     0.05f, 0,
                            0.4f, 0.25f, 0.0f,  0.5f, 0.24999997f, 2.13f, 1.33f, 7};
constexpr MeterLayout kRound{0.5f,  0.5f,  0.85f, 310,  230,  4,     0.045f, 4,
                             0.88f, 0.58f, 0.05f, 0.5f, 0.4f, 1.85f, 1.05f,  8};

void SetTextStyle(int points, int32_t colour) {
    RTContext& context = GaugeContext();
    std::strncpy(context.font.face, "Arial", sizeof context.font.face - 1);
    context.font.points = points;
    context.font.weight = 400;
    context.font.colourIndex = colour;
}

}  // namespace

CCorvMeterDialog::CCorvMeterDialog(CCorvBoard& board, int element, const DEVBOARD& definition,
                                   QWidget* parent)
    : CCorvSingleGauge(board, element, definition, parent) {}

CCorvMeterDialog::~CCorvMeterDialog() {
    KillPage();
}

QSize CCorvMeterDialog::InitialClientSize() const {
    return IsHalf() ? kHalfClient : kRoundClient;
}

uint32_t CCorvMeterDialog::PageColour() const {
    return static_cast<uint32_t>(Definition().backgroundColour) & 0x00FFFFFF;
}

void CCorvMeterDialog::BuildGraphs(CkPage& page) {
    m_graph = CkCreateGraph(&page, QRectF(0, 0, 1, 1));
    if (m_graph == nullptr || DataSet() == nullptr) return;
    CkGraph* g = m_graph;
    const DEVBOARD& d = Definition();
    CkSetBackground(g, PageColour());
    AttachGraph(g);
    const MeterLayout& m = IsHalf() ? kHalf : kRound;
    SetTextStyle(m.labelPoints, LibraryColour(d.labelColour));
    const int graduations = std::max(2, d.firstCount);
    const int needle[1] = {LibraryColour(d.needleColour)};
    // One zone colour per alarm index (normal, high, low); the library reads five.
    const int zones[5] = {LibraryColour(d.normalColour), LibraryColour(d.highAlarmColour),
                          LibraryColour(d.lowAlarmColour), kNoColour, kNoColour};
    m_meter = WRSetMeter(g, DataSet()->Id(), -1, 0.0f, 1.0f, m.x, m.y, m.diameter, m.fromAngle, m.toAngle,
                         m.needleStyle, needle, m.tickLength, 1.0f / static_cast<float>(graduations - 1),
                         d.secondCount, m.tickPosition, 0, 0, 1, 0, 0.0f, m.valueOffsetY, 0, 1, 0.0f,
                         m.unitsOffsetY, 1, m.bandWidth, zones);
    if (m_meter == 0) return;
    const DkColour background = PageColour();
    WRSetMeterBorder(g, m_meter, m.borderX, m.borderY, m.borderWidth, m.borderHeight, background, 1,
                     background, 1);
    SetTextStyle(8, LibraryColour(d.labelColour));
    // The title stands at the foot of the page, and the dial with its value and units above it:
    // the plot ends a line gap above the title's line, whatever the window's size.
    m_title = CkCreateText(g, 0.5, 1.0, GetGaugeTitle(), kCkAlignCentre | kCkAlignBaseline);
    const QFontMetrics title(CkQFont(GaugeContext().font));
    CkSetPlotLeastBottom(g, title.height() + ck::kLineGap);
    RecordValueText(g, m_meter, 0);
    const int pending = TakePending();
    if ((pending & PendingRedraw) != 0) RequestRedraw();
    if ((pending & PendingTitle) != 0) RefreshTitle();
}

void CCorvMeterDialog::RefreshTitle() {
    if (ValueGraph() == nullptr) return;
    ReplaceText(m_graph, m_title, GetGaugeTitle());
}

void CCorvMeterDialog::RequestRedraw() {
    if (ValueGraph() != nullptr) CkRedrawObject(m_graph, m_meter);
}
