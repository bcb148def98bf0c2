// A scope's graph over the gauge library: entering History, scrolling it, the cursor read-out.
#include "scopes/scope_graph.h"

#include "fake_scope_items.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <vector>

namespace {

// Feeds numbered samples to a ScopeGraph and checks what it answers and what it paints. The
// fixture builds one mono scope of two channels on a page of 600 by 330 pixels; Run makes RPM ten
// times the sample's number, so a read-out tells at once which sample it came from: 490 is sample
// 49. The painting tests watch paint events or keep a picture of their own and compare it with a
// fresh render, while the layout tests resize the page, call Relayout and measure the placed
// objects.
int Ignore(DkGraph, int, int, int) {
    return 1;
}
int IgnoreScroll(DkGraph, int, float*, float*) {
    return 1;
}

/// A mono scope of RPM and TPS over 0..1000.
DEVBOARD TwoChannelMono() {
    DEVBOARD d;
    d.type = GaugeType::MonoScope;
    d.variables = {"RPM", "TPS"};
    d.lowValues = {0};
    d.highValues = {1000};
    d.firstCount = 3;  // 30 samples a screen
    d.secondCount = 4;
    return d;
}

// Member order matters: rpm and tps call items.Add in their initialisers, and scope refers to
// recorder and items, so these are declared before their users. TPS starts at 250 and Run leaves
// it alone.
class Graph : public ::testing::Test {
protected:
    // The order follows the dependencies: context, library, page, size, graph, then a configured
    // recorder and a data set, and last the scope built on all of them.
    void SetUp() override {
        CkInitContext(&context);
        InitRTDll(&context);
        page = CkCreatePage(&context, 1, nullptr, QStringLiteral("PAGE1"), 0xD0D0D0);
        CkResizePage(page, QSize(600, 330));
        graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        recorder.Configure(TwoChannelMono(), false, items, 0, 1);
        set = WRDefineDynDataSet("", 2, "", nullptr, kScopeRingLength, nullptr);
        const CkColour colours[2] = {0x0000C0, 0xC00000};
        scope.Build(graph, {ScopeKind::Mono, set, QStringLiteral("rpm"), colours, Ignore, IgnoreScroll});
    }
    void TearDown() override {
        KillRTPage(1);
        RTCleanup(&context);
    }
    /// Samples whose RPM is ten times their number.
    void Run(int samples) {
        // pushed runs on from call to call: Run(60) ends with 590, and a following Run(5)
        // continues with 600 to 640.
        for (int i = 0; i < samples; ++i, ++pushed) {
            items[rpm].raw = static_cast<uint16_t>(10 * pushed);
            scope.Push(recorder.Sample(items));
        }
    }
    float ScrollPosition() const {
        float value = -1;
        WRGetScrollPos(graph, scope.ScrollBarId(), &value);
        return value;
    }

    RTContext context;
    CkPage* page = nullptr;
    CkGraph* graph = nullptr;
    FakeScopeItems items;
    uint32_t rpm = items.Add({"RPM", true, true, 0, {0, 1000}});
    uint32_t tps = items.Add({"TPS", true, true, 250, {0, 1000}});
    ScopeRecorder recorder;
    ScopeGraph scope{recorder, items};
    int set = 0;
    int pushed = 0;
};

// The bar's position for the newest screen, 2970; the 30 is the screen's length in samples.
constexpr float kScrollEnd = 3000 - 30;

/// The regions in which a window paints, as the event loop delivers its paints.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    // The QPointer turns null when the window is destroyed first, and there is then nothing to
    // unhook.
    ~PaintRecorder() override {
        if (m_window != nullptr) {
            m_window->removeEventFilter(this);
        }
    }
    /// Delivers what is pending and answers the regions painted meanwhile.
    std::vector<QRegion> Paints() {
        // Dropping the older regions makes the answer cover just the paints delivered by this
        // call.
        m_paints.clear();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return m_paints;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_paints.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        // False lets the event travel on, so the window still paints itself.
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::vector<QRegion> m_paints;
};

QRegion United(const std::vector<QRegion>& regions) {
    QRegion all;
    for (const QRegion& r : regions) {
        all += r;
    }
    return all;
}

/// Repaints what was invalidated into a persistent picture of the graph, as its window would.
void PaintDirty(CkGraph* graph, QImage& picture) {
    QPainter painter(&picture);
    CkPaintGraph(graph, painter, graph->dirty);
    graph->dirty = QRegion();
}

// Counts the pixels that differ. Pictures of unequal size give -1, so a test for 0 fails on them
// too.
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

/// The labels of the time axis under the plot.
const CkObject* TimeLabels(const CkGraph* graph) {
    // Object ids start at 1 and run up to and including objectCount; the other loops over objects
    // here follow the same rule.
    for (int id = 1; id <= graph->objectCount; ++id) {
        if (CkObjectKind(graph, id) == DK_TIME_LABELS) {
            return CkObjectById(graph, id);
        }
    }
    return nullptr;
}

}  // namespace

