// The views the frame shows: machine nodes show their names and states as they stand.
#include "pages/machine_tree.h"
#include "pages/page_views.h"
#include "pages/pages_host.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QTextDocument>
#include <QTreeWidget>

namespace {
// What a tool tip shows once Qt has laid it out.
QString Shown(const QString& toolTip) {
    QTextDocument document;
    // Text that looks like markup is laid out as HTML, so an unescaped <i> tag would vanish from
    // the result and the comparison would fail.
    if (Qt::mightBeRichText(toolTip))
        document.setHtml(toolTip);
    else
        document.setPlainText(toolTip);
    return document.toPlainText();
}

// A host that answers with null or empty values and drops notifications, so the views can be
// tested without a document.
class NoDocument final : public PagesHost {
public:
    CCorvMac* GetMachine(int) const override { return nullptr; }
    QString GetDataStatusText(int) const override { return {}; }
    QString GetStartDir() const override { return {}; }
    QWidget* MainWindow() const override { return nullptr; }
    void PostViewNotify(int, int) override {}
    void TrackPortMenu(const MenuTarget&, QPoint) override {}
};

TEST(Views, MachineNodesShowNameAndStatusAsTheyStand) {
    NoDocument document;
    PageViews views(document, Qt::yellow, Qt::red);
    views.SetRootText("CORVNET (USBCAN) ");
    views.AddMachine(8, "<b>ECU</b>", "<img src='x'>No connection & more");
    QTreeWidget* tree = views.Tree();
    ASSERT_NE(tree, nullptr);
    // The trailing space of the root text has to survive.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("CORVNET (USBCAN) "));
    QTreeWidgetItem* node = tree->topLevelItem(0)->child(0);
    EXPECT_EQ(node->text(0), QStringLiteral("<b>ECU</b>"));
    // The status is shown in two places: the child item takes it as plain text, while the tool tip
    // may be read as markup and has to come out the same.
    EXPECT_EQ(node->child(CCorvTree::MachineText)->text(0),
              QStringLiteral("<img src='x'>No connection & more"));
    EXPECT_EQ(Shown(node->toolTip(0)), QStringLiteral("<img src='x'>No connection & more"));
    // The node pointer from before is used again below, so the change has to reach the existing
    // item and its tool tip, not a new node.
    views.SetMachineStatus(8, "<i>Nominal working</i>");
    EXPECT_EQ(Shown(node->toolTip(0)), QStringLiteral("<i>Nominal working</i>"));
    EXPECT_EQ(node->child(CCorvTree::MachineText)->text(0), QStringLiteral("<i>Nominal working</i>"));
    views.RemoveMachine(8);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
}
}  // namespace
