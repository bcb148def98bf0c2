// The memory window and its two items: the address and limit, the contents read and written
// four bytes a frame, the grid of 16-bit cells and its steps.
#include "kind_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

TEST(MemoryWindow, TheGridFollowsTheLimit) {
    struct Case {
        uint32_t limit;
        uint16_t word0;
        int dataWords, columns, rows;
    };
    // A limit of 3 bytes gives two words: (5 - 1) >> 1.
    const Case cases[] = {
        {256, 258, 128, 8, 16}, {3, 5, 2, 2, 1}, {0, 2, 0, 0, 0}, {14, 16, 7, 7, 1}, {17, 19, 9, 8, 2}};
    for (const Case& c : cases) {
        CCorvMem window;
        window.SetWindowLimit(c.limit);
        EXPECT_EQ(window.Word(0), c.word0) << c.limit;
        EXPECT_EQ(window.DataWordCount(), c.dataWords) << c.limit;
        EXPECT_EQ(window.Columns(), c.columns) << c.limit;
        EXPECT_EQ(window.Rows(), c.rows) << c.limit;
    }
    CCorvMem window;
    window.SetWindowLimit(257);
    EXPECT_EQ(window.Limit(), 256u) << "never more than 256 bytes";
}

struct MemoryWindowItems : ::testing::Test {
    FakeItemHost host;
    CCorvMem window;
    std::unique_ptr<CCorvDatAme> address;
    std::unique_ptr<CCorvDatVme> contents;

    void SetUp() override {
        host.memoryWindow = &window;
        address = MakeItem<CCorvDatAme>(host, 0x1010, "MEM_ADDRESS");
        contents = MakeItem<CCorvDatVme>(host, 0x1011, "MEM_CONTENTS");
        ASSERT_NE(address, nullptr);
        ASSERT_NE(contents, nullptr);
        address->ResetCommState();
        contents->ResetCommState();
    }
    void SetWindow(uint32_t at, uint32_t limit) {
        ValueRecord record = RecordBytes{static_cast<uint8_t>(at),
                                         static_cast<uint8_t>(at >> 8),
                                         static_cast<uint8_t>(at >> 16),
                                         static_cast<uint8_t>(at >> 24),
                                         static_cast<uint8_t>(limit),
                                         static_cast<uint8_t>(limit >> 8),
                                         0,
                                         0};
        ASSERT_NE(address->SetValueRecord(record), RecordResult::Refused);
    }
};

TEST_F(MemoryWindowItems, TheAddressItemTakesAddressAndLimitFromItsReply) {
    address->RequestRead(RequestMode::Read1);
    ASSERT_TRUE(address->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].flags, FrameBytes::kRemoteFrame) << "no mirror word";
    EXPECT_TRUE(address->ProcessReply(FrameOf({0x00, 0x10, 0, 0, 16, 0, 0, 0})));
    EXPECT_EQ(window.Address(), 0x1000u);
    EXPECT_EQ(window.Limit(), 16u);
    EXPECT_EQ(contents->Columns(), 8);
    EXPECT_EQ(contents->Rows(), 1);

    address->RequestRead(RequestMode::Read1);
    address->NextRequest();
    EXPECT_FALSE(address->ProcessReply(FrameOf({0x00, 0x20, 0, 0, 0x01, 0x01, 0, 0})));
    EXPECT_EQ(address->LastStatus(), ItemStatus::BadValue) << "a limit of 257 is refused";
    EXPECT_EQ(window.Address(), 0x1000u);
    EXPECT_TRUE(address->State() & SendRead1) << "asked again";
    address->NextRequest();
    EXPECT_FALSE(address->ProcessReply(FrameOf({0, 0, 0, 0, 8, 0, 0})));
    EXPECT_EQ(address->LastStatus(), ItemStatus::BadLength);
    EXPECT_EQ(window.Limit(), 16u);
}

