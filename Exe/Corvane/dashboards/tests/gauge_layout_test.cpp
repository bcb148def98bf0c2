// Every gauge window lays its texts out from the font it writes them in: at the small size a user
// gives it, at the size of the demo's compact board and at a large one, its title, unit, value and
// scale labels neither stand on each other nor run out of the window. The boxes checked are the
// ones the painting itself used.
#include "board_fixture.h"

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include <QApplication>
#include <array>
#include <cmath>
#include <map>

namespace boardtest {
namespace {

// The demo's gauges, without their places: each window opens at its own size.
constexpr const char* kGauges = R"({BOARD}
METERROUND(NAME="Engine speed",UNIT="rpm",VAR0=ENGINE_RPMMES_0,TIT0="Engine speed",VMI0=0,VMA0=8000,
  AMI0=700,AMA0=7000,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF,BAKC=0xFFFFFF,LBLC=0x800000,NDC0=0x404040,NBET=5,NBTI=3)
METERHALF(NAME="Intake pressure",UNIT="mbar",VAR0=PRS_INTAKE_0,TIT0="Intake pressure",VMI0=0,VMA0=1200,
  AMI0=200,AMA0=1060,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF,BAKC=0xFFFFFF,LBLC=0x800000,NDC0=0x404040,NBET=4,NBTI=3)
BARVER(NAME="Coolant",UNIT="K",VAR0=TEMP_ENGINE_0,TIT0="Coolant temperature",VMI0=253,VMA0=393,VCE0=253,
  AMI0=323,AMA0=378,AHY0=4,ALC0=0x00FFFF,ANC0=0xFF0000,AHC0=0x0000FF,NBET=5,NBTI=3)
BARHOR(NAME="Throttle",UNIT="thousandths",VAR0=POS_THROTTLE_0,TIT0="Throttle position",VMI0=0,VMA0=1000,VCE0=0,
  AMI0=0,AMA0=1000,AHY0=100,ALC0=0x00FFFF,ANC0=0x808000,AHC0=0x0000FF,NBET=11,NBTI=3)
LEDHOR(NAME="Richness",UNIT="thousandths",VAR0=LAMBDA_0,TIT0="Richness upstream",
  AMI0=950,AMA0=1250,AHY0=500,ALC0=0x0000FF,ANC0=0x00FF00,AHC0=0x00FFFF,
  VMI0=0,VMA0=850,VCL0=14,VMI1=851,VMA1=900,VCL1=14,VMI2=901,VMA2=950,VCL2=10,VMI3=951,VMA3=1000,VCL3=10,
  VMI4=1001,VMA4=1050,VCL4=10,VMI5=1051,VMA5=1100,VCL5=10,VMI6=1101,VMA6=1150,VCL6=12,VMI7=1151,VMA7=2000,VCL7=12)
LEDVER(NAME="Battery",UNIT="V/100",VAR0=LAMBDA_0,TIT0="Battery",
  AMI0=1200,AMA0=1500,AHY0=10,ALC0=0x0000FF,ANC0=0x00FF00,AHC0=0x00FFFF,
  VMI0=0,VMA0=1155,VCL0=12,VMI1=1156,VMA1=1249,VCL1=14,VMI2=1250,VMA2=1419,VCL2=10,VMI3=1420,VMA3=2000,VCL3=12)
)";

/// The client widths of the demo's compact board (its windows' RCTS) and the smaller ones a user
/// may give them (three quarters of it), by kind.
struct Widths {
    int small, demo;
};
const std::map<GaugeType, Widths> kWidths = {
    {GaugeType::RoundMeter, {97, 130}},     {GaugeType::HalfMeter, {112, 150}},
    {GaugeType::VerticalBar, {33, 45}},     {GaugeType::HorizontalBar, {306, 409}},
    {GaugeType::HorizontalLed, {306, 409}}, {GaugeType::VerticalLed, {46, 62}},
};

struct Box {
    std::string what;
    QRect rect;  ///< page coordinates
};

class GaugeLayout : public BoardFixture {
protected:
    /// What the window's texts covered at its last paint.
    static std::vector<Box> Texts(const CCorvGaugeWindow& window) {
        std::vector<Box> boxes;
        for (int slot = 0; slot < kCkGraphsPerPage; ++slot) {
            const CkGraph* graph = CkGraphOfPage(window.Page(), slot);
            if (graph == nullptr || !graph->window) continue;
            const QPoint corner = graph->window->geometry().topLeft();
            const auto add = [&](const std::string& what, const QRect& r) {
                if (r.isValid() && !r.isEmpty()) boxes.push_back({what, r.translated(corner)});
            };
            for (const auto& object : graph->objects) {
                if (!object || !object->visible) continue;
                if (object->type == kCkKindText) {
                    // A plain text's rectangle is its line with a pixel around it.
                    add("text \"" + object->Text().toStdString() + "\"", object->rect.adjusted(1, 1, -1, -1));
                } else if (object->type == DK_DYN_TEXT) {
                    add("value box", object->rect);
                } else if (object->type == kCkKindAxis) {
                    for (const QRect& label : static_cast<const CkAxis&>(*object).labelBoxes)
                        add("scale label", label);
                } else if (object->type == DK_METER) {
                    std::array<int, 4 * 32> edges{};
                    auto* g = const_cast<CkGraph*>(graph);
                    const int n = std::min(32, WRGetMeterTextBoxes(g, object->id, edges.data(), 32));
                    for (int k = 0; k < n; ++k) {
                        const QRect r(QPoint(edges[4 * k], edges[4 * k + 1]),
                                      QPoint(edges[4 * k + 2], edges[4 * k + 3]));
                        add(k == 0 ? "meter value" : k == 1 ? "meter units" : "meter label", r);
                    }
                }
            }
        }
        return boxes;
    }
};

TEST_F(GaugeLayout, TextsStayApartAndInsideTheWindowFromSmallToLarge) {
    Connect(kGauges);
    SetValue(Rpm, 4200);
    SetValue(Temperature, 374);
    SetValue(Intake, 1000);
    SetValue(Throttle, 420);
    Settle(Lambda, 1020);
    int checked = 0;
    for (CCorvGaugeWindow* w : Windows()) {
        const auto widths = kWidths.find(w->Type());
        if (widths == kWidths.end()) continue;
        w->BuildPage();
        const QSize initial = w->InitialSize();
        // Small, the demo's and a large one: twice the window's own.
        for (const int width : {widths->second.small, widths->second.demo, 2 * initial.width()}) {
            const QSize size(width, static_cast<int>(std::lround(width * w->AspectRatio())));
            w->resize(size);
            QApplication::processEvents();
            (void)w->grab();  // paints the window: the boxes are those of this size
            const QRect window(QPoint(0, 0), w->Page()->window->size());
            const std::vector<Box> boxes = Texts(*w);
            const std::string where = w->GaugeName().toStdString() + " at " + std::to_string(size.width()) +
                                      "x" + std::to_string(size.height());
            EXPECT_GE(boxes.size(), 3U) << where;
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_TRUE(window.contains(boxes[i].rect))
                    << where << ": " << boxes[i].what << " leaves the window";
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    EXPECT_FALSE(boxes[i].rect.intersects(boxes[j].rect))
                        << where << ": " << boxes[i].what << " meets " << boxes[j].what;
                }
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 18);
}

}  // namespace
}  // namespace boardtest
