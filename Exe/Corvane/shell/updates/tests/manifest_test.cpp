/*
 * Feeds manifest texts to the update parser and checks which records come out. Parse() adds the
 * version word, supplies the running program's version and a lookup of installed packages, and
 * returns the records collected. Most tests vary either the text or the installed versions and
 * compare titles, versions or packages. Together they fix two rules: only newer versions count,
 * and a section that cannot be read ends the parsing.
 */
#include "shell/updates/update_manifest.h"

#include <gtest/gtest.h>
#include <map>

namespace {
constexpr uint64_t kProgram_5_0 = 0x0005000000000000;

/// A deciphered manifest: the 32-bit version, then the text.
std::vector<uint8_t> Manifest(const std::string& text, int32_t version = 1) {
    std::vector<uint8_t> bytes(4);
    // Low byte first, through an unsigned value so that the shift is well defined for every
    // version.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(version) >> (8 * i));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

std::vector<UpdateRecord> Parse(const std::string& text, const std::map<QString, QString>& installed = {},
                                int32_t version = 1) {
    // A section missing from the map gives an empty string, which stands for "not installed".
    ManifestContext context{kProgram_5_0, [installed](const QString& section) {
                                auto it = installed.find(section);
                                return it == installed.end() ? QString() : it->second;
                            }};
    std::vector<UpdateRecord> records;
    // The records are filled through the reference, so those read before a damaged section are
    // still returned.
    ParseUpdateManifest(Manifest(text, version), context, records);
    return records;
}

// Keeps the order of the records. The program's own record has an empty title and appears as "" in
// the expected lists.
std::vector<QString> Titles(const std::vector<UpdateRecord>& records) {
    std::vector<QString> titles;
    titles.reserve(records.size());
    for (const auto& record : records) titles.push_back(record.title);
    return titles;
}

// The second language is written in hexadecimal: 0x40C is 1036.
const std::string kProgramSection =
    "[CORVANE] UPDATE = \"9.0.0.0\"\n"
    "PACKAGE = 1033, \"files/Corvane-9.exe\", \"notes/en.txt\"\n"
    "PACKAGE = 0x40C, \"files/Corvane-9-fr.exe\", \"\"\n";

TEST(UpdateManifest, ANewerProgramGivesARecordWithItsPackages) {
    const auto records = Parse(kProgramSection);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].title, QString());
    EXPECT_EQ(records[0].fromVersion, QStringLiteral("5.0.0.0"));
    EXPECT_EQ(records[0].toVersion, QStringLiteral("9.0.0.0"));
    ASSERT_EQ(records[0].packages.size(), 2u);
    EXPECT_EQ(records[0].packages[0].language, 1033);
    EXPECT_EQ(records[0].packages[0].file, QStringLiteral("files/Corvane-9.exe"));
    EXPECT_EQ(records[0].packages[0].commentPath, QStringLiteral("notes/en.txt"));
    EXPECT_EQ(records[0].packages[1].language, 1036);
    EXPECT_EQ(records[0].packages[1].commentPath, QString());
}

TEST(UpdateManifest, OnlyAStrictlyNewerProgramCounts) {
    // An equal version gives no record.
    EXPECT_TRUE(Parse("[CORVANE] UPDATE = \"5.0.0.0\" PACKAGE = 1033, \"a\", \"b\"").empty());
    EXPECT_TRUE(Parse("[CORVANE] UPDATE = \"4.9\" PACKAGE = 1033, \"a\", \"b\"").empty());
    EXPECT_EQ(Parse("[CORVANE] UPDATE = \"5.0.0.1\" PACKAGE = 1033, \"a\", \"b\"").size(), 1u);
}

