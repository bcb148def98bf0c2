// The tokenizer that the register, the start-up tables and the update manifest share.
#include "register/text_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds its own copy of the value, so a result stays usable after the scanned buffer is gone. The
// defaulted comparison lets whole token lists be checked at once, spans and lines included.
struct Seen {
    TextToken::Kind kind;
    std::string text;
    size_t begin;
    size_t end;
    int line;
    bool operator==(const Seen&) const = default;
};

// The scanner hands out a pointer to its one token, which the next read overwrites, so each token
// is copied inside the loop. The end flag is checked here too, for every text that passes through.
std::vector<Seen> ScanAll(std::string_view text) {
    CTextScanner scanner(text);
    std::vector<Seen> seen;
    for (auto* t = scanner.FirstToken(); t; t = scanner.NextToken())
        seen.push_back({t->kind, t->Value(), t->begin, t->end, t->line});
    EXPECT_TRUE(scanner.AtEnd());
    return seen;
}

constexpr auto W = TextToken::Kind::Word;
constexpr auto S = TextToken::Kind::String;
constexpr auto C = TextToken::Kind::Char;

TEST(TextScanner, YieldsWordsStringsAndSingleCharactersWithSpansAndLines) {
    const std::string text = "{DATA}\nVAR(RPM_1,USR=0x1|B&c)\n  \"a b\"=";
    EXPECT_EQ(ScanAll(text), (std::vector<Seen>{
                                 {C, "{", 0, 1, 1},
                                 {W, "DATA", 1, 5, 1},
                                 {C, "}", 5, 6, 1},
                                 {W, "VAR", 7, 10, 2},
                                 {C, "(", 10, 11, 2},
                                 {W, "RPM_1", 11, 16, 2},
                                 {C, ",", 16, 17, 2},
                                 {W, "USR", 17, 20, 2},
                                 {C, "=", 20, 21, 2},
                                 {W, "0x1|B&c", 21, 28, 2},
                                 {C, ")", 28, 29, 2},
                                 {S, "a b", 32, 37, 3},
                                 {C, "=", 37, 38, 3},
                             }));
}

// The explicit length of 4 keeps the three zero bytes, which would otherwise end the literal
// early. Since the minus sign and the dot only separate, -5 yields 5, and 1.5 yields two words, 1
// and 5.
TEST(TextScanner, EveryOtherByteSeparates) {
    // The version word of a table, a minus sign, a dot, a tab and a byte above 0x7F all separate.
    const std::string text = std::string("\x01\x00\x00\x00", 4) + "-5\t1.5 caf\xE9!x";
    std::vector<std::string> words;
    for (const auto& s : ScanAll(text)) words.push_back(s.text);
    EXPECT_EQ(words, (std::vector<std::string>{"5", "1", "5", "caf", "x"}));
}

TEST(TextScanner, StringsKeepEveryByteAndHaveNoEscapes) {
    const auto seen = ScanAll("\"[a]=(,)\\q\" \"\" \"two\nlines\" next");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Seen{S, "[a]=(,)\\q", 0, 11, 1}));
    EXPECT_EQ(seen[1], (Seen{S, "", 12, 14, 1}));
    EXPECT_EQ(seen[2], (Seen{S, "two\nlines", 15, 26, 1}));
    EXPECT_EQ(seen[3], (Seen{W, "next", 27, 31, 2}));  // the line inside the string counts
}

TEST(TextScanner, AnUnclosedStringRunsToTheEndAndSaysSo) {
    CTextScanner scanner("A \"open");
    ASSERT_NE(scanner.FirstToken(), nullptr);
    const TextToken* t = scanner.NextToken();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsQuoted());
    EXPECT_FALSE(t->closed);
    EXPECT_EQ(t->text, "open");
    // The whole text is 7 bytes long. With no closing quote to step over, the token ends exactly
    // at the buffer's end.
    EXPECT_EQ(t->end, 7u);
    EXPECT_EQ(scanner.NextToken(), nullptr);
}

TEST(TextScanner, EndFlagIndexAndRewind) {
    CTextScanner scanner("[ A ]");
    EXPECT_EQ(scanner.TokenIndex(), -1);
    EXPECT_FALSE(scanner.AtEnd());
    ASSERT_TRUE(scanner.FirstToken()->Is('['));
    ASSERT_TRUE(scanner.NextToken()->IsWord("A"));
    EXPECT_EQ(scanner.TokenIndex(), 1);
    ASSERT_TRUE(scanner.NextToken()->Is(']'));
    // Reading the last token does not set the end flag. It takes one further read that finds
    // nothing.
    EXPECT_FALSE(scanner.AtEnd());
    EXPECT_EQ(scanner.NextToken(), nullptr);
    EXPECT_TRUE(scanner.AtEnd());
    EXPECT_EQ(scanner.NextToken(), nullptr);  // stays at the end
    // Failed reads do not move the index, so it still names the third token, counted from 0.
    EXPECT_EQ(scanner.TokenIndex(), 2);

    const TextToken* again = scanner.FirstToken();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Is('['));
    EXPECT_FALSE(scanner.AtEnd());
    EXPECT_EQ(scanner.TokenIndex(), 0);
}

TEST(TextScanner, EmptyOrSeparatorOnlyTextHasNoToken) {
    // The first text has no buffer behind it at all, the second holds nothing but separators. Both
    // must end in a null token and a set end flag.
    for (std::string_view text : {std::string_view(), std::string_view(" \r\n\t-.;")}) {
        CTextScanner scanner(text);
        EXPECT_EQ(scanner.FirstToken(), nullptr);
        EXPECT_TRUE(scanner.AtEnd());
    }
}

TEST(TextScanner, QuotedCharacterIsNotTheCharacter) {
    // Each value appears twice, first quoted and then bare. Only the bare one may match, or a
    // string holding a bracket could be taken for structure.
    CTextScanner scanner("\"[\" [ \"A\" A");
    EXPECT_FALSE(scanner.FirstToken()->Is('['));
    EXPECT_TRUE(scanner.NextToken()->Is('['));
    EXPECT_FALSE(scanner.NextToken()->IsWord("A"));
    EXPECT_TRUE(scanner.NextToken()->IsWord("A"));
}

TEST(TextScanner, AttachByPointerAndLengthStopsAtTheLength) {
    const char buffer[] = "AB CD EF";
    CTextScanner scanner;
    // Five bytes end right after CD, so the length sets the limit and not the zero byte that
    // closes the array.
    scanner.Attach(buffer, 5);
    ASSERT_TRUE(scanner.FirstToken()->IsWord("AB"));
    ASSERT_TRUE(scanner.NextToken()->IsWord("CD"));
    EXPECT_EQ(scanner.NextToken(), nullptr);
}

}  // namespace
