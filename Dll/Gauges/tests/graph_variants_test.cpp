// The graph variants: sweep graphs, XY graphs, scatter and combination traces, variable-time
// graphs, the dynamic line graph, bar panels, dynamic legends with their item layout, the
// automatic chart.

#include "fixture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Reddish and Bluish cannot both hold for one pixel, as each wants more than 150 in a channel that
// the other keeps below 110. White fails both, since its green and blue are 255.
bool Reddish(const QColor& c) {
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}
bool Bluish(const QColor& c) {
    return c.blue() > 150 && c.red() < 110 && c.green() < 110;
}

// Whether a pixel of the wanted kind lies within two pixels of a point.
bool Near(const QImage& image, int x, int y, bool (*kind)(const QColor&)) {
    // The search covers a square of 5 by 5 pixels, which absorbs rounding of coordinates and the
    // soft edges of a pen.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const int px = x + dx, py = y + dy;
            // QImage::pixelColor must not be asked for a pixel outside the image, so a point at an
            // edge is searched only as far as the image goes. A point more than two pixels outside
            // gives false.
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                kind(image.pixelColor(px, py))) {
                return true;
            }
        }
    }
    return false;
}

// The device coordinates of the 400 x 300 test graph over world x 0..10, y 0..1.
int X(double world) {
    // World 10 maps to column 399, the last one, and the cast cuts the fraction off: X(7) is
    // 279.3, so 279.
    return static_cast<int>(world * 399.0 / 10.0);
}
int Y(double world) {
    // Image rows count downwards, so the height is taken from the bottom row 299. Y(0.5) is 299 -
    // 149 = 150, Y(0.2) is 240 and Y(0.8) is 60.
    return 299 - static_cast<int>(world * 299.0);
}

// Paints over what the image already holds, limited to the region the graph has marked, then
// empties that region. The next call then covers just what later updates mark, and an area that
// should have been marked but was not keeps its stale pixels.
void PaintDirty(CkGraph* graph, QImage& image) {
    QPainter painter(&image);
    CkPaintGraph(graph, painter, graph->dirty.isEmpty() ? QRegion() : graph->dirty);
    graph->dirty = QRegion();
}

// Counts unequal pixels over the size of the first image, so the second must be at least as large.
int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

class Variants : public GaugeTest {
protected:
    // The base class has to run first because it makes the graph. X and Y hold only for the world
    // set here, so a test that changes the world must work out its own coordinates.
    void SetUp() override {
        GaugeTest::SetUp();
        CkSetWorld(graph, 0, 10, 0, 1);
    }
    // Sends the samples one by one, as a running program would, with i counting from 0 again in
    // each call. WRUpdateData gets a bare pointer without a length, so channels must not be
    // smaller than the channel count of the set.
    void FeedAll(int set, int channels, int samples, const std::function<float(int, int)>& value) {
        for (int i = 0; i < samples; ++i) {
            std::vector<float> v(static_cast<std::size_t>(channels));
            for (int c = 0; c < channels; ++c) {
                v[static_cast<std::size_t>(c)] = value(i, c);
            }
            WRUpdateData(set, v.data(), graph);
        }
    }
};

}  // namespace

