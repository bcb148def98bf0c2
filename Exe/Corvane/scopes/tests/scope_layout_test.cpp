// Scope page layouts: the stacked table by channel count and the mono shape.
#include "scopes/scope_layout.h"

#include <gtest/gtest.h>

// The table covers each count from one to eight. Counts five and six share one row of values, as
// do seven and eight, while one to four differ. A changed pixel size therefore means editing both
// rows of such a pair.
TEST(StackedScopeLayout, VerticalPositionsComeFromTheTableByChannelCount) {
    struct Case {
        int channels;
        int height;
        double plotTop, plotBottom, bandTop, bandBottom, lastRowTop, lastTitle;
    };
    // The fractions are whole pixels divided by the page height, rounded to four decimals. With
    // three channels the height is 387, so 10 / 387 gives 0.0258 and 280 / 387 gives 0.7235. The
    // plot grows by 90 pixels a channel up to four (100, 190, 280, 370), then stays at 370 while
    // the page grows below it.
    const Case cases[] = {
        {1, 179, 0.0559, 0.5587, 0.6927, 0.8045, 0.8492, 0.8715},
        {2, 269, 0.0372, 0.7063, 0.7955, 0.8699, 0.8996, 0.9145},
        {3, 387, 0.0258, 0.7235, 0.7855, 0.8372, 0.9276, 0.9380},
        {4, 477, 0.0210, 0.7757, 0.8260, 0.8679, 0.9413, 0.9497},
        {5, 505, 0.0198, 0.7327, 0.7802, 0.8198, 0.9426, 0.9505},
        {6, 505, 0.0198, 0.7327, 0.7802, 0.8198, 0.9426, 0.9505},
        {7, 533, 0.0188, 0.6942, 0.7392, 0.7767, 0.9437, 0.9512},
        {8, 533, 0.0188, 0.6942, 0.7392, 0.7767, 0.9437, 0.9512},
    };
    for (const Case& c : cases) {
        const ScopeLayout layout = StackedScopeLayoutFor(c.channels);
        EXPECT_EQ(StackedScopeDefaultHeight(c.channels), c.height) << c.channels;
        EXPECT_DOUBLE_EQ(layout.plot.top(), c.plotTop) << c.channels;
        EXPECT_DOUBLE_EQ(layout.plot.bottom(), c.plotBottom) << c.channels;
        EXPECT_DOUBLE_EQ(layout.scrollBar.top(), c.bandTop) << c.channels;
        EXPECT_DOUBLE_EQ(layout.historyButton.bottom(), c.bandBottom) << c.channels;
        // Legend places are indexed from zero, so the last used one is channels - 1. Its position
        // shows that the rows above it were counted right.
        const ChannelLegendPlace& last = layout.legend[c.channels - 1];
        EXPECT_DOUBLE_EQ(last.liveValue.top(), c.lastRowTop) << c.channels;
        EXPECT_DOUBLE_EQ(last.title.y(), c.lastTitle) << c.channels;
        EXPECT_EQ(layout.largeTexts, c.channels == 1);
    }
}