TEST_F(MemoryWindowItems, AContentsReadStoresOnlyTheBytesInsideTheWindow) {
    SetWindow(0x1000, 5);
    ValueRecord zeros = RecordBytes{7, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(contents->SetValueRecord(zeros), RecordResult::Changed);
    window.SetWord(3, 0xEE00);
    contents->AddSupervisor(SupervisionList::Receiving, 7);
    contents->AddSupervisor(SupervisionList::Received, 8);
    contents->RequestRead(RequestMode::Read1);
    contents->NextRequest();

    EXPECT_FALSE(contents->ProcessReply(FrameOf({0x00, 0x10, 0, 0, 0x11, 0x22, 0x33, 0x44})));
    EXPECT_EQ(host.Count(ItemEvent::Receiving), 1);
    host.clock += 50;
    EXPECT_FALSE(contents->ProcessReply(FrameOf({0xFC, 0x0F, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD})));
    EXPECT_EQ(host.Count(ItemEvent::Receiving), 1) << "bytes before the window are not taken";
    EXPECT_EQ(contents->RequestTime(), host.clock);
    // Offset 4 is the last byte of an odd limit: the high byte of its word stays.
    contents->ProcessReply(FrameOf({0x04, 0x10, 0, 0, 0x55, 0x66}));
    EXPECT_TRUE(contents->ProcessReply(FrameOf({0, 0, 0, 0})));
    EXPECT_EQ(host.Count(ItemEvent::Received), 1);
    EXPECT_EQ(contents->State() & Awaited, 0u);
    EXPECT_EQ(window.Word(3), 0xEE55);
    EXPECT_EQ(contents->GetValueRecord(), ValueRecord(RecordBytes{7, 0, 0x11, 0x22, 0x33, 0x44, 0x55}));
}

TEST_F(MemoryWindowItems, ASetWindowOrAnEditStillToBeWrittenOutlivesTheReplyToAnEarlierRead) {
    SetWindow(0x1000, 4);
    address->RequestRead(RequestMode::Read1);
    address->NextRequest();
    SetWindow(0x2000, 4);
    address->SetReadMode(RequestMode::Write);
    address->ProcessReply(FrameOf({0x00, 0x10, 0, 0, 4, 0, 0, 0}));  // the window from before
    EXPECT_EQ(window.Address(), 0x2000u);
    host.ClearRecords();
    address->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0x20, 0, 0, 4, 0, 0, 0})) << "the write carries it";

    contents->RequestRead(RequestMode::Read1);
    contents->NextRequest();
    contents->SelectRange(0, 0, 0, 0);
    ASSERT_TRUE(contents->StepValueAdd(1));
    contents->SetReadMode(RequestMode::Write);
    contents->ProcessReply(FrameOf({0x00, 0x20, 0, 0, 0, 0, 0, 0}));  // the bytes from before
    contents->ProcessReply(FrameOf({0, 0, 0, 0}));
    EXPECT_EQ(window.Word(1), 1);
    host.ClearRecords();
    contents->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0x20, 0, 0, 1, 0, 0, 0})) << "the write carries the edit";
}

TEST_F(MemoryWindowItems, AContentsWriteSendsFourBytesATurn) {
    SetWindow(0x2000, 6);
    auto bytes = OwnedBuffer::Bytes({8, 0, 1, 2, 3, 4, 5, 6});
    ASSERT_EQ(contents->ScriptSetValue(bytes), Script::Done);
    contents->AddSupervisor(SupervisionList::Sending, 9);
    contents->AddSupervisor(SupervisionList::Sended, 10);
    contents->SetReadMode(RequestMode::Write);
    host.ClearRecords();
    ASSERT_TRUE(contents->NextRequest());
    ASSERT_TRUE(contents->NextRequest());
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[0].object, 0x1011);
    EXPECT_EQ(host.sent[0].type, 0);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0x20, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0x04, 0x20, 0, 0, 5, 6}));
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::Sending, ItemEvent::Sended}));
    EXPECT_EQ(contents->State() & (FrameInFlight | SendWrite | WritePending), 0u);
    EXPECT_EQ(contents->TransferPosition(), 0u);
}

TEST_F(MemoryWindowItems, AWindowOrContentsNotYetWrittenGoAtReconnection) {
    SetWindow(0x2000, 6);
    address->SetReadMode(RequestMode::Write);  // set while the machine was away
    auto bytes = OwnedBuffer::Bytes({8, 0, 1, 2, 3, 4, 5, 6});
    ASSERT_EQ(contents->ScriptSetValue(bytes), Script::Done);
    contents->SetReadMode(RequestMode::Write);
    contents->NextRequest();  // the link drops after the first four bytes
    address->ResetCommState();
    contents->ResetCommState();
    constexpr uint32_t kWrite = SendWrite | WritePending;
    EXPECT_EQ(address->State() & (kWrite | FrameInFlight), kWrite);
    EXPECT_EQ(contents->State() & (kWrite | FrameInFlight), kWrite);
    host.ClearRecords();
    address->NextRequest();
    contents->NextRequest();
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(DataOf(host.sent[0]), (Bytes{0x00, 0x20, 0, 0, 6, 0, 0, 0}));
    EXPECT_EQ(DataOf(host.sent[1]), (Bytes{0x00, 0x20, 0, 0, 1, 2, 3, 4})) << "again from the first byte";
}

