#include "pack.h"

#include "support/cipher.h"

#include <gtest/gtest.h>

namespace {
ByteBuffer Bytes(std::string_view s) {
    return ByteBuffer(s.begin(), s.end());
}

TEST(Pack, TablesGetTheirVersionAndShortContentIsPadded) {
    struct Case {
        std::string_view source;
        PackOptions options;
        ByteBuffer plain;
    };
    const Case cases[] = {
        {"", {1, false}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"[A]", {1, false}, {1, 0, 0, 0, '[', 'A', ']', 0}},
        {"http://x", {std::nullopt, true}, {'h', 't', 't', 'p', ':', '/', '/', 'x', 0}},
        {"ab", {std::nullopt, false}, {'a', 'b', 0, 0, 0, 0, 0, 0}},
        {"[A] SFT", {-1, false}, {0xFF, 0xFF, 0xFF, 0xFF, '[', 'A', ']', ' ', 'S', 'F', 'T'}},
    };
    for (const Case& c : cases) EXPECT_EQ(PackPlain(Bytes(c.source), c.options), c.plain) << c.source;
}

TEST(Pack, PackedFilesDecipherToTheirPlainBytes) {
    const auto key = CipherKey::FromText("Corvane-Halver-1");
    ASSERT_TRUE(key);
    const ByteBuffer source = Bytes("[DEMO] ERRMPU = 1, 1033, \"text\"");
    ByteBuffer packed = Pack(source, {1, false}, *key);
    EXPECT_NE(packed, PackPlain(source, {1, false}));
    ASSERT_TRUE(DecipherBuffer(packed, *key));
    EXPECT_EQ(packed, PackPlain(source, {1, false}));
}
}  // namespace
