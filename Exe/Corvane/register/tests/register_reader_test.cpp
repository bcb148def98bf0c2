// Reading registers into declarations: the main paths and every kind of register error.
#include "register/register_reader.h"

#include <gtest/gtest.h>

#include "register/register_message.h"
#include "register/register_texts.h"
#include "sample_registers.h"

namespace {

using namespace RegisterText;

// Results of the loading stages in order. A stage that fails leaves its own member and the later
// ones empty, so a filled interface means that everything before it was read too.
struct Read {
    std::optional<RegisterSyntax> syntax;
    std::optional<AccessDecl> access;
    std::optional<ConstantTable> constants;
    std::optional<std::vector<LibraryDecl>> libraries;
    std::optional<std::vector<ItemDecl>> items;
    std::optional<InterfaceDecl> interface;
    RegisterError error;
};

/// Reads every paragraph but {BOARD} in loading order, stopping at the first error.
Read ReadAll(std::string_view text, RegisterRole role) {
    // The order is needed: ReadData and ReadExtend resolve names and texts through the context,
    // which is built from the constants and the number of languages.
    Read r;
    r.syntax = ParseRegisterSyntax(text, r.error);
    if (!r.syntax) return r;
    r.access = ReadAccess(*r.syntax, role, r.error);
    if (!r.access) return r;
    r.constants = ReadConstants(*r.syntax, role, r.error);
    if (!r.constants) return r;
    // Points into r.constants, so it must not be used beyond this function.
    const RegisterContext context{role, &*r.constants, static_cast<int>(r.access->languages.size())};
    r.libraries = ReadExtend(*r.syntax, context, r.error);
    if (!r.libraries) return r;
    r.items = ReadData(*r.syntax, context, r.error);
    if (!r.items) return r;
    // Bindings may only name actions that the libraries export, hence the list taken from the
    // stage before.
    r.interface = ReadInterface(*r.syntax, context, ActionNames(*r.libraries), r.error);
    return r;
}

// The reference points into r, which must outlive it. Call this only after a check that the items
// were read. An unknown name throws, which gtest reports as a failure of that test.
const ItemDecl& Item(const Read& r, std::string_view name) {
    for (const auto& item : *r.items)
        if (item.name == name) return item;
    throw std::runtime_error("no item");
}

// Walks one full register through all stages and checks a sample of every kind of declaration,
// mainly defaults and values that the reader derives.
TEST(RegisterReader, ReadsTheSampleTuneWareRegister) {
    const Read r = ReadAll(kSampleTuneWareRegister, RegisterRole::TuneWare);
    // The interface is read last, so this one check covers the optionals dereferenced below. On
    // failure it prints what the reader objected to.
    ASSERT_TRUE(r.interface) << r.error.reason << " " << r.error.token << " line " << r.error.line;

    EXPECT_EQ(r.access->firmware, 0x100u);
    EXPECT_EQ(r.access->software, 0x10103u);
    EXPECT_EQ(r.access->group, 0x21u);
    // Two languages, which is why each title and help list below has two entries.
    EXPECT_EQ(r.access->languages, (std::vector<uint32_t>{1033, 1036}));
    ASSERT_EQ(r.access->variants.size(), 1u);
    EXPECT_EQ(r.access->variants[0].hardware, 0x1001u);
    EXPECT_EQ(r.access->variants[0].systemSoftware, 0x10200u);
    EXPECT_EQ(r.access->variants[0].dataMemory, 32768u);
    // 12000 is 0x2EE0; with the top bit of 16 set the constant is 0xAEE0, or 44768.
    EXPECT_EQ(r.constants->at("RPM_TOP"), 12000u | 0x8000u);

    ASSERT_EQ(r.libraries->size(), 1u);
    EXPECT_EQ((*r.libraries)[0].file, "CorvRda.dll");
    EXPECT_EQ((*r.libraries)[0].version, 0x10005u);
    ASSERT_EQ((*r.libraries)[0].exports.size(), 3u);
    EXPECT_EQ((*r.libraries)[0].exports[2].kind, ExportKind::FormatterAff);

    ASSERT_EQ(r.items->size(), 4u);
    EXPECT_EQ((*r.items)[0].name, "ENGINE_RPMMES_0");  // text order is polling order
    const ItemDecl& speed = Item(r, "ENGINE_RPMMES_0");
    // This id and that of RPM_LIMIT, 0x10001, share the low half 1, so the high half must keep
    // them apart.
    EXPECT_EQ(speed.dataId, 0x20001u);
    EXPECT_EQ(speed.maximum, 12000u);
    EXPECT_EQ(speed.display.title, (QStringList{"Engine speed", QString::fromUtf8("Régime")}));
    EXPECT_EQ(speed.display.filter, 100u);
    EXPECT_TRUE(speed.display.userFlag);
    EXPECT_EQ(speed.display.right, 5u);

    const ItemDecl& limit = Item(r, "RPM_LIMIT");
    EXPECT_EQ(limit.dataId, 0x10001u);
    EXPECT_EQ(limit.minimum, 2000u);
    EXPECT_EQ(limit.initialValue, 7000u);
    EXPECT_TRUE(limit.saved);
    EXPECT_TRUE(limit.editable);  // EDI follows RCE
    // Nothing is declared for display here, so the item's own name stands in as the title in both
    // languages and the help stays empty.
    EXPECT_FALSE(limit.display.declared);
    EXPECT_EQ(limit.display.title, (QStringList{"RPM_LIMIT", "RPM_LIMIT"}));
    EXPECT_EQ(limit.display.help, (QStringList{"", ""}));

    const ItemDecl& injection = Item(r, "INJECTION");
    EXPECT_EQ(injection.kind, ItemKind::Map);
    EXPECT_EQ(injection.initialText, "Inj");
    EXPECT_EQ(injection.xAxis, "ENGINE_RPMMES_0");
    EXPECT_EQ(injection.display.format.mode, DisplayFormatDecl::Mode::Code);
    EXPECT_EQ(injection.display.format.code, 28);  // DECIM_3
    // A single text serves both languages. The line break and the quotes are the decoded
    // characters, not their escapes.
    EXPECT_EQ(injection.display.help, (QStringList{"Duration\nin \"ms\"", "Duration\nin \"ms\""}));
    // One entry per digit of ACC; the writer's Levels would turn this back into 123.
    EXPECT_EQ(injection.display.levels, (std::array<uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(injection.display.right, 7u);
    EXPECT_EQ(injection.display.textMode, TextMode::Title);

    const ItemDecl& sw = Item(r, "SWITCH_A");
    EXPECT_EQ(sw.valueType, 3);
    EXPECT_EQ(sw.maximum, 1u);
    EXPECT_FALSE(sw.editable);
    // A format is either a numeric code, as for INJECTION, or the name of a formatter, as here.
    // The mode tells which member counts.
    EXPECT_EQ(sw.display.format.mode, DisplayFormatDecl::Mode::Formatter);
    EXPECT_EQ(sw.display.format.formatter, "FMTRDA");

    ASSERT_EQ(r.interface->functions.size(), 2u);
    const FunctionDecl& engine = r.interface->functions[0];
    EXPECT_EQ(engine.kind, FunctionKind::App);
    ASSERT_EQ(engine.supervisions.size(), 1u);
    const SupervisionDecl& fuel = engine.supervisions[0];
    EXPECT_EQ(fuel.kind, SupervisionKind::Page);
    EXPECT_TRUE(fuel.autoActivate);  // a page of a FNCAPP
    EXPECT_EQ(fuel.head.title, (QStringList{"Fuel", "Fuel"}));
    ASSERT_EQ(fuel.lists.size(), 2u);
    // The items keep the order in which the list names them.
    EXPECT_EQ(fuel.lists[0].items, (std::vector<std::string>{"ENGINE_RPMMES_0", "RPM_LIMIT"}));
    EXPECT_EQ(fuel.lists[1].kind, ListKind::Maps);

    const SupervisionDecl& choose = r.interface->functions[1].supervisions[0];
    // The counterpart to the page above: this supervision belongs to the second function and does
    // not start by itself.
    EXPECT_FALSE(choose.autoActivate);
    EXPECT_EQ(choose.head.help, (QStringList{"", ""}));
    // Four bindings in text order, each landing in the list of its own event. The third applies to
    // any item, while the last names RPM_LIMIT as its target and also carries a mode.
    ASSERT_EQ(choose.bindings.size(), 4u);
    EXPECT_EQ(choose.bindings[0].list, EventList::Run);
    EXPECT_EQ(choose.bindings[1].list, EventList::Close);
    EXPECT_TRUE(choose.bindings[2].anyItem);
    EXPECT_EQ(choose.bindings[2].list, EventList::Value);
    EXPECT_EQ(choose.bindings[3].list, EventList::RunData);
    EXPECT_EQ(choose.bindings[3].runDataMode, 1);
    EXPECT_EQ(choose.bindings[3].target, "RPM_LIMIT");
}

// The machine register follows other rules than a TuneWare one: it loads without a variant, and
// its firmware number stays 0.
TEST(RegisterReader, MachineRegisterDefaultsRightZeroAndTakesNoVariant) {
    const Read r = ReadAll(kSampleMachineRegister, RegisterRole::Machine);
    ASSERT_TRUE(r.interface) << r.error.reason << " " << r.error.token << " line " << r.error.line;
    EXPECT_TRUE(r.access->variants.empty());
    EXPECT_EQ(r.access->firmware, 0u);
    EXPECT_EQ(Item(r, "VSYS_DOMAINE").display.right, 0u);
    // A right other than 0 shows that the zeros around it don't come from a reader that ignores
    // rights.
    EXPECT_EQ(Item(r, "VSYS_PRGBOOT").display.right, 4u);
    EXPECT_EQ(r.interface->functions[0].head.right, 0u);
    EXPECT_EQ(r.interface->functions[0].supervisions[0].bindings[2].list, EventList::Sending);
}

// The text is held as a bare pointer, so it must point to storage that outlives the test run;
// Texts provides it.
struct ErrorCase {
    const char* what;
    RegisterRole role;
    const char* text;
    int area;
    int reason;
    const char* token;
    int line;
};

// gtest finds this overload by the argument's type and prints the description instead of the raw
// bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr const char* kHead = "{ACCESS} IDENT(FRM=1,SFT=2,GRP=3) VARIANT(HRD=1,SYS=1,LMD=100)\n";

class RegisterErrors : public testing::TestWithParam<ErrorCase> {};

// Checks all four parts of the error, since the user is shown a message built from them. A case
// that reads without error stops at the assertion.
TEST_P(RegisterErrors, NamesAreaReasonTokenAndLine) {
    const ErrorCase& c = GetParam();
    const Read r = ReadAll(c.text, c.role);
    ASSERT_TRUE(r.error.IsSet()) << c.what;
    EXPECT_EQ(r.error.area, c.area) << c.what;
    EXPECT_EQ(r.error.reason, c.reason) << c.what;
    EXPECT_EQ(r.error.token, c.token) << c.what;
    EXPECT_EQ(r.error.line, c.line) << c.what;
}

// Texts are built once and kept alive for the whole run.
const std::vector<std::string>& Texts() {
    // Built on first use, so it is ready however early the parameter table asks for it. Nothing
    // changes the vector afterwards, which keeps the pointers from T valid. The numbers at the
    // line ends are the indexes used below: add new texts at the end, or every later T(n) shifts.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        const auto tw = [&](const char* body) { t.push_back(std::string(kHead) + body); };
        // There are no negative numbers: the minus is refused as a character, before anyone looks
        // at USR.
        tw("{DATA} VAR(A,USR=-5)");                                        // 0
        tw("{DATA} VAR(A,USR=1.5)");                                       // 1
        tw("{DATA} VAR(A,USR=1,TITLE=\"x)");                               // 2
        tw("{DATA} [ never closed");                                       // 3
        tw("{DISPLAY} ITEM(A,TITLE=\"a\\xb\")");                           // 4
        tw("{DATA} VAR(A,USR=1)\n{DATA}");                                 // 5
        tw("{PAGES}");                                                     // 6
        // D opens the fifth level and is the token reported; four levels, down to C, are still
        // accepted.
        tw("{INTERFACE} F(A(B(C(D(E())))))");                              // 7
        // With the text at its end there is no culprit to name, so the last token read, 1, is
        // expected.
        tw("{DATA} VAR(A,USR=1");                                          // 8
        tw("{DATA} VAR(A,USR=1,FOO=2)");                                   // 9
        tw("{DATA} VAR(A,USR=1,USR=2)");                                   // 10
        tw("{DATA} VAI(A,USR=1)");                                         // 11
        // 0x10000 is 65536, one above the 16-bit maximum.
        tw("{DATA} VAR(A,USR=0x10000)");                                   // 12
        tw("{DATA} VAR(A,USR=NOPE)");                                      // 13
        tw("{DATA} VAR(A,USR=1)\nVAR(A,USR=2)");                           // 14
        // The names differ but the ids collide. The error names the second item, B, not the id.
        tw("{DATA} VAR(A,USR=1)\nVAR(B,USR=1)");                           // 15
        tw("{DATA} VAR(A,USR=1,EME=YES)");                                 // 16
        tw("{DATA} VAR(A,USR=1,DAT=BOOL,MAX=2)");                          // 17
        // INI must lie within the item's own range: 5 is a valid number but below the MIN of 10.
        tw("{DATA} VAR(A,USR=1,MIN=10,INI=5)");                            // 18
        // SAV is a known key on the wrong kind of item, so the reason is a misplaced key and not
        // an unknown one.
        tw("{DATA} SPT(A,USR=1,SAV=TRUE)");                                // 19
        tw("{DATA} BUF(A,FNC=1)");                                         // 20
        // 0x4000 divides the SYS numbers: TuneWare registers stay at or above it, the machine
        // register below it. Text 43 tries the same border from the other side.
        tw("{DATA} VAR(A,SYS=0x100)");                                     // 21
        tw("{DATA} BUF(A,USR=1,INI=\"a/b\")");                             // 22
        tw("{DISPLAY} ITEM(B)");                                           // 23
        tw("{DATA} VAR(A,USR=1)\n{DISPLAY} ITEM(A) ITEM(A)");              // 24
        // ACC takes octal digits, so 8 is refused as no number at all rather than as out of range.
        tw("{DATA} VAR(A,USR=1)\n{DISPLAY} ITEM(A,ACC=8)");                // 25
        tw("{DATA} VAR(A,USR=1)\n{DISPLAY} ITEM(A,FLT=10001)");            // 26
        // The head declares a single language, so the second text, b, is one too many.
        tw("{DATA} VAR(A,USR=1)\n{DISPLAY} ITEM(A,TITLE=(\"a\",\"b\"))");  // 27 (one language)
        tw("{EXTEND} DLL(\"lib/CorvX.dll\"=1)");                           // 28
        tw("{EXTEND} DLL(\"CorvX.dll\"=1,ACT=A,ACT=A)");                   // 29
        // A is exported and B is not, so the binding names an action that nobody provides.
        tw("{EXTEND} DLL(\"CorvX.dll\"=1,ACT=A)\n{INTERFACE} FNCTWR(F,SUPEXE(S,ONRUN(S,B())))");  // 30
        // The action is fine here, but the event names T from inside S.
        tw("{EXTEND} DLL(\"CorvX.dll\"=1,ACT=A)\n{INTERFACE} FNCTWR(F,SUPEXE(S,ONRUN(T,A())))");  // 31
        tw("{INTERFACE} FNCTWR(F,SUPEXE(S,LISTVAR(L)))");                                         // 32
        // The keywords differ, yet function names must be unique across all of them.
        tw("{INTERFACE} FNCTWR(F) FNCSYS(F)");                                                    // 33
        tw("{INTERFACE} FNCXXX(F)");                                                              // 34
        tw("{CONST} CONST(A=B)");                                                                 // 35
        // 4294967296 is 2 to the power of 32, the first value that no longer fits.
        tw("{DATA} VAR(A,USR=1,MAX=4294967296)");                                                 // 36
        t.push_back("{ACCESS} IDENT(FRM=1,SFT=2) VARIANT(HRD=1,SYS=1,LMD=1)");                    // 37
        t.push_back("{ACCESS} IDENT(FRM=1,SFT=2,GRP=3)");                                         // 38
        t.push_back("{ACCESS} IDENT(LOC=(1033,1033))");                                           // 39
        t.push_back("{ACCESS} IDENT() VARIANT(HRD=1,SYS=1,LMD=1)");                               // 40
        t.push_back("{ACCESS} IDENT() {CONST} CONST(A=1)");                                       // 41
        t.push_back("{ACCESS} IDENT() {DATA} VAR(A,USR=1)");                                      // 42
        t.push_back("{ACCESS} IDENT() {DATA} VAR(A,SYS=0x4000)");                                 // 43
        // The SYS values differ; the repeated HRD alone makes the second variant a duplicate.
        t.push_back(
            "{ACCESS} IDENT(FRM=1,SFT=2,GRP=3) VARIANT(HRD=1,SYS=1,LMD=1) VARIANT(HRD=1,SYS=2,LMD=1)");  // 44
        t.push_back("{DATA} VAR(A,USR=1)");                                                              // 45
        // Absent paragraphs are no error for the earlier stages, so reading gets as far as the
        // interface and fails only there.
        t.push_back("{ACCESS} IDENT()");           // 46 no interface
        t.push_back("{ACCESS} IDENT() IDENT()");   // 47
        tw("{DATA} VAR(A,USR=1) ; VAR(B,USR=2)");  // 48
        // The entry is already closed, which leaves the last parenthesis without a partner.
        tw("{DATA} VAR(A,USR=1,EME=TRUE))");       // 49
        return t;
    }();
    return texts;
}

// The index is not checked; it must match one of the numbers in Texts.
const char* T(size_t i) {
    return Texts()[i].c_str();
}

// Short names keep each case of the table on one line.
constexpr RegisterRole TW = RegisterRole::TuneWare;
constexpr RegisterRole MR = RegisterRole::Machine;

// One row per text, in the same order. The role matters as much as the text: CONST and VARIANT are
// refused only because the register belongs to the machine. A line of 0 means that the error has
// no place in the text, as with a missing paragraph. The area follows the stage that failed,
// except for the missing menu, which carries area 0.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, RegisterErrors,
    testing::Values(
        ErrorCase{"minus is no separator", TW, T(0), AreaSyntax, CharacterNotAllowed, "-", 2},
        ErrorCase{"a dot is no separator", TW, T(1), AreaSyntax, CharacterNotAllowed, ".", 2},
        ErrorCase{"string left open", TW, T(2), AreaSyntax, StringNotClosed, "x)", 2},
        ErrorCase{"comment left open", TW, T(3), AreaSyntax, CommentNotClosed, "[", 2},
        ErrorCase{"unknown escape", TW, T(4), AreaSyntax, UnknownEscape, "a\\xb", 2},
        ErrorCase{"paragraph twice", TW, T(5), AreaSyntax, RepeatedParagraph, "DATA", 3},
        ErrorCase{"unknown paragraph", TW, T(6), AreaSyntax, UnknownParagraph, "PAGES", 2},
        ErrorCase{"five levels deep", TW, T(7), AreaSyntax, NestedTooDeep, "D", 2},
        ErrorCase{"entry not closed", TW, T(8), AreaSyntax, UnexpectedEnd, "1", 2},
        ErrorCase{"unknown key", TW, T(9), AreaDisplayData, UnknownKey, "FOO", 2},
        ErrorCase{"key twice", TW, T(10), AreaDisplayData, RepeatedKey, "USR", 2},
        ErrorCase{"VAI without LINK", TW, T(11), AreaDisplayData, MissingKey, "LINK", 2},
        ErrorCase{"number beyond 16 bits", TW, T(12), AreaDisplayData, NumberOutOfRange, "0x10000", 2},
        ErrorCase{"undeclared constant", TW, T(13), AreaDisplayData, UndeclaredName, "NOPE", 2},
        ErrorCase{"name twice", TW, T(14), AreaDisplayData, DuplicateName, "A", 3},
        ErrorCase{"id twice", TW, T(15), AreaDisplayData, DuplicateId, "B", 3},
        ErrorCase{"flag expected", TW, T(16), AreaDisplayData, FlagExpected, "YES", 2},
        ErrorCase{"BOOL goes to 1", TW, T(17), AreaDisplayData, NumberOutOfRange, "2", 2},
        ErrorCase{"INI below MIN", TW, T(18), AreaDisplayData, NumberOutOfRange, "5", 2},
        ErrorCase{"SAV on a list item", TW, T(19), AreaDisplayData, MisplacedKey, "SAV", 2},
        ErrorCase{"buffer cannot travel as FNC", TW, T(20), AreaDisplayData, NotAllowedHere, "FNC", 2},
        ErrorCase{"TuneWare SYS below 0x4000", TW, T(21), AreaDisplayData, NumberOutOfRange, "0x100", 2},
        ErrorCase{"file tag with a folder", TW, T(22), AreaDisplayData, FolderInFileName, "a/b", 2},
        ErrorCase{"display of an undeclared item", TW, T(23), AreaDisplayData, UndeclaredName, "B", 2},
        ErrorCase{"two displays of one item", TW, T(24), AreaDisplayData, RepeatedEntry, "A", 3},
        ErrorCase{"ACC not octal", TW, T(25), AreaDisplayData, NumberExpected, "8", 3},
        ErrorCase{"filter above 10000", TW, T(26), AreaDisplayData, NumberOutOfRange, "10001", 3},
        ErrorCase{"more texts than languages", TW, T(27), AreaDisplayData, TooManyTexts, "b", 3},
        ErrorCase{"library with a folder", TW, T(28), AreaExternal, FolderInFileName, "lib/CorvX.dll", 2},
        ErrorCase{"export twice", TW, T(29), AreaExternal, DuplicateName, "A", 2},
        ErrorCase{"unbound action", TW, T(30), AreaInterface, UndeclaredName, "B", 3},
        ErrorCase{"object event on another object", TW, T(31), AreaInterface, NotAllowedHere, "T", 3},
        ErrorCase{"list outside a page", TW, T(32), AreaInterface, NotAllowedHere, "LISTVAR", 2},
        ErrorCase{"function name twice", TW, T(33), AreaInterface, DuplicateName, "F", 2},
        ErrorCase{"unknown function keyword", TW, T(34), AreaInterface, UnknownKeyword, "FNCXXX", 2},
        ErrorCase{"constant of an unknown constant", TW, T(35), AreaConstants, UndeclaredName, "B", 2},
        ErrorCase{"beyond 32 bits", TW, T(36), AreaDisplayData, NumberOutOfRange, "4294967296", 2},
        ErrorCase{"TuneWare IDENT without GRP", TW, T(37), AreaAccess, MissingKey, "GRP", 1},
        ErrorCase{"TuneWare without VARIANT", TW, T(38), AreaAccess, MissingEntry, "VARIANT", 1},
        ErrorCase{"language twice", MR, T(39), AreaAccess, DuplicateId, "1033", 1},
        ErrorCase{"VARIANT in the machine register", MR, T(40), AreaAccess, NotAllowedHere, "VARIANT", 1},
        ErrorCase{"CONST in the machine register", MR, T(41), AreaConstants, NotAllowedHere, "CONST", 1},
        ErrorCase{"machine register holds SYS only", MR, T(42), AreaDisplayData, NotAllowedHere, "USR", 1},
        ErrorCase{"machine register SYS below 0x4000", MR, T(43), AreaDisplayData, NumberOutOfRange, "0x4000",
                  1},
        ErrorCase{"hardware id twice", TW, T(44), AreaAccess, DuplicateId, "1", 1},
        ErrorCase{"no ACCESS", TW, T(45), AreaAccess, MissingParagraph, "ACCESS", 0},
        ErrorCase{"no INTERFACE", MR, T(46), 0, NoMenuFound, "", 0},
        ErrorCase{"IDENT twice", MR, T(47), AreaAccess, RepeatedEntry, "IDENT", 1},
        ErrorCase{"semicolon between entries", TW, T(48), AreaSyntax, CharacterNotAllowed, ";", 2},
        ErrorCase{"stray closing parenthesis", TW, T(49), AreaSyntax, UnexpectedToken, ")", 2}));

}  // namespace

