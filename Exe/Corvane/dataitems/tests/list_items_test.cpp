// List items (SPT, SPL, SPD): lists of 32-bit entries read and written on a mirror word, the
// texts of their entries, and the fault list that a write clears.
#include "kind_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

// These tests drive the list items frame by frame against a fake machine. A request first goes out
// as an announcement that names the mirror word and the list. A read is then answered by one frame
// per entry and a closing checksum, while a write waits for the mirror opening before it sends its
// entries or, for the fault list, one empty frame. The host records the sent frames, the events
// and the lent words, and its clock moves only when a test moves it. When an exchange ends, well
// or badly, the tests expect no mirror word to stay lent.
constexpr uint32_t kIdentity = 16;

struct EntryList : ::testing::Test {
    // The host comes before the item because the item's initializer uses it; members are built in
    // this order and destroyed in the reverse one.
    FakeItemHost host;
    std::unique_ptr<CCorvDatSpt> item = MakeItem<CCorvDatSpt>(host, kIdentity, "VSYS_IDHSYST");

    void SetUp() override {
        ASSERT_NE(item, nullptr);
        item->ResetCommState();
        item->AddSupervisor(SupervisionList::Received, 8);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // call still run without a request under way.
    void AskRead() {
        item->RequestRead(RequestMode::Read1);
        ASSERT_TRUE(item->NextRequest());
    }
};

TEST_F(EntryList, AReadBringsOneEntryASegmentAndTheChecksum) {
    AskRead();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, 33);
    // Low byte first: mirror word 0xB400, then identity 16.
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 16, 0}));
    item->ProcessReply(FrameOf({0, 0, 0x78, 0x56, 0x34, 0x12}));
    item->ProcessReply(FrameOf({4, 0, 0xF0, 0xDE, 0xBC, 0x9A}));
    // The checksum adds up the bytes of the segments, positions included: 0x114 for the first
    // entry, 0x324 for the second and 4 for the second position give 0x43C, sent as 3C 04. A
    // two-byte frame is what ends the list.
    EXPECT_TRUE(item->ProcessReply(FrameOf({0x3C, 0x04})));
    EXPECT_EQ(item->Entries(), (std::vector<uint32_t>{0x12345678, 0x9ABCDEF0}));
    EXPECT_EQ(item->Columns(), 1);
    EXPECT_EQ(item->Rows(), 2);
    EXPECT_EQ(item->FormatCell(0, 1), QStringLiteral("0x9ABCDEF0"));
    EXPECT_EQ(item->FormatCell(1, 0), QString());
    EXPECT_EQ(host.Count(ItemEvent::Received), 1);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(item->State() & (Awaited | ModeBits), 0u);
}

TEST_F(EntryList, AnEmptyListIsAValueWithoutRows) {
    AskRead();
    // With no segment the sum is 0, so a lone checksum of 0 is a complete list and not a refusal.
    EXPECT_TRUE(item->ProcessReply(FrameOf({0, 0})));
    EXPECT_TRUE(item->IsValid());
    EXPECT_EQ(item->Rows(), 0);
    EXPECT_EQ(item->Columns(), 0);
}

TEST_F(EntryList, AListThatGoesWrongKeepsTheOldValue) {
    AskRead();
    SendEntries(*item, {7});
    ASSERT_EQ(item->Entries(), (std::vector<uint32_t>{7}));
    struct Case {
        const char* what;
        std::vector<Bytes> frames;
        uint16_t status;
        bool askedAgain;
    };
    // The wrong checksum is 0 where the segment adds up to 1. In the refusal, 5 arrives before any
    // segment, and a nonzero checksum over nothing counts as Incomplete. Only these two set the
    // read bit again; a misplaced first segment and a frame of three bytes end the read without a
    // new request.
    const Case cases[] = {
        {"a wrong checksum", {{0, 0, 1, 0, 0, 0}, {0, 0}}, ItemStatus::BadControl, true},
        {"a first segment past 0", {{4, 0, 1, 0, 0, 0}}, ItemStatus::Incomplete, false},
        {"a refusal", {{5, 0}}, ItemStatus::Incomplete, true},
        {"an odd frame", {{0, 0, 1}}, ItemStatus::BadLength, false},
    };
    for (const Case& c : cases) {
        AskRead();
        // A sound segment returns false too, since true is kept for the frame that completes the
        // list.
        for (const Bytes& frame : c.frames) EXPECT_FALSE(item->ProcessReply(FrameOf(frame))) << c.what;
        EXPECT_EQ(item->LastStatus(), c.status) << c.what;
        EXPECT_EQ(item->Entries(), (std::vector<uint32_t>{7})) << c.what;
        EXPECT_EQ((item->State() & SendRead1) != 0, c.askedAgain) << c.what;
        EXPECT_EQ(item->State() & AnswerAwaited, 0u) << c.what;
    }
}

