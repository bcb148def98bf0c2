// Writing back into a register: only what changed moves, every other byte stays.
#include "register/register_writer.h"

#include <gtest/gtest.h>

#include "register/register_texts.h"

namespace {

// Bracketed comments sit after a paragraph head, between two keys of one entry and behind the last
// entry. A writer that rebuilt the text from parsed values would lose them, so the comparisons
// below would fail.
constexpr std::string_view kText =
    "{ACCESS} IDENT() [keep me]\n"
    "{DISPLAY}\n"
    "ITEM(A,TITLE=(\"a\",\"b\"), [between] ACC=000)\n"
    "ITEM(B)   [tail comment]\n"
    "{INTERFACE} FNCSYS(F)\n";

// Value fields stay at their defaults here. A test fills in those it flags, plus some it leaves
// unflagged on purpose.
DisplayChange Change(std::string name, uint32_t flags) {
    DisplayChange c;
    c.name = std::move(name);
    c.flags = flags;
    return c;
}

TEST(RegisterWriter, ReplacesOnlyTheFlaggedValues) {
    DisplayChange a = Change("A", DisplayChange::Title | DisplayChange::Levels);
    // A quoted string has no escapes in the scanner, so an inner double quote must be written as
    // \q to keep it from closing the title. The accented letter is expected as its two UTF-8
    // bytes, C3 A9.
    a.titles = {"Speed \"x\"", QString::fromUtf8("Régime")};
    // Levels are written one digit each with nothing between them, so 1, 2 and 7 replace 000 with
    // 127.
    a.levels = {1, 2, 7};
    a.filter = 99;  // not flagged: not written
    RegisterError error;
    const auto out = RewriteDisplay(kText, std::span(&a, 1), error);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out,
              "{ACCESS} IDENT() [keep me]\n"
              "{DISPLAY}\n"
              "ITEM(A,TITLE=(\"Speed \\qx\\q\",\"R\xC3\xA9gime\"), [between] ACC=127)\n"
              "ITEM(B)   [tail comment]\n"
              "{INTERFACE} FNCSYS(F)\n");
}

TEST(RegisterWriter, AppendsMissingKeysEntriesAndParagraph) {
    // B has an entry without the flagged keys, while C has no entry at all, so one call covers
    // both kinds of appending.
    std::vector<DisplayChange> changes{Change("B", DisplayChange::Filter | DisplayChange::UserFlag),
                                       Change("C", DisplayChange::Help)};
    changes[0].filter = 100;
    changes[0].userFlag = true;
    changes[1].helps = {"h"};
    RegisterError error;
    auto out = RewriteDisplay(kText, changes, error);
    ASSERT_TRUE(out);
    // B's new keys go in before its closing parenthesis. C's entry follows B's directly, which
    // leaves the tail comment behind C instead of B.
    EXPECT_EQ(*out,
              "{ACCESS} IDENT() [keep me]\n"
              "{DISPLAY}\n"
              "ITEM(A,TITLE=(\"a\",\"b\"), [between] ACC=000)\n"
              "ITEM(B,FLT=100,REC=TRUE)\n"
              "ITEM(C,HELP=\"h\")   [tail comment]\n"
              "{INTERFACE} FNCSYS(F)\n");

    // With no DISPLAY paragraph and no final line break in the input, the break has to be supplied
    // before the new paragraph head.
    out = RewriteDisplay("{ACCESS} IDENT()", std::span(&changes[1], 1), error);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "{ACCESS} IDENT()\n{DISPLAY}\nITEM(C,HELP=\"h\")\n");
}

TEST(RegisterWriter, NoChangeKeepsTheTextByteForByte) {
    RegisterError error;
    const DisplayChange none = Change("A", 0);
    const auto out = RewriteDisplay(kText, std::span(&none, 1), error);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, kText);
}

TEST(RegisterWriter, BoardBodyIsReplacedOrAppended) {
    RegisterError error;
    // Everything from the closing brace of BOARD up to the next paragraph's opening brace counts
    // as the body, so the old comment goes with it.
    auto out = ReplaceBoardBody("{ACCESS} IDENT()\n{BOARD} [old] ANNUN(VAR0=A)\n{INTERFACE} FNCSYS(F)",
                                "\nX()\n", error);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "{ACCESS} IDENT()\n{BOARD}\nX()\n{INTERFACE} FNCSYS(F)");
    out = ReplaceBoardBody("{ACCESS} IDENT()", "\nX()\n", error);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "{ACCESS} IDENT()\n{BOARD}\nX()\n");
}

TEST(RegisterWriter, RefusesATextThatWouldNotParse) {
    RegisterError error;
    // The parenthesis opened in the new body is not closed, so no text comes back and the error
    // carries the syntax area.
    EXPECT_FALSE(ReplaceBoardBody("{ACCESS} IDENT()", "\nX(\n", error));
    EXPECT_EQ(error.area, RegisterText::AreaSyntax);
}

}  // namespace
