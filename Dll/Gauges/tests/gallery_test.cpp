// The gallery: every kind of gauge object built, fed and painted through the exports into PNG
// sheets, at twice the pixel density, as a person would look at them.

#include "fixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

constexpr qreal kRatio = 2.0;
constexpr int kSamples = 180;

class Gallery : public GaugeTest {
protected:
    // A graph of its own page, sized like a gauge window.
    CkGraph* Window(int number, QSize size, CkColour background) {
        CkPage* p = CkCreatePage(&context, number, nullptr, QStringLiteral("PAGE%1").arg(number), background);
        CkResizePage(p, size);
        CkGraph* g = CkCreateGraph(p, QRectF(0, 0, 1, 1));
        CkSetBackground(g, background);
        pages.push_back(number);
        return g;
    }
    void TearDown() override {
        for (int number : pages) {
            KillRTPage(number);
        }
        GaugeTest::TearDown();
    }
    // Lays graphs out on one sheet with a caption under each and writes it.
    static QString Sheet(const QString& name, const std::vector<std::pair<CkGraph*, QString>>& graphs,
                         int columns) {
        const int gap = 16;
        QSize cell;
        for (const auto& entry : graphs) {
            cell = cell.expandedTo(CkGraphSize(entry.first));
        }
        const int rows = (static_cast<int>(graphs.size()) + columns - 1) / columns;
        const QSize size(columns * (cell.width() + gap) + gap, rows * (cell.height() + gap + 22) + gap);
        QImage sheet(size * kRatio, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(kRatio);
        sheet.fill(QColor(226, 229, 234));
        QPainter painter(&sheet);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QFont caption(QStringLiteral("DejaVu Sans"));
        caption.setPixelSize(12);
        painter.setFont(caption);
        for (std::size_t i = 0; i < graphs.size(); ++i) {
            const int x = gap + static_cast<int>(i % columns) * (cell.width() + gap);
            const int y = gap + static_cast<int>(i / columns) * (cell.height() + gap + 22);
            painter.drawImage(QPoint(x, y), CkRenderGraph(graphs[i].first, kRatio));
            painter.setPen(QColor(150, 155, 165));
            painter.drawRect(QRectF(x - 0.5, y - 0.5, CkGraphSize(graphs[i].first).width() + 1,
                                    CkGraphSize(graphs[i].first).height() + 1));
            painter.setPen(QColor(40, 44, 52));
            painter.drawText(QPoint(x, y + CkGraphSize(graphs[i].first).height() + 16), graphs[i].second);
        }
        painter.end();
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        const QString path = QStringLiteral(GALLERY_DIR "/") + name;
        sheet.save(path);
        return path;
    }
    static bool Painted(CkGraph* graph, QRect area) {
        const QImage image = CkRenderGraph(graph);
        const QRgb background = image.pixel(0, 0);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != background) {
                    return true;
                }
            }
        }
        return false;
    }
    std::vector<int> pages;
};

float Wave(int i, float phase) {
    return 0.5f + 0.38f * std::sin(i * 0.09f + phase) + 0.06f * std::sin(i * 0.53f);
}

}  // namespace

