// The one segmented transfer under its four segment rules.
#include "dataitems/segmented_transfer.h"

#include "fake_item_host.h"

#include <gtest/gtest.h>

namespace {
using Bytes = std::vector<uint8_t>;

// Sends everything: the data of every segment frame, then of the checksum frame.
std::vector<Bytes> SendAll(SegmentedTransfer& transfer) {
    std::vector<Bytes> frames;
    MachineRequestFrame frame{};
    while (!transfer.AllSent()) {
        transfer.FillSegment(frame);
        frames.push_back(DataOf(frame));
        transfer.CommitSegment();
    }
    transfer.FillChecksum(frame);
    frames.push_back(DataOf(frame));
    return frames;
}

TEST(SegmentedTransfer, ByteArraySegmentsCarryFourBytesAfterAFourByteOffset) {
    SegmentedTransfer transfer(kByteArraySegments);
    transfer.StartSending({1, 2, 3, 4, 5});
    EXPECT_EQ(SendAll(transfer),
              (std::vector<Bytes>{{0, 0, 0, 0, 1, 2, 3, 4}, {4, 0, 0, 0, 5}, {0x13, 0x00}}));
}

TEST(SegmentedTransfer, WordImageSegmentsCarryThreeWords) {
    SegmentedTransfer transfer(kWordImageSegments);
    Bytes image = {20, 0};  // word 0: the byte length
    for (uint8_t w = 1; w <= 9; ++w) image.insert(image.end(), {w, 0});
    transfer.StartSending(image);
    const auto frames = SendAll(transfer);
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0], (Bytes{0, 0, 20, 0, 1, 0, 2, 0}));
    EXPECT_EQ(frames[1], (Bytes{6, 0, 3, 0, 4, 0, 5, 0}));
    EXPECT_EQ(frames[2], (Bytes{12, 0, 6, 0, 7, 0, 8, 0}));
    EXPECT_EQ(frames[3], (Bytes{18, 0, 9, 0}));
    // Offsets 0+6+12+18, words 20+1+..+9.
    EXPECT_EQ(frames[4], (Bytes{101, 0}));
}

TEST(SegmentedTransfer, EntryListSegmentsCarryOneEntry) {
    SegmentedTransfer transfer(kEntryListSegments);
    transfer.StartSending({0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55});
    EXPECT_EQ(
        SendAll(transfer),
        (std::vector<Bytes>{{0, 0, 0x44, 0x33, 0x22, 0x11}, {4, 0, 0x88, 0x77, 0x66, 0x55}, {0x68, 0x02}}));
}

TEST(SegmentedTransfer, AFilledSegmentChangesNothingUntilCommitted) {
    SegmentedTransfer transfer(kByteArraySegments);
    transfer.StartSending({1, 2, 3, 4, 5});
    MachineRequestFrame first{}, again{};
    transfer.FillSegment(first);
    transfer.FillSegment(again);
    EXPECT_EQ(DataOf(first), DataOf(again));
    EXPECT_EQ(transfer.Position(), 0u);
    EXPECT_EQ(transfer.Checksum(), 0u);
}

TEST(SegmentedTransfer, ReceivesATextAsTheMachineSendsIt) {
    SegmentedTransfer transfer(kByteArraySegments);
    transfer.StartReceiving();
    EXPECT_EQ(transfer.TakeSegment(Reply({0, 0, 0, 0, 'A', 'C', 'M', 'E'})),
              SegmentedTransfer::Take::Appended);
    EXPECT_EQ(transfer.TakeSegment(Reply({4, 0, 0, 0, 0})), SegmentedTransfer::Take::Appended);
    EXPECT_EQ(transfer.Bytes(), (Bytes{'A', 'C', 'M', 'E', 0}));
    EXPECT_TRUE(transfer.ChecksumMatches(Reply({0x1A, 0x01})));
    EXPECT_FALSE(transfer.ChecksumMatches(Reply({0x1B, 0x01})));
}

TEST(SegmentedTransfer, ReceivesAWordImageAsTheMachineSendsIt) {
    SegmentedTransfer transfer(kWordImageSegments);
    transfer.StartReceiving();
    transfer.TakeSegment(Reply({0x00, 0x00, 0x0A, 0x00, 0xDD, 0x07, 0x07, 0x04}));
    transfer.TakeSegment(Reply({0x06, 0x00, 0x09, 0x05, 0x1E, 0x00}));
    EXPECT_EQ(transfer.Bytes(), (Bytes{0x0A, 0x00, 0xDD, 0x07, 0x07, 0x04, 0x09, 0x05, 0x1E, 0x00}));
    EXPECT_TRUE(transfer.ChecksumMatches(Reply({0x2B, 0x01})));
}

