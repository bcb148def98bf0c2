// Buffers: the grid of words, the segmented read and write, the images a buffer takes or
// refuses, its edits, its reference value and its .Buf files.
#include "Platform/Prompts.h"
#include "dataitems/exchange_files.h"
#include "kind_fixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {
using namespace ItemState;

constexpr uint32_t kTable = 0x10100;

ValueRecord RecordOf(const Words& image) {
    return ImageBytes(image);
}

struct Buffer : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatBuf> item = MakeMultiValue<CCorvDatBuf>(host, kTable, "FUEL_TABLE");

    void SetUp() override { ASSERT_NE(item, nullptr); }
    // A first value of some words.
    void Give(const Words& data) {
        ValueRecord record = RecordOf(ImageOf(data));
        ASSERT_EQ(item->SetValueRecord(record), RecordResult::Changed);
    }
    // Asks for a read and answers it with an image.
    uint16_t Read(const Words& image, std::optional<uint16_t> badChecksum = {}) {
        item->RequestRead(RequestMode::Read1);
        item->NextRequest();
        return SendImage(*item, image, badChecksum);
    }
};

TEST_F(Buffer, TheGridHasEightWordsToARow) {
    struct Case {
        size_t words;
        int columns, rows;
    };
    const Case cases[] = {{17, 8, 3}, {0, 0, 0}, {3, 3, 1}, {8, 8, 1}, {9, 8, 2}};
    for (const Case& c : cases) {
        FakeItemHost host;
        auto grid = MakeMultiValue<CCorvDatBuf>(host, kTable, "T", {.msi = 1});
        Words data(c.words);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint16_t>(0x100 + i + 1);
        ValueRecord record = RecordOf(ImageOf(data));
        ASSERT_EQ(grid->SetValueRecord(record), RecordResult::Changed) << c.words;
        EXPECT_EQ(grid->Columns(), c.columns) << c.words;
        EXPECT_EQ(grid->Rows(), c.rows) << c.words;
    }
    Words data(17);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint16_t>(0x100 + i + 1);
    Give(data);
    EXPECT_EQ(item->GetCellIndex(0, 2), 17);
    EXPECT_EQ(item->GetCellValue(0, 2), 0x111);
    EXPECT_EQ(item->GetCellIndex(1, 2), -1);
    EXPECT_EQ(item->FormatCell(1, 2), QStringLiteral("        "));
    EXPECT_EQ(item->FormatCell(0, 2), QStringLiteral("  0x0111"));
    EXPECT_EQ(item->FormatCell(3, -1), QStringLiteral("  0x0006"));
    EXPECT_EQ(item->FormatCell(-1, 2), QStringLiteral("  0x0020"));
}

TEST_F(Buffer, AReadBringsTheImageInSegmentsOfThreeWords) {
    item->ResetCommState();
    item->AddSupervisor(SupervisionList::Receiving, 7);
    item->AddSupervisor(SupervisionList::Received, 8);
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, 35);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 0x00, 0x01}));
    EXPECT_FALSE(item->ProcessReply(FrameOf({0, 0, 8, 0, 0x11, 0x11, 0x22, 0x22})));
    EXPECT_FALSE(item->ProcessReply(FrameOf({6, 0, 0x33, 0x33})));
    EXPECT_TRUE(item->ProcessReply(FrameOf({0xDA, 0x00})));
    EXPECT_EQ(item->Image(), (Words{8, 0x1111, 0x2222, 0x3333}));
    EXPECT_EQ(item->OriginalImage(), item->Image());
    EXPECT_TRUE(item->IsValid());
    EXPECT_EQ(host.EventKinds(),
              (std::vector{ItemEvent::Receiving, ItemEvent::Receiving, ItemEvent::Received}));
    EXPECT_TRUE(host.lent.empty());
    EXPECT_TRUE(item->State() & FromMachine);
}