TEST_F(Gallery, MetersAlarmBandsAndBorders) {
    const char names[2][32] = {"Engine speed", "Oil pressure"};
    const int set = WRDefineDynDataSet("Engine", 2, "x1000 rpm", &names[0][0], 100, nullptr);
    WRSetAlarm(set, 1, 6.0f, "HIGH");
    WRSetAlarm(set, 2, 1.0f, "LOW");
    WRSetAlarm(set, 3, 7.2f, "HIGH HIGH");
    context.font.points = 9;
    const int zones[5] = {-1, 0x0033AAFF, 0x00E0A040, 0x002020D0, -1};
    const int red[1] = {12};
    CkGraph* round = Window(2, QSize(300, 300), 0x00F4F4F4);
    const int meter = WRSetMeter(round, set, 0, 0, 8, 0.5f, 0.52f, 0.76f, -45, 225, 4, red, 0.05f, 1, 4, 0, 0,
                                 0, 1, 2, 0, 0.42f, 1, 1, 0, 0.25f, 1, 0.035f, zones);
    WRSetMeterBorder(round, meter, 0.5f, 0.5f, 0.96f, 0.96f, 0x00FAFAFA, 2, 0x00505050, 2);
    CkGraph* half = Window(3, QSize(300, 200), kCkWhite);
    const int green[1] = {2};
    WRSetMeter(half, set, 1, 0, 1, 0.5f, 0.84f, 0.7f, 0, 180, 2, green, 0.06f, 0.1f, 1, 4, 4, 1, 1, 2, 0,
               -0.35f, 1, 0, 0, 0, 1, 0.03f, nullptr);
    CkGraph* dark = Window(4, QSize(300, 300), 0x00302820);
    context.font.colourIndex = 15;
    context.line = {0, 1, 15};
    const int yellow[1] = {14};
    WRSetMeter(dark, set, 0, 0, 8, 0.5f, 0.5f, 0.74f, -60, 240, 1, yellow, 0.04f, 1, 1, 3, 0, 1, 1, 2, 0,
               0.45f, 1, 0, 0, 0, 0, 0, nullptr);
    context.font.colourIndex = 0;
    context.line = {0, 1, 0};
    CkGraph* arc = Window(5, QSize(300, 300), kCkWhite);
    WRSetArcMeter(arc, set, 1, 0, 1, 0, 0.5f, 0.55f, 0.74f, -45, 225, 9, 7, 0.08f, 0.04f, 0.25f, 4, 4, 2, 1,
                  1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    CkGraph* pie = Window(6, QSize(300, 300), kCkWhite);
    WRSetPieMeter(pie, set, 1, 0, 1, 0.5f, 0.5f, 0.55f, 0.74f, -30, 210, 2, 17, 0.04f, 0.25f, 1, 4, 2, 1, 0,
                  0, nullptr);
    for (int i = 0; i < kSamples; ++i) {
        float v[2] = {6.6f * Wave(i, 0), Wave(i, 1.7f)};
        WRUpdateData(set, v, nullptr);
    }
    float v[2] = {6.9f, 0.72f};
    WRUpdateData(set, v, nullptr);
    const QString path = Sheet(QStringLiteral("gallery_meters.png"),
                               {{round, "Round meter, alarm bands, circular border"},
                                {half, "Half meter, outside ticks"},
                                {dark, "Meter on a dark face"},
                                {arc, "Arc meter"},
                                {pie, "Pie meter"}},
                               3);
    EXPECT_TRUE(QImage(path).width() > 0);
    EXPECT_TRUE(Painted(round, QRect(140, 140, 20, 20)));
}

TEST_F(Gallery, ScopesWithTimeAxesLabelsGridsAndAlarms) {
    const char names[3][32] = {"Boost", "Lambda", "Throttle"};
    const int set = WRDefineDynDataSet("Intake", 3, "bar", &names[0][0], 3000, nullptr);
    WRSetAlarm(set, 1, 0.78f, "HIGH");
    WRSetAlarm(set, 2, 0.15f, "LOW");
    context.font.points = 8;
    CkGraph* scope = Window(7, QSize(520, 280), kCkWhite);
    CkSetPlotArea(scope, QRectF(0.09, 0.05, 0.82, 0.8));
    CkSetWorld(scope, 0, 10, 0, 1);
    CkCreateAxis(scope, false, 0, 1, 0.25, 0);
    context.line = {2, 1, 7};
    const int time = WRDrawTimeAxis(scope, 2.0f, 1, 0, 1, 0);
    WRDynGrid(scope, time, 2, 0);
    context.line = {0, 1, 0};
    const int labels = WRLabelTimeAxis(scope, time, 6, 1, -1, 13, 59, 50, 0, 0, nullptr);
    const int alarmLines[5] = {0, 1, 1, 0, 0};
    const int lineColours[5] = {2, 13, 6, 4, 1};  // traces beyond the limits take these colours
    const int styles[5] = {0, 1, 1, 0, 0};
    const int lines = WRSetAlarmLines(scope, set, 0, 1, alarmLines, styles, nullptr, lineColours);
    const int colours[3] = {9, 12, 2};
    const int widths[3] = {2, 2, 2};
    const int trace = WRSetScrollGraph(scope, set, 0.1f, 0.8f, 1, 0, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(scope, labels, trace);
    CkGraph* stacked = Window(8, QSize(520, 280), 0x00FBF7F2);
    CkSetPlotArea(stacked, QRectF(0.16, 0.05, 0.8, 0.8));
    CkSetWorld(stacked, 0, 10, 0, 1);
    const int stackedTime = WRDrawTimeAxis(stacked, 2.0f, 1, 0, 1, 0);
    const int stackedLabels = WRLabelTimeAxis(stacked, stackedTime, 3, 0, 0, 0, 0, 0, 0, 0, nullptr);
    const int lanes = WRSetStackedGraph(stacked, set, 0.1f, 0.5f, 1, 0, 1.0f, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(stacked, stackedLabels, lanes);
    WRLogicTagsPtr(stacked, 0, -1, -1, 0, nullptr, lanes);
    const int bits = WRDefineDynDataSet("Switches", 1, "", nullptr, 0, nullptr);
    CkGraph* logic = Window(9, QSize(520, 200), kCkWhite);
    CkSetPlotArea(logic, QRectF(0.16, 0.05, 0.8, 0.8));
    CkSetWorld(logic, 0, 10, 0, 1);
    WRDrawTimeAxis(logic, 1.0f, 0, 0, 1, 0);
    const int logicColours[4] = {13, 2, 9, 4};
    const int logicWidths[4] = {2, 2, 2, 2};
    const int logicGraph =
        WRSetLogicGraph(logic, bits, 0.1f, 0.5f, 1, 4, 0.95f, nullptr, logicWidths, logicColours);
    char tags[4][42] = {"Ignition", "Fan", "Pump", "Clutch"};
    WRLogicTagsPtr(logic, 0, -1, -1, 0, &tags[0][0], logicGraph);
    CkGraph* history = Window(10, QSize(520, 280), kCkWhite);
    CkSetPlotArea(history, QRectF(0.09, 0.05, 0.88, 0.8));
    CkSetWorld(history, 0, 10, 0, 1);
    CkCreateAxis(history, false, 0, 1, 0.5, 0);
    const int historyTime = WRDrawTimeAxis(history, 2.0f, 3, 0, 1, 0);
    const int historyLabels = WRLabelTimeAxis(history, historyTime, 6, 0, 1, 0, 0, 0, 0, 0, nullptr);
    const int historyTrace = WRSetScrollGraph(history, set, 0.1f, 0.8f, 1, 1, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(history, historyLabels, historyTrace);
    for (int i = 0; i < 420; ++i) {
        float v[3] = {Wave(i, 0), Wave(i, 2.1f) * 0.7f + 0.1f, i % 90 < 45 ? 0.3f : 0.65f};
        if (i == 380) {
            v[0] = -65536.0f;  // a scope's no-value mark leaves a gap
        }
        WRUpdateData(set, v, nullptr);
        WRUpdateBinaryData(bits, (i / 23) ^ (i / 57), nullptr);
    }
    WRSetScrollChannelAlarmColors(scope, trace, lines);
    float effective = 0;
    ASSERT_EQ(WRShowHist(history, historyTrace, 12.0f, 0, &effective), 1);
    const QString path = Sheet(QStringLiteral("gallery_scopes.png"),
                               {{scope, "Scope: clock labels, grid, alarm lines and alarm colours, a gap"},
                                {stacked, "Stacked lanes with their tags"},
                                {logic, "Logic graph of four bits"},
                                {history, "History view 12 s back, step lines"}},
                               2);
    EXPECT_TRUE(QImage(path).width() > 0);
    EXPECT_TRUE(Painted(scope, QRect(300, 40, 100, 150)));
}

TEST_F(Gallery, BarsAnnunciatorsTextsMessagesAndControls) {
    const char names[4][32] = {"Cyl 1", "Cyl 2", "Cyl 3", "Cyl 4"};
    const int set = WRDefineDynDataSet("Exhaust temperatures", 4, "degC", &names[0][0], 200, nullptr);
    WRSetAlarm(set, 1, 0.85f, "OVER TEMP");
    WRSetAlarm(set, 2, 0.1f, "COLD");
    WRSetAlarm(set, 0, 0, "NORMAL");
    context.font.points = 9;
    CkGraph* bars = Window(11, QSize(320, 260), kCkWhite);
    CkSetPlotArea(bars, QRectF(0.14, 0.06, 0.8, 0.8));
    const int valueAxis = CkCreateAxis(bars, false, 0, 1, 0.2, 0);
    CkAxisById(bars, valueAxis)->majorGrid = 1;
    const DkColour fills[4] = {0x00B07030, 0x0030A0E0, 0x004CAF50, 0x003060C0};
    const int outlines[4] = {8, 8, 8, 8};
    WRSetBargraph(bars, set, 0, 0, 0.22f, 0.86f, -1, fills, nullptr, outlines);
    WRSetAlarmMarks(bars, set, valueAxis, 2, 7, nullptr, 1, nullptr, nullptr);
    CkGraph* horizontal = Window(12, QSize(320, 260), 0x00F0F0F0);
    CkSetPlotArea(horizontal, QRectF(0.06, 0.08, 0.88, 0.6));
    const int hatches[4] = {-1, 2, 4, -1};
    WRSetBargraph(horizontal, set, 0.2f, 1, 0.1f, 0.9f, -1, fills, hatches, outlines);
    WRSetDynText(horizontal, set, -1, 0.06f, 0.74f, 0.94f, 0.95f, 8, 1, nullptr, 15, 1, 5, 2, 0, 0);
    CkGraph* scrollBars = Window(13, QSize(320, 260), kCkWhite);
    CkSetWorld(scrollBars, 0, 10, 0, 1);
    CkSetPlotArea(scrollBars, QRectF(0.04, 0.05, 0.92, 0.9));
    WRSetScrollBargraph(scrollBars, set, 0, 0.25f, 0.5f, 1, 0.18f, 0x00C08040, 0);
    CkGraph* panel = Window(14, QSize(320, 260), 0x00E8E8E8);
    const int boxes[4] = {0x00C8E6C9, 0x00C8E6C9, 0x00C8E6C9, 0x00C8E6C9};
    const int texts[4] = {0, 0, 0, 0};
    WRSetAnnun3(panel, set, 8, 2, -1, texts, boxes, 0x000000FF, 0x0000A5FF, 2, 2, nullptr, 1);
    CkGraph* table = Window(15, QSize(420, 200), kCkWhite);
    char descriptors[4][42] = {"front left", "front right", "rear left", "rear right"};
    WRSetAutoText2(table, set, 6, 2, -1, nullptr, &descriptors[0][0], nullptr, nullptr);
    CkGraph* controls = Window(16, QSize(320, 260), 0x00F5F5F5);
    const int mode = WRDefineDynDataSet("Mode", 1, "", nullptr, 0, nullptr);
    char messages[3][42] = {"AUTOMATIC", "MANUAL", "FAULT"};
    const int messageColours[3] = {2, 4, 12};
    WRSetMessage(controls, mode, 0, 0.08f, 0.06f, 0, 1, 15, 3, &messages[0][0], messageColours);
    char captions[3][32] = {"Low", "Mid", "High"};
    WRSetButtonGroup(
        controls, [](DkGraph, int, int, int) { return 1; }, 0, 0.08f, 0.3f, 0.92f, 0.45f, 0x00D8D8D8, 3, 1,
        &captions[0][0], 0);
    const int run = WRSetButtonControl(
        controls, [](DkGraph, int, int, int) { return 1; }, 1, 2, 0.08f, 0.55f, 0.3f, 0.8f, 0x0050A050, "RUN",
        0);
    const int led1 = WRSetLEDControl(controls, 0.5f, 0.66f, 0.1f, 0x00204020, 10, 8);
    WRSetLEDControl(controls, 0.66f, 0.66f, 0.1f, 0x00202060, 12, 8);
    WRSetScrBarControl(
        controls, [](DkGraph, int, float*, float*) { return 1; }, 0.84f, 0.5f, 0.9f, 0.8f, 0, 0, 100, 1, 10,
        35);
    const int alarmColours[8] = {2, 12, 9, 4, 1, 5, 6, 13};
    WRSetAlarmText(controls, set, 1, 0.36f, 0.84f, 0.64f, 0, 8, 1, 15, nullptr, alarmColours, 6, 0);
    WRSetAlarmText(controls, set, 2, 0.66f, 0.84f, 0.94f, 0, 8, 1, 15, nullptr, alarmColours, 6, 0);
    WRChangeButtonState(controls, run, 0);
    WRChangeButtonState(controls, led1, 0);
    for (int i = 0; i < 60; ++i) {
        float v[4] = {0.55f + 0.3f * std::sin(i * 0.3f), 0.92f, 0.05f + 0.01f * i / 60.0f,
                      0.6f - 0.1f * std::cos(i * 0.2f)};
        WRUpdateData(set, v, nullptr);
    }
    WRUpdateBinaryData(mode, 2, nullptr);
    const QString path = Sheet(QStringLiteral("gallery_panels.png"),
                               {{bars, "Bar graph with alarm marks"},
                                {horizontal, "Horizontal hatched bars and values"},
                                {scrollBars, "Scrolling bar graph"},
                                {panel, "Annunciator panel 2 x 2"},
                                {table, "Auto-text table"},
                                {controls, "Message, buttons, LEDs, scroll bar, alarm text"}},
                               3);
    EXPECT_TRUE(QImage(path).width() > 0);
    EXPECT_TRUE(Painted(panel, QRect(40, 60, 60, 40)));
}
