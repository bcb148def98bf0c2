#include "shell/updates/update_version.h"

#include <gtest/gtest.h>

namespace {
TEST(UpdateVersion, ReadsUpToFourDecimalOrHexadecimalParts) {
    const struct {
        const char* text;
        uint64_t version;
    } cases[] = {
        {"1.2", 0x0001000200000000},
        {"9.0.0.0", 0x0009000000000000},
        {"5.1.2.3", 0x0005000100020003},
        {"0x10.0xffff", 0x0010FFFF00000000},
        {"65535.0.0.65535", 0xFFFF00000000FFFF},
        {"7", 0x0007000000000000},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseVersionString(c.text), c.version) << c.text;
}

TEST(UpdateVersion, AnythingElseIsNoVersion) {
    for (const char* text : {"", "1.70000", "1.65536", "1.x", "1..2", "1.2.", "1.2.3.4.5", "0x", "0x1g", "-1",
                             " 1", "1,2", "0.0.0.0"}) {
        EXPECT_EQ(ParseVersionString(text), 0u) << '"' << text << '"';
    }
}

TEST(UpdateVersion, FormatsItsFourParts) {
    EXPECT_EQ(FormatVersion(0x0005000100020003), QStringLiteral("5.1.2.3"));
    EXPECT_EQ(FormatVersion(VersionOfWords(0x0005000A, 0x0000FFFF)), QStringLiteral("5.10.0.65535"));
}
}  // namespace
