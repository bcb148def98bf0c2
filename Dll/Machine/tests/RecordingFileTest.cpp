// The recording file: what the writer produces and what the reader accepts.
#include <gtest/gtest.h>

#include "../CorvRda/RecordingFile.h"
#include "../CorvRda/TextFormats.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Numbers are stored low byte first and texts end with a zero byte. The start value has eight
// different bytes, so a swapped order would show. The count 2 precedes the names, and the six
// record bytes follow unchanged.
TEST(RecordingFile, WritesTheHeaderByteByByteThenTheRecords) {
    RecordingHeader h{"D", "P", "", 100, 0x0102030405060708, {"A", "BC"}};
    const Bytes records = {1, 0, 0x34, 0x12, 0x78, 0x56};
    EXPECT_EQ(BuildRecordingImage(h, records),
              (Bytes{1, 0, 'D', 0, 'P', 0, 0,   100, 0, 8, 7, 6,    5,    4,    3,
                     2, 1, 2,   0, 'A', 0, 'B', 'C', 0, 1, 0, 0x34, 0x12, 0x78, 0x56}));
}

// The writer shortens 129 characters to 128, the longest text the reader takes; otherwise it would
// produce files that cannot be opened again.
TEST(RecordingFile, TextsAreCutSoThatTheReaderAcceptsThem) {
    RecordingHeader h{std::string(129, 'x'), "", "", 10, 0, {"A"}};
    const ParsedRecording parsed = ParseRecording(BuildRecordingImage(h, {}), true);
    ASSERT_EQ(parsed.check, RecordingCheck::Ok);
    EXPECT_EQ(parsed.header.domain, std::string(128, 'x'));
}

TEST(RecordingFile, ReaderRules) {
    // version 1, texts "", "", "", period 10, start 0, then what each row adds
    const Bytes head = {1, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Appends to a copy of the 15-byte head, so rows cannot affect each other.
    auto with = [&](Bytes tail) {
        Bytes b = head;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    // Complete and well formed apart from its first text, which is one character over the limit of
    // 128, so the length alone causes the refusal.
    Bytes longText = {1, 0};
    longText.insert(longText.end(), 129, 'x');
    longText.insert(longText.end(), {0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'A', 0});
    Bytes zeroPeriod = with({1, 0, 'A', 0});
    // The period starts at offset 5, after two version bytes and three empty texts of one byte
    // each. Its high byte is already 0, so this makes it zero.
    zeroPeriod[5] = 0;
    const std::pair<Bytes, RecordingCheck> rows[] = {
        {{1}, RecordingCheck::Corrupt},
        {{2, 0, 1, 2, 3}, RecordingCheck::UnknownVersion},
        {with({1, 0, 'A', 0, 1, 0}), RecordingCheck::Ok},
        {head, RecordingCheck::Corrupt},                        // no item count
        {with({0, 0}), RecordingCheck::Corrupt},                // no item
        {with({0x01, 0x04, 'A', 0}), RecordingCheck::Corrupt},  // 1025 items
        {with({2, 0, 'A', 0, 'B'}), RecordingCheck::Corrupt},   // a name runs past the end
        {zeroPeriod, RecordingCheck::Corrupt},
        {longText, RecordingCheck::Corrupt},
    };
    for (const auto& [image, check] : rows)
        EXPECT_EQ(ParseRecording(image, true).check, check) << image.size();
    const ParsedRecording ok = ParseRecording(with({1, 0, 'A', 0, 1, 0}), true);
    // 15 bytes of head, 2 of count and 2 for the name A give 19; the last two bytes are record
    // data.
    EXPECT_EQ(ok.dataOffset, 19u);
    // With false the reader stops before the item count, so the same bytes that are corrupt in the
    // table pass here.
    EXPECT_EQ(ParseRecording(head, false).check, RecordingCheck::Ok) << "the characteristics need no items";
}

TEST(TextFormats, AreTheSameWhateverTheLocale) {
    // Dates are formatted in local time, so the zone is fixed, and tzset makes the C library take
    // up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(FixedSix(1000.0 / 10), "100.000000");
    EXPECT_EQ(FixedSix(1000.0 / 10000), "0.100000");
    std::string s;
    AppendSeconds(s, 0);
    s += ' ';
    AppendSeconds(s, 1230);
    s += ' ';
    // Milliseconds become seconds with three padded decimals: 3600005 is 3600 and 005. Hours are
    // not split off.
    AppendSeconds(s, 3600005);
    EXPECT_EQ(s, "0.000 1.230 3600.005");
    EXPECT_EQ(LongDate(1614848730), "Thursday, March 04, 2021");
    EXPECT_EQ(TimeOfDay(1614848730), "09:05:30");
}

TEST(TextFormats, AStartThatNoCalendarDateHoldsGivesNoDateAndNoTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    // a damaged file's start: past any year that the calendar counts
    for (const int64_t start : {INT64_MAX, int64_t{1} << 56, -(int64_t{1} << 62)}) {
        EXPECT_EQ(LongDate(start), "") << start;
        EXPECT_EQ(TimeOfDay(start), "") << start;
    }
    // A negative start is valid, so the sign cannot serve as the test for a damaged value.
    EXPECT_EQ(LongDate(-1), "Wednesday, December 31, 1969") << "before 1970 is still a date";
}

}  // namespace
