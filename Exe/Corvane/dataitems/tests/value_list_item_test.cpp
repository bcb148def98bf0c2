// Lists of values: one frame each way, the echo of a write, the teeth test and .Lov files.
#include "Platform/Prompts.h"
#include "kind_fixtures.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
using namespace ItemState;

constexpr uint32_t kStatus = 0x10200;

// Declaration order matters: the item is built on host, so host comes first and is destroyed last.
// A failed assertion in SetUp keeps the test body from running, so the tests use item without
// checking it.
struct ValueList : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatLov> item = MakeMultiValue<CCorvDatLov>(host, kStatus, "TEETH_TEST_STATUS");

    void SetUp() override { ASSERT_NE(item, nullptr); }
    void Give(const Words& image) {
        ValueRecord record = ImageBytes(image);
        ASSERT_NE(item->SetValueRecord(record), RecordResult::Refused);
    }
    // Clearing the records first lets the size check prove that this write went out as exactly one
    // frame, and drops the events of an earlier write. The echo is left to the caller.
    void Write() {
        item->SetReadMode(RequestMode::Write);
        host.ClearRecords();
        ASSERT_TRUE(item->NextRequest());
        ASSERT_EQ(host.sent.size(), 1u);
    }
};

TEST_F(ValueList, AReadIsOneFrameOfTwoToFourValues) {
    EXPECT_FALSE(item->HasMirrorFlag());
    item->RequestRead(RequestMode::Read1);
    ASSERT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent[0].object, 0x0200);
    EXPECT_EQ(host.sent[0].flags, FrameBytes::kRemoteFrame);
    EXPECT_TRUE(item->ProcessReply(FrameOf({1, 0, 2, 0, 3, 0})));
    EXPECT_EQ(item->Image(), (Words{8, 1, 2, 3}));
    EXPECT_EQ(item->Columns(), 2);
    EXPECT_EQ(item->Rows(), 2);
    // Three values fill a grid of two by two only in part: the third is found here, and the fourth
    // cell gives eight blanks.
    EXPECT_EQ(item->FormatCell(0, 1), QStringLiteral("  0x0003"));
    EXPECT_EQ(item->FormatCell(1, 1), QStringLiteral("        "));
    ASSERT_EQ(host.teethLists.size(), 1u);
    // The teeth test receives the whole image, size word included, once for the one accepted
    // reply.
    EXPECT_EQ(host.teethLists[0], (std::pair<uint32_t, std::vector<uint16_t>>{kStatus, {8, 1, 2, 3}}));

    // Two to four values make 4, 6 or 8 bytes. A length of 10 is one value too many, 2 is one too
    // few and 5 splits a value. SendRead1 stays set after each refusal, so the list is asked for
    // again.
    for (const uint16_t length : {uint16_t{10}, uint16_t{2}, uint16_t{5}, uint16_t{0xFFFF}}) {
        item->RequestRead(RequestMode::Read1);
        item->NextRequest();
        EXPECT_FALSE(item->ProcessReply(FrameWithLength(length, {9, 9, 9, 9, 9, 9, 9, 9}))) << length;
        EXPECT_EQ(item->LastStatus(), ItemStatus::BadLength) << length;
        EXPECT_TRUE(item->State() & SendRead1) << length;
    }
    EXPECT_EQ(item->Image(), (Words{8, 1, 2, 3}));
}