TEST_F(Buffer, AReadThatGoesWrongLeavesTheImage) {
    Give({1, 2, 3});
    struct Case {
        const char* what;
        std::vector<Bytes> frames;
        uint16_t status;
    };
    const Case cases[] = {
        {"a wrong checksum", {{0, 0, 8, 0, 9, 0, 9, 0}, {6, 0, 9, 0}, {0x00, 0x00}}, ItemStatus::BadControl},
        {"a short image", {{0, 0, 8, 0, 9, 0, 9, 0}, {0x1A, 0x00}}, ItemStatus::BadLength},
        {"a start with an odd length", {{0, 0, 7, 0}}, ItemStatus::Incomplete},
        {"a refused read", {{0x01, 0x05}}, ItemStatus::Incomplete},
        {"an odd frame", {{0, 0, 8}}, ItemStatus::BadLength},
    };
    for (const Case& c : cases) {
        item->RequestRead(RequestMode::Read1);
        item->NextRequest();
        for (const Bytes& frame : c.frames) EXPECT_FALSE(item->ProcessReply(FrameOf(frame))) << c.what;
        EXPECT_EQ(item->LastStatus(), c.status) << c.what;
        EXPECT_EQ(item->Image(), (Words{8, 1, 2, 3})) << c.what;
    }
    // A segment out of order is dropped; the reception goes on.
    item->RequestRead(RequestMode::Read1);
    item->NextRequest();
    item->ProcessReply(FrameOf({0, 0, 8, 0, 7, 0, 7, 0}));
    item->ProcessReply(FrameOf({2, 0, 5, 5}));
    EXPECT_EQ(item->LastStatus(), ItemStatus::Incomplete);
    item->ProcessReply(FrameOf({6, 0, 7, 0}));
    EXPECT_TRUE(item->ProcessReply(FrameOf({0x23, 0x00})));
    EXPECT_EQ(item->Image(), (Words{8, 7, 7, 7}));
}

TEST_F(Buffer, AWriteSendsTheImageOnOneMirrorWordAndItsConfirmationEndsIt) {
    Give({1, 2, 3, 4, 5, 6, 7, 8, 9});
    item->AddSupervisor(SupervisionList::Sended, 10);
    item->SetReadMode(RequestMode::Write);
    host.ClearRecords();
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].object, 34);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 0x00, 0x01}));
    item->NextRequest();
    EXPECT_EQ(host.sent.size(), 1u);
    item->OnMirrorOpeningAccepted();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 6u);
    const std::vector<Bytes> expected{{0, 0, 20, 0, 1, 0, 2, 0},
                                      {6, 0, 3, 0, 4, 0, 5, 0},
                                      {12, 0, 6, 0, 7, 0, 8, 0},
                                      {18, 0, 9, 0},
                                      {0x65, 0x00}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host.sent[i + 1].object, 0xB400);
        EXPECT_EQ(DataOf(host.sent[i + 1]), expected[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(host.lent.size(), 1u) << "the word stays lent until the write ends";
    item->ProcessReply(FrameOf({0x65, 0x00}));
    EXPECT_EQ(host.Count(ItemEvent::Sended), 1);
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(item->State() & (WritePending | SendWrite | TransferPhases), 0u)
        << "a confirmed write awaits no transmission";
}

TEST_F(Buffer, AnEditStillToBeWrittenOutlivesTheImageOfAnEarlierRead) {
    Give({1, 2, 3});
    item->RequestRead(RequestMode::Read1);  // the read of a (re)connection
    item->NextRequest();
    item->SelectRange(1, 0, 1, 0);
    ASSERT_TRUE(item->StepValueAdd(1));
    item->SetReadMode(RequestMode::Write);
    SendImage(*item, {8, 1, 2, 3});  // the machine's image from before the edit
    EXPECT_EQ(item->Image(), (Words{8, 1, 3, 3}));
    EXPECT_TRUE(item->IsCellEditable(1, 0)) << "still shown as changed";
    EXPECT_FALSE(item->State() & FromMachine);
    host.ClearRecords();
    item->NextRequest();
    item->OnMirrorOpeningAccepted();
    for (int i = 0; i < 3; ++i) item->NextRequest();
    ASSERT_EQ(host.sent.size(), 4u);
    EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0, 0, 8, 0, 1, 0, 3, 0})) << "the write carries the edit";
    item->ProcessReply(FrameOf({0x15, 0x00}));
    EXPECT_EQ(item->State() & (WritePending | SendWrite | TransferPhases), 0u);
    // Once written, what the machine sends is taken again.
    Read({8, 4, 5, 6});
    EXPECT_EQ(item->Image(), (Words{8, 4, 5, 6}));
}

