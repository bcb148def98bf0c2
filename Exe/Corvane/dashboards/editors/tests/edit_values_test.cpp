// The arithmetic of the editors' rows: steps, limits, the PHASE grid and the hysteresis.
#include "dashboards/editors/edit_values.h"
#include "dataitems/value_types.h"

#include <gtest/gtest.h>

namespace {

// Each scale gives the lowest and highest raw value and the value type; the phase scale spans all
// 16 bits.
constexpr EditScale kEngineSpeed{0, 1000, ValueType::Unsign};
constexpr EditScale kTemperature{233, 423, ValueType::Unsign};
constexpr EditScale kPhase{0, 0xFFFF, ValueType::Phase};

// The sign of `index` is the direction and its size picks the step: for unsigned values 1, 2 and 3
// move by 1, 10 and 100.
struct StepCase {
    EditScale scale;
    int index;
    int32_t raw;
    int32_t expected;
};

// A step past a limit lands on it: 50 less 100 gives 0, and 995 plus 10 gives 1000. Phase moves
// along a grid instead: the fine step from 0 reaches 9, and the middle one from 32768 reaches
// 32859, 91 further.
TEST(EditValues, StepsFollowTheValueTypeAndStayInsideTheLimits) {
    const StepCase cases[] = {
        {kEngineSpeed, +3, 500, 600},
        {kEngineSpeed, -2, 500, 490},
        {kEngineSpeed, +1, 500, 501},
        {kEngineSpeed, -3, 50, 0},
        {kEngineSpeed, +2, 995, 1000},
        {kTemperature, -1, 233, 233},
        {kTemperature, +3, 400, 423},
        {kPhase, +1, 0, 9},
        {kPhase, -1, 0, 0},
        {kPhase, +2, 32768, 32859},
        {kPhase, +3, 65535, 65535},
        {kPhase, +3, 64900, 65535},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(StepEditValue(c.scale, c.index, c.raw), c.expected)
            << "type " << c.scale.valueType << " index " << c.index << " from " << c.raw;
    }
}

// Clamping takes no index, so the cases put 0 there. Phase 1 falls back to grid point 0, as the
// next one is 9.
TEST(EditValues, ClampingSnapsPhaseToItsGridAndKeepsTheLimits) {
    const StepCase cases[] = {
        {kTemperature, 0, 100, 233}, {kTemperature, 0, 500, 423}, {kTemperature, 0, 300, 300},
        {kPhase, 0, 1, 0},           {kPhase, 0, 32768, 32768},   {kPhase, 0, 65535, 65535},
    };
    for (const StepCase& c : cases) EXPECT_EQ(ClampEditValue(c.scale, c.raw), c.expected) << c.raw;
}

// The hysteresis is held in hundredths of a percent, from 0 to 10000, so 1234 reads 12.34. List
// numbers are accepted in decimal and in 0x form.
TEST(EditValues, TheHysteresisStopsAtItsEndsAndReadsAsAPercentage) {
    EXPECT_EQ(StepHysteresis(9950, 100, true), 10000);
    EXPECT_EQ(StepHysteresis(9900, 100, true), 10000);
    EXPECT_EQ(StepHysteresis(50, 100, false), 0);
    EXPECT_EQ(StepHysteresis(500, 10, false), 490);
    EXPECT_EQ(StepHysteresis(10000, 1, true), 10000);
    EXPECT_EQ(HysteresisText(1234), QStringLiteral("12.34"));
    EXPECT_EQ(HysteresisText(5), QStringLiteral("0.05"));
    EXPECT_EQ(HysteresisText(10000), QStringLiteral("100.00"));
    EXPECT_EQ(ParseListNumber(QStringLiteral("13")), 13);
    EXPECT_EQ(ParseListNumber(QStringLiteral("0x0C")), 12);
}

}  // namespace