// For each kind one image is carried through 150 updates, painting only the dirty region after
// each, and is then compared with a picture drawn in one go. A region marked too small, or a
// clipped repaint that draws differently from a full one, leaves at least one differing pixel.
TEST_F(Variants, EveryKindUpdatedPiecemealEqualsAFullRepaint) {
    struct Kind {
        const char* name;
        int channels;
        std::function<int(CkGraph*, int)> make;
        std::function<float(int, int)> feed;
    };
    const int colours[3] = {9, 12, 2};
    const int widths[3] = {2, 1, 3};
    const int kinds[3] = {0, 10, 2};
    const int areaKinds[3] = {11, 4, 0};
    const int sizes[3] = {1, 3, 4};
    auto wave = [](int i, int c) { return 0.5f + 0.4f * std::sin(i * 0.23f + c); };
    const int dashed[3] = {1, 0, 3};
    const Kind all[] = {
        // A repaint of a slice of a solid trace draws only the segments that reach it.
        {"scrolling, pens of three widths", 3,
         [&](CkGraph* g, int s) {
             return WRSetScrollGraph(g, s, 0.1f, 0.7f, 1, 0, nullptr, widths, colours);
         },
         wave},
        {"scrolling along a reversed axis", 2,
         [&](CkGraph* g, int s) {
             // This replaces the world that the loop below has set, and does so before the object
             // is made. The lambda gets the graph as an argument, so it works on the new graph of
             // its round.
             CkSetWorld(g, 10, 0, 0, 1);
             return WRSetScrollGraph(g, s, 0.1f, 0.7f, 1, 0, nullptr, widths, colours);
         },
         wave},
        {"scrolling down the plot", 2,
         [&](CkGraph* g, int s) {
             CkSetWorld(g, 0, 1, 0, 10);
             return WRSetScrollGraph(g, s, 0.1f, 0.7f, 0, 0, nullptr, widths, colours);
         },
         wave},
        {"scrolling with dashed pens", 3,
         [&](CkGraph* g, int s) { return WRSetScrollGraph(g, s, 0.1f, 0.7f, 1, 0, dashed, widths, colours); },
         wave},
        {"stacked lanes", 3,
         [&](CkGraph* g, int s) {
             return WRSetStackedGraph(g, s, 0.1f, 0.7f, 1, 0, 1, nullptr, widths, colours);
         },
         [](int i, int c) { return 0.5f + 0.45f * std::sin(i * 0.23f + c); }},
        {"sweep with a cursor", 2,
         [&](CkGraph* g, int s) { return WRSetSweepGraph(g, s, 0.25f, 1, 0, 12, nullptr, widths, colours); },
         wave},
        {"sweep combination", 3,
         [&](CkGraph* g, int s) {
             return WRSetSweepComboGraph(g, s, 0.5f, 1, 4, kinds, colours, sizes, widths, nullptr, 0.1f, 0.2f,
                                         0.2f);
         },
         wave},
        {"scrolling combination", 3,
         [&](CkGraph* g, int s) {
             return WRSetScrollComboGraph(g, s, 0.2f, 0.6f, 1, areaKinds, colours, sizes, widths, nullptr, 0,
                                          0.1f, 0.1f);
         },
         wave},
        {"XY tail", 4, [&](CkGraph* g, int s) { return WRSetXYGraph(g, s, 25, nullptr, widths, colours); },
         [](int i, int c) {
             // Even channels are x and odd ones y, so four channels make two traces. The values
             // stay within 1 to 9 and 0.1 to 0.9, inside the world of 0 to 10 by 0 to 1.
             return c % 2 == 0 ? 5 + 4 * std::cos(i * 0.2f + c) : 0.5f + 0.4f * std::sin(i * 0.3f + c);
         }},
        {"XY markers", 2,
         [&](CkGraph* g, int s) {
             // Two channels make one pair, so a single kind and a single size are enough. The
             // addresses of the last elements pass kind 2 with size 4.
             return WRSetXYScatterGraph(g, s, 40, &kinds[2], colours, &sizes[2], widths, nullptr);
         },
         [](int i, int c) { return c == 0 ? 5 + 4 * std::cos(i * 0.2f) : 0.5f + 0.4f * std::sin(i * 0.3f); }},
        {"variable time", 2,
         [&](CkGraph* g, int s) { return WRSetVarScroll(g, s, 0.3f, 1, 0, nullptr, widths, colours); },
         [](int i, int c) { return c == 1 ? 0.05f + 0.1f * (i % 3) : 0.5f + 0.4f * std::sin(i * 0.2f); }},
        {"variable combination", 3,
         [&](CkGraph* g, int s) {
             // Channel 2 holds the time increment. 150 samples of 0.2 run to about 30 on an axis
             // 10 long, so the graph has to move its contents several times during the run.
             return WRSetVarComboScroll(g, s, 0.5f, 1, 0, kinds, colours, sizes, widths, nullptr, 0, 0, 0.1f);
         },
         [](int i, int c) { return c == 2 ? 0.2f : 0.5f + 0.4f * std::sin(i * 0.2f + c); }},
        {"line graph", 3,
         [&](CkGraph* g, int s) { return WRSetDynLineGraph(g, s, 0, 1, 0, 10, 0, 0, 1, 0x000000C0); }, wave},
    };
    for (const Kind& kind : all) {
        // A new graph takes the place of the fixture's, so no object of the kind before it shares
        // the picture. The world must be set again, as SetUp did that for the deleted graph.
        CkDeleteGraph(graph);
        graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        CkSetWorld(graph, 0, 10, 0, 1);
        const int set = Set(kind.channels);
        ASSERT_NE(kind.make(graph, set), 0) << kind.name;
        // The first picture is a full one with no samples. Clearing the dirty region after it
        // means that the first PaintDirty covers what the first update marks and nothing from the
        // making of the object.
        QImage piecemeal = CkRenderGraph(graph);
        graph->dirty = QRegion();
        for (int i = 0; i < 150; ++i) {
            std::vector<float> v(static_cast<std::size_t>(kind.channels));
            for (int c = 0; c < kind.channels; ++c) {
                v[static_cast<std::size_t>(c)] = kind.feed(i, c);
            }
            WRUpdateData(set, v.data(), graph);
            PaintDirty(graph, piecemeal);
        }
        EXPECT_EQ(Differing(piecemeal, CkRenderGraph(graph)), 0) << kind.name;
        KillRTPage(9);
    }
}

