// Byte arrays (DPS, DPF): the segmented write in the programming state, resume points, the
// unanswered opening, the read and what a text must end with.
#include "kind_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

constexpr uint32_t kDataUser = 0x1301;
constexpr uint16_t kFirstWord = 0xB400;

struct ByteArrayWrite : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatDpf> item;

    void SetUp() override {
        host.stateCode = CCorvDatDpe::kProgrammingState;
        item = MakeItem<CCorvDatDpf>(host, kDataUser, "VSYS_DATUSER");
        ASSERT_NE(item, nullptr);
        item->ResetCommState();
        item->AddSupervisor(SupervisionList::Sending, 9);
        item->AddSupervisor(SupervisionList::Sended, 10);
        ValueRecord bytes = RecordBytes{1, 2, 3, 4, 5};
        ASSERT_EQ(item->SetValueRecord(bytes), RecordResult::Changed);
        item->SetReadMode(RequestMode::Write);
        host.ClearRecords();
    }
    // Opens the write and has the machine accept it.
    void Open() {
        ASSERT_TRUE(item->NextRequest());
        item->OnMirrorOpeningAccepted();
    }
};

TEST_F(ByteArrayWrite, FiveBytesGoAsOpeningHeadTwoSegmentsAndChecksum) {
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, 32);
    EXPECT_EQ(host.sent[0].station, 33);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 0x01, 0x13}));
    EXPECT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent.size(), 1u) << "nothing goes before the machine accepts the opening";

    item->OnMirrorOpeningAccepted();
    ASSERT_TRUE(item->NextRequest());
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 5u);
    const std::vector<Bytes> expected{{0, 0, 0, 0}, {0, 0, 0, 0, 1, 2, 3, 4}, {4, 0, 0, 0, 5}, {0x13, 0x00}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host.sent[i + 1].object, kFirstWord);
        EXPECT_EQ(DataOf(host.sent[i + 1]), expected[i]) << "frame " << i + 1;
    }
    EXPECT_FALSE(item->ProcessReply(FrameOf({0x13, 0x00})));
    EXPECT_EQ(host.Count(ItemEvent::Sended), 1);
    EXPECT_EQ(host.Count(ItemEvent::Sending), 4);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(item->State() & (TransferPhases | SendWrite | WritePending), 0u);
    EXPECT_EQ(item->StatusWord(), 0);
}

TEST_F(ByteArrayWrite, ADroppedOpeningExpiresAfterASecondAndTheWriteStillCompletes) {
    ASSERT_TRUE(item->NextRequest());
    host.clock += 999;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), 0);
    host.clock += 1;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), ItemStatus::EmissionTimeout);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(item->State() & TransferPhases, 0u) << "no phase is left to wait on";

    Open();
    item->NextRequest();
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 6u);
    EXPECT_EQ(host.sent[1].object, 32) << "the opening went again";
    EXPECT_EQ(DataOf(host.sent.back()), (Bytes{0x13, 0x00}));
    item->ProcessReply(FrameOf({0x13, 0x00}));
    EXPECT_EQ(host.Count(ItemEvent::Sended), 1);
    EXPECT_TRUE(host.lent.empty());
}

TEST_F(ByteArrayWrite, SegmentsWaitForTheProgrammingState) {
    host.stateCode = 0x8000;
    Open();
    item->NextRequest();
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 2u) << "opening and head only";
    host.stateCode = CCorvDatDpe::kProgrammingState;
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 5u);
    EXPECT_EQ(DataOf(host.sent[2]), (Bytes{0, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(DataOf(host.sent[4]), (Bytes{0x13, 0x00}));
}

TEST_F(ByteArrayWrite, TheFinalChecksumIsAwaitedWithoutLimit) {
    Open();
    item->NextRequest();
    item->NextRequest();
    host.clock += 600000;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), 0);
    EXPECT_TRUE(item->State() & PhaseConfirm);
    EXPECT_EQ(host.lent.size(), 1u);
}

TEST_F(ByteArrayWrite, AResumePointSendsAgainFromTheMachinesOffsetAndChecksum) {
    Open();
    item->NextRequest();
    item->NextRequest();
    host.ClearRecords();
    // Back to the start with sum 0.
    item->ProcessReply(FrameOf({0, 0, 0, 0, 0, 0}));
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 3u);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(DataOf(host.sent[2]), (Bytes{0x13, 0x00}));
    // From offset 4 with the sum the machine had: 10.
    host.ClearRecords();
    item->ProcessReply(FrameOf({0x0A, 0x00, 4, 0, 0, 0}));
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{4, 0, 0, 0, 5}));
    EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0x13, 0x00}));
    // An offset beyond what was sent ends the write, which goes again.
    item->ProcessReply(FrameOf({0, 0, 9, 0, 0, 0}));
    EXPECT_EQ(item->LastStatus(), ItemStatus::Incomplete);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_TRUE(item->State() & SendWrite);
}