// A screen takes 30 samples and five have come. The refused request has to leave nothing behind:
// the button is out and no sample is frozen.
TEST_F(Graph, HistoryWaitsForAFullScreen) {
    Run(5);
    EXPECT_FALSE(scope.SetHistory(true));
    EXPECT_FALSE(scope.InHistory());
    EXPECT_EQ(WRGetButtonState(graph, scope.HistoryButtonId()), 0);
    EXPECT_EQ(recorder.FrozenCount(), 0);
}

// Entering History fixes what is read: later samples are still recorded, but the read-out stays at
// sample 59, which holds 590. Leaving it puts the bar back at its end and empties the read-out.
TEST_F(Graph, HistoryFreezesTheRingsAndReadsTheNewestSampleAtTheRightEnd) {
    Run(60);
    ASSERT_TRUE(scope.SetHistory(true));
    EXPECT_EQ(WRGetButtonState(graph, scope.HistoryButtonId()), 1);
    EXPECT_EQ(recorder.FrozenCount(), 60);
    EXPECT_EQ(recorder.Frozen(0)[59], 590);
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("590"));
    EXPECT_EQ(scope.ReadOut(1), QStringLiteral("250"));
    // Recording goes on while the view stays frozen.
    Run(5);
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("590"));
    EXPECT_TRUE(scope.SetHistory(false));
    EXPECT_EQ(ScrollPosition(), kScrollEnd);
    EXPECT_EQ(scope.ReadOut(0), QString());
}

// OnScroll takes the new position and then the old one. The offset counts samples back from the
// newest, as 0 or a negative number: -10 reads sample 49, hence 490. With 60 samples the oldest
// screen holds samples 0 to 30, so the offset stops at 30 - 59 = -29 and reads 300.
TEST_F(Graph, ScrollingBackStopsAtTheOldestScreen) {
    Run(60);
    ASSERT_TRUE(scope.SetHistory(true));
    scope.OnScroll(kScrollEnd - 10, kScrollEnd);
    EXPECT_EQ(scope.ScrollOffset(), -10);
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("490"));
    // The oldest screen of 31 samples ends 29 samples back from the newest.
    scope.OnScroll(0, kScrollEnd - 10);
    EXPECT_EQ(scope.ScrollOffset(), -29);
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("300"));
    EXPECT_EQ(ScrollPosition(), kScrollEnd - 30);  // the bar keeps to its steps of ten samples
    // Towards the present again, past the newest screen.
    scope.OnScroll(kScrollEnd, kScrollEnd - 29);
    EXPECT_EQ(scope.ScrollOffset(), 0);
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("590"));
}

// The distance counts from the plot's right edge. The left edge lies 30 samples back, so it reads
// sample 59 - 30 = 29, which is 290.
TEST_F(Graph, TheCursorReadsTheSampleUnderIt) {
    Run(60);
    EXPECT_FALSE(scope.CursorPress(graph->plot.center()));  // running: no cursor
    ASSERT_TRUE(scope.SetHistory(true));
    EXPECT_FALSE(scope.CursorPress(graph->plot.bottomRight() + QPoint(5, 5)));
    ASSERT_TRUE(scope.CursorPress(graph->plot.topLeft()));
    EXPECT_EQ(scope.CursorDistance(), 30);
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("290"));
    scope.CursorMove(QPoint(graph->plot.right() + 40, graph->plot.top()));  // clamped to the plot
    EXPECT_EQ(scope.CursorDistance(), 0);
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("590"));
    scope.CursorRelease();
    EXPECT_FALSE(scope.CursorDragging());
}

