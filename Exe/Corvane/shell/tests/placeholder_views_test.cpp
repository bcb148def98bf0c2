/*
 * Checks that machine names and status texts holding markup reach the user letter for letter, both
 * in the tree's nodes and in their tool tips.
 */
#include "shell/placeholder_views.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QTextDocument>
#include <QTreeWidget>

namespace {
// What a tool tip shows once Qt has laid it out.
QString Shown(const QString& toolTip) {
    QTextDocument document;
    // Qt guesses in the same way whether a tool tip is rich text, so the result is what the user
    // reads, whether the tip was escaped or left plain.
    if (Qt::mightBeRichText(toolTip))
        document.setHtml(toolTip);
    else
        document.setPlainText(toolTip);
    return document.toPlainText();
}

TEST(PlaceholderViews, MachineNodesShowNameAndStatusAsTheyStand) {
    QWidget parent;
    PlaceholderViews views(&parent);
    views.SetRootText("CORVNET (USBCAN) ");
    views.AddMachine(8, "<b>ECU</b>", "<img src='x'>No connection & more");
    auto* tree = qobject_cast<QTreeWidget*>(views.TreeWidget());
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* node = tree->topLevelItem(0)->child(0);
    // A tree item draws its text as plain text, so the name must stand there unescaped.
    EXPECT_EQ(node->text(0), QStringLiteral("<b>ECU</b>"));
    EXPECT_EQ(Shown(node->toolTip(0)), QStringLiteral("<img src='x'>No connection & more"));
    views.SetMachineStatus(8, "<i>Nominal working</i>");
    EXPECT_EQ(Shown(node->toolTip(0)), QStringLiteral("<i>Nominal working</i>"));
    views.RemoveMachine(8);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
}
}  // namespace
