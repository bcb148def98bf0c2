// Meters: where the needle points for a value, pinning past the ends, ranges and accessors.

#include "fixture.h"

#include <QImage>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// The meter covers 0 to 1 and has its centre in the middle of the graph, where NeedleAt looks for
// it. Angles are in degrees, anticlockwise from the right, and the high end of the range lies at
// from.
int MeterOf(CkGraph* graph, int set, int from, int to) {
    const int colours[1] = {12};  // red needle
    return WRSetMeter(graph, set, 0, 0, 1, 0.5f, 0.5f, 0.8f, from, to, 1, colours, 0.05f, 0.1f, 1, 0, 0, 1, 0,
                      1, 0, 0.4f, 0, 0, 0, 0, 0, 0, nullptr);
}

// True when the needle (red) crosses the point 100 pixels from the centre at the angle.
bool NeedleAt(const QImage& image, double degrees) {
    // The sine is subtracted because image rows count downwards. There is no check of the image
    // bounds: the points looked at reach column 302 and row 252, so the picture must be larger
    // than that.
    const double a = degrees * kPi / 180;
    const int x = static_cast<int>(std::lround(200 + 100 * std::cos(a)));
    const int y = static_cast<int>(std::lround(150 - 100 * std::sin(a)));
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = image.pixelColor(x + dx, y + dy);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

TEST_F(GaugeTest, NeedlePointsAtTheValueAndPinsFourDegreesPastTheEnd) {
    const int id = Set(1);
    ASSERT_NE(MeterOf(graph, id, 310, 230), 0);
    struct Case {
        float value;
        double expected;
        std::vector<double> elsewhere;
    };
    // From 310 to 230 is taken as 310 to 590, an arc of 280 degrees. Value 0 lies at 590, which is
    // 230, and value 1 at 310. The middle is 450, which is 90.
    const Case cases[] = {
        {0.0f, 230, {90, 306}},  // fed 0 from the start: lower left
        {0.5f, 90, {230, 306}},  // straight up
        {2.0f, 306, {90, 230}},  // far above the range: 4 degrees past the from end
    };
    for (const Case& c : cases) {
        // One meter gets the three values in turn, so the angles listed as elsewhere also show
        // that the needle of the value before has been wiped away.
        Feed(id, {c.value});
        const QImage image = CkRenderGraph(graph);
        EXPECT_TRUE(NeedleAt(image, c.expected)) << c.value;
        for (double other : c.elsewhere) {
            EXPECT_FALSE(NeedleAt(image, other)) << c.value << " not at " << other;
        }
    }
}

TEST_F(GaugeTest, MeterAnglesAreAdjustedSoThatToFollowsFrom) {
    const int id = Set(1);
    const int meter = MeterOf(graph, id, 310, 230);
    struct Case {
        int from, to, expectedTo;
    };
    // An end that does not lie above its start is raised by 360: 230 becomes 590 and -45 becomes
    // 315. The pairs -45..225 and 0..360 are in order already and stay as they are.
    for (const Case& c : {Case{310, 230, 590}, Case{-45, 225, 225}, Case{225, -45, 315}, Case{0, 360, 360}}) {
        WRChangeMeterAngles(graph, meter, c.from, c.to, 0);
        int from = 0, to = 0;
        WRGetMeterAngles(graph, meter, &from, &to);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.expectedTo) << c.from << ".." << c.to;
    }
}