TEST_F(Variants, ASweepStartsAgainFromWhereTheLastOneEnded) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    const int colours[1] = {9};
    const int widths[1] = {2};
    // Span 10, step 0.5: 21 positions, 19.9 pixels apart from x = 1.
    ASSERT_NE(WRSetSweepGraph(graph, set, 0.5f, 1, 0, 12, nullptr, widths, colours), 0);
    // These 20 samples take positions 0 to 19 and the 0.8 after them takes position 20, the last.
    // That sample is carried over to position 0 of the next sweep, which is why the 0.5 lands on
    // position 1 and not on 0.
    FeedAll(set, 1, 20, [](int, int) { return 0.2f; });
    Feed(set, {0.8f});
    Feed(set, {0.5f});  // the 22nd sample: position 1 of the second sweep
    const QImage image = CkRenderGraph(graph);
    EXPECT_TRUE(Near(image, 1, Y(0.8), Bluish)) << "position 0 holds the last sample of the first sweep";
    // Column 10 lies halfway between position 0 at x = 1 and position 1 at x = 20.9, so the
    // joining line is at the mean height: (60 + 150) / 2 = 105.
    EXPECT_TRUE(Near(image, 10, (Y(0.8) + Y(0.5)) / 2, Bluish)) << "joined to the first of the new sweep";
    // Position 10 is at 1 + 10 * 19.9 = 200, where the new sweep has not yet arrived.
    EXPECT_TRUE(Near(image, 200, Y(0.2), Bluish)) << "the first sweep stays ahead of the cursor";
    // Column 30 is halfway between positions 1 and 2, at 20.9 and 40.8, so the line from 0.5 down
    // to 0.2 passes row (150 + 240) / 2 = 195.
    EXPECT_TRUE(Near(image, 30, (Y(0.5) + Y(0.2)) / 2, Bluish)) << "and is joined to the newest sample";
    // Row 10 is well above the highest sample, which is at row 60, so the trace cannot be taken
    // for the cursor.
    EXPECT_TRUE(Near(image, 20, 10, Reddish)) << "the cursor stands at position 1";
    EXPECT_FALSE(Near(image, 200, 10, Reddish));
}

TEST_F(Variants, WithoutACursorColourNoCursorIsDrawn) {
    const int set = Set(1);
    const int colours[1] = {9};
    ASSERT_NE(WRSetSweepGraph(graph, set, 0.5f, 1, 0, -1, nullptr, nullptr, colours), 0);
    FeedAll(set, 1, 5, [](int, int) { return 0.5f; });
    const QImage image = CkRenderGraph(graph);
    // The fifth sample is at position 4, x = 1 + 4 * 19.9 = 80.6, where a cursor would stand. The
    // rows stop at 140 to stay clear of the trace at row 150, and the corner pixel serves as the
    // background colour.
    for (int y = 0; y < 140; ++y) {
        ASSERT_EQ(image.pixel(80, y), image.pixel(0, 0)) << y;
    }
}

