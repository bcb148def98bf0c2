// Gauge definition records and the {BOARD} paragraph.
#include <gtest/gtest.h>

#include "register/board_paragraph.h"
#include "register/board_records.h"
#include "register/register_texts.h"

namespace {

// Parses body as a {BOARD} paragraph and reads it. The default filter refuses only the item
// HIDDEN, which lets tests provoke a dropped channel without a real item list.
std::optional<BoardRead> Read(
    const std::string& body, int languages = 2, RegisterError* errorOut = nullptr,
    const DisplayableItem& displayable = [](std::string_view name) { return name != "HIDDEN"; }) {
    static std::vector<std::string> keep;  // the syntax points into the text
    keep.push_back("{BOARD}\n" + body);
    RegisterError error;
    // Broken syntax fails the calling test here and leaves errorOut untouched. An error from
    // ReadBoard only gives an empty result, so the error tests can inspect it.
    auto syntax = ParseRegisterSyntax(keep.back(), error);
    EXPECT_TRUE(syntax) << error.reason << " " << error.token;
    if (!syntax) return std::nullopt;
    auto read = ReadBoard(*syntax, languages, displayable, error);
    if (errorOut) *errorOut = error;
    return read;
}

// A complete, valid gauge that other tests build on. NAME has one text and UNIT has two, which
// covers both language cases. The error cases below edit this string by position and by its
// "0x0320", so a change here can break them.
constexpr const char* kAnnun =
    "ANNUN(NAME=\"Speed\",UNIT=(\"rpm\",\"tr/min\"),RCTS=(240,80,400,200),VAR0=RPM,TIT0=\"Engine\","
    "AMI0=0x0320,AMA0=0x1B58,AHY0=0x01F4,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF)";

// Pins the defaults of a fresh record. The colours start at -1 rather than 0 because 0 is itself a
// usable colour value, as the round meter further down shows.
TEST(BoardRecords, NewRecordsHoldTheEmptyValues) {
    const DEVBOARD d;
    EXPECT_EQ(d.type, GaugeType::None);
    EXPECT_EQ(d.shown, 1);
    EXPECT_TRUE(d.names.isEmpty() && d.variables.empty() && d.lowValues.empty() && d.colourCodes.empty());
    EXPECT_EQ(d.rect, BoardRect{});
    EXPECT_EQ(d.firstCount, 0);
    EXPECT_EQ(d.alarmHigh, 0);
    for (int32_t colour : {d.lowAlarmColour, d.normalColour, d.highAlarmColour, d.backgroundColour,
                           d.labelColour, d.needleColour})
        EXPECT_EQ(colour, -1);
    const TDNBOARD t;
    EXPECT_EQ(t.timeScope, 0);
    EXPECT_EQ(t.timeMarks, 0);
    EXPECT_EQ(t.setting4, -1);
    EXPECT_EQ(t.setting6, -1);
}

// Each copy differs from the original in a single respect, so a failed line points at the field or
// the kind of comparison that IsEqual misses.
TEST(BoardRecords, ComparisonSeesOrderLengthAndEveryField) {
    DEVBOARD a;
    a.names = {"one", "two"};
    a.lowValues = {1, 2};
    DEVBOARD copy = a;
    EXPECT_TRUE(copy.IsEqual(a));
    copy.titles.push_back("x");
    EXPECT_FALSE(copy.IsEqual(a));

    DEVBOARD swapped = a;
    swapped.names = {"two", "one"};
    EXPECT_FALSE(swapped.IsEqual(a));
    // {1} matches the start of {1, 2}; a comparison that ran only over the shorter list would call
    // them equal.
    DEVBOARD prefix = a;
    prefix.lowValues = {1};
    EXPECT_FALSE(prefix.IsEqual(a));
    DEVBOARD colour = a;
    // Black against the unset -1: the two must not count as the same.
    colour.needleColour = 0;
    EXPECT_FALSE(colour.IsEqual(a));

    TDNBOARD t;
    TDNBOARD u = t;
    EXPECT_TRUE(u.IsEqual(t));
    u.timeMarks = 4;
    EXPECT_FALSE(u.IsEqual(t));
}

TEST(BoardParagraph, ReadsAnAnnunciatorWithOneTextPerLanguage) {
    auto read = Read(kAnnun);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->definition.gauges.size(), 1u);
    const DEVBOARD& g = read->definition.gauges[0];
    EXPECT_EQ(g.type, GaugeType::Annunciator);
    EXPECT_EQ(g.names, (QStringList{"Speed", "Speed"}));  // missing languages take the first
    EXPECT_EQ(g.units, (QStringList{"rpm", "tr/min"}));
    EXPECT_EQ(g.titles, (QStringList{"Engine", "Engine"}));
    EXPECT_EQ(g.variables, (std::vector<std::string>{"RPM"}));
    EXPECT_EQ(g.rect, (BoardRect{240, 80, 400, 200}));
    // The text gives the limits in hexadecimal: 0x0320 is 800, 0x1B58 is 7000 and 0x01F4 is 500.
    EXPECT_EQ(g.alarmLow, 0x320);
    EXPECT_EQ(g.alarmHigh, 0x1B58);
    EXPECT_EQ(g.alarmHysteresis, 0x1F4);
    EXPECT_EQ(g.lowAlarmColour, 0x00FFFF);
    // The text has no GROUPS entry, so this is the default of the group switch.
    EXPECT_TRUE(read->definition.groups.board);
    EXPECT_TRUE(read->skipped.empty());
}

