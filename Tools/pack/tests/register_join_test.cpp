// Joining register parts: paragraphs in order, bodies in part order, errors placed in their part.
#include "register_join.h"

#include "register/register_error.h"

#include <gtest/gtest.h>

namespace {

const RegisterPart kBase{"base.txt",
                         "[ base ]\n"
                         "{ACCESS}\nIDENT(LOC=1033)\n"
                         "{DATA}\nVAR(A,USR=1)\n"
                         "{INTERFACE}\n"};
const RegisterPart kMaps{"maps.txt",
                         "[ maps ]\n"
                         "{DATA}\nMAP(M,USR=2)\n"
                         "{EXTEND}\nDLL(\"X.dll\"=1,ACT=GO)\n"};

TEST(RegisterJoin, ParagraphsInFirstOrderWithTheBodiesOfEveryPart) {
    PackError error;
    const RegisterPart parts[] = {kBase, kMaps};
    const auto joined = JoinRegisterParts(parts, error);
    ASSERT_TRUE(joined) << error.Text();
    EXPECT_EQ(joined->text,
              "[ base ]\n"
              "{ACCESS}\nIDENT(LOC=1033)\n"
              "{DATA}\nVAR(A,USR=1)\n"
              "\nMAP(M,USR=2)\n"
              "{INTERFACE}\n"
              "{EXTEND}\nDLL(\"X.dll\"=1,ACT=GO)\n");
}

TEST(RegisterJoin, ErrorsOfTheJoinedTextNameThePartAndItsLine) {
    PackError error;
    const RegisterPart parts[] = {kBase, kMaps};
    const auto joined = JoinRegisterParts(parts, error);
    ASSERT_TRUE(joined);
    struct Case {
        int joinedLine;
        std::string file;
        int line;
    };
    const Case cases[] = {
        {3, "base.txt", 3},   // IDENT
        {5, "base.txt", 5},   // VAR(A)
        {7, "maps.txt", 3},   // MAP(M)
        {10, "maps.txt", 5},  // DLL
        {99, "base.txt", 0},  // no such line
    };
    for (const Case& c : cases) {
        const PackError placed = joined->At(c.joinedLine, "why");
        EXPECT_EQ(placed.file, c.file) << c.joinedLine;
        EXPECT_EQ(placed.line, c.line) << c.joinedLine;
    }
}

TEST(RegisterJoin, APartThatDoesNotParseIsNamedWithItsLine) {
    PackError error;
    const RegisterPart parts[] = {kBase, {"bad.txt", "{DATA}\n\nVAR(B,USR=2\n"}};
    EXPECT_FALSE(JoinRegisterParts(parts, error));
    EXPECT_EQ(error.file, "bad.txt");
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.message.find("Register error (syntax)"), std::string::npos) << error.message;
}

}  // namespace