TEST_F(Variants, AnXYGraphOfTwoPointsShowsOneSegmentAndRefusesFewer) {
    const int set = Set(3);  // the odd channel is left out
    const int colours[1] = {12};
    // A length of 1 cannot give a segment and is reported as error 30. The unknown set 77 below
    // has a number of its own, 55, so the two refusals can be told apart.
    EXPECT_EQ(WRSetXYGraph(graph, set, 1, nullptr, nullptr, colours), 0);
    EXPECT_TRUE(Reported(30));
    EXPECT_EQ(WRSetXYGraph(graph, 77, 10, nullptr, nullptr, colours), 0);
    EXPECT_TRUE(Reported(55));
    ASSERT_NE(WRSetXYGraph(graph, set, 2, nullptr, nullptr, colours), 0);
    Feed(set, {1, 0.2f, 0});
    Feed(set, {5, 0.8f, 0});
    Feed(set, {9, 0.2f, 0});
    const QImage image = CkRenderGraph(graph);
    // With room for two points, the third pushes out (1, 0.2). What stays is the line from (5,
    // 0.8) to (9, 0.2), whose middle is (7, 0.5). The middle of the dropped segment was (3, 0.5).
    EXPECT_TRUE(Near(image, X(7), Y(0.5), Reddish));
    EXPECT_FALSE(Near(image, X(3), Y(0.5), Reddish)) << "the older segment has gone";
}

TEST_F(Variants, AnXYPointOffTheWorldIsNotJoined) {
    const int set = Set(2);
    const int colours[1] = {12};
    ASSERT_NE(WRSetXYGraph(graph, set, 10, nullptr, nullptr, colours), 0);
    Feed(set, {1, 0.5f});
    // The three points share the height 0.5, so a line from 1 towards this far point, or one that
    // skips it and joins 1 to 9, would cross X(5). The check at that one place rules out both.
    Feed(set, {2e20f, 0.5f});
    Feed(set, {9, 0.5f});
    EXPECT_FALSE(Near(CkRenderGraph(graph), X(5), Y(0.5), Reddish));
}

TEST_F(Variants, MultiBarGraphsPlotEveryChannelAsBarsSideBySide) {
    const int set = Set(2);
    const int colours[2] = {9, 12};
    ASSERT_NE(WRSetScrollMultiBarGraph(graph, set, 1, 0.5f, 1, colours, 0, 0, 0.3f), 0);
    FeedAll(set, 2, 3, [](int, int c) { return c == 0 ? 0.6f : 0.4f; });
    const QImage image = CkRenderGraph(graph);
    // The first bar covers columns 40 to 51 and the second 52 to 63, so the offsets 6 and 18 hit
    // their middles. The bars end at rows 120 and 180: row 200 is inside the first, row 250 inside
    // the second and row 150 above the second.
    const int x1 = 1 + static_cast<int>(39.8);  // position 1; bars 12 pixels wide
    EXPECT_TRUE(Bluish(image.pixelColor(x1 + 6, 200)));
    EXPECT_TRUE(Reddish(image.pixelColor(x1 + 18, 250)));
    EXPECT_FALSE(Reddish(image.pixelColor(x1 + 18, 150))) << "channel 1 ends at 0.4";
}

