// The machine tree on its own: order of nodes, what an adder refuses, which boxes click, clearing.
#include "pages/machine_tree.h"
#include "pages/pages_host.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {
// Stands in for the pages' host with no machine in any slot, so whatever the tree shows in these
// tests comes from the arguments of its own methods. Requests for a menu are kept in a list
// instead of opening one.
class NoMachines final : public PagesHost {
public:
    CCorvMac* GetMachine(int) const override { return nullptr; }
    QString GetDataStatusText(int) const override { return {}; }
    QString GetStartDir() const override { return {}; }
    QWidget* MainWindow() const override { return nullptr; }
    void PostViewNotify(int, int) override {}
    void TrackPortMenu(const MenuTarget& target, QPoint) override { menus.push_back(target); }
    std::vector<MenuTarget> menus;
};

// Reads the direct children only, in the order they are shown, so one comparison checks both the
// labels and their order.
QStringList Labels(const QTreeWidgetItem* parent) {
    QStringList labels;
    for (int i = 0; i < parent->childCount(); ++i) labels.append(parent->child(i)->text(0));
    return labels;
}

class Tree : public ::testing::Test {
protected:
    // Must stay declared before the tree, which takes it by reference: members are built in this
    // order and destroyed in reverse, so the host outlives the tree.
    NoMachines host;
    CCorvTree tree{host, nullptr};
};
}  // namespace

TEST_F(Tree, MachinesAreKeptInSlotOrderAndAddedOnce) {
    // Slot 9 goes in before slot 8, so the order checked below cannot come from simply appending.
    EXPECT_EQ(tree.AddMachine(9, "NINE", "No connection"), 1);
    EXPECT_EQ(tree.AddMachine(8, "EIGHT", "No connection"), 1);
    EXPECT_EQ(tree.AddMachine(12, "TWELVE", "Nominal working"), 1);
    // A taken slot gives 0 and changes nothing: the list below still has one node for slot 8,
    // labelled EIGHT and not AGAIN.
    EXPECT_EQ(tree.AddMachine(8, "AGAIN", "x"), 0);
    EXPECT_EQ(Labels(tree.Root()), (QStringList{"EIGHT", "NINE", "TWELVE"}));
    // The third argument of AddMachine becomes the text of the first child. The other two branches
    // exist from the start with their default labels.
    EXPECT_EQ(Labels(tree.FindMachineItem(12)),
              (QStringList{"Nominal working", "DashBoard", "Tuneware not defined"}));
    EXPECT_TRUE(CCorvTree::IsChecked(tree.FindMachineItem(12)));
    EXPECT_TRUE(CCorvTree::IsChecked(tree.FindMachineBranch(12, CCorvTree::TunewareBranch)));
    EXPECT_TRUE(tree.FindMachineItem(12)->isExpanded());
    EXPECT_TRUE(CCorvTree::IsChecked(tree.Root()));
}

TEST_F(Tree, NodesWithoutTheirParentsOrBoardAreNotAdded) {
    tree.AddMachine(8, "EIGHT", "x");
    EXPECT_EQ(tree.AddBoardElement(8, 5, 0), 0) << "kind 5 has no group";
    EXPECT_EQ(tree.AddBoardElement(8, 1, 0), 0) << "without a board no group is made";
    EXPECT_EQ(tree.AddPage(8, 0, 0), 0) << "the machine has no such function";
    EXPECT_EQ(tree.AddPageGroup(9, 0), 0) << "no machine in slot 9";
    EXPECT_EQ(tree.SetTuneWareLabel(9, "x"), 0);
    EXPECT_EQ(tree.ToggleMachine(9), 0);
    // The refused calls must not leave an empty group behind in the machine's branch.
    EXPECT_EQ(tree.FindMachineBranch(8, CCorvTree::DashBoardBranch)->childCount(), 0);
}

TEST_F(Tree, TheRootsAndTheTextBranchsBoxesDoNotChange) {
    tree.AddMachine(8, "EIGHT", "x");
    QTreeWidgetItem* text = tree.FindMachineBranch(8, CCorvTree::MachineText);
    tree.ClickCheckBox(text);
    tree.ClickCheckBox(tree.Root());
    EXPECT_TRUE(CCorvTree::IsChecked(text));
    EXPECT_TRUE(CCorvTree::IsChecked(tree.Root()));
    // The counter-check: the same call does clear a machine's box, so the unchanged boxes above
    // are not the result of a click that never does anything.
    tree.ClickCheckBox(tree.FindMachineItem(8));
    EXPECT_FALSE(CCorvTree::IsChecked(tree.FindMachineItem(8))) << "the machine's box takes the click";
}

TEST_F(Tree, ClearingTheTunewareLeavesItsBranchWithItsFirstLabel) {
    tree.AddMachine(8, "EIGHT", "x");
    tree.SetTuneWareLabel(8, "Demo");
    QTreeWidgetItem* branch = tree.FindMachineBranch(8, CCorvTree::TunewareBranch);
    // The child is attached by hand because the host has no machine to supply page groups. The
    // branch owns it from here on.
    branch->addChild(new QTreeWidgetItem(QStringList{"a page group"}));
    tree.ClearTuneWare(8);
    // The same pointer must come back, since the branch is emptied and not rebuilt. The assertion
    // stops the test before a stale branch could be read below.
    ASSERT_EQ(tree.FindMachineBranch(8, CCorvTree::TunewareBranch), branch);
    EXPECT_EQ(branch->text(0), "Tuneware not defined");
    EXPECT_EQ(branch->childCount(), 0);
    tree.SetDashBoardLabel(8, "Board");
    tree.ClearDashBoard(8);
    EXPECT_EQ(tree.FindMachineBranch(8, CCorvTree::DashBoardBranch)->text(0), "DashBoard");
}

TEST_F(Tree, APathNamesEveryLevelOfANode) {
    tree.AddMachine(8, "EIGHT", "x");
    const CCorvTree::Path root = CCorvTree::PathOf(tree.Root());
    // A level the node does not reach is -1, and the root reaches none of them.
    EXPECT_EQ((std::array{root.slot, root.branch, root.group, root.element}), (std::array{-1, -1, -1, -1}));
    const CCorvTree::Path branch = CCorvTree::PathOf(tree.FindMachineBranch(8, CCorvTree::TunewareBranch));
    // The Tuneware branch is the machine's third child, 2 when counted from 0. It lies above
    // groups and elements, so those two stay -1.
    EXPECT_EQ((std::array{branch.slot, branch.branch, branch.group, branch.element}),
              (std::array{8, 2, -1, -1}));
}

TEST_F(Tree, ALongerLabelWidensTheColumnSoThatItIsShownWhole) {
    // The window is kept narrow so that the long label needs more room than the view offers.
    tree.resize(220, 400);
    tree.show();
    tree.AddMachine(8, "EIGHT", "Nominal working");
    QCoreApplication::processEvents();
    const QString longText = QStringLiteral("Connection not possible on the port chosen for this machine");
    tree.SetMachineTextLabel(8, longText);
    QCoreApplication::processEvents();
    // Strictly greater, because the indentation and the check box take up part of the column in
    // front of the text.
    EXPECT_GT(tree.columnWidth(0), tree.fontMetrics().horizontalAdvance(longText));
}
