/*
 * Checks the segment format in both directions: how a value is cut into frames for a read, and how
 * written segments are put together again in spite of gaps, bad lengths and repeats.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tools/simulator/segment_codec.h"

namespace corvsim {
namespace {

using ::testing::ElementsAre;
using B = std::vector<uint8_t>;

TEST(SegmentCodec, ReadPayloadsByKind) {
    struct Case {
        const char* what;
        ObjectKind kind;
        B value;
        std::vector<B> frames;
    };
    // Lists end in a sum frame even when they are empty, while a command goes out as it is, with
    // neither offset nor sum.
    const Case cases[] = {
        {"list entries", ObjectKind::EntryList, {0x01, 0x00, 0x51, 0x00}, {{0, 0, 0x01, 0x00, 0x51, 0x00}, {0x52, 0}}},
        {"empty list", ObjectKind::EntryList, {}, {{0, 0}}},
        // A byte list's sum leaves out each offset's high byte: 6 + 1+2+3+4+5+6 + 7.
        {"byte list", ObjectKind::ByteList, {1, 2, 3, 4, 5, 6, 7}, {{0, 0, 1, 2, 3, 4, 5, 6}, {6, 0, 7}, {34, 0}}},
        {"command", ObjectKind::Command, {1, 0, 2, 0}, {{1, 0, 2, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPayloads(c.kind, c.value), c.frames) << c.what;
}

TEST(SegmentCodec, AssemblerTakesInOrderAndAsksOnceForAGap) {
    WriteAssembler a(ObjectKind::EntryList);
    EXPECT_EQ(a.Take(B{0, 0, 1, 2, 3, 4}), WriteAssembler::Outcome::Taken);
    EXPECT_EQ(a.Take(B{8, 0, 1, 2, 3, 4}), WriteAssembler::Outcome::Gap);
    // The sum so far, 1 + 2 + 3 + 4 = 10, then the offset that is due, 4.
    EXPECT_EQ(a.ResumeFrame(), (B{10, 0, 4, 0}));
    EXPECT_EQ(a.Take(B{12, 0, 1, 2, 3, 4}), WriteAssembler::Outcome::Ignored);
    EXPECT_EQ(a.Take(B{4, 0, 9, 9, 9, 9}), WriteAssembler::Outcome::Taken);
    EXPECT_EQ(a.Take(B{8, 0, 9}), WriteAssembler::Outcome::Malformed) << "an entry is four bytes";
    EXPECT_EQ(a.Take(B{0x32, 0}), WriteAssembler::Outcome::Finished);
    // The gap, ignored and malformed segments leave no trace in the sum or the bytes; just the two
    // taken ones count.
    EXPECT_EQ(a.Sum(), 10 + 4 + 36);
    EXPECT_EQ(a.TheirSum(), 0x32);
    EXPECT_THAT(a.Bytes(), ElementsAre(1, 2, 3, 4, 9, 9, 9, 9));
}

}  // namespace
}  // namespace corvsim