TEST(BufferOrigins, TheWriteOpensOnTheMirrorObjectOfTheItemsOrigin) {
    struct Case {
        Origin origin;
        int port;
        bool sent;
        uint16_t station, object;
        Bytes opening;
    };
    const Case cases[] = {
        {Origin::Sys, 1, true, 33, 32, {0x00, 0xB4, 0x00, 0x01}},
        {Origin::Usr, 9, true, 33, 34, {0x00, 0xB4, 0x00, 0x01}},
        {Origin::Grp, 1, true, 33, 38, {0x00, 0xB4, 0x00, 0x01, 0xEF, 0x0D}},
        {Origin::Grp, 9, true, 11, 38, {0x00, 0xB4, 0x00, 0x01, 0xEF, 0x0D}},
        {Origin::Fnc, 1, false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        host.portType = c.port;
        auto item = MakeMultiValue<CCorvDatBuf>(host, DataIdOf(c.origin, 0x100));
        ValueRecord record = RecordOf({4, 7});
        item->SetValueRecord(record);
        item->SetReadMode(RequestMode::Write);
        ASSERT_TRUE(item->NextRequest());
        ASSERT_EQ(host.sent.size(), c.sent ? 1u : 0u) << static_cast<int>(c.origin);
        if (!c.sent) continue;
        EXPECT_EQ(host.sent[0].station, c.station);
        EXPECT_EQ(host.sent[0].object, c.object);
        EXPECT_EQ(host.sent[0].type, 0);
        EXPECT_EQ(DataOf(host.sent[0]), c.opening);
        item->OnMirrorOpeningAccepted();
        item->NextRequest();
        EXPECT_EQ(host.sent[1].station, c.station) << "the segments go where the opening went";
        EXPECT_EQ(host.sent[1].object, 0xB400);
    }
}

TEST_F(Buffer, ModeZeroForgetsTheSelectedReadAndSendsNothing) {
    item->ResetCommState();
    item->SetReadMode(RequestMode::Stop);
    EXPECT_EQ(item->State() & ModeAndSendBits, 0u);
    EXPECT_TRUE(item->NextRequest());
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(Buffer, TheMachinesSegmentAcknowledgementMovesOrStopsTheWrite) {
    Give({1, 2, 3, 4, 5, 6, 7, 8, 9});
    item->SetReadMode(RequestMode::Write);
    item->NextRequest();
    item->OnMirrorOpeningAccepted();
    for (int i = 0; i < 5; ++i) item->NextRequest();
    host.ClearRecords();
    item->ProcessReply(FrameOf({23, 0, 6, 0}));
    for (int i = 0; i < 4; ++i) item->NextRequest();
    ASSERT_EQ(host.sent.size(), 4u);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{6, 0, 3, 0, 4, 0, 5, 0}));
    EXPECT_EQ(DataOf(host.sent[3]), (Bytes{0x65, 0x00}));
    item->ProcessReply(FrameOf({23, 0, 7, 0}));
    EXPECT_EQ(item->LastStatus(), ItemStatus::Incomplete) << "an odd position";
    EXPECT_TRUE(host.lent.empty());
    EXPECT_TRUE(item->State() & SendWrite);
    EXPECT_EQ(item->State() & TransferPhases, 0u);
}

TEST_F(Buffer, AWriteForAnItemThatNeverHadAValueIsDropped) {
    item->SetReadMode(RequestMode::Write);
    EXPECT_TRUE(item->NextRequest());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(item->State() & (SendWrite | WritePending), 0u);
    EXPECT_TRUE(host.lent.empty());
}

TEST_F(Buffer, TheSixthRefusedImageInARowStopsTheReadsAndDamagesTheItem) {
    item->ResetCommState();
    for (int refusal = 1; refusal <= 6; ++refusal) {
        item->NextRequest();
        SendImage(*item, {2});  // the bare length word, refused without MSI
        EXPECT_EQ(item->LastStatus(), ItemStatus::BadValue);
        if (refusal < 6) {
            EXPECT_FALSE(item->CommunicationError()) << refusal;
            EXPECT_TRUE(item->State() & SendRead1) << refusal;
            EXPECT_TRUE(item->State() & Initial) << refusal;
        }
    }
    EXPECT_TRUE(item->CommunicationError());
    EXPECT_EQ(item->State() & (Error | Initial), Error);
    EXPECT_EQ(item->State() & ModeAndSendBits, 0u);
}

