// Painting from state: a graph updated piecemeal, repainting only what was invalidated, equals
// a fresh full repaint pixel for pixel; a first sample dirties nothing, later samples only their
// segment, and never more than the scope; deletion gives back the data set.

#include "fixture.h"

#include "Interfaces/LaidOutText.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>

namespace {

// Repaints the invalidated parts of a persistent image, as the window would.
void PaintDirty(CkGraph* graph, QImage& image) {
    QPainter painter(&image);
    CkPaintGraph(graph, painter, graph->dirty.isEmpty() ? QRegion() : graph->dirty);
    graph->dirty = QRegion();
}

// Puts a fresh graph in the place of `graph`, as a scope stands: 0 to 10 by 0 to 1, a time axis
// with its major grid, whose id it answers.
int RenewAsScope(CkGraph*& graph, CkPage* page) {
    CkDeleteGraph(graph);
    graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    CkSetWorld(graph, 0, 10, 0, 1);
    const int axis = WRDrawTimeAxis(graph, 1.0f, 0, 0, 1, 0);
    if (CkAxis* a = CkAxisById(graph, axis)) {
        a->majorGrid = 1;
    }
    return axis;
}

}  // namespace

TEST_F(GaugeTest, PiecemealUpdatesEqualAFullRepaint) {
    const int set = WRDefineDynDataSet("Mixed", 2, "bar", nullptr, 500, nullptr);
    WRSetAlarm(set, 1, 0.8f, "HIGH");
    CkSetWorld(graph, 0, 10, 0, 1);
    const int colours[2] = {9, 12};
    WRSetScrollGraph(graph, set, 0.1f, 0.7f, 1, 0, nullptr, nullptr, colours);
    WRSetMeter(graph, set, 0, 0, 1, 0.8f, 0.3f, 0.3f, 225, -45, 4, colours, 0.06f, 0.1f, 1, 0, 0, 1, 1, 2, 0,
               0.4f, 1, 0, 0, 0, 1, 0, nullptr);
    const DkColour fills[2] = {0x00C08040, 0x004080C0};
    WRSetBargraph(graph, set, 0, 0, 0.2f, 0.4f, -1, fills, nullptr, nullptr);
    WRSetDynText(graph, set, -1, 0.02f, 0.02f, 0, 0, 0, 1, colours, 15, 0, 6, 2, 0, 0);
    char texts[2][42] = {"LOW", "HIGH"};
    WRSetMessage(graph, set, 0, 0.3f, 0.8f, 0, 1, 7, 2, &texts[0][0], nullptr);
    QImage piecemeal = CkRenderGraph(graph);
    graph->dirty = QRegion();
    for (int i = 0; i < 260; ++i) {
        Feed(set, {0.5f + 0.45f * std::sin(i * 0.13f), 0.5f + 0.4f * std::cos(i * 0.07f)});
        if (i % 37 == 0) {
            WRSetBit(set, i % 2, 1, graph);
            WRSetBit(set, 1 - i % 2, 0, graph);
        }
        PaintDirty(graph, piecemeal);
    }
    const QImage fresh = CkRenderGraph(graph);
    ASSERT_EQ(piecemeal.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            differing += piecemeal.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(GaugeTest, ValueBoxesOfEveryFrameStyleRepaintedPiecemealEqualAFullRepaint) {
    // A changed value repaints its cell inside the box's frame, and a neighbour's repaint may
    // reach over a corner or an edge of the frame: whatever the frame (a plain rectangle, bevels,
    // lamps, a double line) and its width, both come out as a full repaint draws them.
    struct Case {
        const char* what;
        int channel, frameColour, frameWidth, background, style;
    };
    const Case cases[] = {
        {"a bare value", 0, -1, 0, -1, 0},
        {"a filled box with a thin frame", 0, 0, 1, 15, 0},
        {"a filled box with a wide frame", -1, 4, 3, 7, 0},
        {"a frame on the graph's own background", 0, 0, 2, -1, 0},
        {"a raised bevel", 0, 0, 0, 7, 1},
        {"a sunken bevel two wide", -1, 0, 2, 15, 2},
        {"a raised lamp", 0, 0, 1, 10, 3},
        {"a sunken lamp", -1, 0, 1, 12, 4},
        {"a double frame", 0, 0, 1, 14, 5},
        {"a double frame three wide", -1, 0, 3, 7, 5},
    };
    const int colours[2] = {9, 12};
    for (const Case& c : cases) {
        CkDeleteGraph(graph);
        graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        const int set = Set(2);
        const int id = WRSetDynText(graph, set, c.channel, 0.1f, 0.1f, 0.6f, 0.5f, c.frameColour,
                                    c.frameWidth, colours, c.background, 0, 6, 2, 0, c.style);
        ASSERT_NE(id, 0) << c.what;
        Feed(set, {1.5f, -20.25f});
        QImage piecemeal = CkRenderGraph(graph);
        graph->dirty = QRegion();
        const QRect box = CkObjectById(graph, id)->rect;
        // Over a corner from outside; and a few pixels inside the edges, where a wide or a double
        // frame still is.
        const QRect neighbours[] = {
            QRect(box.topLeft() - QPoint(4, 4), QSize(9, 9)), QRect(box.left() + 1, box.top() + 1, 6, 6),
            QRect(box.left() + 3, box.top() + 3, 6, 6), QRect(box.left() + 20, box.bottom() - 4, 30, 4),
            QRect(box.right() - 2, box.top() + 5, 2, 12)};
        for (int i = 0; i < 15; ++i) {
            Feed(set, {1.5f + 7.3f * static_cast<float>(i), -20.25f + 0.5f * static_cast<float>(i * i)});
            if (i % 3 == 2) {
                CkInvalidate(graph, neighbours[i / 3]);
            }
            PaintDirty(graph, piecemeal);
        }
        const QImage fresh = CkRenderGraph(graph);
        ASSERT_EQ(piecemeal.size(), fresh.size()) << c.what;
        int differing = 0;
        for (int y = 0; y < fresh.height(); ++y) {
            for (int x = 0; x < fresh.width(); ++x) {
                differing += piecemeal.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << c.what;
        WRDeleteRTObject(graph, id);
        WRFreeDynDataSet(set);
    }
}

TEST_F(GaugeTest, ValueBoxesRepaintedInsideTheirFramesAtAFractionalPixelRatioKeepTheirPixels) {
    // At a ratio of 1.25 or 1.5 a device pixel at the edge of a repaint may lie partly on the
    // frame or on the box's edge band: repainting any part of the box from the same state,
    // from its whole rectangle down to a small part of its inside, leaves every pixel as it was.
    struct Case {
        const char* what;
        int frameColour, frameWidth, background, style;
    };
    const Case cases[] = {
        {"a plain fill", -1, 0, 15, 0},  {"a thin frame", 0, 1, 15, 0},
        {"a wide frame", 4, 3, 7, 0},    {"a frame on the graph's own background", 0, 2, -1, 0},
        {"a raised bevel", 0, 1, 7, 1},  {"a sunken bevel three wide", 0, 3, 15, 2},
        {"a double frame", 0, 1, 14, 5}, {"a box of an unknown style", 0, 2, 7, 6},
    };
    const int colours[1] = {9};
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (const Case& c : cases) {
            CkDeleteGraph(graph);
            graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
            const int set = Set(1);
            const int id = WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0.6f, 0.5f, c.frameColour, c.frameWidth,
                                        colours, c.background, 0, 6, 2, 0, c.style);
            ASSERT_NE(id, 0) << c.what;
            Feed(set, {-20.25f});
            const QImage fresh = CkRenderGraph(graph, ratio);
            const QRect box = CkObjectById(graph, id)->rect;
            for (int inset = 0; inset <= 10; ++inset) {
                QImage repainted = fresh;
                graph->dirty = QRegion();
                CkInvalidate(graph, box.adjusted(inset, inset, -inset, -inset));
                PaintDirty(graph, repainted);
                int differing = 0;
                for (int y = 0; y < fresh.height(); ++y) {
                    for (int x = 0; x < fresh.width(); ++x) {
                        differing += repainted.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
                    }
                }
                EXPECT_EQ(differing, 0)
                    << c.what << " at a ratio of " << ratio << ", " << inset << " pixels inside the box";
            }
            WRDeleteRTObject(graph, id);
            WRFreeDynDataSet(set);
        }
    }
}

TEST_F(GaugeTest, PiecemealUpdatesOverScalesAndGridsEqualAFullRepaint) {
    // The bars' updates repaint small stretches of a graph whose scales, ticks, labels and grids
    // cover it all.
    const int set = WRDefineDynDataSet("Scaled", 2, "bar", nullptr, 500, nullptr);
    CkSetWorld(graph, 0, 1, 0, 1);
    for (const bool horizontal : {true, false}) {
        CkAxis* axis = CkAxisById(graph, CkCreateAxis(graph, horizontal, 0, 1, 0.1, 0));
        ASSERT_NE(axis, nullptr);
        axis->minorTicks = 4;
        axis->majorGrid = 1;
        axis->minorGrid = 1;
        axis->pen.width = 3;
    }
    const DkColour fills[2] = {0x00C08040, 0x004080C0};
    WRSetBargraph(graph, set, 0, 0, 0.2f, 0.4f, -1, fills, nullptr, nullptr);
    QImage piecemeal = CkRenderGraph(graph);
    graph->dirty = QRegion();
    for (int i = 0; i < 120; ++i) {
        Feed(set, {0.5f + 0.45f * std::sin(i * 0.21f), 0.5f + 0.4f * std::cos(i * 0.11f)});
        PaintDirty(graph, piecemeal);
    }
    const QImage fresh = CkRenderGraph(graph);
    ASSERT_EQ(piecemeal.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            differing += piecemeal.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(GaugeTest, AFirstSampleDirtiesNothingAndLaterOnesOnlyTheirSegment) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    WRSetScrollGraph(graph, set, 0.1f, 0.9f, 1, 0, nullptr, nullptr, nullptr);
    graph->dirty = QRegion();
    Feed(set, {0.5f});
    EXPECT_TRUE(graph->dirty.isEmpty());
    Feed(set, {0.5f});
    const QRect segment = graph->dirty.boundingRect();
    EXPECT_LT(segment.width(), 20);
    EXPECT_LT(segment.height(), 20);
}

TEST_F(GaugeTest, DeletingAPageReleasesEveryObjectOnce) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    WRSetScrollGraph(graph, set, 0.1f, 0.9f, 1, 0, nullptr, nullptr, nullptr);
    WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    EXPECT_EQ(WRFreeDynDataSet(set), 0);
    CkDeletePage(1);  // the charting layer's own deletion
    KillRTPage(1);    // and the gauge library's, afterwards: nothing is released twice
    EXPECT_EQ(WRFreeDynDataSet(set), 1);
    page = CkCreatePage(&context, 1, nullptr, QStringLiteral("PAGE1"), kCkWhite);
}

TEST_F(GaugeTest, AResizedGraphDrawsItsTracesAndBarsForItsNewSize) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    const int colours[1] = {2};
    WRSetScrollGraph(graph, set, 0.1f, 0.9f, 1, 0, nullptr, nullptr, colours);
    WRSetAlarm(set, 1, 0.75f, "HIGH");
    const int lines[5] = {0, 1, 0, 0, 0};
    const int lineColours[5] = {2, 4, 1, 12, 9};
    WRSetAlarmLines(graph, set, 0, 1, lines, nullptr, nullptr, lineColours);
    const DkColour blue[1] = {0xFF0000};
    WRSetBargraph(graph, set, 0, 0, 8, 8, 1, blue, nullptr, nullptr);
    for (int i = 0; i < 50; ++i) {
        Feed(set, {0.25f});
    }
    CkResizePage(page, QSize(400, 600));
    const QImage image = CkRenderGraph(graph);
    ASSERT_EQ(image.height(), 600);
    auto rowsOf = [&](int x, auto&& isColour) {
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            if (isColour(image.pixelColor(x, y))) {
                rows.push_back(y);
            }
        }
        return rows;
    };
    // Value 0.25 of a plot 600 high lies 150 above its bottom, the high line 150 below its top.
    const auto trace =
        rowsOf(100, [](const QColor& c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; });
    ASSERT_FALSE(trace.empty());
    EXPECT_NEAR(trace.front(), 449, 1);
    const auto high =
        rowsOf(300, [](const QColor& c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; });
    ASSERT_FALSE(high.empty());
    EXPECT_NEAR(high.front(), 150, 1);
    const auto bar =
        rowsOf(320, [](const QColor& c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 80; });
    ASSERT_FALSE(bar.empty());
    EXPECT_NEAR(bar.front(), 449, 1);
    EXPECT_NEAR(bar.back(), 599, 1);
}