TEST_F(Variants, AVariableTimeSampleFarPastTheEndJumpsByWholeDistances) {
    const int set = Set(2);  // a value and its time increment
    const int kinds[1] = {2};
    const int colours[1] = {12};
    const int sizes[1] = {4};
    const int id = WRSetVarScatterScroll(graph, set, 0.5f, 1, kinds, colours, sizes, nullptr, nullptr);
    ASSERT_NE(id, 0);
    EXPECT_EQ(CkObjectById(graph, id)->subtype, 16) << "the variable-time kind keeps its own subtype";
    FeedAll(set, 2, 10, [](int, int c) { return c == 0 ? 0.5f : 1.0f; });  // at 0, 1, .. 9
    Feed(set, {0.5f, 27.0f});  // 36: six jumps of 5 bring it to 6, and nothing else stays
    const QImage image = CkRenderGraph(graph);
    EXPECT_TRUE(Near(image, X(6), Y(0.5), Reddish));
    // A sample stood at 6 before the jump too, so the check above does not by itself show that
    // anything moved. These times also held samples, and finding them empty shows that the old
    // ones were shifted out.
    for (double t : {1.0, 3.0, 9.0}) {
        EXPECT_FALSE(Near(image, X(t), Y(0.5), Reddish)) << t;
    }
}

TEST_F(Variants, AVariableTimeGraphKeepingEverythingStillJumps) {
    const int set = Set(2);
    const int colours[1] = {12};
    const int widths[1] = {2};
    // With the fraction at 1.0 no part of the span is given up to make room. The 15 samples still
    // run to 14 on an axis that ends at 10, so the newest are visible only if the graph moves all
    // the same.
    ASSERT_NE(WRSetVarScroll(graph, set, 1.0f, 1, 0, nullptr, widths, colours), 0);
    FeedAll(set, 2, 15, [](int, int c) { return c == 0 ? 0.5f : 1.0f; });
    const QImage image = CkRenderGraph(graph);
    EXPECT_TRUE(Near(image, 396, Y(0.5), Reddish)) << "the newest sample stays at the axis end";
}

TEST_F(Variants, AVariableTimeGraphChangedToKeepEverythingStillJumps) {
    const int set = Set(2);
    const int colours[1] = {12};
    const int widths[1] = {2};
    const int id = WRSetVarScroll(graph, set, 0.5f, 1, 0, nullptr, widths, colours);
    ASSERT_NE(id, 0);
    float step = 0;
    // The step is read back and handed on unchanged, so that the call below alters only the
    // fraction kept. Outputs that are not wanted are passed as null.
    WRGetScrollGraphParams(graph, id, &step, nullptr, nullptr);
    ASSERT_EQ(WRChangeScrollGraph(graph, id, step, 1.0f, 0), 1);
    // One second apart: 0.2 up to 12 s, then 0.8 at 13 s and 14 s.
    FeedAll(set, 2, 15, [](int i, int c) { return c == 0 ? (i < 13 ? 0.2f : 0.8f) : 1.0f; });
    const QImage image = CkRenderGraph(graph);
    // The last two samples are one second apart. With the newest at the axis end, 10, and the
    // other at 9, the line between them covers 9.5 at the height 0.8.
    EXPECT_TRUE(Near(image, X(9.5), Y(0.8), Reddish)) << "the newest samples are inside the plot";
}

TEST_F(Variants, AFullVariableTimeRingDropsItsOldestSample) {
    const int set = Set(2);
    const int colours[1] = {12};
    ASSERT_NE(WRSetVarScroll(graph, set, 0.5f, 1, 0, nullptr, nullptr, colours), 0);
    // A time increment of 0 keeps the samples at one moment, so none leaves by scrolling and only
    // the size of the ring can push one out. The last five values are 0.8. They show at column 0
    // because new samples still enter a full ring.
    FeedAll(set, 2, 32010, [](int i, int c) { return c == 0 ? (i < 32005 ? 0.2f : 0.8f) : 0.0f; });
    EXPECT_TRUE(Near(CkRenderGraph(graph), 0, Y(0.8), Reddish));
}

TEST_F(Variants, AVariableTimeGraphOfOneChannelHasNothingToDraw) {
    const int set = Set(1);
    const int colours[1] = {12};
    // The object is made even so, and updates are accepted. With the single channel taken as the
    // time there is no value left to plot, so the place where 0.5 would be drawn keeps the
    // background colour.
    ASSERT_NE(WRSetVarScroll(graph, set, 0.5f, 1, 0, nullptr, nullptr, colours), 0);
    FeedAll(set, 1, 20, [](int, int) { return 0.5f; });
    const QImage image = CkRenderGraph(graph);
    EXPECT_EQ(image.pixel(200, Y(0.5)), image.pixel(0, 0));
}

