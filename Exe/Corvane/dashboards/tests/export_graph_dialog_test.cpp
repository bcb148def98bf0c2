// The export-graph dialog: which machine it opens on and how a choice is taken.
#include "dashboards/export_graph_dialog.h"
#include "board_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

namespace boardtest {
namespace {

class ExportDialog : public BoardFixture {};

TEST_F(ExportDialog, OpensOnTheSourceMachineElseOnTheFirst) {
    Connect();
    CCorvMac left(41, 3, host), right(42, 5, host);
    struct Case {
        std::vector<const CCorvMac*> candidates;
        int selected;
        int slot;
    };
    const Case cases[] = {
        {{&left, machine.get(), &right}, 1, kSlot},
        {{&right, &left}, 0, 5},
        {{}, -1, -1},
    };
    for (const Case& c : cases) {
        CCorvExpgrpDialog dialog(nullptr, *machine, c.candidates);
        EXPECT_EQ(dialog.Machines().count(), static_cast<int>(c.candidates.size()));
        EXPECT_EQ(dialog.Machines().currentIndex(), c.selected);
        EXPECT_EQ(dialog.ChosenSlot(), c.slot);
    }
    CCorvExpgrpDialog dialog(nullptr, *machine, {&left, machine.get(), &right});
    EXPECT_EQ(dialog.Machines().itemText(2), right.GetName());
}

TEST_F(ExportDialog, AChoiceCountsWhenTheListClosesOnIt) {
    Connect();
    CCorvMac left(41, 3, host), right(42, 5, host);
    CCorvExpgrpDialog dialog(nullptr, *machine, {&left, machine.get(), &right});
    QComboBox& list = dialog.Machines();
    emit list.activated(2);
    EXPECT_EQ(dialog.ChosenSlot(), 5);
    // Scrolling the list without closing it changes nothing, and leaving it shows the choice again.
    list.setCurrentIndex(0);
    EXPECT_EQ(dialog.ChosenSlot(), 5);
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(&list, &leave);
    EXPECT_EQ(list.currentIndex(), 2);
}

}  // namespace
}  // namespace boardtest
