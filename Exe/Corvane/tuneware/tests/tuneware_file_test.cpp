// The package container and its images: what is refused, and what comes back unchanged.
#include <gtest/gtest.h>

#include "tuneware/crc32.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

namespace {

TuneWareFile Sample() {
    TuneWareFile f;
    f.domain = "HALVER";
    f.possessor = "";
    f.registerText = "{ACCESS} IDENT()";
    f.systemImages = {ByteBuffer(40, 1), ByteBuffer(33, 2)};
    f.applicationImage = ByteBuffer(130, 3);
    f.dataImage = ByteBuffer(32, 4);
    f.securityWord = 0x01000100;
    return f;
}

void SetU32(ByteBuffer& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(Crc32, MatchesTheStandardCheckValue) {
    const std::string text = "123456789";
    EXPECT_EQ(Crc32({reinterpret_cast<const uint8_t*>(text.data()), text.size()}), 0xCBF43926u);
}

TEST(TuneWareFile, RoundTripsEveryBlock) {
    const TuneWareFile f = Sample();
    PackageFault fault;
    const auto back = TuneWareFile::Parse(f.Serialize(), fault);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->domain, "HALVER");
    EXPECT_EQ(back->registerText, f.registerText);
    EXPECT_EQ(back->systemImages, f.systemImages);
    EXPECT_EQ(back->applicationImage, f.applicationImage);
    EXPECT_EQ(back->dataImage, f.dataImage);
    EXPECT_EQ(back->securityWord, 0x01000100u);
    const ByteBuffer bytes = f.Serialize();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("CORVTWR\0", 8));
}

TEST(TuneWareFile, RefusesDamageOfEveryKind) {
    const ByteBuffer good = Sample().Serialize();
    struct Case {
        const char* what;
        ByteBuffer bytes;
        PackageFault fault;
    };
    std::vector<Case> cases;
    cases.push_back({"truncated", ByteBuffer(good.begin(), good.end() - 1), PackageFault::Truncated});
    ByteBuffer flipped = good;
    flipped[100] ^= 0x10;
    cases.push_back({"flipped bit", flipped, PackageFault::Damaged});
    ByteBuffer magic = good;
    magic[0] = 'X';
    cases.push_back({"no magic", magic, PackageFault::NotAPackage});
    ByteBuffer version = good;
    SetU32(version, 8, 2);
    SetU32(version, 20, Crc32WithoutField(version, 20));
    cases.push_back({"version 2", version, PackageFault::Version});
    ByteBuffer overrun = good;
    SetU32(overrun, 24 + 4, 0xFFFF);  // DOMN length beyond the end
    SetU32(overrun, 20, Crc32WithoutField(overrun, 20));
    cases.push_back({"block beyond the end", overrun, PackageFault::Damaged});
    ByteBuffer longer = good;
    longer.push_back(0);
    SetU32(longer, 12, static_cast<uint32_t>(longer.size()));
    SetU32(longer, 20, Crc32WithoutField(longer, 20));
    cases.push_back({"bytes after the last block", longer, PackageFault::Damaged});
    cases.push_back({"header only", ByteBuffer(good.begin(), good.begin() + 10), PackageFault::Truncated});
    for (const auto& c : cases) {
        PackageFault fault = PackageFault::None;
        EXPECT_FALSE(TuneWareFile::Parse(c.bytes, fault)) << c.what;
        EXPECT_EQ(fault, c.fault) << c.what;
    }
}

TEST(ApplicationData, RecordsMustAscendAndFillTheImage) {
    ApplicationDataImage data;
    data.firmware = 0x100;
    data.software = 0x10103;
    data.group = 0x21;
    data.records[0x10002] = DataRecord{DataRecord::WordImage, {4, 0, 7, 0}};
    data.records[0x10001] = DataRecord{DataRecord::Raw, {0x58, 0x1B}};
    const ByteBuffer image = data.Build();
    ASSERT_EQ(image.size(), 32u + 10u + 12u);
    const auto back = ApplicationDataImage::Parse(image);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->records, data.records);
    EXPECT_TRUE(DataImageIdentityFits(image, 0x100, 0x10103, 0x21));
    EXPECT_TRUE(DataImageIdentityFits(image, 0x100, 0x10104, 0x21));   // a newer package takes older data
    EXPECT_FALSE(DataImageIdentityFits(image, 0x100, 0x10102, 0x21));  // not newer data
    EXPECT_FALSE(DataImageIdentityFits(image, 0x100, 0x10203, 0x21));
    EXPECT_FALSE(DataImageIdentityFits(image, 0x101, 0x10103, 0x21));

    ByteBuffer swapped = image;  // the two records in descending order
    std::rotate(swapped.begin() + 32, swapped.begin() + 32 + 10, swapped.end());
    ImageHeader{ImageKind::Data, 0, 0x100, 0x10103, 0x21, 2, 0}.WriteInto(swapped);
    EXPECT_FALSE(ApplicationDataImage::Parse(swapped));
    ByteBuffer shortCount = image;
    ImageHeader{ImageKind::Data, 0, 0x100, 0x10103, 0x21, 1, 0}.WriteInto(shortCount);
    EXPECT_FALSE(ApplicationDataImage::Parse(shortCount));  // one record left over
}

TEST(PackageImages, ApplicationSoftwareFitsItsVariant) {
    ByteBuffer image(128);
    ImageHeader{ImageKind::Application, 0, 0, 0x10200, 0x100, 0x10103, 0x21}.WriteInto(image);
    EXPECT_TRUE(ApplicationImageFits(image, 0x10200, 0x100, 0x10103, 0x21));
    EXPECT_TRUE(ApplicationImageFits(image, 0x10205, 0x100, 0x10103, 0x21));
    EXPECT_FALSE(ApplicationImageFits(image, 0x101FF, 0x100, 0x10103, 0x21));
    EXPECT_FALSE(ApplicationImageFits(image, 0x20200, 0x100, 0x10103, 0x21));
    EXPECT_FALSE(ApplicationImageFits(image, 0x10200, 0x100, 0x10103, 0x22));
    ByteBuffer small(127);
    ImageHeader{ImageKind::Application, 0, 0, 0x10200, 0x100, 0x10103, 0x21}.WriteInto(small);
    EXPECT_FALSE(ApplicationImageFits(small, 0x10200, 0x100, 0x10103, 0x21));
}

}  // namespace