TEST_F(ByteArrayWrite, AWrongChecksumRepeatsTheWriteAndAHundredOfThemLeaveNoWordLent) {
    for (int i = 0; i < 100; ++i) {
        Open();
        item->NextRequest();
        item->NextRequest();
        item->ProcessReply(FrameOf({0x14, 0x00}));
        ASSERT_EQ(item->LastStatus(), ItemStatus::BadControl);
        ASSERT_TRUE(item->State() & SendWrite);
    }
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(host.Count(ItemEvent::Sended), 0);
}

TEST(ByteArrayPorts, AUsbPortSendsFiveFramesATurnASerialPortThree) {
    for (const auto& [port, frames] : {std::pair{9, 5u}, std::pair{1, 3u}}) {
        FakeItemHost host;
        host.portType = port;
        host.stateCode = CCorvDatDpe::kProgrammingState;
        auto item = MakeItem<CCorvDatDpf>(host, kDataUser);
        ValueRecord bytes = RecordBytes(20, 0xAA);
        item->SetValueRecord(bytes);
        item->SetReadMode(RequestMode::Write);
        item->NextRequest();
        item->OnMirrorOpeningAccepted();
        host.ClearRecords();
        item->NextRequest();
        EXPECT_EQ(host.sent.size(), frames) << "port " << port;
    }
}

// ---- Reads ----

struct ByteArrayRead : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatDps> text = MakeItem<CCorvDatDps>(host, 1, "VSYS_DOMAINE");
    void SetUp() override {
        ASSERT_NE(text, nullptr);
        text->ResetCommState();
        text->AddSupervisor(SupervisionList::Received, 8);
        text->RequestRead(RequestMode::Read1);
        ASSERT_TRUE(text->NextRequest());
        ASSERT_EQ(host.sent.size(), 1u);
    }
};

TEST_F(ByteArrayRead, ReadsATextInSegments) {
    EXPECT_EQ(host.sent[0].object, 33);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 0x01, 0x00}));
    EXPECT_FALSE(text->ProcessReply(FrameOf({0, 0, 0, 0, 'A', 'C', 'M', 'E'})));
    EXPECT_FALSE(text->ProcessReply(FrameOf({4, 0, 0, 0, 0})));
    EXPECT_TRUE(text->ProcessReply(FrameOf({0x1A, 0x01})));
    EXPECT_EQ(text->TextWithoutNuls(), "ACME");
    EXPECT_EQ(text->FormatCell(0, 0), QStringLiteral("ACME"));
    EXPECT_EQ(text->GetValueRecord(), ValueRecord(RecordBytes{'A', 'C', 'M', 'E', 0}));
    EXPECT_EQ(host.Count(ItemEvent::Received), 1);
    EXPECT_TRUE(host.lent.empty());
}

TEST_F(ByteArrayRead, ATextThatIsNotWholeIsNotTaken) {
    struct Case {
        const char* what;
        std::vector<Bytes> frames;
        uint16_t status;
    };
    const Case cases[] = {
        {"two letters without NUL", {{0, 0, 0, 0, 'A', 'B'}, {0x83, 0x00}}, ItemStatus::BadValue},
        {"a wrong checksum", {{0, 0, 0, 0, 'A', 0}, {0x42, 0x00}}, ItemStatus::BadControl},
        {"a first segment past offset 0", {{4, 0, 0, 0, 'A'}}, ItemStatus::Incomplete},
        {"a segment out of order", {{0, 0, 0, 0, 'A'}, {2, 0, 0, 0, 'B'}}, ItemStatus::Incomplete},
        {"a short frame", {{0, 0, 0}}, ItemStatus::BadLength},
        {"a refused read", {{0x01, 0x00}}, ItemStatus::Incomplete},
    };
    for (const Case& c : cases) {
        text->ResetCommState();
        text->RequestRead(RequestMode::Read1);
        text->NextRequest();
        for (const Bytes& frame : c.frames) EXPECT_FALSE(text->ProcessReply(FrameOf(frame))) << c.what;
        EXPECT_EQ(text->LastStatus(), c.status) << c.what;
        EXPECT_FALSE(text->IsValid()) << c.what;
        EXPECT_EQ(text->FormatCell(0, 0), QStringLiteral("status 8600")) << c.what;
    }
}