TEST_F(Variants, ASteppedLineGraphShowsEachChannelOverItsCell) {
    const int set = Set(4);
    CkSetWorld(graph, 0, 1, 0, 1);
    ASSERT_NE(WRSetDynLineGraph(graph, set, 0, 1, 0, 1, 0, 0, 1, 0x000000C0), 0);
    Feed(set, {0.2f, 0.4f, 0.6f, 0.8f});
    const QImage image = CkRenderGraph(graph);
    // Four channels divide the axis into cells of 0.25, whose middles fall on columns 50, 150, 250
    // and 350. X does not apply, because the world here runs from 0 to 1.
    for (const auto& [cell, value] : {std::pair{0.125, 0.2}, {0.375, 0.4}, {0.625, 0.6}, {0.875, 0.8}}) {
        EXPECT_TRUE(Near(image, static_cast<int>(cell * 400), Y(value), Reddish)) << cell;
    }
}

TEST_F(Variants, LegendEntriesFollowTheLinkedObject) {
    const int six = Set(6);
    const int xy = WRSetXYGraph(graph, six, 20, nullptr, nullptr, nullptr);
    const int legend = WRDynLegendPtr(graph, 0.6f, 0.1f, 0.95f, 0.4f, 0, 1, -1, 15, 0, nullptr, xy, 0);
    ASSERT_NE(legend, 0);
    int x = 0, y = 0;
    TextItemCoords(graph, CkObjectById(graph, legend), 0, 0, &x, &y);
    // The box spans rows 30 to 119, as QRect::bottom is the last row inside. Three entries get 89
    // / 3 = 29 rows apiece, and the first is centred at 30 + 14 = 44.
    EXPECT_EQ(y, 30 + (119 - 30) / 3 / 2) << "three pairs, three entries";
    const int one = Set(1);
    char messages[1][42] = {"RUN"};
    const int message = WRSetMessage(graph, one, 0, 0.1f, 0.8f, 0, 1, 15, 1, &messages[0][0], nullptr);
    EXPECT_NE(WRDynLegendPtr(graph, 0.1f, 0.5f, 0.3f, 0.6f, 0, 1, -1, 15, 0, nullptr, message, 0), 0);
    const int boxes[1] = {0x00C0C0C0};
    const int panel = WRSetAnnun3(graph, one, 6, 1, -1, nullptr, boxes, 0xFF, 0xFF, 1, 1, nullptr, 0);
    const int axis = WRDrawTimeAxis(graph, 1, 0, 0, 1, 0);
    const int labels = WRLabelTimeAxis(graph, axis, 3, 0, 0, 0, 0, 0, 0, 0, nullptr);
    // Two existing objects of kinds that a legend cannot link to, and an id that no object has,
    // are all answered with 0.
    for (int unbound : {panel, labels, 999}) {
        EXPECT_EQ(WRDynLegendPtr(graph, 0.1f, 0.5f, 0.3f, 0.6f, 0, 1, -1, 15, 0, nullptr, unbound, 0), 0)
            << unbound;
    }
    EXPECT_EQ(WRDynLegendPtr(graph, 0.1f, 0.5f, 0.3f, 0.6f, 0, 1, -1, 15, 0, "", 0, 0), 0)
        << "no texts, no link";
}

TEST_F(Variants, ASingleEntryLegendWithoutHeightIsTwoPensAndALineHigh) {
    const int set = Set(1);
    const int text = WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    const int legend = WRDynLegendPtr(graph, 0.5f, 0.2f, 0.9f, 0, 0, 2, -1, 15, 0, nullptr, text, 0);
    ASSERT_NE(legend, 0);
    const int h = CkPointsToHeight(context.font.points);
    // The height is two pens of width 2 and four thirds of the text height. The product comes
    // before the division: h = 10 gives 40 / 3 = 13, so the height is 17.
    EXPECT_EQ(CkObjectById(graph, legend)->rect.height(), 2 * 2 + 4 * h / 3);
}

