// The colour of a scope's live value text: its curve's where that reads on the box, else darker.
#include "scopes/live_text_colour.h"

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

TEST(LiveTextColour, ALightCurveIsWrittenInADarkerShadeThatReads) {
    for (const Case& c : kCases) {
        const std::optional<int> index = LiveTextColour::PaletteIndexFor(c.curve, c.box);
        const CkColour written = index ? CkPaletteColour(*index) : c.curve;
        EXPECT_EQ(written, c.written) << std::hex << "curve 0x" << c.curve;
        EXPECT_GE(LiveTextColour::Contrast(written, c.box), LiveTextColour::kLeastContrast)
            << std::hex << "curve 0x" << c.curve;
    }
}

TEST(LiveTextColour, ContrastRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(LiveTextColour::Contrast(0x123456, 0x123456), 1.0);
    EXPECT_NEAR(LiveTextColour::Contrast(0x000000, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(LiveTextColour::Contrast(kWhite, 0x000000), 21.0, 1e-9);
}

}  // namespace