TEST(UpdateManifest, MachinePackagesCountOnlyWhenInstalledAndOlder) {
    const std::string text =
        "[CORVANE] UPDATE = \"5.0.0.0\" "
        "[GX200] DOMAINE = ENGINES MACHINE = \"GX 200\" CORVANE = \"2.0\" UPDATE = \"2.1\" "
        "PACKAGE = 1036, \"gx/fr.exe\", \"gx/fr.txt\" "
        "[RX9] DOMAINE = ENGINES MACHINE = \"RX 9\" CORVANE = \"1.0\" UPDATE = \"1.5\" "
        "PACKAGE = 1033, \"rx.exe\", \"\" "
        "[K&1] DOMAINE = X MACHINE = K1 CORVANE = \"1.0\" UPDATE = \"3.0\" PACKAGE = 0, \"k.exe\", \"\"";
    // The program section is not newer here, yet the machine sections after it are still read. The
    // map is keyed by section name while the titles come from MACHINE, so "K&1" yields "K1". In
    // the third case GX200 already has 2.1 and drops out, while RX9 counts because 1.4.9 is below
    // 1.5.
    const struct {
        std::map<QString, QString> installed;
        std::vector<QString> titles;
    } cases[] = {
        {{}, {}},
        {{{"GX200", "2.0.0.0"}}, {"GX 200"}},
        {{{"GX200", "2.1"}, {"RX9", "1.4.9"}}, {"RX 9"}},
        {{{"GX200", "1.0"}, {"RX9", "1.5"}, {"K&1", "2.0"}}, {"GX 200", "K1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Titles(Parse(text, c.installed)), c.titles);

    const auto records = Parse(text, {{"GX200", "1.0"}});
    ASSERT_EQ(records.size(), 1u);
    // The starting version is the section's CORVANE value, 2.0, not the installed 1.0.
    EXPECT_EQ(records[0].fromVersion, QStringLiteral("2.0"));
    EXPECT_EQ(records[0].toVersion, QStringLiteral("2.1"));
    EXPECT_EQ(records[0].packages[0].file, QStringLiteral("gx/fr.exe"));
}

TEST(UpdateManifest, AProgramSectionThatDoesNotReadGivesNothing) {
    const std::string machine =
        " [M] DOMAINE = D MACHINE = M CORVANE = \"1.0\" UPDATE = \"2.0\" PACKAGE = 0, \"m\", \"\"";
    // Where the machine section is appended it would count on its own, since 2.0 is newer than the
    // installed 1.0. An empty result therefore shows that a bad program section stops everything
    // after it. A version part has 16 bits, so 70000 exceeds the limit of 65535.
    const std::string cases[] = {
        "[CORVANE] UPDATE = \"9.0.0.0\"",                              // ends right after the UPDATE value
        "[CORVANE] UPDATE = \"1.x\"" + machine,                        // no version
        "[CORVANE] UPDATE = \"1.70000\"" + machine,                    // a part too large
        "CORVANE] UPDATE = \"9.0\"" + machine,                         // no opening bracket
        "[CORVAN] UPDATE = \"9.0\"" + machine,                         // another section first
        "[CORVANE] UPDATE \"9.0\"" + machine,                          // no '='
        "[CORVANE] UPDATE = \"9.0\" PACKAGE = 1033, \"a\"" + machine,  // a package line cut short
        "[CORVANE] UPDATE = \"9.0\" FILE = 1033, \"a\", \"b\"" + machine,
        "",
    };
    for (const auto& text : cases) EXPECT_TRUE(Parse(text, {{"M", "1.0"}}).empty()) << text;
}

TEST(UpdateManifest, AManifestOfALaterVersionIsIgnored) {
    EXPECT_TRUE(Parse(kProgramSection, {}, 2).empty());
    // Version 0 is read like version 1.
    EXPECT_EQ(Parse(kProgramSection, {}, 0).size(), 1u);
    std::vector<UpdateRecord> records;
    // Three bytes cannot hold the four-byte version word.
    ParseUpdateManifest(std::vector<uint8_t>{1, 0, 0}, {kProgram_5_0, {}}, records);
    EXPECT_TRUE(records.empty());
}

TEST(UpdateManifest, AMachineSectionThatDoesNotReadEndsTheParsingButKeepsWhatCameBefore) {
    const std::string text =
        kProgramSection +
        "[A] DOMAINE = D MACHINE = A CORVANE = \"1.0\" UPDATE = \"2.0\" PACKAGE = 0, \"a\", \"\""
        "[B] DOMAINE = D MACHINE = B CORVANE = \"1.0\" UPDATE = \"1.70000\" PACKAGE = 0, \"b\", \"\""
        "[C] DOMAINE = D MACHINE = C CORVANE = \"1.0\" UPDATE = \"2.0\" PACKAGE = 0, \"c\", \"\"";
    // All three are installed and older than their updates, so only the reading decides which
    // appear. B fails on the part 70000, and C is lost with it although its own section is well
    // formed.
    const std::map<QString, QString> installed = {{"A", "1.0"}, {"B", "1.0"}, {"C", "1.0"}};
    EXPECT_EQ(Titles(Parse(text, installed)), (std::vector<QString>{"", "A"}));

    // A last section ending right after its UPDATE value does not read either.
    EXPECT_EQ(Titles(Parse(kProgramSection + "[A] DOMAINE = D MACHINE = A CORVANE = \"1.0\" UPDATE = \"2.0\"",
                           installed)),
              (std::vector<QString>{""}));
    // Followed by another section, a section without packages reads.
    const auto records =
        Parse(kProgramSection +
                  "[A] DOMAINE = D MACHINE = A CORVANE = \"1.0\" UPDATE = \"2.0\" [C] DOMAINE = D "
                  "MACHINE = C CORVANE = \"1.0\" UPDATE = \"2.0\" PACKAGE = 0, \"c\", \"\"",
              installed);
    ASSERT_EQ(Titles(records), (std::vector<QString>{"", "A", "C"}));
    // The record is kept with an empty package list, so code using records cannot count on a first
    // package.
    EXPECT_TRUE(records[1].packages.empty());
}

TEST(UpdateManifest, PathsThatCouldLeaveTheSourceCountAsEmpty) {
    // A ".." standing alone between slashes or backslashes empties the path, and so does a control
    // character such as 0x01 or 0x7F. Dots inside a longer name, as in "a..b/..c", are left as
    // they are.
    const auto records = Parse(
        "[CORVANE] UPDATE = \"9.0\" "
        "PACKAGE = 1033, \"../../etc/passwd\", \"notes/../../x\" "
        "PACKAGE = 1036, \"files\\\\..\\\\x.exe\", \"notes/fr\x01.txt\" "
        "PACKAGE = 1040, \"@other.example/x.exe\", \"a..b/..c\" "
        "PACKAGE = abc, \"ok\x7f\", \"..\"");
    ASSERT_EQ(records.size(), 1u);
    const auto& packages = records[0].packages;
    // A refused path empties only its own field; the package itself stays in the list.
    ASSERT_EQ(packages.size(), 4u);
    EXPECT_EQ(packages[0].file, QString());
    EXPECT_EQ(packages[0].commentPath, QString());
    EXPECT_EQ(packages[1].file, QString());
    EXPECT_EQ(packages[1].commentPath, QString());
    EXPECT_EQ(packages[2].file, QStringLiteral("@other.example/x.exe"));  // the site keeps its host
    EXPECT_EQ(packages[2].commentPath, QStringLiteral("a..b/..c"));
    // A language that is not a number becomes 0 and does not end the parsing, unlike a bad
    // version.
    EXPECT_EQ(packages[3].language, 0);
    EXPECT_EQ(packages[3].file, QString());
    EXPECT_EQ(packages[3].commentPath, QString());
}

TEST(UpdateManifest, CommentBytesKeepTheirCodes) {
    const uint8_t bytes[] = {'N', 'o', 't', 'e', ' ', 0xE9, '\r', '\n'};
    // Each byte becomes the character with the same code: 0xE9 turns into U+00E9, which is C3 A9
    // in UTF-8. The line ending is kept.
    EXPECT_EQ(CommentBytesToText(bytes), QString::fromUtf8("Note \xC3\xA9\r\n"));
    // An empty comment is replaced by a fixed sentence, so the reader never gets a blank text for
    // it.
    EXPECT_EQ(CommentBytesToText({}), QStringLiteral("No comment found for this Update"));
}
}  // namespace