// Writes three different gauges, checks chosen pieces of the text, then reads the text back and
// compares the whole definition. The text checks pin the number forms, which the round trip alone
// would not notice.
TEST(BoardParagraph, WrittenBoardReadsBackEqualAndInTheNumberForms) {
    DEVBOARD led;
    led.type = GaugeType::VerticalLed;
    led.shown = 0;
    // The accent exercises UTF-8 and the inner quotes exercise escaping: each quote must be
    // written as \q, or it would end the string early.
    led.names = {"Temp", QString::fromUtf8("Température \"eau\"")};
    led.units = {"", ""};
    led.variables = {"RPM"};
    led.titles = {"", ""};
    // Negative coordinates are written as unsigned 32-bit numbers: -20 becomes 4294967276 and -5
    // becomes 4294967291. Reading must turn them back.
    led.rect = {-20, -5, 100, 300};
    // Twelve segments, enough to reach the twelfth key, whose suffix is a special case. The last
    // one runs from 110 to 119, and 119 is the 0x0077 looked for below.
    for (uint16_t n = 0; n < 12; ++n) {
        led.lowValues.push_back(static_cast<uint16_t>(n * 10));
        led.highValues.push_back(static_cast<uint16_t>(n * 10 + 9));
        led.colourCodes.push_back(n);
    }
    led.alarmLow = 1;
    led.alarmHigh = 2;
    // Unset colours are written as 0xFFFFFFFF and must come back as -1.
    led.lowAlarmColour = led.normalColour = led.highAlarmColour = -1;

    DEVBOARD meter;
    meter.type = GaugeType::RoundMeter;
    meter.names = meter.units = meter.titles = {"", ""};
    meter.variables = {"RPM"};
    meter.lowValues = {0};
    meter.highValues = {8000};
    meter.alarmLow = 100;
    meter.alarmHigh = 7000;
    meter.lowAlarmColour = 0x102030;
    meter.normalColour = meter.highAlarmColour = meter.backgroundColour = meter.labelColour = 0;
    meter.needleColour = 0xFF;
    // An odd count that no other gauge here uses, so the search for NBET=9 can only hit this
    // meter.
    meter.firstCount = 9;
    meter.secondCount = 5;

    DEVBOARD scope;
    scope.type = GaugeType::StackedScope;
    scope.names = {"Scope", "Scope"};
    scope.variables = {"RPM", "LOAD"};
    // Two channels times two languages make four titles in one flat list.
    scope.titles = {"a", "b", "c", "d"};
    scope.lowValues = {0, 10};
    scope.highValues = {100, 110};
    scope.colourCodes = {3, 4};
    scope.firstCount = 10;
    scope.secondCount = 5;

    BoardDefinition definition;
    definition.groups.leds = false;
    definition.gauges = {led, meter, scope};
    // The bracketed comment shows that a skipped gauge is put back byte for byte, not rebuilt from
    // parsed values.
    const std::string skipped = "BARVER(VAR0=X) [kept as written]";
    const std::string body = WriteBoardBody(definition, std::span(&skipped, 1), 2);

    EXPECT_NE(body.find("VMAV=0x0077"), std::string::npos) << body;  // the twelfth high value
    // The twelfth key ends in V, not in B as counting in hexadecimal would suggest.
    EXPECT_EQ(body.find("VMAB"), std::string::npos);
    EXPECT_NE(body.find("RCTS=(4294967276,4294967291,100,300)"), std::string::npos);
    EXPECT_NE(body.find("ALC0=0xFFFFFFFF"), std::string::npos);
    EXPECT_NE(body.find("ALC0=0x102030"), std::string::npos);
    EXPECT_NE(body.find("NBET=9"), std::string::npos);
    EXPECT_NE(body.find("GRPLED=FALSE"), std::string::npos);
    EXPECT_NE(body.find("\\qeau\\q"), std::string::npos) << body;  // quotes are escaped
    EXPECT_NE(body.find(skipped), std::string::npos);

    RegisterError error;
    // The skipped text lacks its keys: the reread refuses it, so reread without it.
    const std::string clean = WriteBoardBody(definition, {}, 2);
    auto read = Read(clean, 2, &error);
    ASSERT_TRUE(read) << error.reason << " " << error.token;
    EXPECT_TRUE(read->definition.IsEqual(definition));
}