TEST_F(Variants, TextItemsWrapIntoRowsAndNarrowBoxesDoNotDivideByZero) {
    const int seven = Set(7);
    const int text = WRSetDynText(graph, seven, -1, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    const int h = CkPointsToHeight(context.font.points);
    // Names only of width 0 give a pitch of 5 h; a box 3.5 pitches wide takes three a row.
    const int width = 7 * 5 * h / 2;
    const float x2 = 0.1f + static_cast<float>(width) / 400.0f;
    char names[7][42] = {};
    const int legend = WRDynLegendPtr(graph, 0.1f, 0.5f, x2, 0.9f, -1, 0, -1, 15, 1, &names[0][0], text, 0);
    ASSERT_NE(legend, 0);
    const CkObject* l = CkObjectById(graph, legend);
    int x = 0, y = 0;
    // Seven items at three a row need three rows. Item 5 is in column 5 % 3 = 2 and row 5 / 3 = 1,
    // both counted from 0.
    TextItemCoords(graph, const_cast<CkObject*>(l), 5, 0, &x, &y);
    const int pitch = 5 * h;
    const int rh = (l->rect.bottom() - l->rect.top()) / 3;
    EXPECT_EQ(x, l->rect.left() + 2 * pitch + h) << "column 2";
    EXPECT_EQ(y, l->rect.top() + rh + rh / 2) << "row 1";
    const int narrow =
        WRSetDynText(graph, seven, -1, 0.5f, 0.1f, 0.501f, 0.3f, -1, 0, nullptr, -1, 1, 6, 1, 0, 0);
    // The box is 0.001 of 400 pixels wide, less than one pixel, so the number of items that fit a
    // row comes out as 0. It has to be raised to 1 before it divides, which puts item 3 in row 3
    // of 7.
    const QRect box = CkObjectById(graph, narrow)->rect;
    TextItemCoords(graph, CkObjectById(graph, narrow), 3, 0, &x, &y);
    const int row = (box.bottom() - box.top()) / 7;
    EXPECT_EQ(y, box.top() + 3 * row + row / 2) << "no item fits a row: one row each";
    const int pair = Set(1);
    // One channel makes no x and y pair, so the linked graph has no entries to list. The legend is
    // still made, and its row height must not be divided by that count of 0.
    const int empty = WRSetXYGraph(graph, pair, 5, nullptr, nullptr, nullptr);
    const int none = WRDynLegendPtr(graph, 0.2f, 0.2f, 0.4f, 0.4f, 0, 1, -1, 15, 0, nullptr, empty, 0);
    ASSERT_NE(none, 0);
    TextItemCoords(graph, CkObjectById(graph, none), 0, 0, &x, &y);
    EXPECT_EQ(QPoint(x, y), CkObjectById(graph, none)->rect.topLeft()) << "no entries: the box's corner";
}

TEST_F(Variants, ABarPanelFillsItsRecordAndSetsUpAlarmsOnlyWhenTheirLimitsDiffer) {
    CkSetBackground(graph, kCkBlack);  // palette index 0: scale in colour 15
    const int set = Set(2);
    int ids[11];
    // The value 77 marks each word beforehand, so a word that the call leaves alone can be told
    // from one set to 0.
    std::fill(std::begin(ids), std::end(ids), 77);
    const int bars = WRSetAutoBargraph2(graph, set, 0, 100, 0, 0, ids, -1, 50, 80, 20, 0, 4, 1, -1);
    ASSERT_NE(bars, 0);
    EXPECT_EQ(ids[4], bars);
    EXPECT_EQ(CkObjectKind(graph, bars), DK_BAR_GRAPH);
    EXPECT_EQ(ids[0], 77) << "word 1 is not written";
    EXPECT_EQ(ids[6], 77) << "word 7 is not written";
    EXPECT_NE(ids[7], 0) << "the title";
    EXPECT_NE(ids[8], 0) << "the values";
    EXPECT_EQ(ids[9], 1) << "alarm marks and text were made";
    EXPECT_NE(ids[10], 0);
    const CkAxis* scale = CkAxisById(graph, ids[5]);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->pen.colourIndex, 15);
    float limit = 0;
    WRGetAlarm(set, 1, &limit, nullptr, nullptr);
    EXPECT_FLOAT_EQ(limit, 80);

    const int untouched = Set(1);
    // The alarm limit of the second set is read before the panel is made, so the comparison below
    // does not depend on what a new set starts with.
    float limitBefore = -1;
    WRGetAlarm(untouched, 1, &limitBefore, nullptr, nullptr);
    const int before = graph->objectCount;
    ASSERT_NE(WRSetAutoBargraph2(graph, untouched, 0, 100, 0, 1, ids, -1, 50, 60, 60, 0, 4, 1, -1), 0);
    EXPECT_GT(graph->objectCount, before);
    // The record is used a second time and this word held 1 from the first panel, so the 0 has
    // really been written.
    EXPECT_EQ(ids[9], 0) << "equal limits: no alarm marks";
    const char* text = nullptr;
    WRGetAlarm(untouched, 1, &limit, nullptr, &text);
    EXPECT_FLOAT_EQ(limit, limitBefore) << "equal limits leave the set's alarms alone";
    EXPECT_TRUE(text == nullptr || text[0] == '\0');

    const int count = graph->objectCount;
    EXPECT_EQ(WRSetAutoBargraph2(graph, 150, 0, 100, 0, 0, nullptr, -1, 50, 80, 20, 0, 4, 1, -1), 0);
    CkPage* small = CkCreatePage(&context, 5, nullptr, QStringLiteral("SMALL"), kCkWhite);
    CkResizePage(small, QSize(30, 20));
    CkGraph* tiny = CkCreateGraph(small, QRectF(0, 0, 1, 1));
    // The set is the valid one from above, so the refusal comes from the window of 30 by 20
    // pixels. The room must be checked before the first object is made, or parts of a panel would
    // stay behind.
    EXPECT_EQ(WRSetAutoBargraph2(tiny, set, 0, 100, 0, 1, nullptr, -1, 50, 80, 20, 0, 4, 1, -1), 0);
    EXPECT_EQ(tiny->objectCount, 0) << "no room: nothing is made";
    EXPECT_EQ(graph->objectCount, count) << "an unknown set makes nothing";
    KillRTPage(5);
}

