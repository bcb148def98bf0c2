/*
 * Builds small tables in memory and checks what the parsers make of them. Table() puts the version
 * word before a text; the bytes then go to ParseCorTwr, which returns an optional table, or to
 * ParseErrMpu, which fills the caller's object. The tests read the results back through Lookup,
 * Find, GetText and HasTable, so grammar and lookup rules are checked together. The web address
 * and number parsers are called directly on literal input.
 */
#include "shell/startup_tables.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
// A deciphered table: the version word, then the text.
std::vector<uint8_t> Table(const std::string& text, int32_t version = 1) {
    std::vector<uint8_t> bytes;
    // Low byte first: version 2 becomes 02 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(uint32_t(version) >> shift));
    // An empty text adds nothing here, so the zeros appended next bring the four version bytes up
    // to eight.
    bytes.insert(bytes.end(), text.begin(), text.end());
    while (bytes.size() < 8) bytes.push_back(0);
    return bytes;
}

TEST(CorTwrTable, AcceptsGoodTablesAndRefusesEveryBadEnd) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // A section or record may be empty when something follows it, as "[A] [B]" shows, but a text
    // that is not empty has to end after a complete pair.
    const Case cases[] = {
        {"", true},
        {"[A] SFT = 1 K = \"v\"", true},
        {"[A] [B] SFT = 2 K = v", true},
        {"[A] SFT = 1 SFT = 2 K = v", true},
        {"[A]", false},                    // ends after "]"
        {"[A] SFT = 1", false},            // last record without a pair
        {"[A] SFT = 1 K = v [B]", false},  // ends after "]"
        {"[A] SFT = 1 K v", false},        // no "="
        {"[A] SFT = 1 K =", false},        // no value
        {"[A] SFT = x1 K = v", false},     // not a number
        {"[A] SFT = 1||2 K = v", false},   // empty number
        {"[A] TWR = 1", false},            // a section must start with SFT or "["
        {"SFT = 1 K = v", false},          // no section
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCorTwr(Table(c.text)).has_value(), c.accepted) << c.text;
    EXPECT_FALSE(ParseCorTwr(Table("[A] SFT = 1 K = v", 2)));
    // Version 0 reads like version 1; only the higher one above is refused.
    EXPECT_TRUE(ParseCorTwr(Table("[A] SFT = 1 K = v", 0)));
    EXPECT_FALSE(ParseCorTwr(std::vector<uint8_t>{1, 0, 0, 0}));  // shorter than a block
}

TEST(CorTwrTable, RecordsHoldNumbersAndTexts) {
    auto table =
        ParseCorTwr(Table("[ECU] SFT = 1|0x10|3 TWR = \"first\" KEY = \"a\" KEY = \"b\"\n"
                          "SFT = 3 TWR = \"second\"\n[B] [C] SFT = 7 X = y"));
    ASSERT_TRUE(table);
    const auto* records = table->Find("ECU");
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 2u);
    // 0x10 is 16, and the set orders the numbers, so 1|0x10|3 compares equal to 1, 3, 16.
    EXPECT_EQ((*records)[0].numbers, (std::set<uint32_t>{1, 3, 16}));
    EXPECT_EQ(table->Lookup("ECU", 16, "TWR"), "first");
    EXPECT_EQ(table->Lookup("ECU", 3, "TWR"), "first") << "the first record holding the number wins";
    EXPECT_EQ(table->Lookup("ECU", 1, "KEY"), "b") << "a second equal key replaces the text";
    // An unknown number, key or section gives an empty text, not a failure.
    EXPECT_EQ(table->Lookup("ECU", 2, "TWR"), "");
    EXPECT_EQ(table->Lookup("ECU", 1, "NONE"), "");
    EXPECT_EQ(table->Lookup("NONE", 1, "TWR"), "");
    // A section without records is still stored: Find gives a pointer to an empty list.
    ASSERT_NE(table->Find("B"), nullptr);
    EXPECT_TRUE(table->Find("B")->empty());
    EXPECT_EQ(table->Lookup("C", 7, "X"), "y");
}

TEST(ErrMpuTable, TakesTheProgramLanguageElseEnglish) {
    const std::string text =
        "[MPU] ERRMPU = 1, 1033, \"one\", 1036, \"un\"\n"
        "ERRMPU = 2 1036 \"deux\"\n"
        "ERRMPU = 0x03, 1036, \"trois\", 1033, \"three\"\n"
        "ERRMPU = 4, 1033, \"four\"\n";
    struct Case {
        int language;
        uint32_t number;
        const char* expected;
    };
    // Entry 2 has no 1033 text, so language 1033 gets nothing: the fallback goes to English and to
    // no other language. In entry 3 the English text comes last and still does not replace
    // "trois".
    const Case cases[] = {
        {1033, 1, "one"}, {1033, 2, ""},     {1033, 3, "three"}, {1033, 4, "four"},
        {1036, 1, "un"},  {1036, 2, "deux"}, {1036, 3, "trois"}, {1036, 4, "four"},
    };
    for (const Case& c : cases) {
        // The language is chosen while parsing and GetText takes none, so each case fills a fresh
        // object.
        ERRMPU tables;
        ASSERT_TRUE(ParseErrMpu(Table(text), c.language, tables));
        EXPECT_EQ(tables.GetText("MPU", c.number), QString(c.expected)) << c.language << " " << c.number;
    }
}

TEST(ErrMpuTable, DamageStopsTheFileButKeepsWhatCameBefore) {
    ERRMPU tables;
    // The number x ends the reading, yet the result is true. Entry 1 stays, and section B,
    // although well formed, is not reached.
    ASSERT_TRUE(
        ParseErrMpu(Table("[A] ERRMPU = 1, 1033, \"kept\" ERRMPU = x, 1033, \"lost\" [B] ERRMPU = 1, 1033, "
                          "\"never\""),
                    1033, tables));
    EXPECT_EQ(tables.GetText("A", 1), "kept");
    EXPECT_FALSE(tables.HasTable("B"));

    ERRMPU second;
    ASSERT_TRUE(
        ParseErrMpu(Table("[A] ERRMPU = 5, 1033, \"more\" [C] ERRMPU = 1, 1033, \"c\""), 1033, second));
    EXPECT_EQ(second.GetText("A", 5), "more");
    EXPECT_EQ(second.GetText("C", 1), "c");
    EXPECT_FALSE(ParseErrMpu(Table("[A] ERRMPU = 1, 1033, \"x\"", 2), 1033, second)) << "version above 1";
}

TEST(WebSiteFile, AddressEndsAtTheFirstZero) {
    const uint8_t bytes[] = {'h', 't', 't', 'p', ':', '/', '/', 'x', 0, 'y', 0, 0};
    EXPECT_EQ(ParseWebSite(bytes), QStringLiteral("http://x"));
}

TEST(TableNumbers, DecimalOrHexadecimal) {
    EXPECT_EQ(ParseTableNumber("42"), 42u);
    EXPECT_EQ(ParseTableNumber("0x1F"), 31u);
    EXPECT_EQ(ParseTableNumber("0xFFFFFFFF"), 0xFFFFFFFFu);
    // 0x100000000 is one more than 32 bits can hold; the others lack digits or contain a character
    // that is not part of a number.
    for (const char* bad : {"", "0x", "-1", "12a", "0x100000000", "1.5"})
        EXPECT_FALSE(ParseTableNumber(bad)) << bad;
}
}  // namespace
