#include "support/cipher.h"
#include "support/enciphered_file.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>
#include <numeric>

namespace {
CipherKey TestKey() {
    return *CipherKey::FromText("Corvane-Halver-1");
}

TEST(Cipher, MatchesThePublishedVector) {
    const auto key = CipherKey::FromWords({0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F});
    uint32_t y = 0x41424344, z = 0x45464748;
    XteaEncipherBlock(y, z, key);
    EXPECT_EQ(y, 0x497DF3D0u);
    EXPECT_EQ(z, 0x72612CB5u);
    XteaDecipherBlock(y, z, key);
    EXPECT_EQ(y, 0x41424344u);
    EXPECT_EQ(z, 0x45464748u);
}

TEST(Cipher, BlockWordsAreLittleEndianAndKeyTextBytesAreKeyWords) {
    // Key text bytes 00..0F read as little-endian words give the words of the vector above.
    const auto key = CipherKey::FromWords({0x03020100, 0x07060504, 0x0B0A0908, 0x0F0E0D0C});
    uint8_t block[8] = {0x44, 0x43, 0x42, 0x41, 0x48, 0x47, 0x46, 0x45};
    ASSERT_TRUE(EncipherBuffer(block, key));
    uint32_t y = 0x41424344, z = 0x45464748;
    XteaEncipherBlock(y, z, key);
    const uint8_t expected[8] = {uint8_t(y), uint8_t(y >> 8), uint8_t(y >> 16), uint8_t(y >> 24),
                                 uint8_t(z), uint8_t(z >> 8), uint8_t(z >> 16), uint8_t(z >> 24)};
    EXPECT_TRUE(std::equal(block, block + 8, expected));
    const auto text = CipherKey::FromText("ABCDEFGHIJKLMNOP");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Word(0), 0x44434241u);
    EXPECT_EQ(text->Word(3), 0x504F4E4Du);
}

TEST(Cipher, EveryLengthFrom8To40RoundTripsAndChangesTheBytes) {
    const CipherKey key = TestKey();
    for (size_t length = 8; length <= 40; ++length) {
        ByteBuffer plain(length);
        std::iota(plain.begin(), plain.end(), uint8_t{1});
        ByteBuffer buffer = plain;
        ASSERT_TRUE(EncipherBuffer(buffer, key));
        EXPECT_NE(buffer, plain) << length;
        // Every byte is covered: the tail block reaches the last ones.
        EXPECT_NE(buffer.back(), plain.back()) << length;
        ASSERT_TRUE(DecipherBuffer(buffer, key));
        EXPECT_EQ(buffer, plain) << length;
    }
}

TEST(Cipher, TailBlockIsEncipheredBeforeTheWholeBlocks) {
    const CipherKey key = TestKey();
    ByteBuffer buffer(13);
    std::iota(buffer.begin(), buffer.end(), uint8_t{0});
    ByteBuffer byHand = buffer;
    auto block = [&](size_t offset) {
        uint32_t y = 0, z = 0;
        for (int i = 3; i >= 0; --i) y = y << 8 | byHand[offset + i];
        for (int i = 3; i >= 0; --i) z = z << 8 | byHand[offset + 4 + i];
        XteaEncipherBlock(y, z, key);
        for (int i = 0; i < 4; ++i) byHand[offset + i] = uint8_t(y >> (8 * i));
        for (int i = 0; i < 4; ++i) byHand[offset + 4 + i] = uint8_t(z >> (8 * i));
    };
    block(5);
    block(0);
    ASSERT_TRUE(EncipherBuffer(buffer, key));
    EXPECT_EQ(buffer, byHand);
}

TEST(Cipher, ShortBuffersAreRefusedUntouched) {
    ByteBuffer seven{1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(EncipherBuffer(seven, TestKey()));
    EXPECT_FALSE(DecipherBuffer(seven, TestKey()));
    EXPECT_EQ(seven, (ByteBuffer{1, 2, 3, 4, 5, 6, 7}));
}

TEST(CipherKey, RefusesAnyTextButSixteenPlainAsciiCharacters) {
    const std::string_view refused[] = {"",
                                        "Corvane-Halver-",
                                        "Corvane-Halver-12",
                                        "Corvane-Halver-\x01",
                                        "Corvane-Halver-\xE9",
                                        std::string_view("Corvane-Halver-\0", 16)};
    for (std::string_view text : refused) EXPECT_FALSE(CipherKey::FromText(text)) << text;
    EXPECT_TRUE(CipherKey::FromText("Corvane-Halver-1"));
}

TEST(CipherKey, ComesFromTheSettingsFile) {
    QTemporaryDir dir;
    struct Case {
        const char* value;
        bool accepted;
    };
    const Case cases[] = {{"Corvane-Halver-1", true}, {"short", false}, {nullptr, false}};
    for (const Case& c : cases) {
        const QString ini = dir.filePath("Corvane.ini");
        QFile::remove(ini);
        {
            QSettings s(ini, QSettings::IniFormat);
            if (c.value != nullptr)
                s.setValue("CipherKey", c.value);
            else
                s.setValue("Other", 1);
        }
        EXPECT_EQ(CipherKeyFromSettingsFile(ini).has_value(), c.accepted) << (c.value ? c.value : "(none)");
        UseCipherKeyFile(ini);
        EXPECT_EQ(ProgramCipherKey() != nullptr, c.accepted);
    }
    EXPECT_FALSE(CipherKeyFromSettingsFile(dir.filePath("absent.ini")));
}

TEST(EncipheredFile, WritesCipherTextAndReadsPlainText) {
    QTemporaryDir dir;
    const CipherKey key = TestKey();
    const ByteBuffer plain = {'w', 'w', 'w', '.', 'h', 'a', 'l', 'v', 'e', 'r', 0};
    const QString path = dir.filePath("Corvane.CrvWeb");
    ASSERT_TRUE(WriteEncipheredFile(path, plain, false, &key));
    auto raw = ReadWholeFile(path, false);
    ASSERT_TRUE(raw);
    EXPECT_NE(*raw, plain);
    auto read = ReadEncipheredFile(path, false, &key);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, plain);

    const uint8_t shortBytes[] = {1, 2, 3};
    EXPECT_FALSE(WriteEncipheredFile(dir.filePath("s"), shortBytes, false, &key));
    ASSERT_TRUE(WriteWholeFile(dir.filePath("s"), shortBytes, false));
    EXPECT_FALSE(ReadEncipheredFile(dir.filePath("s"), false, &key)) << "fewer than 8 bytes is damaged";
    EXPECT_FALSE(ReadEncipheredFile(path, false, nullptr)) << "no key, no content";
}
}  // namespace