TEST_F(GaugeTest, MeterRefusesOtherObjectsAndKeepsItsRange) {
    const int id = Set(1);
    const int meter = MeterOf(graph, id, 310, 230);
    WRChangeMeterRange(graph, meter, -5, 5, 0, 1);
    float low = 0, high = 0;
    WRGetMeterRange(graph, meter, &low, &high, nullptr);
    EXPECT_EQ(low, -5);
    EXPECT_EQ(high, 5);
    const int text = WRSetDynText(graph, id, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    // The two refusals differ: an object that exists but is no meter is reported as 29, and an id
    // that no object has as 56.
    WRChangeMeterRange(graph, text, 0, 1, 0, 1);
    EXPECT_TRUE(Reported(29));
    WRGetMeterTicks(graph, 99, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Reported(56));
}

TEST_F(GaugeTest, AMeterOfEightChannelsShowsFiveNeedlesAndANewRangeMovesThem) {
    const int id = Set(8);
    const int colours[8] = {12, 12, 12, 12, 12, 12, 12, 12};
    const int meter = WRSetMeter(graph, id, -1, 0, 1, 0.5f, 0.5f, 0.8f, 310, 230, 1, colours, 0.05f, 0.1f, 0,
                                 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(meter, 0);
    // Equal values put the needles on top of each other, so one look at 90 degrees is enough.
    Feed(id, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_TRUE(NeedleAt(CkRenderGraph(graph), 90));
    // The range changes; the same value now lies at the low end.
    WRChangeMeterRange(graph, meter, 0.5f, 1.5f, 0, 1);
    const QImage image = CkRenderGraph(graph);
    // Nothing is fed after the change of range, so the meter has to place the last sample anew by
    // itself: 0.5 is now the lowest value, at 230 degrees.
    EXPECT_TRUE(NeedleAt(image, 230));
    EXPECT_FALSE(NeedleAt(image, 90));
}

TEST_F(GaugeTest, AMeterShowsAnyOneChannelOfItsSetAndRefusesOneBeyondIt) {
    const int id = Set(8);
    const int colours[1] = {12};
    auto meterOn = [&](int channel) {
        return WRSetMeter(graph, id, channel, 0, 1, 0.5f, 0.5f, 0.8f, 310, 230, 1, colours, 0.05f, 0.1f, 0, 0,
                          0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    };
    // Channels count from 0, so 7 is the last of eight and 8 the first that must be refused.
    EXPECT_EQ(meterOn(8), 0);
    EXPECT_EQ(meterOn(40), 0);
    ASSERT_NE(meterOn(7), 0);
    // Only channel 7 differs from 0. A meter that read another channel would point to 230 degrees,
    // the low end.
    Feed(id, {0, 0, 0, 0, 0, 0, 0, 0.5f});
    const QImage image = CkRenderGraph(graph);
    EXPECT_TRUE(NeedleAt(image, 90));
    EXPECT_FALSE(NeedleAt(image, 230));
}

TEST_F(GaugeTest, UnderATitleTheDialIsLiftedOnlyAsFarAsItReachesAlsoAfterItsArcOrSizeChanges) {
    const int id = Set(1);
    const int colours[1] = {12};
    // The upper half of a dial ends at its hub, well above the room kept for a title.
    const int meter = WRSetMeter(graph, id, 0, 0, 1, 0.5f, 0.5f, 0.5f, 0, 180, 1, colours, 0.05f, 0.1f, 0, 0,
                                 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(meter, 0);
    constexpr int kTitleRoom = 60;
    CkSetPlotLeastBottom(graph, kTitleRoom);
    const int limit = CkGraphSize(graph).height() - kTitleRoom;
    const CkObject* dial = CkObjectById(graph, meter);
    // The picture is drawn before the plot and the foot of the dial are read, here and after both
    // changes below, so that the checks see the layout that belongs to the current dial.
    CkRenderGraph(graph);
    EXPECT_GT(graph->plot.bottom(), limit) << "lifted less than the whole room";
    // Foot may come back empty. The limit then stands in for it, and since it is not below itself
    // the check fails instead of passing unnoticed.
    EXPECT_LT(dial->Foot(*graph).value_or(limit), limit);
    // The whole circle, then a larger one: each reaches further down than the dial before it.
    WRChangeMeterAngles(graph, meter, 0, 0, 1);
    CkRenderGraph(graph);
    EXPECT_LT(dial->Foot(*graph).value_or(limit), limit) << "whole circle";
    WRChangeMeterCenter(graph, meter, 0.5f, 0.5f, 0.55f, 1);
    CkRenderGraph(graph);
    EXPECT_LT(dial->Foot(*graph).value_or(limit), limit) << "larger circle";
}
