#include "Platform/Module.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {
using CountFn = int (*)();

TEST(Module, LoadsBindsAndReallyUnloads) {
    for (int round = 0; round < 2; ++round) {
        auto module = Module::Load(PROBE_MODULE_PATH);
        ASSERT_TRUE(module);
        auto count = module->Function<CountFn>("ProbeCount");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count(), 1) << "state survived an unload in round " << round;
        EXPECT_EQ(count(), 2);
        EXPECT_EQ(module->Symbol("NoSuchExport"), nullptr);
    }
}

TEST(Module, DllNameMeansSharedObject) {
    QString path = QStringLiteral(PROBE_MODULE_PATH);
    path.chop(3);
    auto module = Module::Load(path + ".dll");
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->Path().endsWith(".so"));
}

TEST(Module, MissingFileFailsWithReason) {
    QString error;
    EXPECT_EQ(Module::Load("/nonexistent/CorvNone.so", Module::Keep::Unload, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST(Module, ProgramFolderIsWhereTheTestRuns) {
    EXPECT_TRUE(QDir(Module::ProgramFolder()).exists("platform_tests"));
}
}  // namespace