TEST_F(EntryList, AHundredReadsWithCorruptedChecksumsLeaveNoMirrorWordLent) {
    for (int i = 0; i < 100; ++i) {
        AskRead();
        // The entries add up to 0x66 and the positions 4 and 8 to 0x0C, so the right sum would be
        // 0x72.
        SendEntries(*item, {0x11, 0x22, 0x33}, 0xBAD0);
        ASSERT_EQ(item->LastStatus(), ItemStatus::BadControl);
    }
    EXPECT_TRUE(host.lent.empty());
    // One frame a round: the repeat that a bad checksum asks for merges with the read requested by
    // the next round.
    EXPECT_EQ(host.sent.size(), 100u);
    EXPECT_FALSE(item->IsValid());
}

TEST(EntryListLimit, TheFirstEntryOfList24IsTheMachinesMirrorWordLimit) {
    FakeItemHost host;
    auto item = MakeItem<CCorvDatSpt>(host, CCorvDatSpt::kMirrorLimitDataId, "VSYS_RECTUBE");
    item->ResetCommState();
    item->RequestRead(RequestMode::Read1);
    item->NextRequest();
    SendEntries(*item, {8, 3});
    EXPECT_EQ(host.mirrorWordLimit, 8);
    item->RequestRead(RequestMode::Read1);
    item->NextRequest();
    item->ProcessReply(FrameOf({0, 0}));
    EXPECT_EQ(host.mirrorWordLimit, 8) << "an empty list changes nothing";
}

TEST_F(EntryList, AWriteAnnouncesItselfThenSendsTheEntriesAndTheChecksum) {
    ValueRecord entries = RecordBytes{1, 0, 0, 0, 2, 0, 0, 0};
    ASSERT_EQ(item->SetValueRecord(entries), RecordResult::Changed);
    item->AddSupervisor(SupervisionList::Sended, 10);
    item->SetReadMode(RequestMode::Write);
    host.ClearRecords();
    ASSERT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent[0].object, 32);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 16, 0}));
    // Until the mirror opening is accepted, another call sends nothing, so no entry can leave
    // before the machine is ready for it.
    item->NextRequest();
    EXPECT_EQ(host.sent.size(), 1u);
    item->OnMirrorOpeningAccepted();
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 4u);
    EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(DataOf(host.sent[2]), (Bytes{4, 0, 2, 0, 0, 0}));
    // The sum is 1 for the first segment and 4 + 2 for the second, hence 7.
    EXPECT_EQ(DataOf(host.sent[3]), (Bytes{7, 0}));
    // The machine missed the second entry.
    item->ProcessReply(FrameOf({1, 0, 4, 0}));
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 6u);
    // The reply carried position 4, so only that entry goes again. The checksum after it is still
    // 7, because it covers the whole list and not just the repeated part.
    EXPECT_EQ(DataOf(host.sent[4]), (Bytes{4, 0, 2, 0, 0, 0}));
    EXPECT_EQ(DataOf(host.sent[5]), (Bytes{7, 0}));
    // The machine accepts a write by returning its checksum; only then is the item reported as
    // sent and the write bits cleared.
    item->ProcessReply(FrameOf({7, 0}));
    EXPECT_EQ(host.Count(ItemEvent::Sended), 1);
    EXPECT_EQ(item->State() & (WritePending | SendWrite | TransferPhases), 0u);
    EXPECT_TRUE(host.lent.empty());

    item->SetReadMode(RequestMode::Write);
    item->NextRequest();
    item->OnMirrorOpeningAccepted();
    item->NextRequest();
    // Entries start at multiples of 4, so position 2 names none. Nothing can be resent from there,
    // and the whole write is asked again.
    item->ProcessReply(FrameOf({1, 0, 2, 0}));
    EXPECT_EQ(item->LastStatus(), ItemStatus::Incomplete) << "a position between two entries";
    EXPECT_TRUE(item->State() & SendWrite);
    EXPECT_TRUE(host.lent.empty());
}