TEST_F(Buffer, RecordsKeepTheLengthOfTheFirstImageWithoutMsi) {
    Give({1, 2, 3});
    const struct {
        const char* what;
        ValueRecord record;
        RecordResult result;
    } cases[] = {
        {"the same image", RecordOf({8, 1, 2, 3}), RecordResult::Unchanged},
        {"another image", RecordOf({8, 1, 2, 4}), RecordResult::Changed},
        {"another length", RecordOf({10, 1, 2, 3, 4}), RecordResult::Refused},
        {"the bare length word", RecordOf({2}), RecordResult::Refused},
        {"a length word that lies", RecordOf({6, 1, 2, 3}), RecordResult::Refused},
        {"an odd size", RecordBytes{7, 0, 1, 0, 2, 0, 3}, RecordResult::Refused},
        {"an integer", int32_t{8}, RecordResult::Refused},
    };
    for (auto c : cases) EXPECT_EQ(item->SetValueRecord(c.record), c.result) << c.what;
    EXPECT_EQ(item->Image(), (Words{8, 1, 2, 4}));
    EXPECT_EQ(item->OriginalImage(), (Words{8, 1, 2, 3}));
    item->RevertToOriginalImage();
    EXPECT_EQ(item->Image(), (Words{8, 1, 2, 3}));

    auto sized = MakeMultiValue<CCorvDatBuf>(host, kTable + 1, "SIZED", {.msi = 1});
    ValueRecord small = RecordOf({4, 1});
    ValueRecord large = RecordOf({10, 1, 2, 3, 4});
    EXPECT_EQ(sized->SetValueRecord(small), RecordResult::Changed);
    EXPECT_EQ(sized->SetValueRecord(large), RecordResult::Changed);
    EXPECT_EQ(sized->Columns(), 4);
}

TEST_F(Buffer, StepsChangeTheSelectedCellsWithinTheLimits) {
    FakeItemHost host;
    auto grid = MakeMultiValue<CCorvDatBuf>(host, kTable, "T", {.type = ValueType::Unsign, .maximum = 1000});
    ValueRecord record = RecordOf(ImageOf({995, 500, 7}));
    grid->SetValueRecord(record);
    EXPECT_EQ(grid->SelectRange(0, 0, 1, 4), (CellRange{0, 0, 1, 0}));
    EXPECT_TRUE(grid->StepValueAdd(2));
    EXPECT_EQ(grid->Image(), (Words{8, 1000, 510, 7}));
    EXPECT_TRUE(grid->IsCellEditable(1, 0));
    EXPECT_FALSE(grid->IsCellEditable(2, 0));
    EXPECT_EQ(grid->LastChangedRange(), (CellRange{0, 0, 1, 0}));
    EXPECT_TRUE(grid->StepValueMultiply(1));
    EXPECT_EQ(grid->Image(), (Words{8, 1000, 511, 7}));
    grid->ClearChanges();
    EXPECT_FALSE(grid->IsCellEditable(1, 0));
    EXPECT_EQ(grid->MoveRangeRight(), (CellRange{1, 0, 2, 0}));
    EXPECT_EQ(grid->MoveRangeRight(), (CellRange{1, 0, 2, 0}));
    EXPECT_EQ(grid->ShrinkRangeLeft(), (CellRange{1, 0, 1, 0}));

    auto low = MakeMultiValue<CCorvDatBuf>(host, kTable + 1, "LOW", {.level3 = 0});
    host.requiredLevels[5] = 1;
    ValueRecord lowRecord = RecordOf(ImageOf({1}));
    low->SetValueRecord(lowRecord);
    low->SelectRange(0, 0, 0, 0);
    EXPECT_FALSE(low->StepValueAdd(1));
    EXPECT_EQ(low->StatusWord(), ItemStatus::LevelTooLow);
    EXPECT_EQ(low->Image(), (Words{4, 1}));
}

TEST_F(Buffer, TheReferenceImageComesFromTheApplicationData) {
    EXPECT_EQ(item->LoadReferenceValue(), -1);
    EXPECT_EQ(item->RestoreReferenceValue(), 0);
    EXPECT_EQ(item->State() & (Error | Initial), Error) << "no reference: damaged";

    host.applicationData[kTable] = ImageBytes({7, 1, 2, 3});
    EXPECT_EQ(item->LoadReferenceValue(), 0) << "malformed";
    host.applicationData[kTable] = ImageBytes({2});
    EXPECT_EQ(item->LoadReferenceValue(), 0) << "the bare length word without MSI";
    host.applicationData[kTable] = ImageBytes({8, 1, 2, 3});
    EXPECT_EQ(item->LoadReferenceValue(), 3);
    EXPECT_EQ(item->GetRangeState(), 0x8000);
    EXPECT_EQ(item->RestoreReferenceValue(), 1);
    EXPECT_EQ(item->Image(), (Words{8, 1, 2, 3}));
    EXPECT_EQ(item->GetCompareState(), Valid | 0x10000000u);
    EXPECT_FALSE(item->DiffersFromReference());
    item->SelectRange(0, 0, 0, 0);
    item->StepValueAdd(1);
    EXPECT_TRUE(item->DiffersFromReference());
    EXPECT_EQ(item->GetCompareState(), Valid);
}

