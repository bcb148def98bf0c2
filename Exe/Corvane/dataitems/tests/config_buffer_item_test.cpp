// Configuration buffers: the entry table's rules, the references to other items, and the
// translation of the references of another TuneWare.
#include "kind_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

constexpr uint32_t kConfig = 0x10300;
constexpr uint32_t kNamed = 0x10101;  // the item the good entries name

struct Configuration : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatBuc> item = MakeMultiValue<CCorvDatBuc>(host, kConfig, "CONFIG");
    std::unique_ptr<CCorvDatVar> named = MakeVariable(host, kNamed, "NAMED");

    void SetUp() override {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(named, nullptr);
    }
    int Check(const Words& image, ImageSource source = ImageSource::Record) const {
        return item->CheckConfigurationImage(ImageBytes(image), source);
    }
};

TEST_F(Configuration, TheEntryTableMustFitItsImage) {
    struct Case {
        const char* what;
        Words image;
        int result;
    };
    const Case cases[] = {
        {"an empty configuration", {4, 0}, 1},
        {"no entry count", {2}, -1},
        {"one entry in 8 bytes", {8, 1, 2, 0}, -1},
        {"an entry naming no item", {10, 1, 2, 0, 0}, 1},
        {"an entry naming an item", {10, 1, 2, 0x0101, 0x0001}, 1},
        {"an entry naming data the machine lacks", {10, 1, 2, 0x0102, 0x0001}, 0},
        {"an offset inside the offset table", {10, 1, 1, 0, 0}, -1},
        {"an entry past the end", {10, 1, 3, 0, 0}, -1},
        {"a length word that lies", {12, 1, 2, 0, 0}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Check(c.image), c.result) << c.what;
    EXPECT_EQ(item->CheckConfigurationImage(Bytes{5, 0, 0, 0, 0}, ImageSource::Record), -1) << "odd";
}

TEST_F(Configuration, OnceValidItKeepsItsLengthExceptForWhatTheMachineSends) {
    ValueRecord first = ImageBytes({10, 1, 2, 0x0101, 0x0001});
    ASSERT_EQ(item->SetValueRecord(first), RecordResult::Changed);
    EXPECT_EQ(Check({4, 0}), -1);
    EXPECT_EQ(Check({4, 0}, ImageSource::File), -1);
    EXPECT_EQ(Check({4, 0}, ImageSource::Received), 1);
}

TEST_F(Configuration, AReceivedImageNamingMissingDataMarksTheItem) {
    const Words image{16, 2, 3, 5, 0x0101, 0x0001, 0x0102, 0x0001};
    item->RequestRead(RequestMode::Read1);
    item->NextRequest();
    SendImage(*item, image);
    EXPECT_EQ(item->Image(), image) << "taken from the machine";
    EXPECT_TRUE(item->State() & ReferencedDataMissing);
    host.applicationData[kConfig] = ImageBytes(image);
    EXPECT_EQ(item->LoadReferenceValue(), 3);
    EXPECT_EQ(item->GetRangeState(), 8);

    auto script = OwnedBuffer::Bytes(ImageBytes(image));
    EXPECT_EQ(item->ScriptSetValue(script), Script::NotAcceptable) << "scripts refuse missing data";
    ValueRecord good = ImageBytes({16, 2, 3, 5, 0x0101, 0x0001, 0, 0});
    EXPECT_EQ(item->SetValueRecord(good), RecordResult::Changed);
    EXPECT_FALSE(item->State() & ReferencedDataMissing);
    host.applicationData[kConfig] = ImageBytes({4, 0});
    item->LoadReferenceValue();
    EXPECT_EQ(item->GetRangeState(), 0x8000);
}

TEST_F(Configuration, ARecordNamingMissingDataNeedsTheItemsLevel) {
    ValueRecord missing = ImageBytes({10, 1, 2, 0x0102, 0x0001});
    auto low = MakeMultiValue<CCorvDatBuc>(host, kConfig + 1, "LOW", {.level3 = 0});
    host.requiredLevels[5] = 1;
    EXPECT_EQ(low->SetValueRecord(missing), RecordResult::Refused);
    EXPECT_EQ(item->SetValueRecord(missing), RecordResult::Changed);
    EXPECT_TRUE(item->State() & ReferencedDataMissing);
}

TEST_F(Configuration, AStepThatBreaksTheTableMarksItInsteadOfReadingPastTheImage) {
    ValueRecord image = ImageBytes({10, 1, 2, 0x0101, 0x0001});
    item->SetValueRecord(image);
    ASSERT_FALSE(item->State() & ReferencedDataMissing);
    item->SelectRange(0, 0, 0, 0);  // the entry count
    EXPECT_TRUE(item->StepValueAdd(3));
    EXPECT_EQ(item->Image()[1], 257);
    EXPECT_TRUE(item->State() & ReferencedDataMissing);
    item->RevertToOriginalImage();
    EXPECT_FALSE(item->State() & ReferencedDataMissing);
}

TEST_F(Configuration, ImportedReferencesAreTranslatedByName) {
    auto other = MakeVariable(host, 0x10030, "OTHER");
    host.importedData[0x10005] = {"NAMED", ItemKind::Variable};
    host.importedData[0x10006] = {"OTHER", ItemKind::Buffer};  // the same name, another kind
    Bytes image = ImageBytes({18, 2, 3, 6, 0x0005, 0x0001, 0xAAAA, 0x0006, 0x0001});
    EXPECT_EQ(item->TranslateImportedIds(image), 0);
    EXPECT_EQ(WordImage::FromBytes(image), (Words{18, 2, 3, 6, 0x0101, 0x0001, 0xAAAA, 0x0000, 0xFFFF}));

    Bytes good = ImageBytes({12, 1, 3, 0, 0x0005, 0x0001});
    EXPECT_EQ(item->TranslateImportedIds(good), 1);
    EXPECT_EQ(WordImage::FromBytes(good), (Words{12, 1, 3, 0, 0x0101, 0x0001}));
    Bytes unnamed = ImageBytes({12, 1, 3, 0, 0x0009, 0x0001});
    EXPECT_EQ(item->TranslateImportedIds(unnamed), -1);
    Bytes empty = ImageBytes({4, 0});
    EXPECT_EQ(item->TranslateImportedIds(empty), 1);
    Bytes tooShort{3, 0, 0};
    EXPECT_EQ(item->TranslateImportedIds(tooShort), -1);
    Bytes noItem = ImageBytes({12, 1, 3, 7, 0x0000, 0x0001});
    EXPECT_EQ(item->TranslateImportedIds(noItem), 1) << "an entry that names no item is skipped";
}
}  // namespace
