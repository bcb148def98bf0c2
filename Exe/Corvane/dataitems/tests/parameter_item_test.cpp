// Parameter items: ALB writes its parameter and takes the byte list the machine answers; PLB
// writes its parameter and takes the machine's byte sum.
#include "kind_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

constexpr uint32_t kListItem = 0x11400;
constexpr uint16_t kFirstWord = 0xB400;

template <typename Kind>
struct ParameterFixture : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<Kind> item = MakeItem<Kind>(host, kListItem, "PARAM");

    void SetUp() override {
        ASSERT_NE(item, nullptr);
        item->ResetCommState();
        ValueRecord parameter = int32_t{0x12345678};
        ASSERT_EQ(item->SetValueRecord(parameter), RecordResult::Changed);
    }
    // A write up to the parameter frame.
    void WriteParameter() {
        item->SetReadMode(RequestMode::Write);
        ASSERT_TRUE(item->NextRequest());
        item->OnMirrorOpeningAccepted();
        ASSERT_TRUE(item->NextRequest());
    }
};

using ByteList = ParameterFixture<CCorvDatAlb>;
using Parameter = ParameterFixture<CCorvDatPlb>;

TEST_F(ByteList, TheParameterGoesAndTheListComesBackOnTheSameWord) {
    item->AddSupervisor(SupervisionList::Sended, 10);
    item->AddSupervisor(SupervisionList::Received, 8);
    item->SetReadMode(RequestMode::Write);
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, 32);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 0x00, 0x14}));
    item->NextRequest();
    EXPECT_EQ(host.sent.size(), 1u);
    item->OnMirrorOpeningAccepted();
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].object, kFirstWord);
    EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(host.Count(ItemEvent::Sended), 1);

    // 300 bytes (i & 0xFF) in six-byte segments; the checksum omits each offset's high byte.
    for (uint16_t offset = 0; offset < 300; offset += 6) {
        Bytes segment{static_cast<uint8_t>(offset), static_cast<uint8_t>(offset >> 8)};
        for (uint16_t i = offset; i < offset + 6; ++i) segment.push_back(static_cast<uint8_t>(i));
        ASSERT_FALSE(item->ProcessReply(FrameOf(segment)));
    }
    EXPECT_EQ(item->ReceptionPosition(), 300);
    EXPECT_TRUE(item->ProcessReply(FrameOf({0xE8, 0x98})));
    ASSERT_EQ(item->ByteList().size(), 300u);
    EXPECT_EQ(item->ByteList()[299], 43);
    EXPECT_EQ(host.Count(ItemEvent::Received), 1);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(item->State() & (WritePending | SendWrite | Awaited | TransferPhases), 0u);
}

TEST_F(ByteList, EveryListStartsItsChecksumAtZero) {
    for (int round = 0; round < 3; ++round) {
        WriteParameter();
        item->ProcessReply(FrameOf({0, 0, 0x10, 0x20}));
        EXPECT_TRUE(item->ProcessReply(FrameOf({0x30, 0x00}))) << "round " << round;
        EXPECT_EQ(item->ByteList(), (Bytes{0x10, 0x20}));
    }
    WriteParameter();
    EXPECT_TRUE(item->ProcessReply(FrameOf({0x00, 0x00})));
    EXPECT_TRUE(item->ByteList().empty()) << "an empty list";
    EXPECT_EQ(item->StatusWord(), 0);
}

TEST_F(ByteList, AFaultyListEndsTheExchangeWhichStartsAgain) {
    struct Case {
        const char* what;
        std::vector<Bytes> frames;
        uint16_t status;
    };
    const Case cases[] = {
        {"a wrong checksum", {{0, 0, 1}, {2, 0}}, ItemStatus::BadControl},
        {"a gap", {{0, 0, 1}, {2, 0, 3}}, ItemStatus::Incomplete},
        {"a first segment past 0", {{1, 0, 1}}, ItemStatus::Incomplete},
        {"a refusal", {{7, 0}}, ItemStatus::Incomplete},
        {"a one-byte frame", {{0, 0, 1}, {9}}, ItemStatus::BadLength},
    };
    for (const Case& c : cases) {
        WriteParameter();
        for (const Bytes& frame : c.frames) EXPECT_FALSE(item->ProcessReply(FrameOf(frame))) << c.what;
        EXPECT_EQ(item->LastStatus(), c.status) << c.what;
        EXPECT_TRUE(host.lent.empty()) << c.what;
        EXPECT_TRUE(item->State() & SendWrite) << c.what;
    }
}

TEST_F(ByteList, AnUnansweredOpeningExpiresAfterASecondAndIsRepeated) {
    item->SetReadMode(RequestMode::Write);
    item->NextRequest();
    host.clock += 1000;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), ItemStatus::EmissionTimeout);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(item->State() & TransferPhases, 0u);
    host.ClearRecords();
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, 32);
    // The list awaited after the parameter has two seconds.
    item->OnMirrorOpeningAccepted();
    item->NextRequest();
    host.clock += 2000;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), ItemStatus::ReceptionTimeout);
    EXPECT_TRUE(item->State() & SendWrite);
}

TEST_F(ByteList, OnlyAWriteIsAccepted) {
    item->SetReadMode(RequestMode::Read1);
    EXPECT_EQ(item->State() & ModeAndSendBits, 0u);
    item->SetReadMode(RequestMode::Write);
    EXPECT_EQ(item->State() & (SendWrite | WritePending), SendWrite | WritePending);
}

