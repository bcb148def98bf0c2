#include "Platform/Text.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
struct Cp1252Case {
    std::string narrow;
    QString wide;
};

TEST(Cp1252, MapsEveryRangeBothWays) {
    const Cp1252Case cases[] = {
        {"ABC", QStringLiteral("ABC")},
        {"\x80", QString(QChar(0x20AC))},  // euro sign
        {"\x8A\x9F", QString(QChar(0x0160)) + QChar(0x0178)},
        {"\xE9\xFF", QString(QChar(0x00E9)) + QChar(0x00FF)},
        {"\x96", QString(QChar(0x2013))},  // en dash
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromCp1252(c.narrow), c.wide);
        EXPECT_EQ(ToCp1252(c.wide), c.narrow);
    }
}

TEST(Cp1252, UndefinedBytesAndUnmappableCharacters) {
    EXPECT_EQ(FromCp1252("\x81\x8D\x8F\x90\x9D"), QString(5, QChar(0xFFFD)));
    EXPECT_EQ(ToCp1252(QString(QChar(0x4E2D)) + u'a'), "?a");
    EXPECT_EQ(ToCp1252(QString::fromUtf8("\xF0\x9F\x98\x80")), "?");  // one emoji, one '?'
    EXPECT_EQ(ToCp1252(QString(QChar(0xFFFD))), "?");
}

TEST(Cp1252, KeepsEmbeddedNul) {
    std::string bytes("a\0b", 3);
    EXPECT_EQ(FromCp1252(bytes).size(), 3);
    EXPECT_EQ(ToCp1252(FromCp1252(bytes)), bytes);
}

TEST(Utf16, RoundTripsPortNames) {
    std::u16string port = u"USB\u00E9,1000000";
    EXPECT_EQ(FromUtf16(port.c_str()), QString::fromStdU16String(port));
    EXPECT_EQ(ToUtf16(QStringLiteral("COM1")), u"COM1");
    EXPECT_TRUE(FromUtf16(nullptr).isEmpty());
}
}  // namespace
