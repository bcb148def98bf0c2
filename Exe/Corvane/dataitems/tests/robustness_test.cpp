// Frames of any length and content, mixed with the machine walk: items never crash and take a
// value only from a frame that carries one.
#include "dataitems/segmented_transfer.h"
#include "item_fixtures.h"
#include "machine_walk.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using namespace ItemState;

MachineRequestFrame RandomFrame(std::mt19937& rng) {
    MachineRequestFrame frame{};
    // Mostly plausible lengths, sometimes nonsense ones.
    frame.length = static_cast<uint16_t>(rng() % 4 == 0 ? rng() % 0x10000 : rng() % 9);
    for (uint8_t& b : frame.data) b = static_cast<uint8_t>(rng());
    frame.station = static_cast<uint16_t>(rng());
    frame.object = static_cast<uint16_t>(rng());
    return frame;
}

TEST(Robustness, AVariableTakesOnlyTwoByteValuesWithinItsLimits) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Grp, 5), "GRP_SETTING",
                             {.minimum = 100, .maximum = 900, .initial = 100});
    ASSERT_NE(item, nullptr);
    item->ResetCommState();
    std::mt19937 rng(20240601);
    for (int i = 0; i < 20000; ++i) {
        WalkStep(rng, host, *item, WalkOf::ItemOnly);
        const MachineRequestFrame frame = RandomFrame(rng);
        const int32_t before = item->Value();
        const bool echo = (item->State() & PhaseConfirm) != 0;
        item->ProcessReply(frame);
        if (frame.length != 2 || echo) {
            ASSERT_EQ(item->Value(), before) << "frame " << i;
        }
        ASSERT_GE(item->Value(), 100);
        ASSERT_LE(item->Value(), 900);
    }
}

TEST(Robustness, ACommandItemTakesWordsOnlyFromAFourByteRead) {
    FakeItemHost host;
    auto item = MakeCommand(host, 64);
    item->ResetCommState();
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        WalkStep(rng, host, *item, WalkOf::ItemOnly);
        const MachineRequestFrame frame = RandomFrame(rng);
        const auto before = item->Words();
        const bool writing = (item->State() & TransferRunning) != 0;
        item->ProcessReply(frame);
        if (frame.length != 4 || writing) {
            ASSERT_EQ(item->Words(), before) << "frame " << i;
        }
        ASSERT_LE(host.lent.size(), 1u);
    }
}

TEST(Robustness, TheSegmentedTransferOnlyGrowsByWholeAcceptedSegments) {
    std::mt19937 rng(99);
    for (const SegmentRule& rule :
         {kByteArraySegments, kByteListSegments, kWordImageSegments, kEntryListSegments}) {
        SegmentedTransfer transfer(rule);
        transfer.StartReceiving();
        for (int i = 0; i < 5000; ++i) {
            MachineRequestFrame frame = RandomFrame(rng);
            // Often aim at the right offset so that receptions get somewhere.
            if (rng() % 2 == 0) {
                frame.data[0] = static_cast<uint8_t>(transfer.Position());
                frame.data[1] = static_cast<uint8_t>(transfer.Position() >> 8);
                if (rule.offsetBytes == 4) frame.data[2] = frame.data[3] = 0;
            }
            const size_t before = transfer.Bytes().size();
            const auto take = transfer.TakeSegment(frame);
            const size_t after = transfer.Bytes().size();
            if (take == SegmentedTransfer::Take::Appended) {
                ASSERT_EQ(after - before, frame.length - rule.offsetBytes);
            } else {
                ASSERT_EQ(after, before);
            }
            ASSERT_EQ(transfer.Position(), after);
        }
    }
}

}  // namespace
