// The values of a TuneWare's application data: records of every kind, and what a source gets wrong.
#include "tuneware_values.h"

#include "register/register_reader.h"
#include "register/register_syntax.h"

#include <gtest/gtest.h>

namespace {

const char* const kRegister = R"({ACCESS}
IDENT(FRM=1,SFT=1,GRP=1)
VARIANT(HRD=1,SYS=1,LMD=4096)
{DATA}
VAR(SPEED,USR=0x10,MAX=8000,EME=TRUE)
VAR(LOAD,USR=0x11,MAX=1000,EME=TRUE)
VAR(LIMIT,USR=0x100,MIN=3000,MAX=8000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(FLEET,GRP=1,EME=TRUE,RCE=TRUE,SAV=TRUE)
LOV(GEARS,USR=0x110,EME=TRUE,RCE=TRUE,SAV=TRUE)
BUF(TRIMS,USR=0x200,MIN=10,MAX=20,EME=TRUE,RCE=TRUE,SAV=TRUE)
CNF(OUTPUTS,USR=0x201,EME=TRUE,RCE=TRUE,SAV=TRUE)
MAP(IGNITION,USR=0x300,MAX=600,XAXIS=SPEED,YAXIS=LOAD,EME=TRUE,RCE=TRUE,SAV=TRUE)
{INTERFACE}
)";

const char* const kGood = R"([ every kind ]
LIMIT = 7000  FLEET = 0x10
GEARS = (3500, 2100, 1400)
TRIMS = (10, 20)
OUTPUTS = CNF(1 = SPEED, 2 = FLEET)
IGNITION = MAP(COLUMNS = (100, 900),
               800 = (120, 60),
               4000 = (300, 200))
)";

std::vector<ItemDecl> Items() {
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(kRegister, error);
    const ConstantTable constants;
    const auto items = ReadData(*syntax, {RegisterRole::TuneWare, &constants, 1}, error);
    return *items;
}

DataRecord Image(const std::vector<uint16_t>& words) {
    DataRecord record{DataRecord::WordImage, {}};
    for (uint16_t w : words) {
        record.bytes.push_back(static_cast<uint8_t>(w));
        record.bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return record;
}

TEST(TunewareValues, EveryKindBecomesItsRecord) {
    PackError error;
    const ValuesSource source{"demo.values", kGood};
    const auto records = ReadTunewareValues({&source, 1}, Items(), error);
    ASSERT_TRUE(records) << error.Text();
    const std::map<uint32_t, DataRecord> expected = {
        {0x10100, {DataRecord::Raw, {0x58, 0x1B}}},
        {0x30001, {DataRecord::Raw, {0x10, 0x00}}},
        {0x10110, Image({8, 3500, 2100, 1400})},
        {0x10200, Image({6, 10, 20})},
        // two entries at words 4 and 7: {1, SPEED}, {2, FLEET}
        {0x10201, Image({20, 2, 4, 7, 1, 0x10, 1, 2, 1, 3})},
        // 2 lines, 2 columns, flags, machine word, scale types, machine words, scales, cells
        {0x10300, Image({34, 2, 2, 0, 0, 0, 0, 0, 0, 800, 4000, 100, 900, 120, 60, 300, 200})},
    };
    // Form and bytes per data id, printable.
    const auto plain = [](const std::map<uint32_t, DataRecord>& r) {
        std::map<uint32_t, std::pair<int, std::vector<uint8_t>>> out;
        for (const auto& [id, record] : r) out[id] = {record.form, record.bytes};
        return out;
    };
    EXPECT_EQ(plain(*records), plain(expected));
}

/// A source of one entry per line, line n replaced (n from 1); an empty replacement drops it.
std::string SourceWith(int line, const std::string& replacement) {
    const std::vector<std::string> lines = {
        "LIMIT = 7000",    "FLEET = 0",
        "GEARS = (1, 2)",  "TRIMS = ()",
        "OUTPUTS = CNF()", "IGNITION = MAP(COLUMNS = (100, 200), 800 = (1, 2), 900 = (3, 4))"};
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& entry = static_cast<int>(i) + 1 == line ? replacement : lines[i];
        text += entry + "\n";
    }
    return text;
}