// Samples 0 to 39 have both channels; sample 40 has RPM 400 and no TPS. The ring holds 0 in that
// place, which is also a value TPS could have, so the 0 alone does not decide that the read-out
// says INACTIVE.
TEST_F(Graph, AChannelThatStopsAnsweringReadsInactive) {
    Run(40);
    items[tps].raw.reset();
    Run(1);
    ASSERT_TRUE(scope.SetHistory(true));
    EXPECT_EQ(scope.ReadOut(1), QStringLiteral("INACTIVE"));
    EXPECT_EQ(scope.ReadOut(0), QStringLiteral("400"));
    EXPECT_EQ(recorder.Frozen(1)[40], 0);
}

// +1 asks for entering History. The scope is running, so a button state of 0 already matches it
// and asks for nothing, and the mark button's event is no mode change.
TEST_F(Graph, HistoryButtonEventsAskForAModeChangeOnlyWhenItDiffers) {
    EXPECT_EQ(scope.HistoryChangeOf(scope.HistoryButtonId(), 1), +1);
    EXPECT_EQ(scope.HistoryChangeOf(scope.HistoryButtonId(), 0), 0);
    EXPECT_EQ(scope.HistoryChangeOf(scope.MarkButtonId(), 1), 0);
    EXPECT_TRUE(scope.IsMarkButton(scope.MarkButtonId()));
    EXPECT_NE(scope.LiveTextIdentifier(0), 0u);
    EXPECT_NE(scope.LiveTextIdentifier(0), scope.LiveTextIdentifier(1));
}

// Colours hold red in the lowest byte, so 0x0000C0 is a dark red and 0xC00000 a dark blue; both
// are kept. White and yellow cannot be read on white, and black replaces them.
TEST_F(Graph, EveryLiveValueIsWrittenInAColourThatReadsOnItsWhiteBox) {
    // Dark curves keep their colour; light ones are written in the darker shade of their hue.
    EXPECT_EQ(scope.LiveValueColour(0), 0x0000C0u);
    EXPECT_EQ(scope.LiveValueColour(1), 0xC00000u);

    CkGraph* lanes = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    DEVBOARD d;
    d.type = GaugeType::StackedScope;
    d.variables = {"RPM", "TPS"};
    d.firstCount = 3;
    d.secondCount = 4;
    ScopeRecorder stackedRecorder;
    stackedRecorder.Configure(d, true, items, 0, 1);
    const int stackedSet = WRDefineDynDataSet("", 2, "", nullptr, kScopeRingLength, nullptr);
    const CkColour colours[2] = {0xFFFFFF, 0x00FFFF};  // white, yellow
    ScopeGraph stacked{stackedRecorder, items};
    stacked.Build(lanes, {ScopeKind::Stacked, stackedSet, QString(), colours, Ignore, IgnoreScroll});
    // Not even their half shades (grey, olive) read there in a value's few pixels: black.
    EXPECT_EQ(stacked.LiveValueColour(0), 0x000000u);
    EXPECT_EQ(stacked.LiveValueColour(1), 0x000000u);
}

// A step is one sample's width, a thirtieth of the plot. A sample normally repaints at most two
// steps; when the trace jumps, the whole plot is painted. With one jump every ten samples, 20
// samples give 2 whole plots wherever the count starts.
TEST_F(Graph, ASampleRepaintsItsNewSliceAndOnlyAJumpRepaintsThePlot) {
    page->window->show();
    PaintRecorder paints(graph->window);
    Run(45);  // the trace has jumped once; it jumps again every ten samples
    // Takes away the paints of showing the window and of the first 45 samples, so that they are
    // not charged to the samples below.
    paints.Paints();
    const QRect plot = graph->plot;
    const int step = plot.width() / 30;
    int wholePlots = 0;
    for (int i = 0; i < 20; ++i) {
        Run(1);
        const QRegion painted = United(paints.Paints()) & plot;
        ASSERT_FALSE(painted.isEmpty()) << "sample " << pushed << " is shown at once";
        if (painted.boundingRect() == plot) {
            ++wholePlots;
        } else {
            EXPECT_LE(painted.boundingRect().width(), 2 * step) << "sample " << pushed;
        }
    }
    EXPECT_EQ(wholePlots, 2);
}

