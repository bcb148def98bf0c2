#include "Platform/StringTable.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
constexpr StringEntry kTexts[] = {
    {990001, "Port %1 failed"},
    {990002, "COM1"},
    {990003, "Caf\xC3\xA9"},
};
StringTableRegistration registration{kTexts};

TEST(StringTable, FindsTextsByNumber) {
    EXPECT_EQ(LoadResString(990002), QStringLiteral("COM1"));
    EXPECT_TRUE(HasResString(990001));
    EXPECT_FALSE(HasResString(990099));
    EXPECT_TRUE(LoadResString(990099).isEmpty());
}

TEST(StringTable, ComposesWithTextOrSecondId) {
    EXPECT_EQ(LoadResString(990001, 990002), QStringLiteral("Port COM1 failed"));
    EXPECT_EQ(FormatResString(990001, QStringLiteral("USB2")), QStringLiteral("Port USB2 failed"));
}

TEST(StringTable, NarrowFormIsWindows1252) {
    EXPECT_EQ(LoadResStringA(990003), "Caf\xE9");
}
}  // namespace