TEST_F(Parameter, TheMachineConfirmsTheParameterWithItsByteSum) {
    item->AddSupervisor(SupervisionList::Sended, 10);
    WriteParameter();
    EXPECT_EQ(DataOf(host.sent.back()), (Bytes{0x78, 0x56, 0x34, 0x12}));
    item->ProcessReply(FrameOf({0x14, 0x01}));
    EXPECT_EQ(host.Count(ItemEvent::Sended), 1);
    EXPECT_EQ(item->State() & (WritePending | TransferPhases), 0u);
    EXPECT_TRUE(host.lent.empty());

    WriteParameter();
    item->ProcessReply(FrameOf({0x15, 0x01}));
    EXPECT_EQ(item->LastStatus(), ItemStatus::BadControl);
    EXPECT_TRUE(item->State() & SendWrite) << "written again";
    EXPECT_TRUE(host.lent.empty());
}

TEST_F(Parameter, AReadBringsAByteList) {
    item->RequestRead(RequestMode::Read1);
    ASSERT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent.back().object, 35);
    item->ProcessReply(FrameOf({0, 0, 5, 6}));
    EXPECT_TRUE(item->ProcessReply(FrameOf({11, 0})));
    EXPECT_EQ(item->ByteList(), (Bytes{5, 6}));
    OwnedBuffer list;
    EXPECT_EQ(item->ScriptGetValue(list), Script::Done);
    EXPECT_EQ(list.Data(), (Bytes{5, 6}));
    OwnedBuffer parameter;
    parameter.buffer.size = VALUEBUFFER_INT;
    EXPECT_EQ(item->ScriptGetValue(parameter), Script::Done);
    EXPECT_EQ(parameter.Int(), 0x12345678);
    OwnedBuffer size;
    EXPECT_EQ(item->ScriptGetValueSize(size), Script::Done);
    EXPECT_EQ(size.Int(), 2);
}

TEST_F(Parameter, StepsSaturateAndTheCellShowsTenDigits) {
    item->AddSupervisor(SupervisionList::Pages, 1);
    ValueRecord seven = int32_t{7};
    item->SetValueRecord(seven);
    host.ClearRecords();
    EXPECT_EQ(item->SetValueRecord(seven), RecordResult::Unchanged);
    EXPECT_EQ(host.Count(ItemEvent::PageShowValue), 0);
    EXPECT_EQ(item->FormatCell(0, 0), QStringLiteral("         7"));
    EXPECT_EQ(item->FormatCell(1, 0), QString());
    EXPECT_TRUE(item->StepValueAdd(-3));
    EXPECT_EQ(item->Parameter(), 0u);
    EXPECT_FALSE(item->StepValueMultiply(-1));
    ValueRecord high = int32_t{-2};
    item->SetValueRecord(high);
    EXPECT_TRUE(item->StepValueAdd(2));
    EXPECT_EQ(item->Parameter(), 0xFFFFFFFFu);
    auto input = OwnedBuffer::Integer(40);
    EXPECT_EQ(item->ScriptSetValue(input), Script::Done);
    EXPECT_EQ(item->State() & (SendWrite | WritePending), SendWrite | WritePending);

    auto low = MakeItem<CCorvDatPlb>(host, 0x11401, "LOW", 0);
    host.requiredLevels[5] = 1;
    EXPECT_FALSE(low->StepValueAdd(1));
    EXPECT_EQ(low->StatusWord(), ItemStatus::LevelTooLow);
    EXPECT_EQ(low->Parameter(), 0u);
}

TEST(ParameterConnection, AParameterTheMachineHasNotConfirmedGoesAtReconnection) {
    struct Case {
        const char* what;
        int framesBeforeTheDrop;  // 1: the opening, 2: the parameter frame too
    };
    const Case cases[] = {{"set while the machine was away", 0},
                          {"cut after the opening", 1},
                          {"cut after the parameter frame", 2}};
    const auto check = [&cases]<typename Kind>(const char* kind) {
        for (const Case& c : cases) {
            FakeItemHost host;
            auto item = MakeItem<Kind>(host, kListItem, "PARAM");
            ASSERT_NE(item, nullptr);
            item->ResetCommState();
            ValueRecord parameter = int32_t{0x12345678};
            item->SetValueRecord(parameter);
            item->SetReadMode(RequestMode::Write);
            for (int i = 0; i < c.framesBeforeTheDrop; ++i) {
                item->NextRequest();
                item->OnMirrorOpeningAccepted();
            }
            item->ResetCommState();
            EXPECT_EQ(item->State() & (SendWrite | WritePending | Awaited | TransferPhases),
                      SendWrite | WritePending)
                << kind << ": " << c.what;
            host.ClearRecords();
            item->NextRequest();
            item->OnMirrorOpeningAccepted();
            item->NextRequest();
            ASSERT_EQ(host.sent.size(), 2u) << kind << ": " << c.what;
            EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0x78, 0x56, 0x34, 0x12})) << kind << ": " << c.what;
        }
    };
    check.operator()<CCorvDatAlb>("ALB");
    check.operator()<CCorvDatPlb>("PLB");
}
}  // namespace
