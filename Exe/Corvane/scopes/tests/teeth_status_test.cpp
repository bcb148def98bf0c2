// The teeth-test status and the samples its counter asks for.
#include "scopes/teeth_status.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Builds the words directly, without the shape check of FromImage, so any flags can be tried.
TeethTestStatus Status(uint32_t counter, uint16_t flags) {
    TeethTestStatus s;
    s.words = {8, static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16), flags};
    return s;
}

TEST(TeethTestStatus, AnImageOfAnotherShapeBecomesTheEmptyStatus) {
    struct Case {
        std::vector<uint16_t> image;
        TeethTestStatus expected;
    };
    // Both the number of words and the length word must say eight bytes. Four words with a length
    // of 6 fail, and so do five words with a length of 8. The good image shows the order of the
    // counter: 0x1234 and 0x0001 make 0x00011234.
    const Case cases[] = {
        {{8, 0x1234, 0x0001, 0x0105}, Status(0x00011234, 0x0105)},
        {{6, 0x1234, 0x0105}, TeethTestStatus{}},          // six bytes
        {{6, 0x1234, 0x0001, 0x0105}, TeethTestStatus{}},  // length word 6
        {{8, 1, 2, 3, 4}, TeethTestStatus{}},              // ten bytes
        {{}, TeethTestStatus{}},
    };
    for (const Case& c : cases) EXPECT_EQ(TeethTestStatus::FromImage(c.image), c.expected) << c.image.size();
}

TEST(TeethTestStatus, OnlyAValidStatusWithTestedSensorsIsShown) {
    struct Case {
        uint16_t flags;
        bool shown;
    };
    // Bits 5, 7, 13 and 15 each hide a status even when the flywheel is tested, while bit 14, the
    // restart mark, does not. 0x0100 has a level but no tested sensor, so there is nothing to
    // show.
    for (const Case& c :
         {Case{0x0105, true}, Case{0x4001, true}, Case{0x0100, false}, Case{0x0000, false},
          Case{0x2001, false}, Case{0x8001, false}, Case{0x0021, false}, Case{0x0081, false}}) {
        EXPECT_EQ(Status(0, c.flags).Showable(), c.shown) << std::hex << c.flags;
    }
}

TEST(TeethTestStatus, LevelsFollowTheTestedSensorsInBitOrder) {
    // Sensors 0 and 2 tested; flywheel high, phase 2 low; bit 9 belongs to an untested sensor.
    EXPECT_EQ(Status(0, 0x0305).TestedLevels(), 0b01u);
    // Bit 10 is the level of sensor 2, but the result has it in bit 1, because sensor 2 is the
    // second one tested.
    EXPECT_EQ(Status(0, 0x0405).TestedLevels(), 0b10u);
    EXPECT_EQ(Status(0, 0x1F1F).TestedLevels(), 0b11111u);
    EXPECT_EQ(Status(0, 0x0405).TestedCount(), 2);
}

TEST(TeethSampleClock, EachStatusAsksForTheSamplesItsCounterIsLate) {
    struct Case {
        const char* what;
        uint32_t counter;
        uint16_t flags;
        TeethSampleStep step;
    };
    // The first status at 100000 without a restart mark fills 5 s of history.
    TeethSampleClock clock;
    clock.Start(Status(100000, 0x0001));
    const Case cases[] = {
        {"first status again", 100000, 0x0001, {false, 250}},
        {"2000 later", 102000, 0x0001, {false, 0}},
        {"1000 later", 103000, 0x0101, {false, 0}},
        {"7000 after the sample due at 105000", 110000, 0x0001, {false, 2}},
        {"a restart mark", 500, 0x4001, {false, 30000}},
        {"a second restart mark", 900, 0x4001, {true, 0}},
        {"after the restart", 2900, 0x0001, {false, 250}},
        {"stepping back", 1000, 0x0001, {false, 30000}},
        {"an hour later", 1000 + 720000000, 0x0001, {false, 30000}},
    };
    // One clock runs through all the cases, so their order matters. A status brings its own
    // sample, and fillers stand for the other whole steps of 2000 units: from 103000 to 110000 is
    // 7000, three steps, so two fillers. Long gaps and backward steps stop at 30000.
    for (const Case& c : cases) EXPECT_EQ(clock.Advance(Status(c.counter, c.flags)), c.step) << c.what;
}

TEST(TeethSampleClock, ACounterThatWrapsGoesOn) {
    TeethSampleClock clock;
    clock.Start(Status(0xFFFFF000, 0x0001));
    EXPECT_EQ(clock.Advance(Status(0xFFFFF000, 0x0001)), (TeethSampleStep{false, 250}));
    // From 0xFFFFF000 to the wrap are 4096 units and 3904 more follow: 8000, four steps, of which
    // the last is the status's own sample.
    EXPECT_EQ(clock.Advance(Status(0x00000F40, 0x0001)).fillers, 3u) << "8000 units later, across the wrap";
}

TEST(TeethSampleClock, AFirstStatusWithARestartMarkOnlySetsTheTimeBase) {
    TeethSampleClock clock;
    clock.Start(Status(40000, 0x4003));
    // The true means that no sample is pushed. The 250 fillers are not lost but come with the next
    // status.
    EXPECT_EQ(clock.Advance(Status(40000, 0x4003)), (TeethSampleStep{true, 0}));
    EXPECT_EQ(clock.Advance(Status(42000, 0x0003)), (TeethSampleStep{false, 250}));
    EXPECT_EQ(clock.Advance(Status(44000, 0x0003)), (TeethSampleStep{false, 0}));
}

}  // namespace
