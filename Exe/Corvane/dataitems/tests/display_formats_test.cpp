// The built-in display formats, value and change forms, with their exact blanks.
#include "dataitems/display_formats.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int code;
    int64_t raw;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "code " << c.code << " raw " << c.raw;
}

class ValueText : public ::testing::TestWithParam<Case> {};

TEST_P(ValueText, IsExact) {
    EXPECT_EQ(DisplayFormat::Value(GetParam().raw, GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBuiltInCode, ValueText,
    ::testing::Values(Case{0, 1234, "    1234"}, Case{1, 0, "  -32768"}, Case{1, 32768, "      +0"},
                      Case{2, 32768, " +  0.00"}, Case{2, 0, " -360.00"}, Case{2, 65535, " +360.00"},
                      Case{3, 0, "   FALSE"}, Case{3, 1, "    TRUE"}, Case{3, 2, " UNKNOWN"}, Case{4, 0xBEEF, "  0xBEEF"},
                      Case{5, 32768, "0.500000"}, Case{9, 14336, " 3.50000"}, Case{20, 5, "    2.50"},
                      Case{21, 0, "-16.0000"}, Case{21, 33792, "+00.5000"}, Case{22, 10, "  0x000A"},
                      Case{23, 300, "     +27"}, Case{23, 0, "    -273"}, Case{24, 32770, "      +2"},
                      Case{25, 12345, "  12345."}, Case{27, 12345, "  123.45"}, Case{30, 12345, " 0.12345"},
                      Case{31, 12345, " -20423."}, Case{33, 32918, "   +1.50"}, Case{36, 0, "-0.32768"},
                      Case{37, 32768, "  360.00"}, Case{37, 0, "    0.00"}, Case{38, 0, "     OFF"},
                      Case{38, 1, "      ON"}, Case{39, 0, "      NO"}, Case{39, 1, "     YES"}, Case{39, 7, " UNKNOWN"},
                      Case{40, 0, "-1.00000"}, Case{41, 32768, "+0.00000"}, Case{41, 32767, "-0.00003"},
                      Case{54, 6, "+    0.5"}, Case{55, 1, "-    0.5"}, Case{55, 3, "+    0.5"},
                      Case{56, 2000, "    0.00"}, Case{57, 12345, "  123.45"}, Case{58, 0, "9999.999"},
                      Case{58, 800, "   1.250"}, Case{59, 0, " +32.768"}, Case{59, 32768, "  +0.000"},
                      Case{60, 0, "99999999"}, Case{60, 3, "21845.33"}, Case{75, 4, "0.500000"},
                      Case{76, 32768, "+0.00000"}, Case{76, 0, "+99.9999"}, Case{76, 34816, "-0.50000"},
                      Case{76, 30722, "+99.9999"}, Case{77, 0x12, "  0x0012"}, Case{-1, 5, "        "}));

INSTANTIATE_TEST_SUITE_P(NegativeRawIsNoValue, ValueText,
                         ::testing::Values(Case{0, -1, "        "}, Case{3, -5, "        "}, Case{60, -1, "        "},
                                           Case{77, -1, "        "}));

class DeltaText : public ::testing::TestWithParam<Case> {};

TEST_P(DeltaText, IsExact) {
    EXPECT_EQ(DisplayFormat::Delta(GetParam().raw, GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBuiltInCode, DeltaText,
    ::testing::Values(Case{0, 32768, "      +0"}, Case{0, 32760, "      -8"}, Case{1, 0, "  -32768"},
                      Case{23, 32769, "      +1"}, Case{2, 32768, " +  0.00"}, Case{3, 0, " ->FALSE"},
                      Case{3, 32768, "->STABLE"}, Case{3, 40000, "  ->TRUE"}, Case{38, 0, "   ->OFF"},
                      Case{38, 40000, "    ->ON"}, Case{39, 0, "    ->NO"}, Case{39, 40000, "   ->YES"},
                      Case{4, 0x8001, "  0x8001"}, Case{5, 0, "-0.50000"}, Case{5, 65535, "+0.49998"},
                      Case{41, 0, "-1.00000"}, Case{21, 31744, "-00.5000"}, Case{27, 45113, " +123.45"},
                      Case{31, 32768, "     +0."}, Case{57, 32763, "   -0.05"}, Case{58, 31768, "  +1.000"},
                      Case{59, 40000, "  -7.232"}, Case{60, 0, "+0.50000"}, Case{60, 65535, "-0.49998"},
                      Case{76, 32768, "+0.00000"}, Case{56, 40000, "   +0.00"}, Case{77, 32770, "      +2"},
                      Case{3, -1, "        "}));

TEST(DurationText, IsTheCrankAngleAtTheSpeed) {
    // 2000 µs at 3000 rpm: one turn lasts 20000 µs, so 36 degrees.
    EXPECT_EQ(DisplayFormat::Duration(2000, 3000), "   36.00");
    EXPECT_EQ(DisplayFormat::Duration(2000, std::nullopt), "    0.00");
    EXPECT_EQ(DisplayFormat::Duration(2000, 0), "    0.00");
    EXPECT_EQ(DisplayFormat::DurationDelta(32768 + 2000, 3000), "  +36.00");
    EXPECT_EQ(DisplayFormat::DurationDelta(32768 - 2000, 3000), "  -36.00");
    EXPECT_EQ(DisplayFormat::DurationDelta(32768 - 2000, std::nullopt), "   +0.00");
}

TEST(DurationText, LongAnglesKeepTheirTwoDecimals) {
    // 65535 µs at 65535 rpm is far more than a turn: the point still stands before two digits.
    EXPECT_EQ(DisplayFormat::Duration(65535, 65535), "25784.26");
    EXPECT_EQ(DisplayFormat::DurationDelta(0, 65535), "-12892.32");
}

}  // namespace