TEST_F(GaugeTest, EveryKindResizedDrawsLikeOneMadeAtItsNewSize) {
    struct Kind {
        const char* name;
        int channels;
        std::function<int(CkGraph*, int)> make;
    };
    const int colours[3] = {9, 12, 2};
    const int widths[3] = {2, 1, 3};
    const Kind all[] = {
        {"scrolling", 2,
         [&](CkGraph* g, int s) {
             return WRSetScrollGraph(g, s, 0.1f, 0.8f, 1, 0, nullptr, widths, colours);
         }},
        {"stacked", 2,
         [&](CkGraph* g, int s) {
             return WRSetStackedGraph(g, s, 0.1f, 0.8f, 1, 0, 1, nullptr, widths, colours);
         }},
        {"sweep", 2,
         [&](CkGraph* g, int s) { return WRSetSweepGraph(g, s, 0.25f, 1, 0, 12, nullptr, widths, colours); }},
        {"XY", 2, [&](CkGraph* g, int s) { return WRSetXYGraph(g, s, 25, nullptr, widths, colours); }},
        {"variable time", 2,
         [&](CkGraph* g, int s) { return WRSetVarScroll(g, s, 0.3f, 1, 0, nullptr, widths, colours); }},
        {"bars", 2,
         [&](CkGraph* g, int s) { return WRSetBargraph(g, s, 0, 0, 3, 7, -1, nullptr, nullptr, colours); }},
        {"meter", 2,
         [&](CkGraph* g, int s) {
             return WRSetMeter(g, s, -1, 0, 10, 0.5f, 0.5f, 0.6f, 225, -45, 2, colours, 0.05f, 1, 1, 0, 0, 0,
                               1, 1, 0, 0.3f, 1, 0, 0, 0, 0, 0, nullptr);
         }},
    };
    CkPage* tall = CkCreatePage(&context, 2, nullptr, QStringLiteral("PAGE2"), kCkWhite);
    CkResizePage(tall, QSize(400, 600));
    for (const Kind& kind : all) {
        CkDeleteGraph(graph);
        graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        CkGraph* fresh = CkCreateGraph(tall, QRectF(0, 0, 1, 1));
        const int set = Set(kind.channels, 100);
        for (CkGraph* g : {graph, fresh}) {
            CkSetWorld(g, 0, 10, 0, 10);
            ASSERT_NE(kind.make(g, set), 0) << kind.name;
        }
        for (int i = 0; i < 60; ++i) {
            float v[2] = {5 + 4 * std::sin(i * 0.2f), 0.1f + 0.05f * (i % 3)};
            WRUpdateData(set, v, nullptr);
        }
        CkResizePage(page, QSize(400, 600));
        int differing = 0;
        const QImage resized = CkRenderGraph(graph), made = CkRenderGraph(fresh);
        for (int y = 0; y < made.height(); ++y) {
            for (int x = 0; x < made.width(); ++x) {
                differing += resized.pixel(x, y) != made.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << kind.name;
        CkDeleteGraph(fresh);
        CkResizePage(page, QSize(400, 300));
    }
    KillRTPage(2);
}

namespace {

int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

}  // namespace

TEST_F(GaugeTest, AKeptStaticLayerShowsWhatAFullRepaintShowsThroughValuesAndEdits) {
    // Scale, grid and title under a bar, a meter and a value: the layer holds the first three,
    // and edits of them (a new title, a hidden axis, a new background) reach the screen.
    const int set = WRDefineDynDataSet("Layered", 2, "bar", nullptr, 0, nullptr);
    CkSetWorld(graph, 0, 1, 0, 1);
    CkKeepStaticLayer(graph, true);
    const int axis = CkCreateAxis(graph, false, 0, 1, 0.1, 0);
    if (CkAxis* a = CkAxisById(graph, axis)) {
        a->minorTicks = 4;
        a->majorGrid = 1;
    }
    const int title = CkCreateText(graph, 0.5, 0.05, QStringLiteral("Coolant"), kCkAlignCentre);
    const DkColour fills[2] = {0x00C08040, 0x004080C0};
    WRSetBargraph(graph, set, 0, 0, 0.2f, 0.4f, -1, fills, nullptr, nullptr);
    const int colours[2] = {9, 12};
    WRSetMeter(graph, set, 0, 0, 1, 0.75f, 0.5f, 0.3f, 225, -45, 2, colours, 0.05f, 0.1f, 1, 0, 0, 1, 1, 2, 0,
               0.4f, 1, 0, 0, 0, 0, 0, nullptr);
    WRSetDynText(graph, set, 1, 0.02f, 0.85f, 0.3f, 0.97f, 1, 1, colours, 15, 0, 6, 2, 0, 0);
    QImage piecemeal = CkRenderGraph(graph);
    graph->dirty = QRegion();
    for (int i = 0; i < 90; ++i) {
        Feed(set, {0.5f + 0.45f * std::sin(i * 0.17f), 0.5f + 0.4f * std::cos(i * 0.05f)});
        if (i == 30) {
            // As a window gives a text a new one: measured again at the next paint.
            CkObject* text = CkObjectById(graph, title);
            text->SetText(QStringLiteral("Coolant temperature"));
            text->rect = QRect();
            CkInvalidateAll(graph);
        }
        if (i == 50) CkShowObject(graph, axis, false);
        if (i == 70) CkSetBackground(graph, 0x00D0D0D0);
        PaintDirty(graph, piecemeal);
    }
    EXPECT_EQ(DifferingPixels(piecemeal, CkRenderGraph(graph)), 0);
}

TEST_F(GaugeTest, ATraceRunningOffThePlotDirtiesNothingBeyondTheScope) {
    // A value far outside the axis draws its line out of the plot, where the scope's paint is
    // clipped: the time labels beneath are neither dirtied nor changed by it.
    const int set = Set(2);
    CkSetWorld(graph, 0, 10, 0, 1);
    const int axis = WRDrawTimeAxis(graph, 1.0f, 0, 0, 1, 0);
    const int labels = WRLabelTimeAxis(graph, axis, 3, 0, 1, 0, 0, 0, 0, 0, nullptr);
    const int colours[2] = {2, 9};
    const int scope = WRSetScrollGraph(graph, set, 0.1f, 0.9f, 1, 0, nullptr, nullptr, colours);
    WRStartTimeLabelsUpdate(graph, labels, scope);
    QImage piecemeal = CkRenderGraph(graph);
    const QRect own = CkObjectById(graph, scope)->rect;
    const QRect labelBand = CkObjectById(graph, labels)->rect;
    ASSERT_FALSE(own.intersects(labelBand));
    graph->dirty = QRegion();
    for (int i = 0; i < 60; ++i) {
        // Below the plot, then back across it; the other channel stays far above it.
        Feed(set, {i < 30 ? -50.0f : 0.5f + 0.4f * std::sin(i * 0.3f), 60.0f});
        EXPECT_TRUE(graph->dirty.subtracted(own).isEmpty()) << "sample " << i;
        EXPECT_FALSE(graph->dirty.intersects(labelBand)) << "sample " << i;
        PaintDirty(graph, piecemeal);
    }
    EXPECT_EQ(DifferingPixels(piecemeal, CkRenderGraph(graph)), 0);
}

TEST_F(GaugeTest, AValueThatWouldDrawTheSameDirtiesNothing) {
    struct Case {
        const char* what;
        std::function<int(int set)> make;
        float first, second;
        bool dirties;
    };
    const int colours[1] = {9};
    auto meter = [&](int set) {
        // 0..100 over 280 degrees, the value with one decimal.
        return WRSetMeter(graph, set, 0, 0, 100, 0.5f, 0.5f, 0.8f, 310, 230, 2, colours, 0.05f, 10, 1, 0, 0,
                          0, 1, 1, 0, 0.4f, 0, 0, 0, 0, 0, 0, nullptr);
    };
    auto text = [&](int set) {
        return WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0.4f, 0.2f, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    };
    const Case cases[] = {
        {"a meter fed its value again", meter, 40.0f, 40.0f, false},
        {"a meter whose tip and text stay", meter, 40.0f, 40.01f, false},
        {"a meter whose text changes, its tip by less than half a pixel", meter, 40.0f, 40.06f, true},
        {"a meter whose needle moves", meter, 40.0f, 60.0f, true},
        {"a value text that reads the same", text, 5.01f, 5.02f, false},
        {"a value text that reads otherwise", text, 5.01f, 5.26f, true},
    };
    for (const Case& c : cases) {
        CkDeleteGraph(graph);
        graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        const int set = Set(1);
        const int id = c.make(set);
        ASSERT_NE(id, 0) << c.what;
        Feed(set, {c.first});
        const QImage shown = CkRenderGraph(graph);  // laid out and drawn once
        graph->dirty = QRegion();
        Feed(set, {c.second});
        EXPECT_EQ(!graph->dirty.isEmpty(), c.dirties) << c.what;
        // What is dirtied is the needle or the text, never the whole object.
        const QRect whole = CkObjectById(graph, id)->rect;
        EXPECT_NE(graph->dirty.intersected(whole), QRegion(whole)) << c.what;
        WRDeleteRTObject(graph, id);
        WRFreeDynDataSet(set);
    }
}

TEST_F(GaugeTest, ARepaintOfTextsThatReadTheSameShapesNone) {
    // A lone value in a box too small for its font, a meter's value, and a time axis' labels:
    // painted again with the same readings, no text is measured or laid out anew.
    const int set = Set(1);
    const int colours[1] = {9};
    CkSetWorld(graph, 0, 10, 0, 100);
    WRSetMeter(graph, set, 0, 0, 100, 0.3f, 0.5f, 0.25f, 310, 230, 2, colours, 0.05f, 10, 1, 0, 0, 0, 1, 1, 0,
               0.4f, 0, 0, 0, 0, 0, 0, nullptr);
    WRSetDynText(graph, set, 0, 0.6f, 0.1f, 0.68f, 0.16f, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    const int time = WRDrawTimeAxis(graph, 2.0f, 1, 0, 1, 0);
    ASSERT_NE(WRLabelTimeAxis(graph, time, 6, 1, -1, 13, 59, 50, 0, 0, nullptr), 0);
    Feed(set, {12345.6f});
    const QImage first = CkRenderGraph(graph);
    EXPECT_EQ(CkRenderGraph(graph), first);  // a text drawn twice is kept laid out
    const long shaped = ck::TextsShaped();
    Feed(set, {12345.6f});
    EXPECT_EQ(CkRenderGraph(graph), first);
    EXPECT_EQ(ck::TextsShaped(), shaped);
    Feed(set, {12.5f});
    EXPECT_NE(CkRenderGraph(graph), first);
    EXPECT_GT(ck::TextsShaped(), shaped) << "a new reading is measured";
}

TEST_F(GaugeTest, AJumpingTraceRepaintedWhereItMovedEqualsAFullRepaint) {
    // A steady channel, one that steps now and then and a wavy one, through several jumps back:
    // what a jump leaves of the old trace and what it draws anew are all dirtied.
    struct Kind {
        const char* name;
        std::function<int(int set)> make;
    };
    const int colours[3] = {9, 12, 2};
    const int widths[3] = {2, 1, 3};
    const int dashed[3] = {0, 2, 0};
    const Kind kinds[] = {
        {"scrolling",
         [&](int s) { return WRSetScrollGraph(graph, s, 0.1f, 0.9f, 1, 0, nullptr, widths, colours); }},
        {"scrolling, kept 0.5",
         [&](int s) { return WRSetScrollGraph(graph, s, 0.1f, 0.5f, 1, 0, nullptr, widths, colours); }},
        {"scrolling upwards",
         [&](int s) { return WRSetScrollGraph(graph, s, 0.1f, 0.8f, 0, 0, nullptr, widths, colours); }},
        {"steps",
         [&](int s) { return WRSetScrollGraph(graph, s, 0.1f, 0.8f, 1, 1, nullptr, widths, colours); }},
        {"dashed",
         [&](int s) { return WRSetScrollGraph(graph, s, 0.1f, 0.8f, 1, 0, dashed, widths, colours); }},
        {"stacked",
         [&](int s) { return WRSetStackedGraph(graph, s, 0.1f, 0.9f, 1, 0, 1, nullptr, widths, colours); }},
        {"logic",
         [&](int s) { return WRSetLogicGraph(graph, s, 0.1f, 0.9f, 1, 3, 1, nullptr, widths, colours); }},
    };
    for (const Kind& kind : kinds) {
        RenewAsScope(graph, page);
        const int set = Set(3);
        ASSERT_NE(kind.make(set), 0) << kind.name;
        QImage piecemeal = CkRenderGraph(graph);
        graph->dirty = QRegion();
        for (int i = 0; i < 420; ++i) {
            WRSetBit(set, i / 30 % 3, (i / 7) % 2, nullptr);
            Feed(set, {0.5f, (i / 25) % 2 != 0 ? 0.3f : 0.2f, 0.7f + 0.2f * std::sin(i * 0.4f)});
            PaintDirty(graph, piecemeal);
            if (i % 50 == 0) {
                ASSERT_EQ(DifferingPixels(piecemeal, CkRenderGraph(graph)), 0)
                    << kind.name << ", sample " << i;
            }
        }
        EXPECT_EQ(DifferingPixels(piecemeal, CkRenderGraph(graph)), 0) << kind.name;
        WRFreeDynDataSet(set);
    }
}

TEST_F(GaugeTest, AJumpOverWideCrossingGappedOrClippedLinesAndRingChangesEqualsAFullRepaint) {
    // What a jump keeps of a line must be what a full paint draws there: wide pens that cross,
    // values beyond the plot, missing samples, and a scope whose step, kept part and time span
    // change between its jumps.
    struct Case {
        const char* name;
        int widths[3];
        std::function<float(int sample, int channel)> value;
        std::function<void(int trace, int axis, int sample)> change;
    };
    const auto none = [](int, int, int) {};
    const Case cases[] = {
        {"wide and crossing",
         {8, 6, 1},
         [](int i, int c) { return 0.5f + (1 - c) * 0.4f * std::sin(i * 0.3f); },
         none},
        {"beyond the plot",
         {3, 2, 1},
         [](int i, int c) {
             return c == 0 ? -0.4f + 1.8f * float(i / 9 % 2)
                           : (c == 1 ? 1.3f : 0.5f + 0.9f * std::sin(i * 0.2f));
         },
         none},
        {"missing samples",
         {2, 4, 1},
         [](int i, int c) {
             return (i + 3 * c) % 13 == 5 ? 1e20f : 0.3f + 0.1f * c + 0.1f * float(i / 4 % 2);
         },
         none},
        {"ring changes",
         {2, 3, 1},
         [](int i, int c) { return c == 0 ? 0.5f + 0.3f * std::sin(i * 0.25f) : 0.2f + 0.6f * float(c - 1); },
         [&](int trace, int axis, int i) {
             if (i == 150) WRChangeScrollGraph(graph, trace, 0.2f, 0.7f, 0);
             if (i == 230) WRChangeScrollGraph(graph, trace, 0.05f, 0.9f, 0);
             if (i == 330) CkSetAxisRange(graph, axis, 0, 7, 1);
             if (i == 370) WRChangeScrollGraph(graph, trace, 0.1f, 0.3f, 0);
         }},
    };
    const int colours[3] = {9, 12, 2};
    for (const Case& k : cases) {
        const int axis = RenewAsScope(graph, page);
        const int set = Set(3);
        const int trace = WRSetScrollGraph(graph, set, 0.1f, 0.9f, 1, 0, nullptr, k.widths, colours);
        ASSERT_NE(trace, 0) << k.name;
        QImage piecemeal = CkRenderGraph(graph);
        graph->dirty = QRegion();
        for (int i = 0; i < 420; ++i) {
            Feed(set, {k.value(i, 0), k.value(i, 1), k.value(i, 2)});
            k.change(trace, axis, i);
            PaintDirty(graph, piecemeal);
            if (i % 10 == 0) {
                ASSERT_EQ(DifferingPixels(piecemeal, CkRenderGraph(graph)), 0) << k.name << ", sample " << i;
            }
        }
        WRFreeDynDataSet(set);
    }
}
