/*
 * Drives a simulated machine at station 33 through segmented reads and writes and checks the exact
 * frames that come back. An opening names a transfer word and an object; after it, data and sums
 * travel on that word in both directions. A read only needs time to pass, while a data write is
 * fed segment by segment and closed with its sum. The probe keeps the frames of the whole test, so
 * expectations cover everything received since the start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "Tools/simulator/system_objects.h"
#include "Tools/simulator/tests/bus_probe.h"

namespace corvsim::testing {
namespace {

using ::testing::ElementsAre;

constexpr uint16_t kWord = 0xB401;  // PC 13, index 1

class MirrorTransfers : public ::testing::Test {
protected:
    // Declaration order matters: the probe takes the simulator's bus and the machine is found
    // inside the simulator, so sim must be built first and destroyed last.
    Simulator sim{OneMachine()};
    BusProbe pc{sim.GetBus()};
    Machine& machine = *sim.FindMachine(33);

    std::vector<std::vector<uint8_t>> OnWord(uint16_t word = kWord) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : pc.On(33, ObjectType::Sys, word)) out.push_back(pc.BytesOf(f));
        return out;
    }
    void OpenRead(uint16_t object, uint16_t number) {
        pc.Request(33, ObjectType::Sys, object, Words({kWord, number}));
        sim.Advance(50);
    }
    void OpenWrite(uint16_t object, uint16_t number) {
        pc.Request(33, ObjectType::Sys, object, Words({kWord, number}));
        sim.Advance(1);
    }
    void Segment(std::vector<uint8_t> bytes) {
        pc.Request(33, ObjectType::Sys, kWord, std::move(bytes));
        sim.Advance(1);
    }
    std::vector<CanFrame> Faults() const { return pc.On(33, ObjectType::Sys, SysObject::Faults); }
};

TEST_F(MirrorTransfers, CalendarReadsAsTheProtocolShowsIt) {
    OpenRead(SysObject::ReadOpenSys, SysObject::Calendar);
    // Each segment is a two-byte offset, low byte first, and up to six data bytes. The image's
    // first word, 10, counts itself and the eight bytes after it. The closing sum covers the
    // offsets too: 249 from the first frame and 50 from the second make 299, or 0x012B.
    EXPECT_THAT(OnWord(), ElementsAre(Bytes({0x00, 0x00, 0x0A, 0x00, 0xDD, 0x07, 0x07, 0x04}),
                                      Bytes({0x06, 0x00, 0x09, 0x05, 0x1E, 0x00}), Bytes({0x2B, 0x01})));
}

TEST_F(MirrorTransfers, TextReadEndsWithItsNulAndTheSum) {
    machine.SetValue("VSYS_POSSESS", Bytes({'A', 'C', 'M', 'E', 0}));
    OpenRead(SysObject::ReadOpenSys, SysObject::Possessor);
    // Text segments carry a four-byte offset, which leaves room for four bytes of text. The sum is
    // 278 for the letters plus 4 for the second offset, 282 or 0x011A; the NUL gets a segment but
    // adds nothing.
    EXPECT_THAT(OnWord(), ElementsAre(Bytes({0x00, 0x00, 0x00, 0x00, 0x41, 0x43, 0x4D, 0x45}),
                                      Bytes({0x04, 0x00, 0x00, 0x00, 0x00}), Bytes({0x1A, 0x01})));
}

TEST_F(MirrorTransfers, AWrongSumEndsOnlyTheReadsAskedFor) {
    // With a count of 1 just the first sum is off by one, 0x012C for 0x012B; the two empty lists
    // read next end in correct zero sums.
    machine.Faults().wrongSums = 1;
    OpenRead(SysObject::ReadOpenSys, SysObject::Calendar);
    OpenRead(SysObject::ReadOpenSys, SysObject::SystemExtra);
    OpenRead(SysObject::ReadOpenSys, SysObject::SystemExtra);
    EXPECT_THAT(OnWord(), ElementsAre(Bytes({0x00, 0x00, 0x0A, 0x00, 0xDD, 0x07, 0x07, 0x04}),
                                      Bytes({0x06, 0x00, 0x09, 0x05, 0x1E, 0x00}), Bytes({0x2C, 0x01}),
                                      Bytes({0x00, 0x00}), Bytes({0x00, 0x00})));
}

TEST_F(MirrorTransfers, AnUnansweredObjectIgnoresItsReadOpenings) {
    machine.Faults().unanswered.insert(SysId(SysObject::Calendar));
    OpenRead(SysObject::ReadOpenSys, SysObject::Calendar);
    EXPECT_TRUE(OnWord().empty());
    EXPECT_TRUE(Faults().empty());
}

TEST_F(MirrorTransfers, EmptyListIsItsSumAlone) {
    OpenRead(SysObject::ReadOpenSys, SysObject::SystemExtra);
    EXPECT_THAT(OnWord(), ElementsAre(Bytes({0x00, 0x00})));
}

TEST_F(MirrorTransfers, AtMostFourFramesAMillisecond) {
    pc.Request(33, ObjectType::Sys, SysObject::ReadOpenUsr, Words({kWord, 0x0300}));  // IGNITION_MAP
    sim.Advance(100);
    std::map<Millis, int> perMs;
    int frames = 0;
    for (const auto& r : pc.received) {
        if (r.frame.Object() == kWord) ++perMs[r.time], ++frames;
    }
    // A 16 x 16 map is 297 words: 99 segments of three words and the sum.
    EXPECT_EQ(frames, 100);
    for (const auto& [time, count] : perMs) EXPECT_LE(count, 4) << "at " << time;
}

TEST_F(MirrorTransfers, BufferWriteIsStoredAnsweredAndAnnounced) {
    // INJECTOR_TRIMS, 8 data words: [18, 1001, 1002, ...]; three words to a segment.
    const std::vector<uint16_t> image = {18, 1001, 1002, 1003, 1004, 1, 2, 3, 4};
    OpenWrite(SysObject::WriteOpenUsr, 0x0200);
    ASSERT_EQ(pc.On(33, ObjectType::Sys, SysObject::WriteOpenUsr).size(), 1u) << "the opening is echoed";
    uint16_t sum = 0;
    // Each pass sends a byte offset and up to three words, at offsets 0, 6 and 12. The sum runs
    // over the offset bytes as well as the data and wraps at 16 bits; here it comes to 996.
    for (size_t i = 0; i < image.size(); i += 3) {
        std::vector<uint16_t> words = {static_cast<uint16_t>(2 * i)};
        for (size_t k = i; k < i + 3 && k < image.size(); ++k) words.push_back(image[k]);
        std::vector<uint8_t> bytes;
        for (uint16_t w : words) PutWord(bytes, w);
        for (uint8_t b : bytes) sum = static_cast<uint16_t>(sum + b);
        Segment(bytes);
    }
    Segment(Words({sum}));
    EXPECT_THAT(OnWord(), ElementsAre(Words({sum})));
    EXPECT_EQ(machine.Object("INJECTOR_TRIMS")->Value(),
              WordImageBytes({1001, 1002, 1003, 1004, 1, 2, 3, 4}));
    // PC 13 changed USR 0x0200: 00 02 41 03.
    const auto again = pc.On(33, ObjectType::Sys, SysObject::ReadAgainList);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(pc.BytesOf(again[0]), Bytes({0x00, 0x02, 0x41, 0x03}));
}

TEST_F(MirrorTransfers, WriteWithAWrongSumIsNotKept) {
    const auto before = machine.Object("INJECTOR_TRIMS")->Value();
    OpenWrite(SysObject::WriteOpenUsr, 0x0200);
    Segment(Bytes({0x00, 0x00, 0x04, 0x00, 0x07, 0x00}));  // a 4-byte image [4, 7]
    Segment(Words({0x1234}));
    // The answer is the machine's own sum, 4 + 7 = 11 or 0x0B, and not an echo of 0x1234, so the
    // sender can see the mismatch.
    EXPECT_THAT(OnWord(), ElementsAre(Words({0x0B})));
    EXPECT_EQ(machine.Object("INJECTOR_TRIMS")->Value(), before);
}

TEST_F(MirrorTransfers, GapIsAnsweredWithTheResumePoint) {
    OpenWrite(SysObject::WriteOpenUsr, 0x0200);
    Segment(Bytes({0x00, 0x00, 0x12, 0x00, 0x01, 0x00, 0x02, 0x00}));
    Segment(Bytes({0x0C, 0x00, 0x05, 0x00}));  // offset 12 where 6 was due
    Segment(Bytes({0x0E, 0x00, 0x06, 0x00}));  // still out of order: asked once already
    // The answer holds the sum so far, 0x12 + 1 + 2 = 0x15, then the offset to resume from, 6. A
    // single frame shows that the second stray segment drew no further answer.
    EXPECT_THAT(OnWord(), ElementsAre(Bytes({0x15, 0x00, 0x06, 0x00})));
}

TEST_F(MirrorTransfers, TextWriteProgramsThenRestarts) {
    OpenWrite(SysObject::WriteOpenSys, SysObject::Domain);
    // A bare zero offset without text moves the machine to Programming; the real text then starts
    // again at offset 0.
    Segment(Bytes({0, 0, 0, 0}));
    EXPECT_EQ(machine.StateCode(), MachineState::Programming) << "no segment before 0xFC80";
    Segment(Bytes({0, 0, 0, 0, 'D', 'O', 'M', ':'}));
    Segment(Bytes({4, 0, 0, 0, 'X', 0}));
    uint16_t sum = 'D' + 'O' + 'M' + ':' + 4 + 'X';
    Segment(Words({sum}));
    EXPECT_THAT(OnWord(), ElementsAre(Words({sum})));
    EXPECT_EQ(TextOf(machine.Object("VSYS_DOMAINE")->Value()), "DOM:X");
    EXPECT_EQ(machine.StateCode(), MachineState::SwitchingOffProgrammed);
    sim.Advance(1000);
    EXPECT_EQ(machine.StateCode(), MachineState::Nominal);
    EXPECT_EQ(machine.Restarts(), 1u);
}

TEST_F(MirrorTransfers, PossessorNeedsTheUnlockCommandFirst) {
    OpenWrite(SysObject::WriteOpenSys, SysObject::Possessor);
    ASSERT_EQ(Faults().size(), 1u);
    // A refused opening gets a fault that starts with the transfer word, low byte first: 01 B4.
    EXPECT_EQ(pc.BytesOf(Faults()[0]), Bytes({0x01, 0xB4, 0x40, 0x02, 0x06}));
    OpenWrite(SysObject::WriteOpenSys, SysObject::Unlock);
    // The command goes out as bare bytes with no offset, and no sum follows it.
    Segment(Bytes({0x01, 0x70, 0x02, 0x00}));
    OpenWrite(SysObject::WriteOpenSys, SysObject::Possessor);
    EXPECT_EQ(Faults().size(), 1u);
    // Two echoes for three openings: the refused one was not echoed.
    EXPECT_EQ(pc.On(33, ObjectType::Sys, SysObject::WriteOpenSys).size(), 2u);
}

TEST_F(MirrorTransfers, ForeignPossessorErasesTheApplication) {
    machine.SetValue("VSYS_POSSESS", Bytes({'A', 0}));
    const struct {
        const char* possessor;
        uint16_t stateAfter;
    } cases[] = {{"A:B", MachineState::Nominal}, {"C", MachineState::ApplicationMissing}};
    // The cases share one machine, so their order matters: "C" meets the state that "A:B" left
    // behind. Each round sends the unlock command again before it opens the possessor.
    for (const auto& c : cases) {
        OpenWrite(SysObject::WriteOpenSys, SysObject::Unlock);
        Segment(Bytes({0x01, 0x70, 0x02, 0x00}));
        OpenWrite(SysObject::WriteOpenSys, SysObject::Possessor);
        Segment(Bytes({0, 0, 0, 0}));
        std::vector<uint8_t> text(c.possessor, c.possessor + strlen(c.possessor) + 1);
        uint16_t sum = 0;
        for (size_t offset = 0; offset < text.size(); offset += 4) {
            std::vector<uint8_t> seg = {static_cast<uint8_t>(offset), 0, 0, 0};
            seg.insert(seg.end(), text.begin() + offset, text.begin() + std::min(text.size(), offset + 4));
            for (uint8_t b : seg) sum = static_cast<uint16_t>(sum + b);
            Segment(seg);
        }
        Segment(Words({sum}));
        sim.Advance(1000);
        EXPECT_EQ(machine.StateCode(), c.stateAfter) << c.possessor;
    }
}

TEST_F(MirrorTransfers, EmptyWriteClearsMemorisedFaultsAndSendsTheList) {
    OpenWrite(SysObject::WriteOpenSys, SysObject::DiagnosticsSys);
    // A frame with no bytes at all is the whole write, with neither offset nor sum. The machine
    // then sends the remaining list on the same word without a read opening: two entries of four
    // bytes, one to a segment, and the sum.
    Segment({});
    sim.Advance(10);
    EXPECT_THAT(EntriesOf(machine.Object("VSYS_DIAG_SYS")->Value()), ElementsAre(0x00000050u, 0x01000018u));
    const auto frames = OnWord();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], Bytes({0x00, 0x00, 0x50, 0x00, 0x00, 0x00}));
}

TEST_F(MirrorTransfers, ApplicationDataComeBackWithTheirByteSum) {
    machine.Objects().Find(SysId(SysObject::DataImage))->SetValue(Bytes({1, 2, 3}));
    OpenRead(SysObject::ReadOpenSys, SysObject::DataImage);
    // The three bytes are followed by their own sum, 6, in four bytes, low byte first, which makes
    // seven. The closing sum of the transfer counts that 6 as data and adds the second offset, 4,
    // giving 16.
    EXPECT_THAT(OnWord(), ElementsAre(Bytes({0, 0, 0, 0, 1, 2, 3, 6}), Bytes({4, 0, 0, 0, 0, 0, 0}),
                                      Words({1 + 2 + 3 + 6 + 4})));
}

TEST_F(MirrorTransfers, UnknownWordAndIdleTransfers) {
    Segment(Bytes({0, 0, 1, 0}));
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_EQ(pc.BytesOf(Faults()[0]), Bytes({0x01, 0xB4, 0x40, 0x01, 0x09}));
    OpenWrite(SysObject::WriteOpenUsr, 0x0200);
    sim.Advance(3000);
    Segment(Bytes({0, 0, 4, 0, 7, 0}));
    EXPECT_EQ(Faults().size(), 2u) << "a transfer idle for 3 s is forgotten";
}

TEST_F(MirrorTransfers, ImagesSetTheIdentityLists) {
    std::vector<uint8_t> image(128, 0);
    const uint32_t software = 0x02030400;
    // Stores the number low byte first in bytes 18 to 21, as 00 04 03 02; the identity list must
    // give it back as a single entry.
    for (int i = 0; i < 4; ++i) image[18 + i] = static_cast<uint8_t>(software >> (8 * i));
    OpenWrite(SysObject::WriteOpenSys, SysObject::ApplicationImage);
    Segment(Bytes({0, 0, 0, 0}));
    uint16_t sum = 0;
    // 128 divides by four, so no segment runs past the image, and the last offset, 124, still fits
    // in one byte.
    for (size_t offset = 0; offset < image.size(); offset += 4) {
        std::vector<uint8_t> seg = {static_cast<uint8_t>(offset), 0, 0, 0};
        seg.insert(seg.end(), image.begin() + offset, image.begin() + offset + 4);
        for (uint8_t b : seg) sum = static_cast<uint16_t>(sum + b);
        Segment(seg);
    }
    Segment(Words({sum}));
    EXPECT_THAT(EntriesOf(machine.Object("VSYS_IDSPUSR")->Value()), ElementsAre(software));
    sim.Advance(1000);
    EXPECT_EQ(machine.StateCode(), MachineState::Nominal);
}

}  // namespace
}  // namespace corvsim::testing