TEST(TunewareValues, MistakesAreNamedWithTheirLine) {
    struct Case {
        int line;
        std::string entry;
        int errorLine;
        std::string message;
    };
    const Case cases[] = {
        {1, "LIMIT = 9000", 1, "LIMIT: 9000 is outside 3000 to 8000"},
        {1, "LIMIT = 70000", 1, "70000 does not fit in 16 bits"},
        {1, "LIMIT = -5", 1, "'-' does not belong here"},
        {1, "LIMIT = 7000.5", 1, "'.' does not belong here"},
        {1, "LIMIT = 7000 [ open", 1, "a comment is not closed"},
        {1, "LIMIT = \"7000\"", 1, "no text is expected here"},
        {1, "", 0, "LIMIT has no value, and the TuneWare keeps it"},
        {2, "FLEET = 0 SPEED = 100", 2, "SPEED is not kept in the TuneWare"},
        {2, "FLEET = 0 LIMIT = 7001", 2, "LIMIT has a value already"},
        {2, "FLEET = 0 NOTHING = 1", 2, "'NOTHING' is not an item of the register"},
        {3, "GEARS = (1)", 3, "GEARS is a list of values: 2 to 4 words"},
        {3, "GEARS = (1, 2, 3, 4, 5)", 3, "GEARS is a list of values: 2 to 4 words"},
        {3, "GEARS = (1, 2", 4, "')' expected"},
        {4, "TRIMS = (9)", 4, "TRIMS: 9 is outside 10 to 20"},
        {5, "OUTPUTS = CNF(1 = NOWHERE)", 5, "'NOWHERE' is not an item of the register"},
        {5, "OUTPUTS = (1)", 5, "CNF expected"},
        {6, "IGNITION = MAP(COLUMNS = (100, 100), 800 = (1, 2))", 6,
         "IGNITION column scale must grow: 100 follows 100"},
        {6, "IGNITION = MAP(COLUMNS = (100, 1100), 800 = (1, 2))", 6,
         "IGNITION column scale: 1100 is outside 0 to 1000"},
        {6, "IGNITION = MAP(COLUMNS = (1, 2), 800 = (1, 2), 700 = (3, 4))", 6,
         "IGNITION line scale must grow: 700 follows 800"},
        {6, "IGNITION = MAP(COLUMNS = (1, 2), 9000 = (1, 2))", 6,
         "IGNITION line scale: 9000 is outside 0 to 8000"},
        {6, "IGNITION = MAP(COLUMNS = (1, 2), 800 = (1))", 6, "IGNITION line 800 has 1 cells for 2 columns"},
        {6, "IGNITION = MAP(COLUMNS = (1, 2), 800 = (1, 700))", 6, "IGNITION: 700 is outside 0 to 600"},
        {6, "IGNITION = MAP(COLUMNS = (1, 2))", 6, "IGNITION needs one line at least"},
        {6, "IGNITION = MAP(FLAGS = 0x100, COLUMNS = (1, 2), 800 = (1, 2))", 6, "the flags are one byte"},
    };
    for (const Case& c : cases) {
        PackError error;
        const ValuesSource source{"demo.values", SourceWith(c.line, c.entry)};
        EXPECT_FALSE(ReadTunewareValues({&source, 1}, Items(), error)) << c.entry;
        EXPECT_EQ(error.file, "demo.values");
        EXPECT_EQ(error.line, c.errorLine) << c.entry;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.entry << ": " << error.message;
    }
}

TEST(TunewareValues, TruncatedAxesMayRepeatTheirBreakpoints) {
    const std::string text =
        SourceWith(6, "IGNITION = MAP(FLAGS = 0x03, COLUMNS = (100, 100), 800 = (1, 2), 800 = (3, 4))");
    PackError error;
    const ValuesSource source{"demo.values", text};
    EXPECT_TRUE(ReadTunewareValues({&source, 1}, Items(), error)) << error.Text();
}

}  // namespace