// In a running scope 25 samples would bring at least two jumps; in History neither a jump nor a
// slice may reach the window.
TEST_F(Graph, InHistoryASampleRepaintsNothing) {
    Run(60);
    ASSERT_TRUE(scope.SetHistory(true));
    page->window->show();
    PaintRecorder paints(graph->window);
    paints.Paints();
    for (int i = 0; i < 25; ++i) {
        Run(1);
        EXPECT_TRUE(paints.Paints().empty()) << "sample " << pushed;
    }
}

// In low windows the plot gives up height so that the labels keep at least 7 points and stay
// between plot and scroll bar. At 330 the plot has its planned bottom edge; at 160 and 110 it must
// not.
TEST_F(Graph, TheTimeLabelsStayWholeAboveTheScrollBarInALowWindow) {
    const int legible = CkPointsToHeight(7);
    struct Case {
        int height;
        bool plotAsLaidOut;
    };
    const Case cases[] = {{330, true}, {160, false}, {110, false}};
    for (const Case& c : cases) {
        CkResizePage(page, QSize(600, c.height));
        scope.Relayout();
        CkRenderGraph(graph);  // the labels are placed as they are painted
        const CkObject* timeLabels = TimeLabels(graph);
        ASSERT_NE(timeLabels, nullptr);
        const QRect labels = timeLabels->rect;
        const QRect bar = CkObjectById(graph, scope.ScrollBarId())->rect;
        EXPECT_LE(labels.bottom() - 2, bar.top() - 1) << c.height;  // the rectangle has a margin of 2
        EXPECT_GT(labels.top() + 2, graph->plot.bottom()) << c.height;
        EXPECT_GE(labels.left(), -2) << c.height;
        EXPECT_LE(labels.right(), 600 + 2) << c.height;
        EXPECT_GE(CkQFont(timeLabels->font).pixelSize(), legible) << c.height;
        EXPECT_EQ(graph->plot.bottom() == static_cast<int>(0.8 * ScopeShareAboveLegend(2) * c.height) - 1,
                  c.plotAsLaidOut)
            << c.height;
    }
}

// Fifteen samples per size take in at least one jump as well as single slices, so both ways of
// repainting have to end in the same pixels as a render from nothing.
TEST_F(Graph, APicturePaintedSampleBySampleAcrossAResizeEqualsAFreshOne) {
    // The axes and their grid are kept painted; a resize paints them again for the new size.
    QImage picture = CkRenderGraph(graph);
    graph->dirty = QRegion();
    Run(45);
    PaintDirty(graph, picture);
    for (const QSize size : {QSize(480, 250), QSize(640, 360)}) {
        CkResizePage(page, size);
        scope.Relayout();
        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        graph->dirty = QRegion(QRect(QPoint(0, 0), size));  // a resized window paints whole
        for (int i = 0; i < 15; ++i) {
            Run(1);
            PaintDirty(graph, picture);
        }
        EXPECT_EQ(Differing(picture, CkRenderGraph(graph)), 0) << size.width();
    }
}

namespace {

/// The plain text of an object, as it was last placed: its line, without the pixel around it.
QRect Glyphs(const CkGraph* graph, int id) {
    const CkObject* object = CkObjectById(graph, id);
    return object != nullptr ? object->rect.adjusted(1, 1, -1, -1) : QRect();
}

}  // namespace

