// The arithmetic the single-variable gauges share: alarm levels, the window's alarm switching,
// the raw value of a value text and the colours handed to the library.
#include "dashboards/single_gauge.h"

#include <gtest/gtest.h>

namespace {

TEST(AlarmLevels, BeginOneRawStepOutsideTheThresholds) {
    // Scale 0..1000, alarms 100 and 200, a tenth of the band as hysteresis.
    const AlarmLevels levels = ComputeAlarmLevels(0, 1000, 100, 200, 1000);
    EXPECT_FLOAT_EQ(levels.high, 0.201f);
    EXPECT_FLOAT_EQ(levels.low, 0.099f);
    EXPECT_FLOAT_EQ(levels.hysteresis, 0.01f);
}

TEST(AlarmSwitching, FollowsTheLevelsWithTheWindowsHysteresis) {
    // 0..1000, alarms 100 and 900, AHY0 500: high 0.901, low 0.099, hysteresis 0.04.
    const AlarmLevels levels = ComputeAlarmLevels(0, 1000, 100, 900, 500);
    struct Step {
        int raw;
        AlarmState expected;
    };
    const Step steps[] = {{900, AlarmState::Normal}, {901, AlarmState::High}, {870, AlarmState::High},
                          {850, AlarmState::Normal}, {99, AlarmState::Low},   {130, AlarmState::Low},
                          {150, AlarmState::Normal}, {50, AlarmState::Low},   {950, AlarmState::High}};
    AlarmState state = AlarmState::Normal;
    for (const Step& step : steps) {
        if (const auto next = NextAlarmState(state, static_cast<float>(step.raw) / 1000.0f, levels))
            state = *next;
        EXPECT_EQ(state, step.expected) << step.raw;
    }
}

TEST(NearestRaw, RoundsHalfwayUpAndStaysInsideTheItemsLimits) {
    struct Case {
        float x;
        int low, range;
        int32_t rawMin, rawMax, expected;
    };
    const Case cases[] = {
        {0.5005f, 0, 1000, 0, 1000, 501},  // 500.5 goes up
        {0.2504f, 0, 1000, 0, 1000, 250},  // 250.4 goes down
        {1.5f, 0, 1000, 0, 1000, 1000},    // beyond the scale: the item's maximum
        {-0.2f, 100, 1000, 0, 2000, 0},    // below it: the minimum
        {0.5f, 400, 1000, 500, 300, 300},  // crossed limits: the maximum wins
        {0.0f, 233, 190, 233, 423, 233},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestRaw(c.x, c.low, c.range, c.rawMin, c.rawMax), c.expected) << c.x;
}

TEST(LibraryColour, KeepsTheExactColourEvenWhereItLooksLikeAPaletteIndex) {
    for (const int32_t rgb : {0x000000, 0x000005, 0x000013, 0x00FF00, 0xFFFFFF}) {
        CkColour resolved = 0xDEADBEEF;
        ASSERT_TRUE(CkResolveColour(LibraryColour(rgb), &resolved));
        EXPECT_EQ(resolved, static_cast<CkColour>(rgb)) << rgb;
    }
}

}  // namespace