// Channels 1 and 2 share a legend row, as do 3 and 4, so the expected values change only at 3 and
// 5. At five, the band moves up from 0.7867 to 0.7802 and meets the stacked table's values for
// five channels.
TEST(TeethScopeLayout, LanesKeepOnePlotHeightWithRowsByPairsOfSensors) {
    struct Case {
        int channels;
        double bandTop, bandBottom, lastRowTop, lastRowBottom, lastReadOut, lastTitle;
    };
    const Case cases[] = {
        {1, 0.7867, 0.8263, 0.8421, 0.8817, 0.8461, 0.8501},
        {2, 0.7867, 0.8263, 0.8421, 0.8817, 0.8461, 0.8501},
        {3, 0.7867, 0.8263, 0.8956, 0.9352, 0.8996, 0.9035},
        {4, 0.7867, 0.8263, 0.8956, 0.9352, 0.8996, 0.9035},
        {5, 0.7802, 0.8198, 0.9426, 0.9822, 0.9465, 0.9505},
    };
    for (const Case& c : cases) {
        const ScopeLayout layout = TeethScopeLayoutFor(c.channels);
        EXPECT_DOUBLE_EQ(layout.plot.top(), 0.0198) << c.channels;
        EXPECT_DOUBLE_EQ(layout.plot.bottom(), 0.7327) << c.channels;
        EXPECT_DOUBLE_EQ(layout.scrollBar.top(), c.bandTop) << c.channels;
        EXPECT_DOUBLE_EQ(layout.historyButton.bottom(), c.bandBottom) << c.channels;
        const ChannelLegendPlace& last = layout.legend[c.channels - 1];
        EXPECT_DOUBLE_EQ(last.liveValue.top(), c.lastRowTop) << c.channels;
        EXPECT_DOUBLE_EQ(last.liveValue.bottom(), c.lastRowBottom) << c.channels;
        EXPECT_DOUBLE_EQ(last.readOut.y(), c.lastReadOut) << c.channels;
        EXPECT_DOUBLE_EQ(last.title.y(), c.lastTitle) << c.channels;
    }
}

TEST(StackedScopeLayout, MarkSitsInTheFirstLegendRowAsHighAsHistory) {
    const ScopeLayout layout = StackedScopeLayoutFor(3);
    EXPECT_DOUBLE_EQ(layout.markButton.top(), 0.8579);
    // The height is a difference of decimals that binary doubles can't hold exactly, so it is
    // compared within a tolerance rather than with EXPECT_DOUBLE_EQ.
    EXPECT_NEAR(layout.markButton.height(), 0.8372 - 0.7855, 1e-12);
    EXPECT_LT(layout.historyButton.bottom(), layout.markButton.top());
    // Channel 1 sits in the right column of row 1, channel 2 in the left column of row 2.
    EXPECT_DOUBLE_EQ(layout.legend[1].liveValue.left(), 0.45 + 0.016);
    EXPECT_DOUBLE_EQ(layout.legend[2].readOut.x(), 0.063);
    EXPECT_DOUBLE_EQ(layout.legend[2].title.x(), 0.131);
}

// The share is 1 / (1 + 0.11 * rows) with two channels to a row: three channels need two rows,
// hence 1 / 1.22, and eight need four, hence 1 / 1.44.
TEST(ScopeLayout, LegendRowsTakeElevenHundredthsEachBelowThePlot) {
    EXPECT_DOUBLE_EQ(ScopeShareAboveLegend(1), 1 / 1.11);
    EXPECT_DOUBLE_EQ(ScopeShareAboveLegend(3), 1 / 1.22);
    EXPECT_DOUBLE_EQ(ScopeShareAboveLegend(8), 1 / 1.44);
    const ScopeLayout layout = ScopeLayoutFor(3);
    // Vertical places shrink by this factor, while horizontal ones such as 0.88 and 0.65 stay as
    // they are.
    const double s = 1 / 1.22;
    EXPECT_DOUBLE_EQ(layout.plot.top(), 0.05 * s);
    EXPECT_DOUBLE_EQ(layout.plot.bottom(), 0.8 * s);
    EXPECT_DOUBLE_EQ(layout.scrollBar.right(), 0.88);
    EXPECT_DOUBLE_EQ(layout.legend[2].liveValue.top(), s * 1.11);
    EXPECT_DOUBLE_EQ(layout.legend[1].title.x(), 0.65);
    EXPECT_LT(layout.historyButton.bottom(), layout.markButton.top());
    // The mark button must end before the second legend row, which starts at s * 1.11. The small
    // allowance absorbs rounding in the products.
    EXPECT_LE(layout.markButton.bottom(), s * 1.08 + 1e-12);
}