// Builds its own scope because it needs four channels and a small page. First the read-outs must
// end left of their titles in a narrow legend; then the page is doubled, and the colour samples
// must have moved along with their read-outs.
TEST(CompactScope, InHistoryReadOutsEndBeforeTheirTitlesAndTheButtonsKeepTheirCaptions) {
    // The demo's engine scope at the size of its compact board: four lanes in 250 by 221 pixels.
    RTContext context;
    CkInitContext(&context);
    InitRTDll(&context);
    CkPage* page = CkCreatePage(&context, 1, nullptr, QStringLiteral("PAGE1"), 0xD0D0D0);
    CkResizePage(page, QSize(250, 221));
    CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    FakeScopeItems items;
    DEVBOARD d;
    d.type = GaugeType::StackedScope;
    d.firstCount = 3;
    d.secondCount = 4;
    for (const char* name : {"RPM", "LOAD", "TPS", "LAMBDA"}) {
        items.Add({name, true, true, 0, {0, 9999}});
        d.variables.emplace_back(name);
        d.lowValues.push_back(0);
        d.highValues.push_back(9999);
    }
    d.titles = {QStringLiteral("Engine speed"), QStringLiteral("Load"), QStringLiteral("Throttle"),
                QStringLiteral("Richness")};
    ScopeRecorder recorder;
    recorder.Configure(d, true, items, 0, 1);
    const int set = WRDefineDynDataSet("", 4, "", nullptr, kScopeRingLength, nullptr);
    const CkColour colours[4] = {0x0000FF, 0xC0C0C0, 0x00FF00, 0x00FFFF};
    ScopeGraph scope{recorder, items};
    scope.Build(graph, {ScopeKind::Stacked, set, QString(), colours, Ignore, IgnoreScroll});
    for (int i = 0; i < 200; ++i) {
        for (auto& [id, item] : items.items) item.raw = static_cast<uint16_t>(8888);
        scope.Push(recorder.Sample(items));
    }
    ASSERT_TRUE(scope.SetHistory(true));
    ASSERT_EQ(scope.ReadOut(0), QStringLiteral("8888"));
    CkRenderGraph(graph);
    const CkFont plain = context.font;
    // Read-outs are recognised by a leading digit, which none of the four titles has.
    for (int id = 1; id <= graph->objectCount; ++id) {
        const CkObject* object = CkObjectById(graph, id);
        if (object == nullptr || object->type != kCkKindText || !object->visible ||
            object->Text().isEmpty() || !object->Text().front().isDigit()) {
            continue;
        }
        // A read-out: the next plain text is its channel's title, which it ends before.
        const QRect readOut = Glyphs(graph, id);
        // Relies on the order in which Build creates the objects: a title has the id after its
        // read-out.
        const QRect title = Glyphs(graph, id + 1);
        EXPECT_LT(readOut.right(), title.left()) << object->Text().toStdString();
    }
    // Made twice as large, each colour sample still stands just before its read-out.
    CkResizePage(page, QSize(500, 442));
    scope.Relayout();
    CkRenderGraph(graph);
    int samples = 0;
    for (int id = 2; id <= graph->objectCount; ++id) {
        const CkObject* marker = CkObjectById(graph, id - 1);
        const CkObject* readOut = CkObjectById(graph, id);
        if (marker == nullptr || readOut == nullptr || marker->type != kCkKindBox ||
            readOut->type != kCkKindText) {
            continue;
        }
        const QRect text = Glyphs(graph, id);
        EXPECT_LT(marker->rect.right(), text.left());
        // The gap stays under 12 pixels, so a marker left at its old place after the resize is
        // caught.
        EXPECT_GT(marker->rect.right(), text.left() - 12);
        EXPECT_TRUE(marker->rect.center().y() >= text.top() && marker->rect.center().y() <= text.bottom());
        ++samples;
    }
    // One per lane; this also fails if the loop matched no pair at all.
    EXPECT_EQ(samples, 4);
    for (const int button : {scope.HistoryButtonId(), scope.MarkButtonId()}) {
        const QRect r = CkObjectById(graph, button)->rect;
        const QString caption =
            button == scope.HistoryButtonId() ? QStringLiteral("History") : QStringLiteral("Mark");
        // The caption at the size the button's height gives it fits its width.
        QFont font = CkQFont(plain);
        font.setPixelSize(std::min(font.pixelSize(), r.height() - 2));
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(caption), r.width() - 4) << caption.toStdString();
    }
    KillRTPage(1);
    RTCleanup(&context);
}

