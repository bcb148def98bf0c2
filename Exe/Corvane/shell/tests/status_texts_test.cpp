/*
 * Compares whole status texts from a document opened on an empty directory, and pins the sizes of
 * the two code tables.
 */
#include "shell/document.h"
#include "shell/startup_tables.h"

#include <QTemporaryDir>
#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
TEST(StatusTexts, MachineStateCodes) {
    QTemporaryDir empty;
    CCorvDoc doc(empty.path());
    // The number in a text depends on the code's range: 0x0123 appears in decimal as 0291, while
    // 0xF912 shows its low byte in hexadecimal, 12 and not 18. 0x8123 matches no known state and
    // is printed whole.
    const std::pair<int, const char*> cases[] = {
        {0x0123, "Modifiying machine identifier 0291"},
        {0x0000, "Modifiying machine identifier 0000"},
        {0xF683, "Application software initialization has failed (code #3)"},
        {0xF68F, "Application software initialization has failed (code #F)"},
        {0xF6C5, "New application software configuration requires a machine reset"},
        {0xF6C0, "New application software configuration requires a machine reset"},
        {0x8000, "Nominal working"},
        {0xFFE0, "Switch off after programing erreur"},
        {0xF912, "Communication failed with internal MPU #12"},
        {0x8123, "Unknown machine state, contact Halver for a Corvane upgrade : State : 0x8123"},
    };
    // A failure prints the code in decimal, so 0x8000 appears as 32768.
    for (auto [code, text] : cases) EXPECT_EQ(doc.GetMachineStateText(code, 0), QString(text)) << code;
}

TEST(StatusTexts, DataStatusCodes) {
    QTemporaryDir empty;
    CCorvDoc doc(empty.path());
    // The fallback text shows the code in hexadecimal.
    EXPECT_EQ(doc.GetDataStatusText(0x1234),
              QStringLiteral("Unknown error, contact Halver for Corvane upgrade : Error : 0x1234"));
    EXPECT_EQ(doc.GetDataStatusText(0x0000), QStringLiteral("Working"));
    EXPECT_EQ(doc.GetDataStatusText(0x8080), QStringLiteral("Data being transmitted to the machine"));
    EXPECT_EQ(doc.GetDataStatusText(0x0A00), QStringLiteral("Command not possible, engine is running"));
}

TEST(StatusTables, HoldEveryEntry) {
    // Adding or removing a table entry means changing these counts too.
    EXPECT_EQ(MachineStateTable().size(), 60u);
    EXPECT_EQ(DataStatusTable().size(), 65u);
}
}  // namespace