TEST_F(Variants, TheAutomaticChartFillsItsRecordOrRefusesATinyWindow) {
    const char names[2][32] = {"Boost", "Lambda"};
    const int set = WRDefineDynDataSet("Intake", 2, "bar", &names[0][0], 0, nullptr);
    // The record starts as zeros, so a word that is not 0 below has been filled by the call.
    int ids[11] = {};
    const int id =
        WRSetAutoScrollGraph2(graph, set, 0.1f, 0.5f, 0, 2, 0.5f, 1, 0, 15, 10, 2, 0, 0, 0, 1, 2, 1, ids);
    ASSERT_NE(id, 0);
    EXPECT_EQ(ids[5], id);
    EXPECT_EQ(CkObjectKind(graph, id), DK_SCROLL_GRAPH);
    for (int k : {0, 1, 2, 3, 4, 6, 7, 8, 9}) {
        EXPECT_NE(ids[k], 0) << k;
    }
    CkPage* small = CkCreatePage(&context, 5, nullptr, QStringLiteral("SMALL"), kCkWhite);
    CkResizePage(small, QSize(90, 50));
    CkGraph* tiny = CkCreateGraph(small, QRectF(0, 0, 1, 1));
    // Errors reported so far are dropped, so that the 136 looked for below belongs to the call in
    // the tiny window.
    CkClearErrors();
    EXPECT_EQ(WRSetAutoScrollGraph(tiny, set, 0.1f, 0.5f, 0, 2, 0.5f, 3, 0, 10, 2, 0, 0, 0, 1, 2, 1, nullptr),
              0);
    EXPECT_TRUE(Reported(136));
    // Page 5 is made by this test and not by the fixture, so the test has to remove it.
    KillRTPage(5);
}
