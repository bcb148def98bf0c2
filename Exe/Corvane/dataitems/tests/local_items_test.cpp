// Arrays, lists and strings: values that live only in the program.
#include "kind_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

// These tests cover values that no machine exchange fills: arrays and lists are built from their
// initial text when loading ends, and strings are set later by scripts or records. Each item is
// then looked at through its grid cells, its value record and the script calls, which must agree
// on the same content.
constexpr uint32_t kDyn = 0x40000;

// The initial text has to be set before EndOfLoad, which parses it and can refuse the item. A null
// result therefore means the load was refused, for a wrong origin or an unknown name.
template <typename Kind>
std::unique_ptr<Kind> MakeLocal(FakeItemHost& host, uint32_t dataId, const QString& initial) {
    auto item = std::make_unique<Kind>(host, dataId, "LOCAL");
    DeclareCommon(*item, 0);
    item->SetInitialText(initial);
    host.Add(*item);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

TEST(LocalItems, AnArrayHoldsOneStringPerLineInOneColumn) {
    FakeItemHost host;
    auto array = MakeLocal<CCorvDatAra>(host, kDyn | 1, QStringLiteral("first\nsecond"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Columns(), 1);
    EXPECT_EQ(array->Rows(), 2);
    EXPECT_EQ(array->FormatCell(0, 1), QStringLiteral("second"));
    EXPECT_EQ(array->FormatCell(1, 0), QString());
    EXPECT_EQ(array->FormatCell(0, 2), QString());
    EXPECT_EQ(array->GetValueRecord(),
              ValueRecord(RecordBytes{'f', 'i', 'r', 's', 't', '\n', 's', 'e', 'c', 'o', 'n', 'd', 0}));
    OwnedBuffer count;
    // An array's size is its number of lines, not the 13 bytes of its record.
    EXPECT_EQ(array->ScriptGetValueSize(count), Script::Done);
    EXPECT_EQ(count.Int(), 2);
    auto cell = OwnedBuffer::Integer(0x00000001);
    EXPECT_EQ(array->ScriptGetCellText(cell), Script::Done);
    EXPECT_EQ(cell.Text(), "second");
    EXPECT_EQ(MakeLocal<CCorvDatAra>(host, 0x10001, QStringLiteral("x")), nullptr) << "origin USR";
}

TEST(LocalItems, AListJoinsNumbersAndNamesOfEachLine) {
    FakeItemHost host;
    host.flagNames["FLAG_A"] = 0x100;
    auto list = MakeLocal<CCorvDatLst>(host, kDyn | 2, QStringLiteral("0x10|3\nFLAG_A|1"));
    ASSERT_NE(list, nullptr);
    // The first word is the length of the list in bytes, itself included: 3 words of 4 bytes give
    // 12. The lines follow, 0x10|3 as 0x13 and FLAG_A|1 as 0x100|1 = 0x101.
    EXPECT_EQ(list->Words(), (std::vector<uint32_t>{12, 0x13, 0x101}));
    EXPECT_EQ(list->FormatCell(0, 0), QStringLiteral("0x00000013"));
    // Row 0 is the first word after the length; a row past the end reads as all ones.
    EXPECT_EQ(list->FormatCell(0, 5), QStringLiteral("0xFFFFFFFF"));
    EXPECT_EQ(list->GetValueRecord(), ValueRecord(RecordBytes{12, 0, 0, 0, 0x13, 0, 0, 0, 0x01, 0x01, 0, 0}));
    // The first four bytes are the position, row 3 and column -1, and the rest is the value
    // 0xDEADBEEF. The value is formatted as given, though the list has no row 3, and the position
    // becomes the current cell.
    auto raw = OwnedBuffer::Bytes({3, 0, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE});
    EXPECT_EQ(list->ScriptFormatRawValue(raw), Script::Done);
    EXPECT_EQ(raw.Text(), "0xDEADBEEF");
    EXPECT_EQ(list->CurrentColumn(), -1);
    EXPECT_EQ(list->CurrentRow(), 3);
    // One name that cannot be resolved refuses the whole list, even though its first line is
    // sound.
    EXPECT_EQ(MakeLocal<CCorvDatLst>(host, kDyn | 3, QStringLiteral("1\nUNKNOWN")), nullptr);
}

TEST(LocalItems, ArraysAndListsNeverTakeAValue) {
    FakeItemHost host;
    auto array = MakeLocal<CCorvDatAra>(host, kDyn | 1, QStringLiteral("a"));
    auto list = MakeLocal<CCorvDatLst>(host, kDyn | 2, QStringLiteral("1"));
    for (CCorvDatDat* item :
         {static_cast<CCorvDatDat*>(array.get()), static_cast<CCorvDatDat*>(list.get())}) {
        auto input = OwnedBuffer::Bytes({'b', 0});
        EXPECT_EQ(item->ScriptSetValue(input), Script::NotAcceptable);
        OwnedBuffer empty;
        // An empty buffer is turned down for its shape, before the question whether the item takes
        // values at all.
        EXPECT_EQ(item->ScriptSetValue(empty), Script::WrongShape);
        ValueRecord record = RecordBytes{'b', 0};
        EXPECT_EQ(item->SetValueRecord(record), RecordResult::Refused);
        item->SetReadMode(RequestMode::Read1);
        EXPECT_EQ(item->State() & ExchangeBits, 0u);
    }
}

TEST(LocalItems, AStringIsAGridOfTabSeparatedFieldsInLines) {
    FakeItemHost host;
    host.stateCode = -1;
    auto text = MakeItem<CCorvDatStr>(host, kDyn | 4, "TEXT");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Rows(), 0);
    auto input = OwnedBuffer::Bytes({'a', '\t', 'b', '\n', 'c', 0});
    EXPECT_EQ(text->ScriptSetValue(input), Script::Done);
    // An accepted value is taken out of the caller's buffer.
    EXPECT_TRUE(input.IsEmpty());
    // The widest line sets the number of columns, so the short second line has an empty cell in
    // column 1.
    EXPECT_EQ(text->Columns(), 2);
    EXPECT_EQ(text->Rows(), 2);
    EXPECT_EQ(text->FormatCell(1, 0), QStringLiteral("b"));
    EXPECT_EQ(text->FormatCell(1, 1), QString());
    EXPECT_EQ(text->FormatCell(0, 1), QStringLiteral("c"));
    EXPECT_EQ(text->StatusWord(), ItemStatus::LinkLost);
    OwnedBuffer size;
    EXPECT_EQ(text->ScriptGetValueSize(size), Script::Done);
    // Tab, line break and closing zero all count.
    EXPECT_EQ(size.Int(), 6);

    auto single = OwnedBuffer::Bytes({'w', 'h', 'o', 'l', 'e', 0});
    text->ScriptSetValue(single);
    EXPECT_EQ(text->FormatCell(3, 7), QStringLiteral("whole")) << "one cell shows the whole text";
    auto noNul = OwnedBuffer::Bytes({'x'});
    EXPECT_EQ(text->ScriptSetValue(noNul), Script::NotAcceptable);
    ValueRecord same = RecordBytes{'w', 'h', 'o', 'l', 'e', 0};
    // Unchanged also shows that the refused text without a closing zero left the old value in
    // place.
    EXPECT_EQ(text->SetValueRecord(same), RecordResult::Unchanged);
}
}  // namespace