TEST_F(MemoryWindowItems, StepsMoveTheCellsOfTheShownRangeWithinSixteenBits) {
    SetWindow(0, 18);  // 9 words: a full row and one cell
    window.SetWord(1, 0xFFF8);
    contents->AddSupervisor(SupervisionList::Pages, 1);
    EXPECT_EQ(contents->SelectRange(-3, 0, 20, 9), (CellRange{0, 0, 7, 1}));
    host.ClearRecords();
    EXPECT_TRUE(contents->StepValueAdd(3));
    EXPECT_EQ(window.Word(1), 0xFFFF);
    for (int word = 2; word <= 9; ++word) EXPECT_EQ(window.Word(word), 0x0100) << word;
    EXPECT_EQ(window.Word(10), 0) << "cells beyond the data are no cells";
    EXPECT_EQ(contents->LastChangedRange(), (CellRange{0, 0, 7, 1}));
    EXPECT_EQ(host.Count(ItemEvent::PageRewriteCells), 1);
    EXPECT_TRUE(contents->StepValueAdd(-2));
    EXPECT_EQ(window.Word(1), 0xFFEF);
    EXPECT_EQ(window.Word(2), 0x00F0);

    EXPECT_EQ(contents->FormatCell(0, 0), QStringLiteral("  0xFFEF"));
    EXPECT_EQ(contents->FormatCell(1, -1), QStringLiteral("  0x0002"));
    EXPECT_EQ(contents->FormatCell(-1, 1), QStringLiteral("  0x0010"));
    EXPECT_EQ(contents->FormatCell(1, 1), QStringLiteral("        "));
    EXPECT_EQ(contents->CellFormat(1, -1), DisplayFormat::Hexa);
    EXPECT_EQ(contents->CellIndex(0, 1), 9);
    EXPECT_EQ(contents->CellIndex(1, 1), -1);
}

TEST_F(MemoryWindowItems, ScriptsSeeTheWholeRecordAndItsSize) {
    OwnedBuffer size;
    EXPECT_EQ(contents->ScriptGetValueSize(size), Script::Done);
    EXPECT_EQ(size.Int(), 258) << "word 0 is already the byte length";
    auto tooLong = OwnedBuffer::Bytes({0, 0x10, 0, 0, 0x01, 0x01, 0, 0});
    EXPECT_EQ(address->ScriptSetValue(tooLong), Script::NotAcceptable);
    auto good = OwnedBuffer::Bytes({0, 0x10, 0, 0, 4, 0, 0, 0});
    EXPECT_EQ(address->ScriptSetValue(good), Script::Done);
    EXPECT_EQ(window.Limit(), 4u);
    auto wrongSize = OwnedBuffer::Bytes({8, 0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(contents->ScriptSetValue(wrongSize), Script::NotAcceptable) << "the limit is 4, not 6";
    OwnedBuffer value;
    EXPECT_EQ(address->ScriptGetValue(value), Script::Done);
    EXPECT_EQ(value.Data(), (Bytes{0, 0x10, 0, 0, 4, 0, 0, 0}));
}

TEST(MemoryWindowLinks, ItemsNeedAWindowAndEitherMayGoFirst) {
    FakeItemHost host;
    EXPECT_EQ(MakeItem<CCorvDatAme>(host, 0x1010), nullptr);
    EXPECT_EQ(MakeItem<CCorvDatVme>(host, 0x1011), nullptr);

    auto window = std::make_unique<CCorvMem>();
    host.memoryWindow = window.get();
    auto contents = MakeItem<CCorvDatVme>(host, 0x1011);
    {
        auto address = MakeItem<CCorvDatAme>(host, 0x1010);
        EXPECT_EQ(window->AddressItem(), address.get());
    }
    EXPECT_EQ(window->AddressItem(), nullptr);
    window.reset();
    host.memoryWindow = nullptr;
    EXPECT_EQ(contents->FormatCell(0, 0), QStringLiteral("        "));
    EXPECT_FALSE(contents->StepValueAdd(1));
}
}  // namespace