// The gauge text must be exactly what the reader keeps, since the test compares it with the
// skipped entry character by character.
struct SkipCase {
    const char* what;
    std::string gauge;
};

class SkippedGauges : public testing::TestWithParam<SkipCase> {};

// Fills in every key a bar needs, so that a case can put a single value out of range without also
// tripping over a missing key. ALC0, ANC0, AHC0 and NBTI stay fixed.
std::string Bar(const std::string& vmi, const std::string& vma, const std::string& vce,
                const std::string& ami, const std::string& ama, const std::string& ahy,
                const std::string& nbet, const std::string& var = "RPM") {
    return "BARVER(VAR0=" + var + ",VMI0=" + vmi + ",VMA0=" + vma + ",VCE0=" + vce + ",AMI0=" + ami +
           ",AMA0=" + ama + ",AHY0=" + ahy + ",ALC0=0,ANC0=0,AHC0=0,NBET=" + nbet + ",NBTI=2)";
}

// The same idea for a one-channel scope: only the time span, its graduation count and the item
// vary.
std::string Scope(const std::string& tims, const std::string& ntti, const std::string& var = "RPM") {
    return "SCOPENOR(VAR0=" + var + ",VCL0=1,VMI0=0,VMA0=10,TIMS=" + tims + ",NTTI=" + ntti + ")";
}

// A well-formed gauge with unusable values is no error: it is left out and its text is kept. The
// valid annunciator in front proves that the rest of the board still loads, so one gauge is read
// and one is skipped.
TEST_P(SkippedGauges, AreLeftOutWithoutErrorAndKeptForTheRewrite) {
    const std::string body = std::string(kAnnun) + "\n" + GetParam().gauge;
    RegisterError error;
    auto read = Read(body, 2, &error);
    ASSERT_TRUE(read) << GetParam().what << ": " << error.reason << " " << error.token;
    EXPECT_EQ(read->definition.gauges.size(), 1u) << GetParam().what;
    ASSERT_EQ(read->skipped.size(), 1u) << GetParam().what;
    EXPECT_EQ(read->skipped[0], GetParam().gauge);
}

// Each case breaks one rule, close to its limit where there is one. VCE 10 lies just above VMA 9,
// and a hysteresis of 10001 is one past the maximum. Names come from the index because gtest does
// not accept spaces in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Guarantees, SkippedGauges,
    testing::Values(SkipCase{"VMI equal to VMA", Bar("5", "5", "5", "1", "2", "0", "2")},
                    SkipCase{"VCE below VMI", Bar("5", "9", "4", "1", "2", "0", "2")},
                    SkipCase{"VCE above VMA", Bar("5", "9", "10", "1", "2", "0", "2")},
                    SkipCase{"AMI equal to AMA", Bar("0", "9", "0", "2", "2", "0", "2")},
                    SkipCase{"hysteresis above 10000", Bar("0", "9", "0", "1", "2", "10001", "2")},
                    SkipCase{"one graduation", Bar("0", "9", "0", "1", "2", "0", "1")},
                    SkipCase{"item not displayable", Bar("0", "9", "0", "1", "2", "0", "2", "HIDDEN")},
                    SkipCase{"no time span", Scope("0", "2")},
                    SkipCase{"one time graduation", Scope("1", "1")},
                    SkipCase{"its only channel dropped", Scope("1", "2", "HIDDEN")},
                    SkipCase{
                        "LED segment upside down",
                        "LEDHOR(VAR0=RPM,AMI0=0,AMA0=1,AHY0=0,ALC0=0,ANC0=0,AHC0=0,VMI0=5,VMA0=4,VCL0=0)"}),
    [](const auto& info) { return std::to_string(info.index); });