TEST_F(ValueList, AWriteIsConfirmedOnlyByAnEchoOfTheSameValues) {
    Give({8, 1, 2, 3});
    item->AddSupervisor(SupervisionList::Sended, 10);
    Write();
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(host.sent[0].type, 1);
    item->ProcessReply(FrameOf({1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(host.Count(ItemEvent::Sended), 1);
    EXPECT_EQ(item->State() & (WritePending | SendWrite | TransferPhases), 0u);

    struct Case {
        const char* what;
        Bytes echo;
        uint16_t status;
    };
    // Both echoes are well-formed lists. A 4 in place of the 3 keeps the length and fails on the
    // values; two values instead of three fail on the length, which has its own status.
    const Case cases[] = {
        {"other values", {1, 0, 2, 0, 4, 0}, ItemStatus::BadControl},
        {"another length", {1, 0, 2, 0}, ItemStatus::BadValue},
    };
    for (const Case& c : cases) {
        Write();
        item->ProcessReply(FrameOf(c.echo));
        EXPECT_EQ(item->LastStatus(), c.status) << c.what;
        EXPECT_TRUE(item->State() & SendWrite) << c.what << ": written again";
        EXPECT_EQ(item->Image(), (Words{8, 1, 2, 3})) << c.what;
    }
    EXPECT_EQ(host.Count(ItemEvent::Sended), 0);
}

TEST_F(ValueList, AnEditStillToBeWrittenOutlivesTheListOfAnEarlierRead) {
    Give({8, 1, 2, 3});
    item->RequestRead(RequestMode::Read1);
    item->NextRequest();
    item->SelectRange(0, 0, 0, 0);
    // The read is already on its way when level 1 adds 1 to the selected cell, so the first value
    // goes from 1 to 2.
    ASSERT_TRUE(item->StepValueAdd(1));
    // The write has to be queued before the reply comes in: the reply must then leave the image
    // alone, or the edit would be lost before it was sent.
    item->SetReadMode(RequestMode::Write);
    item->ProcessReply(FrameOf({1, 0, 2, 0, 3, 0}));  // the machine's list from before the edit
    EXPECT_EQ(item->Image(), (Words{8, 2, 2, 3}));
    EXPECT_TRUE(item->IsCellEditable(0, 0)) << "still shown as changed";
    host.ClearRecords();
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{2, 0, 2, 0, 3, 0})) << "the write carries the edit";
}

TEST_F(ValueList, TheSixthListOfAnotherLengthStopsTheReads) {
    Give({8, 1, 2, 3});
    item->RequestRead(RequestMode::Read1);
    // The read is requested once, outside the loop, and the refusals themselves keep it going. Two
    // values are a legal list but not the three the item holds, hence BadValue and not BadLength.
    // Five refusals are tolerated; the sixth raises the error and clears the mode and send bits.
    for (int refusal = 1; refusal <= 6; ++refusal) {
        item->NextRequest();
        item->ProcessReply(FrameOf({1, 0, 2, 0}));
        EXPECT_EQ(item->LastStatus(), ItemStatus::BadValue);
        EXPECT_EQ(item->CommunicationError(), refusal == 6) << refusal;
    }
    EXPECT_TRUE(item->IsValid()) << "a value once known stays";
    EXPECT_EQ(item->State() & ModeAndSendBits, 0u);
}

// The size word counts itself: 12 bytes are five values, 4 bytes a single one, and 10 bytes the
// largest list, whose four values fill the grid. Records and scripts report a refusal with codes
// of their own.
TEST_F(ValueList, RecordsAndScriptsTakeSixToTenBytes) {
    ValueRecord tooLong = ImageBytes({12, 1, 2, 3, 4, 5});
    EXPECT_EQ(item->SetValueRecord(tooLong), RecordResult::Refused);
    auto script = OwnedBuffer::Bytes(ImageBytes({4, 1}));
    EXPECT_EQ(item->ScriptSetValue(script), Script::NotAcceptable);
    auto good = OwnedBuffer::Bytes(ImageBytes({10, 1, 2, 3, 4}));
    EXPECT_EQ(item->ScriptSetValue(good), Script::Done);
    EXPECT_EQ(item->Rows(), 2);
    EXPECT_EQ(item->Columns(), 2);
}

TEST_F(ValueList, ARawValueIsShownInItsCellsFormat) {
    item->SetDisplayFormat(DisplayFormat::Unsign);
    Give({8, 1, 2, 3});
    struct Case {
        Bytes input;
        std::string text;
    };
    // An input is two 16-bit cell coordinates and a 32-bit raw value, low byte first; a further
    // 32-bit word of 1 marks a change. Bytes 70 11 01 00 are 70000, cut to 65535. A change counts
    // from 32768, so 32770 reads +2. With 0xFFFF as first coordinate the heading stays hexadecimal
    // although the cells are set to Unsign.
    const Case cases[] = {
        {{0, 0, 0, 0, 0x70, 0x11, 0x01, 0x00}, "   65535"},        // limited to the maximum
        {{0, 0, 0, 0, 0x02, 0x80, 0, 0, 1, 0, 0, 0}, "      +2"},  // a change of 2
        {{0xFF, 0xFF, 1, 0, 2, 0, 0, 0}, "  0x0002"},              // a column heading
    };
    for (const Case& c : cases) {
        auto buffer = OwnedBuffer::Bytes(c.input);
        EXPECT_EQ(item->ScriptFormatRawValue(buffer), Script::Done);
        EXPECT_EQ(buffer.Text(), c.text);
    }
    auto wrong = OwnedBuffer::Bytes({0, 0, 0, 0});
    EXPECT_EQ(item->ScriptFormatRawValue(wrong), Script::WrongShape);
}

TEST_F(ValueList, TheReferenceListRestoresAndComparesTheValue) {
    EXPECT_EQ(item->LoadReferenceValue(), -1);
    EXPECT_EQ(item->GetRangeState(), 0);
    // Five values are too many for this item, so the load answers 0, unlike the -1 given when the
    // host holds nothing.
    host.applicationData[kStatus] = ImageBytes({12, 1, 2, 3, 4, 5});
    EXPECT_EQ(item->LoadReferenceValue(), 0);
    host.applicationData[kStatus] = ImageBytes({6, 7, 8});
    EXPECT_EQ(item->LoadReferenceValue(), 3);
    EXPECT_EQ(item->RestoreReferenceValue(), 1);
    EXPECT_EQ(item->Image(), (Words{6, 7, 8}));
    EXPECT_EQ(item->GetCompareState(), Valid | 0x10000000u);
    // Same length as the reference {6, 7, 8}; one differing value is enough.
    Give({6, 7, 9});
    EXPECT_TRUE(item->DiffersFromReference());
}

TEST_F(ValueList, ALovFileHoldsTheListExactly) {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    Give({8, 1, 2, 3});
    prompts.files.push_back(folder.filePath(QStringLiteral("status")));
    ASSERT_TRUE(item->ExportList());
    QFile saved(folder.filePath(QStringLiteral("status.TAG.Lov")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The chosen name had no ending, so .TAG.Lov was added. The explicit 8 is needed because the
    // bytes contain zeros, at which a plain string would end.
    EXPECT_EQ(saved.readAll(), QByteArray("\x08\x00\x01\x00\x02\x00\x03\x00", 8));

    QFile twelve(folder.filePath(QStringLiteral("twelve.TAG.Lov")));
    ASSERT_TRUE(twelve.open(QIODevice::WriteOnly));
    twelve.write(QByteArray("\x0C\x00\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00", 12));
    // Closing writes the buffered bytes out, so the import finds all twelve of them.
    twelve.close();
    prompts.files = {twelve.fileName()};
    EXPECT_FALSE(item->ImportList());
    // The list holds this one message, so the export before it showed none.
    EXPECT_EQ(prompts.shown, QStringList(QStringLiteral("Incorrect table\nImpossible to load it")));
    EXPECT_EQ(item->Image(), (Words{8, 1, 2, 3}));
}
}  // namespace

namespace {
TEST(ValueListConnection, AReconnectionAsksWhatTheDeclarationWants) {
    struct Case {
        const char* what;
        int eme, rce;
        uint32_t asked;
    };
    // With eme set, rce decides between the two reads: 1 asks for Read1, 0 for Read3. Without
    // either nothing is queued, yet the item still goes online. The mask includes SendWrite to
    // show that no write is queued.
    const Case cases[] = {
        {"a setting not yet read", 1, 1, ItemState::Read1Selected | ItemState::SendRead1},
        {"a measure", 1, 0, ItemState::Read3Selected | ItemState::SendRead3},
        {"neither", 0, 0, 0},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        auto item = MakeMultiValue<CCorvDatLov>(host, kStatus, "LIST", {.eme = c.eme, .rce = c.rce});
        ASSERT_NE(item, nullptr) << c.what;
        item->ResetCommState();
        EXPECT_EQ(item->State() & (ItemState::ModeAndSendBits | ItemState::SendWrite), c.asked) << c.what;
        EXPECT_TRUE(item->State() & ItemState::Online) << c.what;
    }
}

TEST(ValueListConnection, AWriteCutBeforeItsEchoGoesAgain) {
    struct Case {
        const char* what;
        uint32_t dataId;
        int eme, rce;
    };
    const Case cases[] = {
        {"a setting", kStatus, 1, 1},
        {"a system setting", 0x0200, 1, 1},
        {"a write-only list", kStatus, 0, 1},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        auto item = MakeMultiValue<CCorvDatLov>(host, c.dataId, "LIST", {.eme = c.eme, .rce = c.rce});
        ASSERT_NE(item, nullptr) << c.what;
        ValueRecord record = ImageBytes({8, 1, 2, 3});
        item->SetValueRecord(record);
        item->SetReadMode(RequestMode::Write);
        item->NextRequest();  // the link drops before the echo
        item->ResetCommState();
        // A reset alone would queue a read for an item with eme 1. Here the unconfirmed write
        // takes its place: SendWrite and WritePending are set and no read bit is, so the next
        // request carries the same three values.
        EXPECT_EQ(item->State() & (ItemState::SendWrite | ItemState::WritePending | ItemState::SendReadBits),
                  ItemState::SendWrite | ItemState::WritePending)
            << c.what;
        host.ClearRecords();
        item->NextRequest();
        ASSERT_EQ(host.sent.size(), 1u) << c.what;
        EXPECT_EQ(DataOf(host.sent[0]), (Bytes{1, 0, 2, 0, 3, 0})) << c.what;
    }
}
}  // namespace