// The live values share one size, so it has to suit the longest text in the smallest box.
// FormatValue takes a share of the range, so 0 and 1 give its two ends, and 1 reads 1000 here.
// Both ends of both channels have to fit at three window sizes.
TEST_F(Graph, TheLegendsLiveValuesShareOneSizeAtWhichEitherEndOfTheirScaleFitsTheirBox) {
    const QString ends[2][2] = {{recorder.FormatValue(0, 0, items), recorder.FormatValue(0, 1, items)},
                                {recorder.FormatValue(1, 0, items), recorder.FormatValue(1, 1, items)}};
    ASSERT_EQ(ends[0][1], "1000");
    for (const QSize size : {QSize(600, 330), QSize(330, 250), QSize(240, 160)}) {
        CkResizePage(page, size);
        scope.Relayout();
        CkRenderGraph(graph);
        std::vector<const CkObject*> live;
        for (int id = 1; id <= graph->objectCount; ++id) {
            if (CkObjectKind(graph, id) == DK_DYN_TEXT) live.push_back(CkObjectById(graph, id));
        }
        ASSERT_EQ(live.size(), 2u);
        EXPECT_EQ(live[0]->font.points, live[1]->font.points) << size.width();
        for (size_t c = 0; c < live.size(); ++c) {
            const QFontMetrics metrics(CkQFont(live[c]->font));
            const QRect box = live[c]->rect;
            EXPECT_LE(metrics.height(), box.height() - 2) << size.width();
            for (const QString& text : ends[c]) {
                // Two pixels and the frame's one on either side.
                EXPECT_LE(metrics.horizontalAdvance(text), box.width() - 6)
                    << size.width() << " " << text.toStdString();
            }
        }
    }
}

// Sample 100 makes RPM read 1000, four digits beside the three of 250, so sizes fitted one by one
// could differ.
TEST_F(Graph, InHistoryTheReadOutsShareOneSizeHoweverWideTheirReadings) {
    Run(101);  // RPM reads 1000, TPS 250
    ASSERT_TRUE(scope.SetHistory(true));
    for (const QSize size : {QSize(600, 330), QSize(240, 160)}) {
        CkResizePage(page, size);
        scope.Relayout();
        std::vector<int> points;
        for (const int c : {0, 1}) {
            for (int id = 1; id <= graph->objectCount; ++id) {
                const CkObject* object = CkObjectById(graph, id);
                if (CkObjectKind(graph, id) == kCkKindText && object->Text() == scope.ReadOut(c))
                    points.push_back(object->font.points);
            }
        }
        ASSERT_EQ(points.size(), 2u) << scope.ReadOut(0).toStdString() << " "
                                     << scope.ReadOut(1).toStdString();
        EXPECT_EQ(points[0], points[1]) << size.width();
    }
}

// The fixture's scope, built before the context's font was changed, is the measure: the second
// scope has the same definition and must get the same fonts object by object, and the changed font
// must be current again afterwards.
TEST_F(Graph, AScopesTextsDoNotTakeTheFontTheGaugeBuiltBeforeLeftCurrent) {
    // The gauge built before leaves the context's font as it set it, as an annunciator does.
    CkFont left;
    std::snprintf(left.face, sizeof left.face, "%s", "Arial");
    left.points = 14;
    left.weight = 700;
    left.colourIndex = 3;
    context.font = left;
    CkGraph* second = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    ScopeRecorder secondRecorder;
    secondRecorder.Configure(TwoChannelMono(), false, items, 0, 1);
    ScopeGraph secondScope{secondRecorder, items};
    const int secondSet = WRDefineDynDataSet("", 2, "", nullptr, kScopeRingLength, nullptr);
    const CkColour colours[2] = {0x0000C0, 0xC00000};
    secondScope.Build(second,
                      {ScopeKind::Mono, secondSet, QStringLiteral("rpm"), colours, Ignore, IgnoreScroll});

    // Equal counts let the loop compare by id, since the same definition yields the same objects
    // in the same order.
    ASSERT_EQ(second->objectCount, graph->objectCount);
    for (int id = 1; id <= graph->objectCount; ++id) {
        const CkFont& expected = CkObjectById(graph, id)->font;
        const CkFont& built = CkObjectById(second, id)->font;
        EXPECT_STREQ(built.face, expected.face) << id;
        EXPECT_EQ(built.points, expected.points) << id;
        EXPECT_EQ(built.weight, expected.weight) << id;
        EXPECT_EQ(built.colourIndex, expected.colourIndex) << id;
    }
    // What the other gauge set is its own again.
    EXPECT_STREQ(context.font.face, "Arial");
    EXPECT_EQ(context.font.points, 14);
    EXPECT_EQ(context.font.weight, 700);
    EXPECT_EQ(context.font.colourIndex, 3);
}