// The first LED segment has VMI and VMA both at 5, which is accepted here although the same
// equality gets a bar skipped. In the scope, channel 0 shows HIDDEN and is dropped while the gauge
// itself survives.
TEST(BoardParagraph, LedSegmentsMayBeEqualAndADroppedChannelTakesItsTitlesAlong) {
    auto read = Read(
        "LEDHOR(VAR0=RPM,AMI0=0,AMA0=1,AHY0=0,ALC0=0,ANC0=0,AHC0=0,VMI0=5,VMA0=5,VCL0=2,VMI1=6,VMA1=9,VCL1=3)"
        "\n"
        "SCOPESTK(VAR0=HIDDEN,TIT0=(\"h\",\"H\"),VMI0=0,VMA0=1,VCL0=1,VAR1=RPM,TIT1=(\"r\",\"R\"),VMI1=2,"
        "VMA1=3,"
        "VCL1=4,TIMS=5,NTTI=2)");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->definition.gauges.size(), 2u);
    EXPECT_EQ(read->definition.gauges[0].colourCodes, (std::vector<uint32_t>{2, 3}));
    const DEVBOARD& scope = read->definition.gauges[1];
    EXPECT_EQ(scope.variables, (std::vector<std::string>{"RPM"}));
    // RPM moves from channel 1 to the first place. Titles, limits and colour have to move with it,
    // or the channel would be drawn with the values of the dropped one.
    EXPECT_EQ(scope.titles, (QStringList{"r", "R"}));
    EXPECT_EQ(scope.lowValues, (std::vector<uint16_t>{2}));
    EXPECT_EQ(scope.highValues, (std::vector<uint16_t>{3}));
    EXPECT_EQ(scope.colourCodes, (std::vector<uint32_t>{4}));
}

// Unlike a skip case, such a body makes the whole read fail. The token is the word the reader must
// name as the culprit.
struct BoardErrorCase {
    const char* what;
    std::string body;
    int reason;
    const char* token;
};

class BoardErrors : public testing::TestWithParam<BoardErrorCase> {};

// The parse inside Read has to succeed, so these bodies are sound as syntax and wrong only as
// gauges.
TEST_P(BoardErrors, AreDashboardErrors) {
    RegisterError error;
    auto read = Read(GetParam().body, 2, &error);
    EXPECT_FALSE(read) << GetParam().what;
    EXPECT_EQ(error.area, RegisterText::AreaDashboard) << GetParam().what;
    EXPECT_EQ(error.reason, GetParam().reason) << GetParam().what;
    EXPECT_EQ(error.token, GetParam().token) << GetParam().what;
}

// Numbering stops at the first gap, so VAR2 without VAR1 is an unknown key. The LEDVER case swaps
// the five letters of ANNUN for six and inserts at offset 7, just behind the parenthesis; the
// reader then asks for VMA1 before it objects to VMAB. 0x10000 is one more than 16 bits hold.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BoardErrors,
    testing::Values(
        BoardErrorCase{"unknown gauge", "DIAL(VAR0=A)", RegisterText::UnknownKeyword, "DIAL"},
        BoardErrorCase{"required key missing", "ANNUN(VAR0=A)", RegisterText::MissingKey, "AMI0"},
        BoardErrorCase{"gap between channels",
                       "SCOPENOR(VAR0=A,VCL0=1,VAR2=B,VCL2=1,VMI0=0,VMA0=1,TIMS=1,NTTI=2)",
                       RegisterText::UnknownKey, "VAR2"},
        BoardErrorCase{"VMAB is not the twelfth key",
                       std::string(kAnnun)
                           .replace(0, 5, "LEDVER")
                           .insert(6 + 1, "VMI0=0,VMA0=1,VCL0=0,VMI1=0,VMAB=1,VCL1=0,"),
                       RegisterText::MissingKey, "VMA1"},
        BoardErrorCase{"16-bit value too big",
                       std::string(kAnnun).replace(std::string(kAnnun).find("0x0320"), 6, "0x10000"),
                       RegisterText::NumberOutOfRange, "0x10000"},
        BoardErrorCase{"unit on a stacked scope",
                       "SCOPESTK(UNIT=\"x\",VAR0=A,VMI0=0,VMA0=1,VCL0=1,TIMS=1,NTTI=2)",
                       RegisterText::UnknownKey, "UNIT"},
        BoardErrorCase{"GROUPS twice", "GROUPS() GROUPS()", RegisterText::RepeatedEntry, "GROUPS"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