TEST(SegmentedTransfer, AByteListSumsOnlyTheLowByteOfItsOffsets) {
    SegmentedTransfer transfer(kByteListSegments);
    transfer.StartReceiving();
    // 43 segments of six bytes 1 bring the position to 258 (0x0102).
    for (uint16_t offset = 0; offset < 258; offset += 6) {
        ASSERT_EQ(transfer.TakeSegment(Reply({static_cast<uint8_t>(offset & 0xFF),
                                              static_cast<uint8_t>(offset >> 8), 1, 1, 1, 1, 1, 1})),
                  SegmentedTransfer::Take::Appended);
    }
    transfer.TakeSegment(Reply({0x02, 0x01, 0x10}));
    // Bytes 258 + 0x10, offsets 6 × (0 + 1 + .. + 42) = 5418, and 2 for the low byte of 0x0102.
    EXPECT_EQ(transfer.Checksum(), 258 + 0x10 + 5418 + 2);
}

struct RefusedSegment {
    const char* what;
    SegmentRule rule;
    MachineRequestFrame frame;
    SegmentedTransfer::Take take;
};

class ReceptionRefuses : public ::testing::TestWithParam<RefusedSegment> {};

TEST_P(ReceptionRefuses, AndKeepsWhatItHad) {
    const auto& c = GetParam();
    SegmentedTransfer transfer(c.rule);
    transfer.StartReceiving();
    EXPECT_EQ(transfer.TakeSegment(c.frame), c.take) << c.what;
    EXPECT_TRUE(transfer.Bytes().empty());
    EXPECT_EQ(transfer.Checksum(), 0u);
}

MachineRequestFrame Length(MachineRequestFrame frame, uint16_t length) {
    frame.length = length;
    return frame;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReceptionRefuses,
    ::testing::Values(RefusedSegment{"offset not the position", kByteArraySegments, Reply({4, 0, 0, 0, 1}),
                                     SegmentedTransfer::Take::WrongOffset},
                      RefusedSegment{"no payload", kByteArraySegments, Reply({0, 0, 0, 0}),
                                     SegmentedTransfer::Take::BadLength},
                      RefusedSegment{"longer than a frame", kByteArraySegments,
                                     Length(Reply({0, 0, 0, 0, 1, 2, 3, 4}), 200),
                                     SegmentedTransfer::Take::BadLength},
                      RefusedSegment{"half a word", kWordImageSegments, Reply({0, 0, 4, 0, 1}),
                                     SegmentedTransfer::Take::BadLength},
                      RefusedSegment{"part of an entry", kEntryListSegments, Reply({0, 0, 1, 2, 3}),
                                     SegmentedTransfer::Take::BadLength},
                      RefusedSegment{"two entries", kEntryListSegments, Reply({0, 0, 1, 2, 3, 4, 5, 6}),
                                     SegmentedTransfer::Take::BadLength}));

TEST(SegmentedTransfer, AResumePointRestartsTheSendingThere) {
    SegmentedTransfer transfer(kByteArraySegments);
    transfer.StartSending({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    MachineRequestFrame frame{};
    for (int i = 0; i < 2; ++i) {
        transfer.FillSegment(frame);
        transfer.CommitSegment();
    }
    ASSERT_EQ(transfer.Position(), 8u);
    EXPECT_FALSE(transfer.Resume(Reply({0, 0, 12, 0, 0, 0})));  // beyond what was sent
    EXPECT_FALSE(transfer.Resume(Reply({0, 0, 0, 0})));         // not a resume frame here
    EXPECT_EQ(transfer.Position(), 8u);
    EXPECT_TRUE(transfer.Resume(Reply({0x34, 0x12, 4, 0, 0, 0})));
    EXPECT_EQ(transfer.Position(), 4u);
    EXPECT_EQ(transfer.Checksum(), 0x1234u);
    transfer.FillSegment(frame);
    EXPECT_EQ(DataOf(frame), (Bytes{4, 0, 0, 0, 5, 6, 7, 8}));
}

TEST(SegmentedTransfer, AResumePointMustFallOnAUnit) {
    SegmentedTransfer words(kWordImageSegments);
    words.StartSending(Bytes(12, 0));
    MachineRequestFrame frame{};
    words.FillSegment(frame);
    words.CommitSegment();
    EXPECT_FALSE(words.Resume(Reply({0, 0, 3, 0})));
    EXPECT_TRUE(words.Resume(Reply({0, 0, 2, 0})));

    SegmentedTransfer entries(kEntryListSegments);
    entries.StartSending(Bytes(8, 0));
    entries.FillSegment(frame);
    entries.CommitSegment();
    EXPECT_FALSE(entries.Resume(Reply({0, 0, 2, 0})));
    EXPECT_TRUE(entries.Resume(Reply({0, 0, 0, 0})));
}

}  // namespace