TEST_F(ByteArrayRead, BytesStillToBeWrittenOutliveTheReplyToAnEarlierRead) {
    ValueRecord set = RecordBytes{'N', 'E', 'W', 0};
    ASSERT_EQ(text->SetValueRecord(set), RecordResult::Changed);
    text->SetReadMode(RequestMode::Write);
    EXPECT_FALSE(text->ProcessReply(FrameOf({0, 0, 0, 0, 'O', 'L', 'D', 0})));
    EXPECT_FALSE(text->ProcessReply(FrameOf({0xDF, 0x00})));  // the machine's text from before
    EXPECT_EQ(text->TextWithoutNuls(), "NEW");
    EXPECT_EQ(host.Count(ItemEvent::Received), 0);
    host.ClearRecords();
    host.stateCode = CCorvDatDpe::kProgrammingState;
    text->NextRequest();
    text->OnMirrorOpeningAccepted();
    text->NextRequest();
    ASSERT_EQ(host.sent.size(), 4u);  // the opening, the head, one segment, the checksum
    EXPECT_EQ(DataOf(host.sent[2]), (Bytes{0, 0, 0, 0, 'N', 'E', 'W', 0})) << "the write carries them";
}

TEST_F(ByteArrayRead, AnUnansweredReadExpiresAfterTwoSecondsAndIsAskedAgain) {
    host.clock += 1999;
    text->CheckTimeout();
    EXPECT_EQ(text->LastStatus(), 0);
    host.clock += 1;
    text->CheckTimeout();
    EXPECT_EQ(text->LastStatus(), ItemStatus::ReceptionTimeout);
    EXPECT_TRUE(text->State() & SendRead1);
    EXPECT_TRUE(host.lent.empty());
}

// ---- Values ----

TEST(ByteArrayValues, ATextNeedsItsFinalNulRawBytesNeedNothing) {
    FakeItemHost host;
    auto text = MakeItem<CCorvDatDps>(host, 2, "VSYS_POSSESS");
    auto raw = MakeItem<CCorvDatDpf>(host, kDataUser, "VSYS_DATUSER");
    auto noNul = OwnedBuffer::Bytes({'A', 'B'});
    EXPECT_EQ(text->ScriptSetValue(noNul), Script::NotAcceptable);
    OwnedBuffer sizeZero;
    sizeZero.buffer.data = CorvValueAlloc(1);
    EXPECT_EQ(text->ScriptSetValue(sizeZero), Script::NotAcceptable) << "size 0 is no text";
    OwnedBuffer nothing;
    EXPECT_EQ(text->ScriptSetValue(nothing), Script::WrongShape);
    EXPECT_EQ(raw->ScriptSetValue(nothing), Script::Done);
    EXPECT_TRUE(raw->IsValid());
    EXPECT_EQ(raw->GetValueRecord(), ValueRecord(RecordBytes{}));

    auto good = OwnedBuffer::Bytes({'O', 'K', 0});
    EXPECT_EQ(text->ScriptSetValue(good), Script::Done);
    EXPECT_TRUE(good.IsEmpty());
    EXPECT_EQ(text->FormatCell(0, 0), QStringLiteral("OK"));
    OwnedBuffer value, size;
    EXPECT_EQ(text->ScriptGetValue(value), Script::Done);
    EXPECT_EQ(value.Data(), (Bytes{'O', 'K', 0}));
    EXPECT_EQ(text->ScriptGetValueSize(size), Script::Done);
    EXPECT_EQ(size.Int(), 3);

    auto low = MakeItem<CCorvDatDps>(host, 3, "LOW", 0);
    host.requiredLevels[5] = 1;
    auto again = OwnedBuffer::Bytes({'X', 0});
    EXPECT_EQ(low->ScriptSetValue(again), Script::LevelTooLow);
}

TEST(ByteArrayValues, OnlyASingleReadAndAWriteAreAccepted) {
    FakeItemHost host;
    auto item = MakeItem<CCorvDatDpf>(host, kDataUser);
    EXPECT_TRUE(item->HasMirrorFlag());
    for (int mode : {0, 2, 3, 4}) {
        item->SetReadMode(mode);
        EXPECT_EQ(item->State() & (ModeAndSendBits | SendWrite), 0u) << mode;
    }
    item->SetReadMode(1);
    EXPECT_EQ(item->State() & ModeAndSendBits, Read1Selected | SendRead1);
}
}  // namespace