TEST_F(EntryList, ScriptsSetWholeEntriesOnly) {
    // Six bytes are one entry and a half; a value must be a multiple of four bytes.
    auto six = OwnedBuffer::Bytes({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(item->ScriptSetValue(six), Script::NotAcceptable);
    auto low = MakeItem<CCorvDatSpt>(host, 17, "LOW", 0);
    host.requiredLevels[5] = 1;
    EXPECT_EQ(low->ScriptSetValue(six), Script::LevelTooLow) << "the level is looked at first";
    auto eight = OwnedBuffer::Bytes({1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(item->ScriptSetValue(eight), Script::Done);
    OwnedBuffer size;
    EXPECT_EQ(item->ScriptGetValueSize(size), Script::Done);
    EXPECT_EQ(size.Int(), 8);
    // The low half of the integer is the row and the high half the column, so 1 means row 1 of
    // column 0. The same buffer takes the text.
    auto cell = OwnedBuffer::Integer(1);
    EXPECT_EQ(item->ScriptGetCellText(cell), Script::Done);
    EXPECT_EQ(cell.Text(), "0x00000002");
}

TEST(DataList, EveryColumnOfAnEntryHasItsText) {
    FakeItemHost host;
    auto speed = MakeVariable(host, 0x10005, "ENGINE_SPEED");
    auto list = MakeItem<CCorvDatSpl>(host, 0x1200, "VSYS_LSTUSR");
    // Low byte first, the entries are 0x41010005 and 0x00300077. The low 16 bits are the data
    // number: 5 finds the variable 0x10005, while 0x77 has no variable and shows as a number.
    ValueRecord entries = RecordBytes{0x05, 0x00, 0x01, 0x41, 0x77, 0x00, 0x30, 0x00};
    ASSERT_EQ(list->SetValueRecord(entries), RecordResult::Changed);
    const struct {
        int column, index;
        const char* text;
    } cases[] = {
        {0, 0, "USR::"},
        {1, 0, "ENGINE_SPEED"},
        {2, 0, "SIGN"},
        {3, 0, "Multiple data buffer or map"},
        {4, 0, "No diagnostic memorization"},
        {8, 0, "Value emission not allowed"},
        {9, 0, "USR::Automatic value reception"},
        {10, 0, "Non automatic value emission"},
        {11, 0, ""},
        {1, 1, "0x0077"},
        {2, 1, "Not defined"},
        {9, 1, "USR::Non automatic value rececption"},
        {0, 2, ""},
        {-1, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list->GetEntryText(c.column, c.index), QString::fromLatin1(c.text))
            << c.column << "," << c.index;
    // The same entries in a list whose origin is not recognised: number 5 can no longer be tied to
    // ENGINE_SPEED, so it falls back to hexadecimal.
    auto other = MakeItem<CCorvDatSpl>(host, 0x1300, "OTHER");
    other->SetValueRecord(entries);
    EXPECT_EQ(other->GetEntryText(0, 0), QStringLiteral("???::"));
    EXPECT_EQ(other->GetEntryText(1, 0), QStringLiteral("0x0005"));
}

struct FaultList : ::testing::Test {
    FakeItemHost host;
    std::vector<std::unique_ptr<CCorvDatVar>> data;
    std::unique_ptr<CCorvDatSpd> item = MakeItem<CCorvDatSpd>(host, 0x1100, "VSYS_DIAGUSR");
    // Data numbers 10 to 15; the machine holds 10, 12, 14 and 15. Number 12 has fault 3 and
    // is invalid now.
    const std::vector<uint32_t> entries{10, 11, 12 | 3u << 16 | 1u << 24, 13, 14, 15};

    void SetUp() override {
        for (uint16_t number : {10, 12, 14, 15}) {
            const std::string name = "DATA_" + std::to_string(number);
            data.push_back(MakeVariable(host, 0x10000u | number, name.c_str()));
        }
        ASSERT_NE(item, nullptr);
        item->ResetCommState();
    }
};

TEST_F(FaultList, RowsCountOnlyTheEntriesWhoseDataTheMachineHolds) {
    item->RequestRead(RequestMode::Read1);
    item->NextRequest();
    SendEntries(*item, entries);
    ASSERT_TRUE(item->IsValid());
    // Entries 1 and 3 are skipped because the host has no variable 11 or 13. Rows 0 to 3 are
    // therefore entries 0, 2, 4 and 5, and row 4 is already past the end.
    EXPECT_EQ(item->GetEntryText(1, 3), QStringLiteral("DATA_15")) << "entry 5 shows as row 3";
    EXPECT_EQ(item->GetEntryText(1, 1), QStringLiteral("DATA_12"));
    EXPECT_EQ(item->GetEntryText(0, 1), QStringLiteral("Speed"));
    EXPECT_EQ(item->GetEntryText(2, 1), QStringLiteral("Blackout and short circuit"));
    EXPECT_EQ(item->GetEntryText(3, 1), QStringLiteral("Present working invalid"));
    EXPECT_EQ(item->GetEntryText(3, 0), QStringLiteral("Present working valid"));
    EXPECT_EQ(item->GetEntryText(1, 4), QString());
    OwnedBuffer value, size;
    EXPECT_EQ(item->ScriptGetValue(value), Script::Done);
    // Number 12 keeps its fault 3 in the third byte and its invalid flag in the fourth. Four
    // entries of four bytes give the size of 16 checked below.
    EXPECT_EQ(value.Data(), (Bytes{10, 0, 0, 0, 12, 0, 3, 1, 14, 0, 0, 0, 15, 0, 0, 0}))
        << "the script pairs its entries with the rows";
    EXPECT_EQ(item->ScriptGetValueSize(size), Script::Done);
    EXPECT_EQ(size.Int(), 16);
}

TEST_F(FaultList, AWriteClearsTheFaultsAndTheListComesBack) {
    item->SetReadMode(RequestMode::Write);
    ASSERT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent.back().object, 32);
    item->OnMirrorOpeningAccepted();
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].object, 0xB400);
    // The clearing order is an empty frame on the mirror word itself; unlike an SPT write, it
    // carries no entries or checksum.
    EXPECT_EQ(host.sent[1].length, 0);
    SendEntries(*item, {10, 12});
    EXPECT_EQ(item->Entries(), (std::vector<uint32_t>{10, 12}));
    // The list that comes back ends the write as well as the reception. If SendWrite stayed set,
    // the next request would clear faults nobody asked to clear.
    EXPECT_EQ(item->State() & (WritePending | SendWrite | Awaited | TransferPhases), 0u)
        << "a later failed read must not clear the faults again";
    EXPECT_TRUE(host.lent.empty());

    // Any fault in a read now asks for a read, not for a write.
    item->RequestRead(RequestMode::Read1);
    item->NextRequest();
    SendEntries(*item, {10}, 0x0BAD);
    EXPECT_EQ(item->State() & (SendWrite | SendRead1), SendRead1);
}

TEST_F(FaultList, EveryFailureGivesTheWordBackAndAsksAgain) {
    item->SetReadMode(RequestMode::Write);
    item->NextRequest();
    // The announcement is still unanswered here, so any list frame is out of place.
    item->ProcessReply(FrameOf({1, 2}));
    EXPECT_EQ(item->LastStatus(), ItemStatus::BadLength) << "a frame while writing";
    EXPECT_TRUE(item->State() & SendWrite);
    EXPECT_TRUE(host.lent.empty());

    item->NextRequest();
    item->OnMirrorOpeningAccepted();
    item->NextRequest();
    // The limit is 2000 milliseconds once the clearing frame has gone: 1999 is still in time, and
    // one more is not.
    host.clock += 1999;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), 0) << "the list may take two seconds";
    host.clock += 1;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), ItemStatus::ReceptionTimeout);
    EXPECT_TRUE(item->State() & SendWrite) << "the write was asked: it goes again";
    EXPECT_TRUE(host.lent.empty());

    item->NextRequest();
    // While only the announcement is out, the limit is 1000 and the status names the emission, not
    // the reception.
    host.clock += 1000;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), ItemStatus::EmissionTimeout) << "an unanswered announcement";
    EXPECT_TRUE(host.lent.empty());

    item->NextRequest();
    item->OnMirrorOpeningAccepted();
    item->NextRequest();
    // The same misplaced first segment ends a plain read without a repeat. Here a write was asked,
    // so it is the write that goes again.
    item->ProcessReply(FrameOf({4, 0, 1, 0, 0, 0}));
    EXPECT_EQ(item->LastStatus(), ItemStatus::Incomplete);
    EXPECT_TRUE(item->State() & SendWrite);
    EXPECT_EQ(item->State() & Awaited, 0u);
    EXPECT_TRUE(host.lent.empty());
}
}  // namespace
