// The free places of the desktop beside the main window and the gauges already there.
#include "dashboards/gauge_placement.h"

#include <gtest/gtest.h>

namespace {

// Checks the search for a free place on a 1000 x 600 desktop whose left 600 pixels the main window
// takes, first against exact corners, then against the gap rule alone.
const QRect kDesktop(0, 0, 1000, 600);
const QRect kFrame(0, 0, 600, 600);  // the main window on the left: gauges start 4 pixels after it

TEST(GaugePlacement, TheFirstFreePlaceIsFoundRowByRowBesideTheMainWindow) {
    struct Case {
        const char* what;
        QSize size;
        std::vector<QRect> taken;
        std::optional<QPoint> place;
    };
    // With a gap of 4, a gauge from 604 that is 200 wide ends before 804, so the next starts at
    // 808. The gap between gauges fits exactly: 604 + 100 + 4 = 708, and 708 + 100 + 4 = 812. A
    // width of 400 fails because only 396 pixels remain after 604.
    const Case cases[] = {
        {"an empty desktop", {200, 100}, {}, QPoint(604, 0)},
        {"beside a gauge", {150, 100}, {QRect(604, 0, 200, 100)}, QPoint(808, 0)},
        {"the row is full", {200, 100}, {QRect(604, 0, 200, 100), QRect(808, 0, 192, 100)}, QPoint(604, 104)},
        {"into a gap between gauges",
         {100, 100},
         {QRect(604, 0, 100, 300), QRect(812, 0, 188, 300)},
         QPoint(708, 0)},
        {"too wide for the room left", {400, 100}, {}, std::nullopt},
        {"a full desktop", {200, 100}, {QRect(604, 0, 396, 600)}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindFreePlace(c.size, kDesktop, kFrame, c.taken), c.place) << c.what;
    }
}

TEST(GaugePlacement, AFreePlaceKeepsTheGapToEveryWindow) {
    const std::vector<QRect> taken{QRect(700, 50, 100, 100)};
    const std::optional<QPoint> place = FindFreePlace({150, 150}, kDesktop, kFrame, taken);
    ASSERT_TRUE(place.has_value());
    const QRect placed(*place, QSize(150, 150));
    for (const QRect& r : taken)
        EXPECT_FALSE(placed.intersects(r.adjusted(-kGaugeGap, -kGaugeGap, kGaugeGap, kGaugeGap)));
    // Only the right side grows, since the main window fills the desktop's left edge from top to
    // bottom.
    EXPECT_FALSE(placed.intersects(kFrame.adjusted(0, 0, kGaugeGap, 0)));
}

}  // namespace
