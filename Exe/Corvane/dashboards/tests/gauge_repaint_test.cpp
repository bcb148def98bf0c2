// A gauge window on the screen paints only what a new value changes: nothing while its value
// stays, and only the needle, the bar or the value box when it moves, never its title or unit.
#include "board_fixture.h"

#include "dashboards/bar_window.h"
#include "dashboards/meter_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWindow>
#include <map>

namespace boardtest {
namespace {

/// Records the paint events of every widget of the watched windows, by window.
class PaintRecorder final : public QObject {
public:
    struct Paints {
        int count = 0;
        QRegion region;  ///< in the coordinates of the graph widgets (each fills its page)
    };
    std::map<const QWidget*, Paints> byWindow;

    void Watch(const QWidget* window) { byWindow[window]; }
    void Clear() {
        for (auto& [window, paints] : byWindow) paints = {};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            const auto found = byWindow.find(widget->window());
            if (found != byWindow.end()) {
                ++found->second.count;
                if (widget != widget->window())
                    found->second.region += static_cast<QPaintEvent*>(event)->region();
            }
        }
        return false;
    }
};

class GaugeRepaints : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        qApp->installEventFilter(&recorder);
    }
    void TearDown() override {
        qApp->removeEventFilter(&recorder);
        BoardFixture::TearDown();
    }
    /// Lets the window system show the windows and every pending paint happen.
    static void Paint(const std::vector<CCorvGaugeWindow*>& windows) {
        for (int round = 0; round < 200; ++round) {
            bool exposed = true;
            for (const CCorvGaugeWindow* w : windows)
                exposed = exposed && w->windowHandle() != nullptr && w->windowHandle()->isExposed();
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            if (exposed && round >= 3) break;
        }
    }
    /// The engine's object of the variable that a window shows.
    uint32_t ObjectOf(const CCorvGaugeWindow& window) const {
        const std::string& name = window.Definition().variables.front();
        const std::map<std::string, uint32_t> objects = {{"ENGINE_RPMMES_0", Rpm},
                                                         {"TEMP_ENGINE_0", Temperature},
                                                         {"PRS_INTAKE_0", Intake},
                                                         {"POS_THROTTLE_0", Throttle},
                                                         {"LAMBDA_0", Lambda}};
        return objects.at(name);
    }
    /// The rectangles of the plain texts of a graph: title and unit.
    static QRegion Texts(const CkGraph& graph) {
        QRegion texts;
        for (const auto& object : graph.objects) {
            if (object && object->type == kCkKindText && object->visible) texts += object->rect;
        }
        return texts;
    }

    PaintRecorder recorder;
};

TEST_F(GaugeRepaints, AStillValuePaintsNothingAndAMovedOneOnlyWhatItChanged) {
    Connect();
    auto* meter = First<CCorvMeterDialog>();
    auto* bar = First<CCorvBargrDialog>();
    ASSERT_NE(meter, nullptr);
    ASSERT_NE(bar, nullptr);
    SetValue(ObjectOf(*meter), 1000);
    Settle(ObjectOf(*bar), 200);
    const std::vector<CCorvGaugeWindow*> windows{meter, bar};
    for (CCorvGaugeWindow* w : windows) {
        ASSERT_TRUE(w->isVisible());
        w->BuildPage();
        recorder.Watch(w);
    }
    RunFor(200);  // the first pushes into the built pages
    Paint(windows);
    ASSERT_GT(recorder.byWindow[meter].count, 0) << "the windows are on the screen";

    recorder.Clear();
    RunFor(1000);  // ten pushes of the same values
    Paint(windows);
    for (CCorvGaugeWindow* w : windows)
        EXPECT_EQ(recorder.byWindow[w].count, 0) << w->GaugeName().toStdString();

    struct Case {
        CCorvGaugeWindow* window;
        uint16_t raw;
    };
    const Case moves[] = {{meter, 1400}, {bar, 600}};
    for (const Case& c : moves) {
        recorder.Clear();
        Settle(ObjectOf(*c.window), c.raw);
        Paint(windows);
        const PaintRecorder::Paints& paints = recorder.byWindow[c.window];
        const std::string name = c.window->GaugeName().toStdString();
        EXPECT_GT(paints.count, 0) << name;
        const CkGraph* graph = CkGraphOfPage(c.window->Page(), 0);
        ASSERT_NE(graph, nullptr);
        const QSize size = CkGraphSize(graph);
        const QRegion texts = Texts(*graph);
        ASSERT_FALSE(texts.isEmpty()) << name;
        EXPECT_NE(paints.region.intersected(texts), texts) << name << ": the title and the unit stay";
        // The needle and its value, or the stretch of the bar and its value: far less than the window.
        int painted = 0;
        for (const QRect& r : paints.region) painted += r.width() * r.height();
        EXPECT_LT(painted, size.width() * size.height() / 2) << name;
        for (const CCorvGaugeWindow* other : windows) {
            if (other != c.window) {
                EXPECT_EQ(recorder.byWindow[other].count, 0) << name;
            }
        }
    }
}

}  // namespace
}  // namespace boardtest
