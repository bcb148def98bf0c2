// Value types: ranges, keywords and the step tables of the keyboard edits.
#include "dataitems/value_types.h"

#include <gtest/gtest.h>

namespace {
using namespace ValueType;

// Checks the value type tables and the two step functions on plain numbers, with no item or host.
// The first tests read ranges, keywords and table entries directly; the parameterised ones run
// StepAdd and StepMultiply over rows of value, type, level and limits.
constexpr Limits kWhole{0, 0xFFFF};

TEST(ValueTypes, RangesAndKeywords) {
    EXPECT_EQ(RangeOf(Bool).maximum, 1);
    EXPECT_EQ(RangeOf(Dltrel).maximum, 0xFFFF);
    // The suffix is a hexadecimal digit: 15 gives F, so COEFF_G below has no type. Count, one past
    // the last type, gives an empty keyword.
    EXPECT_EQ(Keyword(Coeff0 + 15), "COEFF_F");
    EXPECT_EQ(Keyword(Count), "");
    EXPECT_EQ(FromKeyword("DLTREL"), Dltrel);
    EXPECT_EQ(FromKeyword("COEFF_G"), std::nullopt);
}

// The editors of other folders index the tables by type × 7 + level + 3.
TEST(ValueTypes, TheStepTablesAreIndexedByTypeAndLevel) {
    // 22 types with seven levels each, -3 to +3. Level 0 sits at offset 3, so Unsign * 7 + 0 is
    // level -3.
    EXPECT_EQ(AdditiveStepTable.size(), 154u);
    EXPECT_EQ(AdditiveStepTable[Unsign * 7 + 0], -100);
    EXPECT_EQ(AdditiveStepTable[Sign * 7 + 4], 1);
    EXPECT_EQ(AdditiveStepTable[Phase * 7 + 6], 1000);
    EXPECT_EQ(AdditiveStepTable[Bool * 7 + 5], 1);
    EXPECT_EQ(AdditiveStepTable[Flag * 7 + 1], -16);
    EXPECT_EQ(AdditiveStepTable[Dltrel * 7 + 3], 0);
    EXPECT_EQ(AdditiveStepTable[Dltrel * 7 + 6], 256);
    // Entries are thousandths times 65536: 58982400 is 900 × 65536, a factor of 0.9; 65536000
    // stands for 1 and 72089600 for 1.1.
    EXPECT_EQ(MultiplicativeStepTable[Unsign * 7 + 0], 58982400u);
    EXPECT_EQ(MultiplicativeStepTable[Phase * 7 + 3], 65536000u);
    EXPECT_EQ(MultiplicativeStepTable[Dltrel * 7 + 6], 72089600u);
    EXPECT_EQ(ValueTypeRangeTable[Bool].maximum, 1);
    EXPECT_EQ(ValueTypeRangeTable[Coeff0].maximum, 0xFFFF);
    EXPECT_EQ(ValueTypeRangeTable[Dltrel].minimum, 0);
}

struct Step {
    int32_t raw;
    int type;
    int level;
    Limits limits;
    int32_t expected;
};

class AdditiveStep : public ::testing::TestWithParam<Step> {};

TEST_P(AdditiveStep, GivesTheSteppedValue) {
    const Step& s = GetParam();
    EXPECT_EQ(StepAdd(s.raw, s.type, s.level, s.limits), s.expected);
}

// Results stop at the limits: 50 - 100 gives 0. A flag wraps only over the whole range; with a
// maximum of 300, 100 + 256 stops at 300. Phases never wrap here. Since 32768 is 360 degrees, one
// degree is about 91.02 raw: level 1 adds 0.1 degree, or 9, and level -3 takes off 10 degrees, or
// 910.
INSTANTIATE_TEST_SUITE_P(
    Table, AdditiveStep,
    ::testing::Values(Step{1000, Unsign, 1, kWhole, 1001}, Step{1000, Unsign, 2, kWhole, 1010},
                      Step{1000, Unsign, 3, kWhole, 1100}, Step{1000, Unsign, -3, kWhole, 900},
                      Step{1000, Unsign, 0, kWhole, 1000}, Step{50, Unsign, -3, kWhole, 0},
                      Step{65500, Sign, 3, kWhole, 65535}, Step{1000, Unsign, 3, {0, 1050}, 1050},
                      Step{1000, Unsign, 9, kWhole, 1100},  // beyond +3 counts as +3
                      Step{65535, Flag, 1, kWhole, 0},      // a whole-range flag wraps
                      Step{0, Flag, -1, kWhole, 65535}, Step{100, Flag, 3, {0, 300}, 300},
                      Step{100, Coeff0 + 3, 2, kWhole, 116}, Step{0, Bool, 3, {0, 1}, 1},
                      Step{32768, Phase, 1, kWhole, 32777},  // 360.00 + 0.1 degree
                      Step{0, Phase, -1, kWhole, 0}, Step{65535, Phase, 1, kWhole, 65535},
                      Step{65535, Phase, -3, kWhole, 64625}));

class MultiplicativeStep : public ::testing::TestWithParam<Step> {};

TEST_P(MultiplicativeStep, GivesTheSteppedValue) {
    const Step& s = GetParam();
    EXPECT_EQ(StepMultiply(s.raw, s.type, s.level, s.limits), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MultiplicativeStep,
    ::testing::Values(Step{1000, Unsign, 1, kWhole, 1001}, Step{1000, Unsign, -3, kWhole, 900},
                      Step{1001, Unsign, 3, kWhole, 1101}, Step{1000, Unsign, 2, kWhole, 1010},
                      Step{15, Unsign, 3, kWhole, 17},  // 16.5 rounds half up
                      Step{5, Unsign, 1, kWhole, 5}, Step{65000, Unsign, 3, kWhole, 65535},
                      Step{1000, Unsign, 3, {0, 1050}, 1050},
                      Step{32768, Phase, 1, kWhole, 32777},  // phases, flags and booleans add
                      Step{65535, Flag, 1, kWhole, 0}, Step{0, Bool, 1, {0, 1}, 1}));

}  // namespace
