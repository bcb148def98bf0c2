// Two-word command items: the mirror write of the command word, its confirmation, the read.
#include "item_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;
using Bytes = std::vector<uint8_t>;

// Opens the write and has the machine accept the opening.
void OpenWrite(CCorvDatRst& item, FakeItemHost& host) {
    item.SetReadMode(-1);
    ASSERT_TRUE(item.NextRequest());
    item.OnMirrorOpeningAccepted();
    ASSERT_TRUE(item.NextRequest());
    ASSERT_GE(host.sent.size(), 2u);
}

TEST(CommandItem, TheCommandWordFollowsTheDataId) {
    FakeItemHost host;
    EXPECT_EQ(CCorvDatRst(host, 80, "VSYS_POSUNLOCK").Command(), 2);
    EXPECT_EQ(CCorvDatRst(host, 64, "VSYS_RSTMAC").Command(), 0xFF00);
    EXPECT_EQ(CCorvDatRst(host, 65, "OTHER").Command(), 0);
    auto item = MakeCommand(host, 64);
    EXPECT_EQ(item->Columns(), 1);
    EXPECT_EQ(item->Rows(), 2);
    EXPECT_TRUE(item->HasMirrorFlag());
    EXPECT_TRUE(item->IsValid());
}

TEST(CommandItem, WritesOpeningThenCommandAndTheByteSumConfirms) {
    FakeItemHost host;
    auto item = MakeCommand(host, 64);
    item->AddSupervisor(SupervisionList::Sending, 9);
    item->AddSupervisor(SupervisionList::Sended, 10);
    item->ResetCommState();
    item->SetReadMode(-1);
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, 32);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 64, 0}));
    EXPECT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent.size(), 1u) << "the opening awaits its acceptance";
    item->OnMirrorOpeningAccepted();
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].object, 0xB400);
    EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0x01, 0x70, 0x00, 0xFF}));
    EXPECT_FALSE(item->ProcessReply(Reply({0x70, 0x01})));
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::Sending, ItemEvent::Sended}));
    EXPECT_FALSE(item->State() & (WritePending | SendWrite | TransferPhases));
    EXPECT_TRUE(host.lent.empty());
}

TEST(CommandItem, AWrongAnswerRepeatsTheWriteAndGivesTheMirrorWordBack) {
    FakeItemHost host;
    auto item = MakeCommand(host, 64);
    item->ResetCommState();
    OpenWrite(*item, host);
    item->ProcessReply(Reply({0x71, 0x01}));
    EXPECT_EQ(item->StatusWord(), ItemStatus::BadControl);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_TRUE(item->State() & SendWrite);
    OpenWrite(*item, host);
    item->ProcessReply(Reply({0x70, 0x01, 0x00}));
    EXPECT_EQ(item->StatusWord(), ItemStatus::BadLength);
    EXPECT_TRUE(host.lent.empty());
}

TEST(CommandItem, AHundredWrongAnswersLeaveNoMirrorWordLent) {
    FakeItemHost host;
    auto item = MakeCommand(host, 64);
    item->ResetCommState();
    for (int i = 0; i < 100; ++i) {
        OpenWrite(*item, host);
        item->ProcessReply(Reply({0x00, 0x00}));
    }
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(host.sent.size(), 200u) << "every write went out";
}

TEST(CommandItem, AnUnansweredOpeningExpiresAndIsRepeated) {
    FakeItemHost host;
    auto item = MakeCommand(host, 64);
    item->ResetCommState();
    item->SetReadMode(-1);
    item->NextRequest();
    host.clock += 2000;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), ItemStatus::OpeningTimeout);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_TRUE(item->State() & SendWrite);
    EXPECT_FALSE(item->State() & TransferPhases);
}

TEST(CommandItem, AReadBringsTheTwoWords) {
    FakeItemHost host;
    auto item = MakeCommand(host, 80, "VSYS_POSUNLOCK");
    item->AddSupervisor(SupervisionList::Received, 8);
    item->ResetCommState();
    item->RequestRead(1);
    item->NextRequest();
    EXPECT_TRUE(item->ProcessReply(Reply({0x01, 0x00, 0x02, 0x00})));
    EXPECT_EQ(item->Words(), (std::array<uint16_t, 2>{1, 2}));
    EXPECT_EQ(item->GetValueRecord(), ValueRecord(RecordBytes{1, 0, 0, 0, 2, 0, 0, 0}));
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_TRUE(host.events[0].changedFlag);
    EXPECT_TRUE(host.lent.empty());

    item->RequestRead(1);
    item->NextRequest();
    item->ProcessReply(Reply({0x01, 0x00, 0x02}));
    EXPECT_EQ(item->StatusWord(), ItemStatus::BadLength);
    EXPECT_TRUE(item->State() & SendRead1) << "asked again";
    EXPECT_EQ(item->Words(), (std::array<uint16_t, 2>{1, 2}));
}

TEST(CommandItem, TakesTwoWordsFromRecordsAndScripts) {
    FakeItemHost host;
    host.stateCode = -1;
    auto item = MakeCommand(host, 64);
    ValueRecord wrong = RecordBytes{1, 0, 0, 0};
    EXPECT_EQ(item->SetValueRecord(wrong), RecordResult::Refused);
    ValueRecord record = RecordBytes{5, 0, 0, 0, 6, 0, 0, 0};
    EXPECT_EQ(item->SetValueRecord(record), RecordResult::Changed);
    EXPECT_EQ(item->StatusWord(), ItemStatus::LinkLost);
    EXPECT_EQ(item->SetValueRecord(record), RecordResult::Unchanged);

    OwnedBuffer value;
    EXPECT_EQ(item->ScriptGetValue(value), Script::Done);
    EXPECT_EQ(value.Data(), (Bytes{5, 0, 0, 0, 6, 0, 0, 0}));
    auto input = OwnedBuffer::Bytes({7, 0, 0, 0, 8, 0, 0, 0});
    EXPECT_EQ(item->ScriptSetValue(input), Script::Done);
    EXPECT_TRUE(input.IsEmpty());
    EXPECT_EQ(item->Words(), (std::array<uint16_t, 2>{7, 8}));
    OwnedBuffer size, position;
    EXPECT_EQ(item->ScriptGetValueSize(size), Script::Done);
    EXPECT_EQ(size.Int(), 8);
    EXPECT_EQ(item->ScriptGetTransferPosition(position), Script::Done);
    EXPECT_EQ(position.Int(), -1);
    EXPECT_EQ(item->FormatCell(0, 1), QString());
    EXPECT_EQ(item->CurrentRow(), 1);
}

}  // namespace
