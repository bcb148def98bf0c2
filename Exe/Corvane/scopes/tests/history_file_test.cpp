// Scope history files: what is written, and every way a file is refused before any scope changes.
#include "scopes/history_file.h"

#include "scopes/scope_texts.h"
#include "support/cipher.h"

#include <gtest/gtest.h>

namespace {

const CipherKey kKey = *CipherKey::FromText("Corvane-Halver-1");

// Takes its argument by value and enciphers that copy in place, so the caller's plain bytes stay
// as they were. EXPECT is used because ASSERT cannot stand in a function that returns a value.
ByteBuffer Enciphered(ByteBuffer plain) {
    EXPECT_TRUE(EncipherBuffer(plain, kKey));
    return plain;
}

// Little-endian pieces of a hand-made file.
struct Bytes {
    ByteBuffer b;
    // Writes the lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F. Like the other pieces it
    // returns the object itself, so a whole file can be chained in one expression.
    Bytes& U32(uint32_t v) {
        for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(v >> s));
        return *this;
    }
    Bytes& U16(uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    // The closing zero is part of the name's size in the file, so "RPM" takes four bytes.
    Bytes& Text(const std::string& t) {
        b.insert(b.end(), t.begin(), t.end());
        b.push_back(0);
        return *this;
    }
    Bytes& Raw(const ByteBuffer& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
    // Puts the record's true length in front of it. Cases that need a false length write the word
    // with U32 and the bytes with Raw instead.
    Bytes& Record(const ByteBuffer& record) { return U32(static_cast<uint32_t>(record.size())).Raw(record); }
};

// Two channels of three samples each, with different values per channel so that swapped channels
// would show.
const ScopeHistoryRecord kRpm{{"RPM", "TPS"}, {{1000, 1010, 1020}, {5, 6, 7}}};
// The samples include both ends of the 16-bit range and a value whose two bytes differ.
const ScopeHistoryRecord kBoost{{"BOOST"}, {{0x1234, 0xFFFF, 0}}};
// The variable names of each scope on the board, in the order of the records; the reader compares
// a file against them.
const std::vector<std::vector<std::string>> kBoard = {{"RPM", "TPS"}, {"BOOST"}};

}  // namespace

// The record is 32 bytes: 4 for the channel count, 8 for the two names, then 4 for a sample count
// and 6 for three samples, twice. The first sample, 1000, is 0x03E8 and is stored as E8 03.
TEST(ScopeHistoryFile, RecordHoldsCountNamesThenEachChannelsSamplesLowByteFirst) {
    const ByteBuffer expected = {2,    0,    0,    0,    'R',  'P',  'M', 0, 'T', 'P', 'S', 0, 3, 0, 0, 0,
                                 0xE8, 0x03, 0xF2, 0x03, 0xFC, 0x03, 3,   0, 0,   0,   5,   0, 6, 0, 7, 0};
    EXPECT_EQ(BuildScopeHistoryRecord(kRpm), expected);
    const ByteBuffer file = EncodeScopeHistoryFile(std::vector<ScopeHistoryRecord>{kRpm, kBoost});
    // The file is the version word, then a length word and the record for each scope. The BOOST
    // record takes 20 bytes: channel count 4, name 6, sample count 4 and samples 6. The whole is
    // 64 bytes.
    ASSERT_EQ(file.size(), 4u + 4 + expected.size() + 4 + (4 + 6 + 4 + 6));
    EXPECT_EQ(ByteBuffer(file.begin(), file.begin() + 8), (ByteBuffer{1, 0, 0, 0, 32, 0, 0, 0}));
}

TEST(ScopeHistoryFile, SizesOfThreeAndEightChannelScopes) {
    ScopeHistoryRecord three, eight;
    // The first three names go to the small scope and the other five to the large one; the next
    // loop brings the large one up to eight.
    for (int c = 0; c < 8; ++c) {
        ScopeHistoryRecord& scope = c < 3 ? three : eight;
        scope.names.push_back("V" + std::to_string(c));  // three bytes with the zero
        scope.samples.emplace_back(10, 7);
    }
    for (int c = 0; c < 3; ++c) {
        eight.names.push_back("W" + std::to_string(c));
        eight.samples.emplace_back(10, 7);
    }
    // Ten samples take 20 bytes and their count 4. The records are therefore 85 and 220 bytes, and
    // the file below is 317 with its version and two length words.
    EXPECT_EQ(BuildScopeHistoryRecord(three).size(), 4u + 9 + 3 * (4 + 20));
    EXPECT_EQ(BuildScopeHistoryRecord(eight).size(), 4u + 24 + 8 * (4 + 20));
    EXPECT_EQ(EncodeScopeHistoryFile(std::vector<ScopeHistoryRecord>{three, eight}).size(),
              4u + 8 + (4 + 9 + 72) + (4 + 24 + 192));
}

// A refusal of 0 means the file was accepted. Names and samples must both come back unchanged,
// whether the file is read for the whole board or for one scope.
TEST(ScopeHistoryFile, WrittenFileReadsBackForTheSameScopes) {
    const ByteBuffer file = Enciphered(EncodeScopeHistoryFile(std::vector<ScopeHistoryRecord>{kRpm, kBoost}));
    const HistoryFileReading all = ReadScopeHistoryFile(file, &kKey, kBoard, HistoryFileUse::EveryScope);
    EXPECT_EQ(all.refusal, 0);
    EXPECT_EQ(all.scopes, (std::vector<ScopeHistoryRecord>{kRpm, kBoost}));

    const std::vector<std::vector<std::string>> boost = {{"BOOST"}};
    const HistoryFileReading one = ReadScopeHistoryFile(
        Enciphered(EncodeScopeHistoryFile(std::vector{kBoost})), &kKey, boost, HistoryFileUse::OneScope);
    EXPECT_EQ(one.refusal, 0);
    EXPECT_EQ(one.scopes, std::vector<ScopeHistoryRecord>{kBoost});
}

TEST(ScopeHistoryFile, EmptyHistoryOfAScopeThatNeverRanReadsBack) {
    // One channel with an empty sample list, not a record without channels: the name must still
    // match while the sample count is zero.
    const ScopeHistoryRecord empty{{"BOOST"}, {{}}};
    const std::vector<std::vector<std::string>> boost = {{"BOOST"}};
    const HistoryFileReading one = ReadScopeHistoryFile(
        Enciphered(EncodeScopeHistoryFile(std::vector{empty})), &kKey, boost, HistoryFileUse::OneScope);
    EXPECT_EQ(one.refusal, 0);
    EXPECT_EQ(one.scopes, std::vector<ScopeHistoryRecord>{empty});
}

// Plain bytes shorter than eight are passed on without enciphering, so the seven-byte case reaches
// the reader as it stands and does not go through the expectation in Enciphered.
ByteBuffer AsFile(const ByteBuffer& plain) {
    return plain.size() < 8 ? plain : Enciphered(plain);
}

TEST(ScopeHistoryFile, FilesOfTheWrongShapeAreRefusedWithTheirMessage) {
    const ByteBuffer rpm = BuildScopeHistoryRecord(kRpm);
    const ByteBuffer boost = BuildScopeHistoryRecord(kBoost);
    // The lambda's plain auto return type makes a copy of the Bytes object. Returning the
    // reference that the chain yields would leave it pointing at a destroyed temporary.
    const auto twoScopes = [&] { return Bytes().U32(1).Record(rpm).Record(boost); };
    struct Case {
        const char* what;
        ByteBuffer plain;
        int all;  ///< refusal when read into both scopes
        int one;  ///< refusal when read into the first scope alone
    };
    using namespace ScopeText;
    // The expected refusals also fix the order of the checks: a renamed variable in a second scope
    // is reported only when both scopes are read, since a single-scope read already refuses the
    // extra record. The length 0xFFFFFFF0 follows 44 bytes of file, and in 32-bit arithmetic their
    // sum wraps to 28, which would seem to lie inside the file.
    const Case cases[] = {
        {"seven bytes", ByteBuffer(7, 1), HistoryDamaged, HistoryDamaged},
        {"version 2", Bytes().U32(2).Record(rpm).Record(boost).b, HistoryVersionUnknown,
         HistoryVersionUnknown},
        {"a byte after the last record", twoScopes().Raw({0}).b, HistoryScopeCountDiffers,
         HistoryMoreThanOneScope},
        {"a byte after the only record", Bytes().U32(1).Record(rpm).Raw({0}).b, HistoryScopeCountDiffers,
         HistoryMoreThanOneScope},
        {"a length past the end", Bytes().U32(1).Record(rpm).U32(0xFFFFFFF0).Raw(boost).b,
         HistoryScopeCountDiffers, HistoryMoreThanOneScope},
        {"an only length past the end", Bytes().U32(1).U32(0x7FFFFFFF).Raw(rpm).b, HistoryScopeCountDiffers,
         HistoryMoreThanOneScope},
        {"a length word cut short", Bytes().U32(1).Record(rpm).Raw({9, 0}).b, HistoryScopeCountDiffers,
         HistoryMoreThanOneScope},
        {"one record", Bytes().U32(1).Record(rpm).b, HistoryScopeCountDiffers, 0},
        {"two records", twoScopes().b, 0, HistoryMoreThanOneScope},
        {"a renamed variable in the second scope",
         Bytes().U32(1).Record(rpm).Record(Bytes().U32(1).Text("BOOST2").U32(1).U16(4).b).b,
         HistoryChannelsDiffer, HistoryMoreThanOneScope},
    };
    const std::vector<std::vector<std::string>> first = {kBoard[0]};
    for (const Case& c : cases) {
        const ByteBuffer file = AsFile(c.plain);
        const HistoryFileReading all = ReadScopeHistoryFile(file, &kKey, kBoard, HistoryFileUse::EveryScope);
        EXPECT_EQ(all.refusal, c.all) << c.what;
        // Scopes are returned exactly when nothing is refused, so a caller never receives part of
        // a bad file.
        EXPECT_EQ(all.scopes.empty(), c.all != 0) << c.what;
        const HistoryFileReading one = ReadScopeHistoryFile(file, &kKey, first, HistoryFileUse::OneScope);
        EXPECT_EQ(one.refusal, c.one) << c.what;
        EXPECT_EQ(one.scopes.empty(), c.one != 0) << c.what;
    }
}

TEST(ScopeHistoryFile, RecordsThatDoNotFitOrRunPastTheirEndAreRefused) {
    struct Case {
        const char* what;
        ByteBuffer record;  ///< the record of the RPM and TPS scope
        int refusal;
    };
    using namespace ScopeText;
    // A sound start for the RPM and TPS scope, so that the cases built on it can fail only in
    // their samples.
    const auto names = [] { return Bytes().U32(2).Text("RPM").Text("TPS"); };
    // Each record has a single fault. "tps" differs from "TPS" only in case, which shows that
    // names are compared exactly. The 40 samples claimed for TPS would need 80 bytes where 2
    // follow. In the ring case both channels hold 3001 samples with all 6002 bytes present, so
    // only the limit on the count can refuse them.
    const Case cases[] = {
        {"a renamed variable", Bytes().U32(2).Text("RPM").Text("tps").U32(0).U32(0).b, HistoryChannelsDiffer},
        {"another channel count", Bytes().U32(1).Text("RPM").U32(0).b, HistoryChannelsDiffer},
        {"a name running past its record", Bytes().U32(2).Raw({'R', 'P', 'M', 0, 'T'}).b, HistoryDamaged},
        {"a record too short for its count", Bytes().Raw({2, 0}).b, HistoryDamaged},
        {"samples running past their record", names().U32(1).U16(1).U32(40).U16(2).b, HistoryDamaged},
        {"a sample count cut short", names().U32(1).U16(1).Raw({1, 0}).b, HistoryDamaged},
        {"channels of unequal counts", names().U32(1).U16(1).U32(2).U16(2).U16(3).b, HistoryDamaged},
        {"more samples than a ring holds",
         names().U32(3001).Raw(ByteBuffer(6002, 0)).U32(3001).Raw(ByteBuffer(6002, 0)).b, HistoryDamaged},
        {"bytes left in a record", Bytes().Raw(BuildScopeHistoryRecord(kRpm)).Raw({0, 0}).b, HistoryDamaged},
    };
    const std::vector<std::vector<std::string>> first = {kBoard[0]};
    const ByteBuffer boost = BuildScopeHistoryRecord(kBoost);
    for (const Case& c : cases) {
        // The second scope's record is sound, and the first's fault still refuses the whole file.
        const ByteBuffer all = AsFile(Bytes().U32(1).Record(c.record).Record(boost).b);
        // The same fault must give the same refusal here and in the single-scope read below, so
        // the record's own check does not depend on how many scopes are read.
        EXPECT_EQ(ReadScopeHistoryFile(all, &kKey, kBoard, HistoryFileUse::EveryScope).refusal, c.refusal)
            << c.what;
        const ByteBuffer one = AsFile(Bytes().U32(1).Record(c.record).b);
        EXPECT_EQ(ReadScopeHistoryFile(one, &kKey, first, HistoryFileUse::OneScope).refusal, c.refusal)
            << c.what;
    }
}

TEST(ScopeHistoryFile, WithoutTheProgramsKeyNothingReads) {
    const ByteBuffer file = Enciphered(EncodeScopeHistoryFile(std::vector<ScopeHistoryRecord>{kRpm, kBoost}));
    EXPECT_EQ(ReadScopeHistoryFile(file, nullptr, kBoard, HistoryFileUse::EveryScope).refusal,
              ScopeText::HistoryDamaged);
    const CipherKey other = *CipherKey::FromText("Another-Key-1234");
    // Only some refusal is expected, not a particular one, because the message depends on what the
    // bytes happen to become under the other key.
    EXPECT_NE(ReadScopeHistoryFile(file, &other, kBoard, HistoryFileUse::EveryScope).refusal, 0);
}