namespace {

// Compares the whole string, including the spaces around the token and the one before the line
// break, so any change of layout shows up here.
TEST(RegisterMessage, ComposesMachineMessageTokenAndLine) {
    const RegisterError error{RegisterText::AreaDisplayData, RegisterText::UnknownKey, "FOO", 12, {}};
    EXPECT_EQ(RegisterErrorMessage("GENERIC MACHINE 1", error),
              "GENERIC MACHINE 1\nRegister error (display data)\nUnknown key ( FOO ) \nLine 12");
}

// For these reasons the area in the error is 0 and the heading comes from the reason itself. The
// last member, here the library's file name, is put into the sentence, while the token still
// follows in parentheses.
TEST(RegisterMessage, FillsTheArgumentOfWholeMessages) {
    const RegisterError error{0, RegisterText::ExportNotFound, "CHXRDA", 3, "CorvRda.dll"};
    EXPECT_EQ(
        RegisterErrorMessage("M", error),
        "M\nRegister error (external action)\nFunction not found in Dll CorvRda.dll ( CHXRDA ) \nLine 3");
    const RegisterError noMenu{0, RegisterText::NoMenuFound, {}, 0, {}};
    EXPECT_EQ(RegisterErrorMessage("M", noMenu), "M\nRegister error (user interface)\nNo menu found");
}

}  // namespace
