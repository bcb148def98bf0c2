/*
 * Checks how a fixed stock of 59 graph windows is shared between machine slots, first on
 * GaugeBudget alone, then through a document whose machines take windows, give them back and are
 * offered what came free. Both tests are one running sequence, where an expected number depends on
 * the grants made before it.
 */
#include "Platform/Prompts.h"
#include "Tests/support/qt_print.h"
#include "shell/document.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {
TEST(GaugeBudget, GrantsUpToWhatIsFreeAndNeverBelowZero) {
    GaugeBudget budget;
    EXPECT_EQ(budget.Change(8, 70), 59);
    EXPECT_EQ(budget.Change(9, 5), 0);
    EXPECT_EQ(budget.Change(8, -10), -10);
    EXPECT_EQ(budget.Free(), 10);
    EXPECT_EQ(budget.Change(9, 4), 4);
    // Slot 9 holds 4 and 10 - 4 = 6 are free, so giving back 6 returns just those 4 and Free() is
    // 10 again.
    EXPECT_EQ(budget.Change(9, -6), -4) << "only what it holds comes back";
    EXPECT_EQ(budget.GrantOf(9), 0);
    EXPECT_EQ(budget.Change(10, -3), 0);
    EXPECT_EQ(budget.Free(), 10);
}

TEST(GaugeBudget, WindowsGivenBackGoToTheOtherOnlineMachinesBusFirst) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    CCorvDoc doc(CORVANE_DATA_DIR);
    ASSERT_TRUE(doc.OnNewDocument());
    for (int station : {0, 20, 21, 22}) ASSERT_EQ(doc.AddMachine(station), 1);
    for (int slot : {0, 8, 9})
        doc.GetMachine(slot)->SetState(MachineStateFlags::DataOnline);  // slot 10 is offline
    std::vector<int> offered;
    doc.SetWaitingGraphsOpener([&](CCorvMac& machine) {
        offered.push_back(machine.Slot());
        // The dashboard takes two windows from inside: a nested call shares nothing out.
        EXPECT_EQ(doc.AllocGraphChannels(machine.Slot(), 2), 2);
    });
    EXPECT_TRUE(doc.GraphBudgetLeft());
    EXPECT_EQ(doc.AllocGraphChannels(9, 59), 59);
    EXPECT_FALSE(doc.GraphBudgetLeft()) << "no default dashboard is made without windows";
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(doc.AllocGraphChannels(9, -5), -5);
    EXPECT_EQ(offered, (std::vector<int>{8, 0})) << "bus machines first, never the owner nor an offline one";
    // Of the 5 windows given back, slots 8 and 0 took 2 each, which leaves 1. Being offline kept
    // slot 10 off the offers, but it may still ask.
    EXPECT_EQ(doc.AllocGraphChannels(10, 5), 1);
}
}  // namespace