TEST_F(Buffer, AReconnectedSettingWritesWhatChangedWhileTheMachineWasAway) {
    auto unread = MakeMultiValue<CCorvDatBuf>(host, kTable + 1, "UNREAD");
    unread->ResetCommState();
    EXPECT_EQ(unread->State() & (ModeAndSendBits | SendWrite), Read1Selected | SendRead1)
        << "never read: read";
    Give({1});
    item->ResetCommState();
    EXPECT_EQ(item->State() & (SendWrite | WritePending), SendWrite | WritePending);
    // A write the connection cut goes again.
    item->NextRequest();
    item->ResetCommState();
    EXPECT_EQ(item->State() & (SendWrite | WritePending | TransferPhases), SendWrite | WritePending);
}

TEST(BufferConnection, AWriteCutBeforeItsConfirmationGoesAgain) {
    struct Case {
        const char* what;
        uint32_t dataId;
        int eme, rce;
        int framesSent;  // after the opening
    };
    const Case cases[] = {
        {"a setting in its segments", kTable, 1, 1, 1},
        {"a system setting awaiting the checksum's answer", 0x0100, 1, 1, 3},
        {"a write-only buffer in its segments", kTable, 0, 1, 1},
        {"a write-only buffer awaiting the checksum's answer", kTable, 0, 1, 3},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        auto item = MakeMultiValue<CCorvDatBuf>(host, c.dataId, "T", {.eme = c.eme, .rce = c.rce});
        ASSERT_NE(item, nullptr) << c.what;
        ValueRecord record = RecordOf({8, 1, 2, 3});
        item->SetValueRecord(record);
        item->SetReadMode(RequestMode::Write);
        item->NextRequest();
        item->OnMirrorOpeningAccepted();
        for (int i = 0; i < c.framesSent; ++i) item->NextRequest();
        item->ResetCommState();  // the link dropped
        EXPECT_EQ(item->State() & (SendWrite | WritePending | TransferPhases | SendReadBits),
                  SendWrite | WritePending)
            << c.what;
        host.ClearRecords();
        item->NextRequest();
        ASSERT_EQ(host.sent.size(), 1u) << c.what;
        EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0xB4, 0x00, 0x01})) << c.what << ": opened again";
    }
}

// ---- .Buf files ----

