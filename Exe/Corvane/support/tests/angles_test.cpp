#include "support/angles.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
TEST(Angles, CycleFractionToAngle) {
    const std::pair<uint16_t, uint32_t> cases[] = {
        {0, 0},         {1, 0},         {4, 0},     {5, 10},        {32768, 36000},
        {16384, 18000}, {65535, 72000}, {100, 110}, {60000, 65920},
    };
    for (auto [x, angle] : cases) EXPECT_EQ(CycleFractionToAngle(x), angle) << x;
}

TEST(Angles, AngleToCycleFraction) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0}, {36000, 32768}, {18000, 16384}, {1, 0}, {2, 1}, {71999, 65535}, {72000, 65536},
    };
    for (auto [angle, x] : cases) EXPECT_EQ(AngleToCycleFraction(angle), x) << angle;
}
}  // namespace
