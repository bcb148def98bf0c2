// The colour a value is written in on its box: its own where that reads, else a shade that does.
#include "Interfaces/TextContrast.h"

#include <gtest/gtest.h>

namespace {

constexpr CkColour kWhite = 0xFFFFFF;

struct Case {
    CkColour curve;
    CkColour box;
    CkColour written;  // the colour of the text
};

// Colours are 0x00BBGGRR.
constexpr Case kCases[] = {
    {0x000000, kWhite, 0x000000},    // black: kept
    {0x0000FF, kWhite, 0x000080},    // red: maroon
    {0xFF0000, kWhite, 0xFF0000},    // blue: kept
    {0xFF00FF, kWhite, 0x800080},    // magenta: purple
    {0xFFFFFF, kWhite, 0x000000},    // white: not even grey reads, black
    {0x00FFFF, kWhite, 0x000000},    // yellow: not even olive reads, black
    {0x00FF00, kWhite, 0x008000},    // lime: green
    {0xFFFF00, kWhite, 0x808000},    // cyan: teal
    {0xC0C0C0, kWhite, 0x000000},    // silver: black, not the light grey of its half shade
    {0xF0FBFF, kWhite, 0x000000},    // cream: black
    {0x909090, 0x808080, 0x000000},  // not even the shade reads on a grey box: black
};

TEST(TextContrast, ALightCurveOnTheScopesWhiteBoxIsWrittenInADarkerShadeThatReads) {
    for (const Case& c : kCases) {
        const std::optional<int> index = ck::ReadableTextIndex(c.curve, c.box);
        const CkColour written = index ? CkPaletteColour(*index) : c.curve;
        EXPECT_EQ(written, c.written) << std::hex << "curve 0x" << c.curve;
        EXPECT_GE(ck::Contrast(written, c.box), ck::kLeastContrast) << std::hex << "curve 0x" << c.curve;
    }
}

TEST(TextContrast, ContrastRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(ck::Contrast(0x123456, 0x123456), 1.0);
    EXPECT_NEAR(ck::Contrast(0x000000, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ck::Contrast(kWhite, 0x000000), 21.0, 1e-9);
}

// The value boxes of the gauges: any text colour on the box colour of each alarm state.
struct BoxCase {
    const char* what;
    CkColour text;
    CkColour box;
    CkColour drawn;
};

TEST(TextContrast, AGaugeValueKeepsItsColourWhereItReadsAndTurnsLighterOnADarkBox) {
    constexpr BoxCase kBoxes[] = {
        {"navy on blue: white", 0x800000, 0xFF0000, 0xFFFFFF},
        {"black on blue: white", 0x000000, 0xFF0000, 0xFFFFFF},
        {"white on blue: kept", 0xFFFFFF, 0xFF0000, 0xFFFFFF},
        {"black on lime: kept", 0x000000, 0x00FF00, 0x000000},
        {"navy on lime: kept", 0x800000, 0x00FF00, 0x800000},
        {"white on lime: black", 0xFFFFFF, 0x00FF00, 0x000000},
        {"black on red: kept, just above the least", 0x000000, 0x0000FF, 0x000000},
        {"navy on red: black", 0x800000, 0x0000FF, 0x000000},
        {"red on navy: its light shade, medium grey", 0x0000FF, 0x800000, 0xA4A0A0},
        {"green on black: medium grey", 0x008000, 0x000000, 0xA4A0A0},
        {"grey on grey: black", 0x808080, 0x808080, 0x000000},
        {"teal on teal, a dark box: white", 0x808000, 0x808000, 0xFFFFFF},
        {"yellow on white: black", 0x00FFFF, 0xFFFFFF, 0x000000},
    };
    for (const BoxCase& c : kBoxes) {
        const CkColour drawn = ck::ReadableTextColour(c.text, c.box);
        EXPECT_EQ(drawn, c.drawn) << c.what << std::hex << " drawn 0x" << drawn;
        EXPECT_GE(ck::Contrast(drawn, c.box), ck::kLeastContrast) << c.what;
    }
}

}  // namespace
