#include "support/name_match.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
struct MatchCase {
    std::string_view a, b;
    bool part, lists, prefix;
};

TEST(NameMatch, TableOfNamesAndLists) {
    const MatchCase cases[] = {
        //  a          b           Part   Lists  Prefix
        {"A", "A", true, true, true},
        {"A", "A:B", true, true, true},
        {"A:B", "A", true, true, false},
        {"AB", "A", false, false, false},
        {"A", "AB", false, false, false},
        {"A:B", "A:C", false, false, false},
        {"", "X", true, true, true},
        {"X", "", true, false, false},
        {"a", "A", false, false, false},
        {"A\nB", "B\nC", false, true, true},
        {"B:X", "B", true, true, false},
        {"B", "B:X", true, true, true},
        {"Q\nR:S", "T\nR", false, true, false},
        {"Q\nR", "T\nR:S:U", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        if (c.a.find('\n') == std::string_view::npos && c.b.find('\n') == std::string_view::npos) {
            EXPECT_EQ(MatchNamePart(c.a, c.b), c.part);
        }
        EXPECT_EQ(MatchNameLists(c.a, c.b), c.lists);
        EXPECT_EQ(MatchNameListsPrefix(c.a, c.b), c.prefix);
    }
}

TEST(ExpandAlternatives, TableOfPatterns) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"ECU", "ECU"},
        {"X(A|B)", "XA\nXB"},
        {"(A|B(C|D))", "A\nBC\nBD"},
        {"M(1|2|3)", "M1\nM2\nM3"},
        {"P:(Q|R:(S|T))", "P:Q\nP:R:S\nP:R:T"},
        {"(A|B)C", "A\nBC"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(ExpandAlternatives(pattern), expected) << pattern;
}

TEST(DiffersFromChar, OnlyTheExactCharacterIsEqual) {
    EXPECT_FALSE(DiffersFromChar("=", '='));
    EXPECT_TRUE(DiffersFromChar("==", '='));
    EXPECT_TRUE(DiffersFromChar("", '='));
    EXPECT_TRUE(DiffersFromChar("[", ']'));
}
}  // namespace