struct BufferFiles : Buffer {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<ScriptedPrompts::Scope> scope;
    void SetUp() override {
        Buffer::SetUp();
        ASSERT_TRUE(folder.isValid());
        scope = std::make_unique<ScriptedPrompts::Scope>(prompts);
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, const Bytes& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
};

TEST_F(BufferFiles, AFileHoldsTheImageExactly) {
    Give({0x1234, 0x5678});
    prompts.files.push_back(Path("fuel"));
    ASSERT_TRUE(item->ExportBuffer());
    QFile file(Path("fuel.TAG.Buf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\x06\x00\x34\x12\x78\x56", 6));
    EXPECT_EQ(item->LastFileName(), QStringLiteral("fuel"));

    Write("other.TAG.Buf", ImageBytes({6, 9, 9}));
    item->AddSupervisor(SupervisionList::Value, 2);
    host.ClearRecords();
    prompts.files.push_back(Path("other.TAG.Buf"));
    ASSERT_TRUE(item->ImportBuffer());
    EXPECT_EQ(item->Image(), (Words{6, 9, 9}));
    EXPECT_EQ(item->LastFileName(), QStringLiteral("other"));
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_TRUE(host.events[0].changedFlag);
    EXPECT_EQ(item->State() & SendWrite, 0u) << "loading does not write";
}

TEST_F(BufferFiles, AnImageFromAFileOrALibraryIsAChangeNotYetStored) {
    Write("same.TAG.Buf", ImageBytes({6, 1, 2}));
    Write("new.TAG.Buf", ImageBytes({6, 3, 4}));
    struct Case {
        const char* what;
        std::function<bool()> take;
        bool unsaved;
    };
    const Case cases[] = {
        {"the same image from a file",
         [&] {
             prompts.files = {Path("same.TAG.Buf")};
             return item->ImportBuffer();
         },
         false},
        {"another image from a file",
         [&] {
             prompts.files = {Path("new.TAG.Buf")};
             return item->ImportBuffer();
         },
         true},
        {"a library's image",
         [&] {
             OwnedBuffer image = OwnedBuffer::Bytes(ImageBytes({6, 5, 6}));
             return item->ScriptSetValue(image) == Script::Done;
         },
         true},
    };
    for (const Case& c : cases) {
        ValueRecord held = RecordOf(ImageOf({1, 2}));
        ASSERT_NE(item->SetValueRecord(held), RecordResult::Refused);
        item->ClearChanges();  // the TuneWare holds this image
        ASSERT_TRUE(c.take()) << c.what;
        EXPECT_EQ(item->IsChanged(), c.unsaved) << c.what;
    }
}

TEST_F(Buffer, ALibrarysImageOfABufferTheTunewareDoesNotStoreIsNoTuningToStore) {
    FakeItemHost ownHost;
    auto unstored = MakeMultiValue<CCorvDatBuf>(ownHost, kTable, "FUEL_TABLE", {.sav = 0});
    ASSERT_NE(unstored, nullptr);
    ValueRecord held = RecordOf(ImageOf({1, 2}));
    ASSERT_EQ(unstored->SetValueRecord(held), RecordResult::Changed);
    unstored->ClearChanges();
    OwnedBuffer image = OwnedBuffer::Bytes(ImageBytes({6, 5, 6}));
    ASSERT_EQ(unstored->ScriptSetValue(image), Script::Done);
    EXPECT_EQ(unstored->Image(), ImageOf({5, 6}));
    EXPECT_FALSE(unstored->IsChanged());
}
TEST_F(BufferFiles, AFileTheBufferCannotTakeIsRefusedAndTheChoiceOfferedAgain) {
    Give({1, 2});
    Bytes huge(65522, 0);
    huge[0] = 0xF2;
    huge[1] = 0xFF;
    Write("huge.TAG.Buf", huge);
    Write("longer.TAG.Buf", ImageBytes({8, 1, 2, 3}));
    Write("good.TAG.Buf", ImageBytes({6, 4, 5}));
    prompts.files = {Path("huge.TAG.Buf"), Path("longer.TAG.Buf"), Path("good.TAG.Buf")};
    ASSERT_TRUE(item->ImportBuffer());
    EXPECT_EQ(prompts.shown, QStringList({QStringLiteral("Incorrect table\nImpossible to load it"),
                                          QStringLiteral("Incorrect table\nImpossible to load it")}));
    EXPECT_EQ(item->Image(), (Words{6, 4, 5}));
}

TEST_F(BufferFiles, NothingIsSavedWithoutAValueOrWhereTheFileCannotBeWritten) {
    EXPECT_FALSE(item->ExportBuffer());
    EXPECT_EQ(
        prompts.shown,
        QStringList(QStringLiteral("Impossible to save this data, its value is not initialized\nSpeed")));
    Give({1});
    prompts.shown.clear();
    prompts.files.push_back(Path("missing/folder/x.TAG.Buf"));
    EXPECT_FALSE(item->ExportBuffer());
    EXPECT_EQ(prompts.shown.size(), 1) << "the file error is reported";
    EXPECT_TRUE(item->LastFileName().isEmpty());
}

TEST(BufferFileNames, TheTagNeverLeadsANameIntoAnotherFolder) {
    EXPECT_EQ(ExchangeFile::Filter(QStringLiteral("MAP"), QStringLiteral("Buf")),
              QStringLiteral("Corvane Buffer (*.MAP.Buf)|*.MAP.Buf|All Files (*.*)|*.*||"));
    EXPECT_EQ(
        WithDefaultSuffix(QStringLiteral("/d/x"),
                          ExchangeFile::DefaultSuffix(QStringLiteral("../../etc/T"), QStringLiteral("Buf"))),
        QStringLiteral("/d/x.....etcT.Buf"));
    EXPECT_EQ(WithDefaultSuffix(QStringLiteral("/d/x.bin"),
                                ExchangeFile::DefaultSuffix(QStringLiteral("T"), QStringLiteral("Buf"))),
              QStringLiteral("/d/x.bin"));
    EXPECT_EQ(ExchangeFile::LastFileNameOf(QStringLiteral("/d/my.table.MAP.Buf"), QStringLiteral("MAP")),
              QStringLiteral("my.table"));
    EXPECT_EQ(ExchangeFile::LastFileNameOf(QStringLiteral("/d/plain.Buf"), QString()),
              QStringLiteral("plain"));
}
}  // namespace
