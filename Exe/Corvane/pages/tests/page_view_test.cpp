// The tab view with a real machine: pages open and close with the tree, the keys walk the fields
// and change values that reach the bus, the grids select and edit, and a change paints one cell.
#include "Tests/support/right_click.h"
#include "dataitems/value_buffer.h"
#include "fake_grid_item.h"
#include "machine/machine_function.h"
#include "page_fixture.h"
#include "pages/grid_list.h"
#include "pages/list_header.h"
#include "pages/machine_tree.h"
#include "pages/number_dialog.h"
#include "pages/page_window.h"
#include "pages/pages_texts.h"
#include "pages/status_bars.h"
#include "pages/tab_view.h"
#include "pages/var_list.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>

using namespace pagestest;

namespace {
/// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    // The watched widget does not own the counter, which can sit on a test's stack: Qt drops an
    // event filter when the filter object is destroyed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    // Tests set this back to zero once the window has settled, so the number read later covers
    // just the step under test.
    int paints = 0;

protected:
    // Returning false passes the event on, so the watched widget still paints; true would swallow
    // it and change what is being measured.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

/// Runs fn on the modal dialog that opens next.
template <typename Fn>
void WhenDialogOpens(Fn fn) {
    // Must be called before the key or click that opens the dialog: that call blocks in the
    // dialog's own event loop, and the zero timer fires inside that loop. The callable is copied
    // into the timer, but what it captured by reference has to outlive the dialog.
    QTimer::singleShot(0, [fn] {
        // If no modal dialog is open when the timer fires, fn never runs and the timer is spent.
        // Tests rely on this by setting a flag in fn and checking that it stayed false.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        fn(*dialog);
    });
}

/// Types a text into the dialog's edit and presses OK.
void TypeAndAccept(QDialog& dialog, const QString& text, QString* shown = nullptr) {
    // Takes the first line edit found in the dialog, which must have one. The text it offered is
    // read before it is overwritten, so a test can check what the dialog remembered.
    auto* edit = dialog.findChild<QLineEdit*>();
    if (shown != nullptr) *shown = edit->text();
    edit->setText(text);
    // Ends the dialog's event loop, so the key press or click that opened it returns to the test
    // with the value applied.
    dialog.accept();
}

// Qt reports the same key code for both plus keys; this modifier is what tells the keypad's from
// the main keyboard's.
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// Adds to the fixture the lookups and page switches these tests share. Connect has to run first,
// since they all need the machine or its open pages.
class Pages : public PageFixture {
protected:
    /// The tree's group index of the ENGINE function.
    int EngineGroup() const {
        // The tree counts groups by position in the function order, not by function id, so the id
        // is turned into its index. An id that is not in the order would give the order's size,
        // which is no group.
        const std::vector<int>& order = machine->Objects().FunctionOrder();
        return static_cast<int>(std::find(order.begin(), order.end(), machine->GetFncId("ENGINE")) -
                                order.begin());
    }
    // The cast is to a reference, so an item of another type throws instead of handing the test a
    // null pointer.
    FakeGridItem& Map() const { return dynamic_cast<FakeGridItem&>(*machine->FindDatByName("IGNITION")); }
    // Brings a page that Connect opened to the front and paints it, so that texts exist and paint
    // counts start from a settled window.
    void ShowMaps() {
        View().ActivatePage(kSlot, SupId("MAPS"));
        Paint();
    }
    void ShowSettings() {
        View().ActivatePage(kSlot, SupId("SETTINGS"));
        Paint();
    }
};
}  // namespace

// Walks both ways between tree and tabs: a tick opens or closes a tab, and closing the last page
// removes the function's node along with the bars.
TEST_F(Pages, TheApplicationsPagesOpenAsTabsAndTickingOpensOrClosesThem) {
    Connect();
    EXPECT_EQ(TabTitles(), (QStringList{"Engine::Settings", "Engine::Maps"}));
    const int group = EngineGroup();
    QTreeWidgetItem* settings = Tree().FindPageItem(kSlot, group, 0);
    QTreeWidgetItem* maps = Tree().FindPageItem(kSlot, group, 1);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(settings->text(0), "Settings");
    EXPECT_EQ(Tree().FindPageGroupItem(kSlot, group)->text(0), "Engine");
    EXPECT_TRUE(CCorvTree::IsChecked(settings));

    Tree().ClickCheckBox(settings);
    EXPECT_EQ(TabTitles(), QStringList{"Engine::Maps"});
    // The item is looked up again instead of using the pointer from above, because closing pages
    // can take nodes out of the tree.
    EXPECT_FALSE(CCorvTree::IsChecked(Tree().FindPageItem(kSlot, group, 0)));
    Tree().ClickCheckBox(Tree().FindPageItem(kSlot, group, 0));
    // Tabs stand in the order they were opened, so the reopened settings page comes after the
    // maps, at index 1, and not back in its first place.
    EXPECT_EQ(TabTitles(), (QStringList{"Engine::Maps", "Engine::Settings"}));
    EXPECT_EQ(View().CurrentTab(), 1) << "the page opened is shown";
    EXPECT_TRUE(View().Bars().isVisible());
    EXPECT_EQ(View().Bars().TitleBar().Text(), " V8:042");
    EXPECT_EQ(View().Bars().StateBar().Text(), " Machine state : Nominal working");

    Tree().ClickCheckBox(Tree().FindPageItem(kSlot, group, 0));
    Tree().ClickCheckBox(Tree().FindPageItem(kSlot, group, 1));
    EXPECT_EQ(View().TabCount(), 0);
    EXPECT_FALSE(View().Bars().isVisible()) << "without a page the bars go";
    // The label is found by object name, so renaming it in the view breaks this lookup.
    const auto* hint = View().findChild<QLabel*>(QStringLiteral("NoPageHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible()) << "and the empty pane says what to do";
    EXPECT_EQ(Tree().FindPageGroupItem(kSlot, group), nullptr)
        << "an application function without a page to show leaves the tree";
}

// The box clicked here belongs to a node that its own click removes, so the tree must not touch
// that node once the pages are closed.
TEST_F(Pages, UntickingAFunctionWhoseLastPageItClosesLeavesTheTreeWhole) {
    Connect();
    const int group = EngineGroup();
    // Its pages go with it, and with them the function's node: the box is not ticked after it.
    Tree().ClickCheckBox(Tree().FindPageItem(kSlot, group, 1));
    // One page has to be left, so that the click on the function closes its last one.
    ASSERT_EQ(TabTitles(), QStringList{"Engine::Settings"});
    Tree().ClickCheckBox(Tree().FindPageGroupItem(kSlot, group));
    EXPECT_EQ(View().TabCount(), 0);
    EXPECT_EQ(Tree().FindPageGroupItem(kSlot, group), nullptr);
    // The TuneWare branch itself stays in the tree; just its children are gone.
    EXPECT_EQ(Tree().FindMachineBranch(kSlot, CCorvTree::TunewareBranch)->childCount(), 0);
}

TEST_F(Pages, AnOpenPageOpensNoSecondTabAndAnUnknownPageChangesNothing) {
    Connect();
    // The key holds the slot in the high 16 bits and the page id in the low 16: slot 3 and page 7
    // give 3 × 65536 + 7 = 0x00030007.
    EXPECT_EQ(CCorvView::PageKey(3, 7), 0x00030007u);
    const int current = View().CurrentTab();
    // The result says whether the page is open afterwards, not whether a tab was added: 1 for a
    // page already open, 0 for an unknown page or an empty slot. The tab count below shows that
    // none of the three calls added a tab.
    EXPECT_EQ(View().OpenPage(kSlot, SupId("SETTINGS")), 1);
    EXPECT_EQ(View().OpenPage(kSlot, 999), 0);
    EXPECT_EQ(View().OpenPage(kSlot + 1, SupId("SETTINGS")), 0) << "no machine in that slot";
    EXPECT_EQ(View().TabCount(), 2);
    EXPECT_EQ(View().CurrentTab(), current);
    EXPECT_EQ(View().PageKeyOf(0), CCorvView::PageKey(kSlot, SupId("SETTINGS")));
    EXPECT_EQ(View().PageKeyOf(1), CCorvView::PageKey(kSlot, SupId("MAPS")));
}

// Closing must hand over to a neighbour that is ready for use, and must release the control ids,
// or later pages would find them taken.
TEST_F(Pages, ClosingTheCurrentTabEntersTheNextOneAndTheMachineTakesAllItsTabs) {
    Connect();
    ShowSettings();
    EXPECT_EQ(View().ClosePage(kSlot, SupId("SETTINGS")), 1);
    EXPECT_EQ(TabTitles(), QStringList{"Engine::Maps"});
    EXPECT_EQ(View().CurrentTab(), 0);
    // Control indexes start at 0 on the current page, so index 0 now means the map's grid where it
    // meant the variable list before.
    EXPECT_NE(GridList(0), nullptr) << "the page entered is laid out";
    // Closing a page that has no tab any more is answered with 0 and changes nothing.
    EXPECT_EQ(View().ClosePage(kSlot, SupId("SETTINGS")), 0);
    View().CloseMachinePages(kSlot);
    EXPECT_EQ(View().TabCount(), 0);
    EXPECT_EQ(View().ControlIds().TakenCount(), 0) << "every list gave its ids back";
}

// The five rows are the read-only engine speed (0), the speed limit (1), the idle speed (2), an
// item that is not exchanged (3) and the guarded one (4). Tab therefore goes round 1, 2, 3 and
// back to 1.
TEST_F(Pages, TabSkipsReadOnlyAndGuardedRowsAndKeypadPlusSendsOneWrite) {
    Connect();
    // A higher number is a lower right: the current level 4 does not reach the level 3 asked for.
    machine->Levels().SetCurrent(12, 4);  // GUARDED asks level 3 of right 12
    ShowSettings();
    CVarListCtrl* rows = VarList();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->DefinedRows(), 5);
    EXPECT_EQ(rows->CurrentRow(), 1) << "the engine speed is read-only";
    EXPECT_EQ(rows->ValueOf(1).trimmed(), "7000");
    Press(Qt::Key_Tab);
    EXPECT_EQ(VarList()->CurrentRow(), 2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(VarList()->CurrentRow(), 3);
    Press(Qt::Key_Tab);
    EXPECT_EQ(VarList()->CurrentRow(), 1) << "past the guarded row the page wraps to its first field";
    // Backwards the wrap works too: from the first field, row 1, to row 3, passing over the
    // guarded row 4.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(VarList()->CurrentRow(), 3);
    // Back to row 1, since the plus keys below have to act on the speed limit, which is object 17.
    Press(Qt::Key_Tab);

    // Frames sent while connecting are left out by counting from here.
    const size_t before = host.sent.size();
    Press(Qt::Key_Plus);  // the main keyboard's plus steps nothing
    Press(Qt::Key_Plus, kKeypad);
    RunFor(20);
    // Compares the whole list of writes, so a step taken by the main keyboard's plus would show up
    // as a second entry.
    EXPECT_EQ(WritesTo(17), std::vector<uint16_t>{7001});
    size_t writes = 0;
    // Counts 2-byte data frames to any object, leaving out remote frames, which ask for a value
    // and carry none. A write to a wrong object would be counted as well.
    for (size_t i = before; i < host.sent.size(); ++i)
        if ((host.sent[i].flags & WC_FLAG_REMOTE) == 0 && host.sent[i].length == 2) ++writes;
    EXPECT_EQ(writes, 1u);
    // Without this the row could still hold the text from before the step.
    Paint();
    EXPECT_EQ(VarList()->ValueOf(1).trimmed(), "7001");
    EXPECT_NE(VarList()->FlagsOf(1) & CVarListCtrl::kEditable, 0u) << "a changed value is drawn emphasised";
}

// The cases form a chain, each starting from the value the one before left: 7000, 7001, 7011,
// 7111, then back through 7011 and 7001 to 7000. Reordering them changes the expected numbers.
TEST_F(Pages, TheStepsOfEveryKeyGoTheirWayAndLevelsThatFallShortStopThem) {
    Connect();
    ShowSettings();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        uint16_t expected;
    };
    // LIMIT starts at 7000: additive 1, 10, 100, multiplicative by the factor table.
    const Case cases[] = {
        {Qt::Key_Plus, kKeypad, 7001},
        {Qt::Key_Plus, kKeypad | Qt::ShiftModifier, 7011},
        {Qt::Key_Plus, kKeypad | Qt::ControlModifier, 7111},
        {Qt::Key_Minus, kKeypad | Qt::ControlModifier, 7011},
        {Qt::Key_Minus, kKeypad | Qt::ShiftModifier, 7001},
        {Qt::Key_Minus, kKeypad, 7000},
    };
    for (const Case& c : cases) {
        Press(c.key, c.modifiers);
        RunFor(10);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(WritesTo(17).empty());
        EXPECT_EQ(WritesTo(17).back(), c.expected) << c.key << " " << c.modifiers;
    }
    const size_t writes = WritesTo(17).size();
    // Level 7 takes the right away while the page is already open, so the check has to happen at
    // the key press and not just when the page is laid out.
    machine->Levels().SetCurrent(5, 7);  // the settings' right now asks more than they have
    Press(Qt::Key_Plus, kKeypad);
    RunFor(20);
    EXPECT_EQ(WritesTo(17).size(), writes);
    // The refused step must not show on the screen either: the row still reads the value that was
    // last written.
    EXPECT_EQ(VarList()->ValueOf(1).trimmed(), "7000");
}

TEST_F(Pages, AValueAtItsLimitAndKeysThatAreNotTheFieldsSendNothing) {
    Connect();
    ShowSettings();
    // The offset would give 7000 + 2500 = 9500, which is cut to the maximum of 9000. Starting from
    // the limit, the upward steps below have nowhere to go.
    WhenDialogOpens([](QDialog& dialog) { TypeAndAccept(dialog, QStringLiteral("+2500")); });
    Press(Qt::Key_Plus, kKeypad | Qt::ControlModifier | Qt::AltModifier);
    RunFor(20);
    ASSERT_EQ(WritesTo(17).back(), 9000) << "an offset past the maximum stops at it";
    // Taken after the one write that reached the maximum; the writes and the prompts must both
    // stay at these counts.
    const size_t writes = WritesTo(17).size();
    const size_t questions = prompts.shown.size();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    // On a list of variables: steps past the maximum, arrows, the map's keys and the reset.
    const Case cases[] = {
        {Qt::Key_Plus, kKeypad},
        {Qt::Key_Plus, kKeypad | Qt::ControlModifier},
        {Qt::Key_Asterisk, kKeypad},
        {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},
    };
    // Every key is checked by itself, so a failure names the key that sent something or moved the
    // current row.
    for (const Case& c : cases) {
        Press(c.key, c.modifiers);
        RunFor(20);
        EXPECT_EQ(WritesTo(17).size(), writes) << c.key << " " << c.modifiers;
        EXPECT_EQ(VarList()->CurrentRow(), 1) << c.key << " " << c.modifiers;
    }
    EXPECT_EQ(prompts.shown.size(), questions) << "a variable is not reset with Esc";
    Paint();
    EXPECT_EQ(VarList()->ValueOf(1).trimmed(), "9000");
}

TEST_F(Pages, AnItemThatIsNotExchangedChangesInTheProgramAndSendsNothing) {
    Connect();
    ShowSettings();
    // Two Tabs lead from row 1, where the page starts, to row 3, the item that lives in the
    // program alone.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(VarList()->CurrentRow(), 3);
    const size_t sent = host.sent.size();
    // Shift makes the step 10, as it does for the speed limit, so the 60 below is one such step.
    Press(Qt::Key_Plus, kKeypad | Qt::ShiftModifier);
    RunFor(20);
    Paint();
    EXPECT_EQ(VarList()->ValueOf(3).trimmed(), "60");
    // Looks at frames to any object, since an item that is not exchanged must not send under
    // another item's number either.
    for (size_t i = sent; i < host.sent.size(); ++i)
        EXPECT_NE(host.sent[i].length, 2u) << "no write went out";
}

// Guards the cost of a new value: the cell is redrawn on its own, and neither the page nor its
// canvas receives a paint event.
TEST_F(Pages, OneChangedValuePaintsOneCellAndNeverThePage) {
    Connect();
    ShowSettings();
    CVarListCtrl* rows = VarList();
    CCorvDialog* page = View().GetPageWindow(View().CurrentTab());
    // The filters go in before the settling paint, and the counts are cleared after it, so events
    // left over from opening the page are not blamed on the new value.
    PaintCounter pagePaints(page);
    PaintCounter canvasPaints(page->Canvas());
    Paint();
    const long cells = rows->CellsPainted();
    pagePaints.paints = 0;
    canvasPaints.paints = 0;
    // The value comes low byte first: 0x20 and 0x08 make 0x0820, which is 2080.
    machine->OnFrame(machinetest::DataFrame(kStation, 16, {0x20, 0x08}, 1), now);  // RPM 2080, unasked
    Paint();
    EXPECT_EQ(rows->ValueOf(0).trimmed(), "2080");
    EXPECT_EQ(rows->CellsPainted() - cells, 1);
    EXPECT_EQ(pagePaints.paints, 0);
    EXPECT_EQ(canvasPaints.paints, 0);
    // The same bytes once more: the list has to compare with what it shows, since a frame's
    // arrival alone must not cause a repaint.
    machine->OnFrame(machinetest::DataFrame(kStation, 16, {0x20, 0x08}, 1), now);
    Paint();
    EXPECT_EQ(rows->CellsPainted() - cells, 1) << "the same value again paints nothing";
}

// Making texts costs time, so a hidden page puts it off. What must not get lost is that a value
// changed, or the page would come back with old texts.
TEST_F(Pages, APageBehindAnotherTabMakesNoTextsUntilItIsShownAgain) {
    Connect();
    ShowSettings();
    FakeGridItem& item = Map();
    // The fake item counts in this field how often it is asked to make a text; setting it to zero
    // limits the count to what follows.
    item.formats = 0;
    item.SetCell(1, 1, 999);
    item.SetCell(2, 2, 998);
    item.RefreshPageValue();
    EXPECT_EQ(item.formats, 0) << "the map's page is behind the settings";
    ShowMaps();
    // Entering the page makes up for the missed refresh, with no further call from the item.
    EXPECT_GT(item.formats, 0);
    EXPECT_EQ(GridList(0)->CellText(1, 1).trimmed(), "999");
    EXPECT_EQ(GridList(0)->CellText(2, 2).trimmed(), "998");

    machine->OnFrame(machinetest::DataFrame(kStation, 16, {0x20, 0x08}, 1), now);  // RPM 2080, unasked
    ShowSettings();
    EXPECT_EQ(VarList()->ValueOf(0).trimmed(), "2080") << "a value that came while hidden shows at once";
}

// Runs the same sequence with and without a filter on the engine speed, because a filtered value
// can still move after its last frame has arrived.
TEST_F(Pages, ValuesThatCameWhileThePageWasBehindAnotherTabShowTheNewestOneWhenItIsBack) {
    struct Case {
        const char* name;
        const char* filter;  // the engine speed's filter
    };
    const Case cases[] = {{"unfiltered", ""}, {"filtered", ",FLT=100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter is added to the register by replacing a known piece of it with itself plus
        // the filter. In the unfiltered case the suffix is empty and the text stays as it was.
        QByteArray text(kPagesRegister);
        text.replace("HELP=\"Measured engine speed\"",
                     QByteArray("HELP=\"Measured engine speed\"") + c.filter);
        Connect(text.constData());
        ShowSettings();
        ShowMaps();
        // Four values arrive while the maps are in front, each split into low and high byte: 2110
        // is 0x083E and goes out as 0x3E, 0x08. Just the last may be shown when the page is back.
        for (uint16_t rpm : {2080, 2090, 2100, 2110}) {
            machine->OnFrame(
                machinetest::DataFrame(kStation, 16,
                                       {static_cast<uint8_t>(rpm & 0xFF), static_cast<uint8_t>(rpm >> 8)}, 1),
                now);
            RunFor(50);
        }
        RunFor(200);  // the filter settles on the last value
        ShowSettings();
        EXPECT_EQ(VarList()->ValueOf(0).trimmed(), "2110");
        // 0x48 and 0x08 make 0x0848, which is 2120. The page is in front now, so this checks that
        // ordinary updates go on after the return.
        machine->OnFrame(machinetest::DataFrame(kStation, 16, {0x48, 0x08}, 1), now);  // 2120
        RunFor(200);
        EXPECT_EQ(VarList()->ValueOf(0).trimmed(), "2120") << "on the screen, told again";
        // Gives the next case a fresh machine. The SetUp after the last case leaves the fixture
        // built for the TearDown that the test framework calls itself.
        TearDown();
        SetUp();
    }
}

// Here the page is the current tab all the time; it is the window around it that cannot be seen,
// and this must stop the texts just the same.
TEST_F(Pages, APageOfAWindowOffTheScreenMakesNoTextsAndCatchesUpWhenTheWindowComesBack) {
    struct Way {
        // Plain function pointers suffice because the lambdas in the table capture nothing.
        const char* name;
        void (*leave)(QWidget&);
        void (*back)(QWidget&);
    };
    const Way ways[] = {
        {"minimised", [](QWidget& w) { w.showMinimized(); }, [](QWidget& w) { w.showNormal(); }},
        {"hidden", [](QWidget& w) { w.hide(); }, [](QWidget& w) { w.show(); }},
    };
    Connect();
    ShowMaps();
    FakeGridItem& item = Map();
    // Raised before every use, so the cell gets 901, 902, 903 and 904 in turn, and an old text can
    // never pass for a new one.
    int value = 900;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.leave(*window);
        // Lets the window handle its leaving before the value changes; otherwise the page might
        // still count as visible.
        Paint();
        item.formats = 0;
        item.SetCell(1, 1, ++value);
        item.RefreshPageValue();
        EXPECT_EQ(item.formats, 0) << "nobody can see the page";
        // The list still holds its old text, which shows that the work was put off and not merely
        // left uncounted.
        EXPECT_NE(GridList(0)->CellText(1, 1).trimmed(), QString::number(value));

        way.back(*window);
        Paint();
        EXPECT_GT(item.formats, 0);
        EXPECT_EQ(GridList(0)->CellText(1, 1).trimmed(), QString::number(value));
        item.formats = 0;
        item.SetCell(1, 1, ++value);
        item.RefreshPageValue();
        // Read without a paint in between: on a visible page the refresh itself makes the text.
        EXPECT_EQ(GridList(0)->CellText(1, 1).trimmed(), QString::number(value)) << "on screen, at once";
    }
}

// Half a second of ticks with unchanged values must cost nothing, neither texts nor painted cells.
TEST_F(Pages, AShownPageWhoseValuesStayMakesNoTextsAndPaintsNothing) {
    Connect();
    ShowMaps();
    FakeGridItem& item = Map();
    const long cells = GridList(0)->CellsPainted();
    item.formats = 0;
    RunFor(500);
    Paint();
    EXPECT_EQ(item.formats, 0);
    EXPECT_EQ(GridList(0)->CellsPainted(), cells);
}

// Factor and offset keep separate texts: the first dialog offers 1.0000, the offset starts at
// +0.00, and a later factor dialog offers the typed 1.1 again.
TEST_F(Pages, TheFactorDialogMultipliesAndShowsItsFactorAgainNextTime) {
    Connect();
    ShowSettings();
    QString shown;
    WhenDialogOpens([&](QDialog& dialog) { TypeAndAccept(dialog, QStringLiteral("1.1"), &shown); });
    Press(Qt::Key_Asterisk, kKeypad | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown, "1.0000");
    RunFor(20);
    EXPECT_EQ(WritesTo(17).back(), 7700);

    // The sign typed is the one that counts, and the minus key does not turn it round: 7700 - 25 =
    // 7675, not 7725.
    WhenDialogOpens([&](QDialog& dialog) { TypeAndAccept(dialog, QStringLiteral("-25"), &shown); });
    Press(Qt::Key_Minus, kKeypad | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown, "+0.00");
    RunFor(20);
    EXPECT_EQ(WritesTo(17).back(), 7675);

    WhenDialogOpens([&](QDialog& dialog) {
        shown = dialog.findChild<QLineEdit*>()->text();
        dialog.reject();
    });
    // The slash key opens the same factor dialog as the asterisk, so it offers the factor typed
    // there.
    Press(Qt::Key_Slash, kKeypad | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown, "1.1");
    RunFor(20);
    EXPECT_EQ(WritesTo(17).back(), 7675) << "a cancelled dialog changes nothing";
}

// Some X layouts turn Ctrl+Alt with a keypad key into a special symbol, and Qt then reports an
// unrelated key or none. The view has to recognise the native symbol.
TEST_F(Pages, CtrlAltKeypadKeysAsAnXLayoutRenamesThemOpenTheFactorAndOffsetDialogs) {
    Connect();
    ShowSettings();
    struct Case {
        int key;  // what Qt reports for the renamed key
        quint32 keySymbol;
        const char* typed;
        uint16_t expected;
    };
    // LIMIT starts at 7000.
    const Case cases[] = {
        {Qt::Key_ClearGrab, 0x1008FE21, "1.1", 7700},  // keypad *
        {0, 0x1008FE20, "0.5", 3850},                  // keypad /
        {0, 0x1008FE23, "-25", 3825},                  // keypad -
        {0, 0x1008FE22, "+75", 3900},                  // keypad +
    };
    for (const Case& c : cases) {
        bool opened = false;
        WhenDialogOpens([&](QDialog& dialog) {
            opened = true;
            TypeAndAccept(dialog, QString::fromLatin1(c.typed));
        });
        // Built by hand because Press takes no native symbol. The symbol goes in as the native
        // virtual key, and the keypad modifier is absent.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier | Qt::AltModifier, 0, c.keySymbol, 0);
        // Sent directly, so the call returns once the dialog has closed; a posted event would let
        // the checks run too early.
        QApplication::sendEvent(&View(), &press);
        Pump();
        RunFor(20);
        EXPECT_TRUE(opened) << c.keySymbol;
        ASSERT_FALSE(WritesTo(17).empty());
        EXPECT_EQ(WritesTo(17).back(), c.expected) << c.keySymbol;
    }
}

// Two ways of counting cells meet here. Selection, Cell, CellText and IsCellEditable count data
// cells from 0, while LookOf, GridLines and GridColumns include the scales as line and column 0.
TEST_F(Pages, ShiftArrowsSelectFourCellsAndAFactorChangesOnlyThem) {
    Connect();
    ShowMaps();
    CGridListCtrl* map = GridList(0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GridLines(), FakeGridItem::kLines + 1);
    EXPECT_EQ(map->GridColumns(), FakeGridItem::kColumns + 1);
    EXPECT_EQ(map->Selection(), (CellRange{0, 0, 0, 0})) << "the current control shows its selection";
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    // A range reads first column, first line, last column, last line.
    EXPECT_EQ(map->Selection(), (CellRange{0, 0, 1, 1}));
    EXPECT_EQ(map->LookOf(1, 1).brush, QColor(0xFF, 0xF0, 0x00));
    EXPECT_EQ(map->LookOf(3, 1).brush, View().Style().window);
    EXPECT_EQ(map->LookOf(0, 2).brush, View().Style().highlight) << "the scale of a selected line is crossed";
    EXPECT_EQ(map->LookOf(0, 5).brush, View().Style().buttonShadow);

    WhenDialogOpens([](QDialog& dialog) { TypeAndAccept(dialog, QStringLiteral("1.1")); });
    Press(Qt::Key_Asterisk, kKeypad | Qt::ControlModifier | Qt::AltModifier);
    FakeGridItem& item = Map();
    // The start values are 100 + column + 16 × line, and results are rounded to the nearest: 116 ×
    // 1.1 = 127.6 becomes 128 and 117 × 1.1 = 128.7 becomes 129. Cutting off the fraction would
    // give 127 and 128.
    EXPECT_EQ(item.Cell(0, 0), 110);  // 100 × 1.1
    EXPECT_EQ(item.Cell(1, 0), 111);
    EXPECT_EQ(item.Cell(0, 1), 128);  // 116 × 1.1
    EXPECT_EQ(item.Cell(1, 1), 129);
    EXPECT_EQ(item.Cell(2, 0), 102) << "outside the selection nothing changes";
    EXPECT_EQ(item.Cell(0, 2), 132);
    EXPECT_EQ(map->CellText(1, 1).trimmed(), "129");
    // True for a cell changed from its stored value and false for an untouched one, whatever the
    // name suggests.
    EXPECT_TRUE(map->IsCellEditable(1, 1));
    EXPECT_FALSE(map->IsCellEditable(2, 0));
    EXPECT_EQ(item.lastReadMode, -1) << "the map is written";

    // Each Escape takes one answer from the queue, so the answer must be there before the key is
    // pressed. After No the changed values stay.
    prompts.answers.push_back(Answer::No);
    Press(Qt::Key_Escape);
    EXPECT_EQ(item.Cell(1, 1), 129);
    prompts.answers.push_back(Answer::Yes);
    Press(Qt::Key_Escape);
    EXPECT_EQ(prompts.shown.back(), "Reinitialize the data to its initial value ?");
    EXPECT_EQ(item.Cell(1, 1), 117);
    EXPECT_EQ(map->CellText(1, 1).trimmed(), "117");
    Press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(map->Selection(), (CellRange{0, 0, 0, 1})) << "Shift+Left takes the last column off";
}

// Emphasis depends on comparing the value with the stored one, not on whether the cell was ever
// edited.
TEST_F(Pages, AChangedMapCellIsDrawnPlainAgainOnceItHoldsTheStoredValue) {
    Connect();
    ShowMaps();
    CGridListCtrl* map = GridList(0);
    ASSERT_NE(map, nullptr);
    // No selection is made first, so the factor goes to the single cell (0, 0) with which the page
    // starts.
    WhenDialogOpens([](QDialog& dialog) { TypeAndAccept(dialog, QStringLiteral("1.1")); });
    Press(Qt::Key_Asterisk, kKeypad | Qt::ControlModifier | Qt::AltModifier);
    Paint();
    ASSERT_EQ(Map().Cell(0, 0), 110);
    EXPECT_TRUE(map->LookOf(1, 1).emphasised) << "the changed value";

    prompts.answers = {Answer::Yes};  // back to the value the TuneWare holds
    Press(Qt::Key_Escape);
    Paint();
    ASSERT_EQ(Map().Cell(0, 0), 100);
    // Data cell (0, 0) here and grid cell (1, 1) in the next check are the same cell, once without
    // and once with the scales counted.
    EXPECT_FALSE(map->IsCellEditable(0, 0));
    EXPECT_FALSE(map->LookOf(1, 1).emphasised) << "nothing left to store";
}

// A clicked cell comes packed in one integer, line in the high 16 bits and column in the low ones.
// 0xFFFF in either half reads as -1 and means the scale.
TEST_F(Pages, ClicksOnScalesAndTheOperatingPointFollowing) {
    Connect();
    ShowMaps();
    CGridListCtrl* map = GridList(0);
    CGridListCtrl* table = GridList(1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Selection(), ShownSelection::kNone) << "a grid that is not current shows no selection";
    // A click on the address line of the buffer changes nothing, not even the current control.
    View().OnListCellClicked(1, static_cast<int>((0xFFFFu << 16) | 3u));
    EXPECT_EQ(map->Selection(), (CellRange{0, 0, 0, 0}));
    // Still no current cell: the click had line -1, which a buffer does not accept.
    EXPECT_EQ(table->CurrentRow(), -1);
    View().OnListCellClicked(1, (2 << 16) | 3);
    EXPECT_EQ(table->Selection(), (CellRange{3, 2, 3, 2}));
    EXPECT_EQ(map->Selection(), ShownSelection::kNone);
    // Selection gives what is shown and PendingSelection what is kept, so the map can show its old
    // choice when it becomes current again.
    EXPECT_EQ(map->PendingSelection(), (CellRange{0, 0, 0, 0})) << "hidden, not forgotten";

    // On a map a scale cell can be chosen; its corner cannot.
    View().OnListCellClicked(0, static_cast<int>((4u << 16) | 0xFFFFu));
    EXPECT_EQ(map->Selection(), (CellRange{-1, 4, -1, 4}));
    // Both halves are -1, which is the corner where the scales meet. The click is ignored and the
    // earlier choice stays.
    View().OnListCellClicked(0, static_cast<int>(0xFFFFFFFFu));
    EXPECT_EQ(map->Selection(), (CellRange{-1, 4, -1, 4}));

    FakeGridItem& item = Map();
    item.SetCursor({5, 6, 6, 7});
    Press(Qt::Key_Space);
    EXPECT_TRUE(item.GetCursorTracking());
    EXPECT_EQ(item.GetRange(), (CellRange{5, 6, 6, 7}));
    View().OnListCellClicked(0, (1 << 16) | 1);
    EXPECT_FALSE(item.GetCursorTracking()) << "a click stops the following";
    // Enter jumps to the operating point once, while Space makes the range follow it.
    Press(Qt::Key_Return);
    EXPECT_EQ(map->Selection(), (CellRange{5, 6, 6, 7})) << "Enter goes to the cursor";
}

TEST_F(Pages, AClickOnAVariableRowMakesItCurrentUnlessItCannotBe) {
    Connect();
    ShowSettings();
    View().OnListCellClicked(0, (2 << 16) | 1);
    EXPECT_EQ(VarList()->CurrentRow(), 2);
    View().OnListCellClicked(0, (0 << 16) | 1);
    EXPECT_EQ(VarList()->CurrentRow(), 2) << "the read-only engine speed cannot be chosen";
    Press(Qt::Key_Right);
    EXPECT_EQ(VarList()->CurrentRow(), 2) << "arrows do nothing in a variable list";
}

namespace {
/// The settings of the test TuneWare in three lists: two of variables and a table.
const char* const kSeveralListsRegister = R"({DATA}
VAR(RPM,USR=16,MAX=9000,EMA=TRUE,EME=TRUE)
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(IDLE,USR=18,MAX=3000,INI=800,EME=TRUE,RCE=TRUE)
VAR(TRIM,DYN=1,MAX=100,INI=50,EDI=TRUE)
CNF(TABLE,USR=33,EME=TRUE,RCE=TRUE)
{DISPLAY}
ITEM(RPM,TITLE="Engine speed",HELP="Measured engine speed")
ITEM(LIMIT,TITLE="Speed limit",HELP="Speed of the rev limiter")
ITEM(IDLE,TITLE="Idle speed",HELP="Target speed at idle")
ITEM(TRIM,TITLE="Fuel trim",HELP="Trim of the injection")
ITEM(TABLE,TITLE="Correction table",HELP="Corrections")
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(SETTINGS,TITLE="Settings",LISTVAR(LIMITS,TITLE="Limits",ITEMS=(RPM,LIMIT,TRIM)),
    LISTVAR(SPEEDS,TITLE="Speeds",ITEMS=(IDLE)),LISTBUF(TAB,ITEMS=(TABLE))))
)";
}  // namespace

// Runs every event against every field. An event that lays the page out again must bring back the
// user's field and not fall back to the page's first one, or the next key would change the speed
// limit unnoticed.
TEST_F(Pages, TheCurrentFieldStaysWhereTheUserPutItWhateverThePageIsTold) {
    Connect(kSeveralListsRegister);
    ShowSettings();
    // Row 0 is the read-only engine speed, so the first field that can be current is row 1.
    ASSERT_EQ(VarList(0)->CurrentRow(), 1) << "the page starts on the speed limit";
    CCorvDatDat* limit = machine->FindDatByName("LIMIT");
    CCorvDatDat* trim = machine->FindDatByName("TRIM");
    auto& table = dynamic_cast<FakeGridItem&>(*machine->FindDatByName("TABLE"));
    // Counts how often the mark was set; its parity gives 1 and then 0, so the item's state really
    // changes every time.
    int marked = 0;
    struct Told {
        const char* what;
        std::function<void()> tell;
    };
    const Told told[] = {
        {"another item of the page changes its state",
         [&] {
             ValueBuffer mark{0, nullptr};
             Script::AnswerInteger(mark, ++marked % 2);
             // A fatal check inside a lambda leaves just the lambda; the test itself goes on after
             // it.
             ASSERT_EQ(limit->ScriptSetMark(mark), Script::Done);
         }},
        {"another item is hidden and shown again",
         [&] {
             trim->SetShown(false);
             // Handles the hiding before the item is shown again, so the page goes through both
             // layouts.
             Pump();
             trim->SetShown(true);
         }},
        {"the functions refresh their pages",
         [&] {
             for (const auto& [id, function] : machine->Objects().Functions()) function->NotifyMembers();
         }},
        {"the connection is lost and comes back",
         [&] {
             alive = false;
             // Long enough without a beat for the machine to count as disconnected; the second run
             // gives it time to come back.
             RunFor(2500);
             alive = true;
             RunFor(1000);
         }},
    };
    struct Field {
        const char* what;
        int control;
        int cell;
        // How a step is observed differs by field: a write on the bus for the idle speed, the fake
        // item's own counter for the table.
        std::function<size_t()> steps;
    };
    const Field fields[] = {
        {"the idle speed in the second list", 1, (0 << 16) | 1, [&] { return WritesTo(18).size(); }},
        {"the table", 2, (0 << 16) | 0, [&] { return static_cast<size_t>(table.stepsApplied); }},
    };
    for (const Field& field : fields) {
        for (const Told& event : told) {
            SCOPED_TRACE(std::string(field.what) + ", " + event.what);
            // Chosen afresh for every event, so one that lost the field does not spoil the next
            // round.
            View().OnListCellClicked(field.control, field.cell);
            Press(Qt::Key_Plus, kKeypad);
            RunFor(20);
            ASSERT_EQ(List(field.control)->CurrentRow(), 0);
            event.tell();
            Pump();
            Paint();
            // The list is looked up again, since the event may have removed it and made a new one.
            ASSERT_NE(List(field.control), nullptr);
            EXPECT_EQ(List(field.control)->CurrentRow(), 0);
            EXPECT_EQ(VarList(0)->CurrentRow(), -1) << "the first list is not current";
            // Both counts are taken after the event, so whatever the event itself sent is not
            // mistaken for the key's work.
            const size_t limitWrites = WritesTo(17).size();
            const size_t steps = field.steps();
            Press(Qt::Key_Plus, kKeypad);
            RunFor(20);
            EXPECT_EQ(field.steps(), steps + 1) << "the next step goes to the field the user chose";
            EXPECT_EQ(WritesTo(17).size(), limitWrites) << "and never to the speed limit";
        }
    }
}

// The scale column is fixed at x = 0 and the others slide beneath it: a column stands at (column -
// first visible column) × width.
TEST_F(Pages, InANarrowPaneTheMapScrollsWhileItsLineScaleStays) {
    Connect(kPagesRegister, QSize(220 + 400, 500));
    ShowMaps();
    CGridListCtrl* map = GridList(0);
    ASSERT_TRUE(map->IsScrollBarShown());
    const int width = map->ColumnWidth();
    EXPECT_EQ(map->GridCellRect(0, 3).x(), 0);
    EXPECT_EQ(map->GridCellRect(2, 3).x(), 2 * width);
    map->Scroll(CGridListCtrl::ScrollRequest::LineRight);
    map->Scroll(CGridListCtrl::ScrollRequest::LineRight);
    EXPECT_EQ(map->FirstVisibleColumn(), 2);
    EXPECT_EQ(map->GridCellRect(0, 3).x(), 0) << "the line scale stays";
    // Two columns scrolled: (3 - 2) × width, so column 3 is now the first one beside the scale.
    EXPECT_EQ(map->GridCellRect(3, 3).x(), width);
    // The hit test must use the same shift as the drawing, or a click in a scrolled map would
    // choose another column. One pixel inside the cell avoids its edge.
    EXPECT_EQ(map->HitTest({width + 1, map->GridCellRect(3, 3).y() + 1}).column, 3);
    map->Scroll(CGridListCtrl::ScrollRequest::PageRight);
    EXPECT_EQ(map->FirstVisibleColumn(), map->GridColumns() - map->ScrollPage())
        << "no further than the last page";
    map->Scroll(CGridListCtrl::ScrollRequest::ThumbTrack, 0);
    EXPECT_EQ(map->FirstVisibleColumn(), 0);
    EXPECT_EQ(map->GridCellRect(1, 3).x(), width);

    // Draws what scrolling left to do, so the count below covers just the changed value.
    Paint();
    const long cells = map->CellsPainted();
    Map().SetCell(1, 1, 999);
    Paint();
    EXPECT_EQ(map->CellText(1, 1).trimmed(), "999");
    EXPECT_EQ(map->CellsPainted() - cells, 1) << "one changed cell paints one cell";
}

TEST_F(Pages, F1ShowsTheHelpOfTheCurrentField) {
    Connect();
    ShowSettings();
    View().OnListCellClicked(0, (2 << 16) | 1);
    EXPECT_EQ(View().CurrentHelpText(), "Target speed at idle");
    // The text opens under the field: over it, it would hide the field and the pointer that chose
    // it, and a window manager whose focus follows the pointer would close it at once.
    const auto helpBelowTheField = [&](CDatListCtrl* list, QRect field) {
        Press(Qt::Key_F1);
        // The help popup is a private class of Qt with no public header, so it is found among the
        // top-level windows by its class name.
        const QWidgetList tops = QApplication::topLevelWidgets();
        const auto help = std::find_if(tops.begin(), tops.end(), [](const QWidget* w) {
            return w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == "QWhatsThat";
        });
        if (help == tops.end()) return ::testing::AssertionFailure() << "no help shown";
        const QRect shown = (*help)->geometry();
        (*help)->close();
        // The popup's geometry is in screen coordinates, so the field is moved there before the
        // two are compared.
        const QRect onScreen(list->mapToGlobal(field.topLeft()), field.size());
        // QRect::bottom() is the last line inside the field: for a field ending at 99, help that
        // starts at 100 passes.
        if (shown.top() <= onScreen.bottom())
            return ::testing::AssertionFailure()
                   << "help at " << shown.top() << ", field down to " << onScreen.bottom();
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(
        helpBelowTheField(VarList(), VarList()->CellRect(2, CVarListCtrl::ValueColumn).translated(1, 1)));
    ShowMaps();
    EXPECT_EQ(View().CurrentHelpText(), "Advance by speed and load");
    const CellRange cursor = GridList(0)->Selection();
    // The page starts with one chosen cell, so its first column and line are enough to name it.
    ASSERT_EQ(cursor.firstColumn, cursor.lastColumn);
    // The selection leaves out the scales and GridCellRect counts them, hence the 1 added to both.
    const QRect cell = GridList(0)->GridCellRect(cursor.firstColumn + 1, cursor.firstRow + 1);
    EXPECT_TRUE(helpBelowTheField(GridList(0), cell.translated(1, 1)));
}

// The dialog is never run, just filled and accepted directly. Accepting checks the text first, and
// a refused one leaves the result and the machine untouched.
TEST_F(Pages, TheNumberDialogAsksANewIdentifierWithinItsBounds) {
    Connect();
    CCorvSisNumDialog dialog(*machine, PagesText::NewTransmissionId, CCorvSisNumDialog::kFirstStation,
                             CCorvSisNumDialog::kLastStation, false, kStation);
    EXPECT_EQ(dialog.windowTitle(), "V8:042");
    EXPECT_EQ(dialog.Edit()->text(), "40");
    // 32 and 1023 lie one step outside the range of 33 to 1022; the others are no number and a
    // negative one.
    for (const char* refused : {"32", "1023", "abc", "-40"}) {
        dialog.Edit()->setText(QString::fromLatin1(refused));
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << refused;
        EXPECT_FALSE(machine->PendingIdentifierChange().InProgress()) << refused;
    }
    EXPECT_EQ(prompts.shown.back(), "Please enter an integer between 33 and 1022.");
    dialog.Edit()->setText(QStringLiteral("300"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Accepting starts the change and no more: the new station is requested and pending at this
    // point.
    EXPECT_TRUE(machine->PendingIdentifierChange().InProgress());
    EXPECT_EQ(machine->PendingIdentifierChange().RequestedStation(), 300);
}

// The edit attribute is asked at each key press, so switching it off and on takes effect without
// laying the page out again.
TEST_F(Pages, AGridThatMayNotBeEditedTakesNoStepNoFactorAndNoReset) {
    Connect();
    ShowMaps();
    FakeGridItem& item = Map();
    item.SetAttributeEDI(0);
    Press(Qt::Key_Plus, kKeypad);
    Press(Qt::Key_Asterisk, kKeypad);
    prompts.answers.push_back(Answer::Yes);
    Press(Qt::Key_Escape);
    EXPECT_EQ(item.stepsApplied, 0);
    EXPECT_EQ(item.Cell(0, 0), 100);
    item.SetAttributeEDI(1);
    Press(Qt::Key_Plus, kKeypad);
    // 101 is exactly one step from 100, so the refused plus was dropped and not kept for later.
    EXPECT_EQ(item.Cell(0, 0), 101) << "editable again, the step is taken";
}

TEST_F(Pages, TheStateBarTurnsRedWhenTheConnectionIsLost) {
    Connect();
    ShowSettings();
    EXPECT_EQ(View().Bars().StateBar().TextColour(), QColor(0x00, 0x80, 0xFF));
    alive = false;
    // No beats for 2.5 seconds; the state bar has to notice by itself, since no frame announces
    // the loss.
    RunFor(2500);
    EXPECT_EQ(View().Bars().StateBar().TextColour(), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(View().Bars().StateBar().Text(), " Machine state : No connection");
    alive = true;
    RunFor(1000);
    EXPECT_EQ(View().Bars().StateBar().TextColour(), QColor(0x00, 0x80, 0xFF));
}

TEST_F(Pages, CtrlAltRightClickOnTheCurrentFieldAsksAFactorOrAnOffset) {
    Connect();
    ShowSettings();
    CVarListCtrl* rows = VarList();
    const int current = rows->CurrentRow();
    ASSERT_EQ(current, 1);
    // Rows are numbered by definition, but hidden ones take no space, so the number is turned into
    // the place on the screen first.
    const QRect cell = rows->CellRect(rows->DisplayRowOf(current), CVarListCtrl::ValueColumn);
    auto rightClick = [&](QRect at, Qt::KeyboardModifiers held) {
        // Cell rectangles are measured from inside the list's border, so the border is added to
        // get a point of the widget.
        RightClickAt(rows, at.center() + QPoint(CDatListCtrl::kBorder, CDatListCtrl::kBorder), held);
    };
    bool opened = false;
    // Chooses the addition by its label before typing, so +5 is an offset and 7000 becomes 7005;
    // as a factor it would have multiplied.
    WhenDialogOpens([&](QDialog& dialog) {
        opened = true;
        for (auto* radio : dialog.findChildren<QRadioButton*>())
            if (radio->text() == " Addition") radio->click();
        TypeAndAccept(dialog, QStringLiteral("+5"));
    });
    rightClick(cell, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(opened);
    RunFor(20);
    EXPECT_EQ(WritesTo(17).back(), 7005);
    EXPECT_EQ(View().ModifierState().mode, 1) << "the dialog's choice is kept";
    EXPECT_EQ(View().ModifierState().offsetText, "+5");

    opened = false;
    WhenDialogOpens([&](QDialog& dialog) {
        opened = true;
        dialog.reject();
    });
    rightClick(rows->CellRect(rows->DisplayRowOf(2), CVarListCtrl::ValueColumn),
               Qt::ControlModifier | Qt::AltModifier);
    // Lets the waiting timer fire now. With no dialog open it does nothing and is spent, so it
    // cannot catch a later one.
    QApplication::processEvents();
    EXPECT_FALSE(opened) << "only on the current field";
    rightClick(cell, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    ASSERT_FALSE(pagesHost.menus.empty()) << "a plain right click asks the document's menu";
    EXPECT_EQ(pagesHost.menus.back().itemId, static_cast<int>(machine->GetDatId("LIMIT")));
    EXPECT_EQ(pagesHost.menus.back().cell, 0);
}

// Hiding an item of a list takes out one row, whereas hiding the item of a grid takes out the
// whole list.
TEST_F(Pages, RowsAndListsFollowTheItemsShownAndThePageIsLaidOutAgain) {
    Connect();
    ShowSettings();
    CCorvDatDat* idle = machine->FindDatByName("IDLE");
    idle->SetShown(false);
    Pump();
    EXPECT_EQ(VarList()->DefinedRows(), 4);
    // -1 means that the row is defined but has no place on the screen.
    EXPECT_EQ(VarList()->DisplayRowOf(2), -1);
    EXPECT_EQ(VarList()->DisplayRowOf(3), 2) << "the rows close up";
    // The list's height has to follow its rows; otherwise a gap would stay where the row was.
    EXPECT_EQ(VarList()->Placement().height(), VarList()->Measure().height) << "laid out again";
    idle->SetShown(true);
    Pump();
    EXPECT_EQ(VarList()->DisplayRowOf(2), 2);
    EXPECT_EQ(VarList()->ValueOf(2).trimmed(), "800");

    ShowMaps();
    const int tableTop = GridList(1)->Placement().y();
    Map().SetShown(false);
    Pump();
    // The index is not given to the next list: the table remains control 1 while 0 is empty, so
    // clicks still reach the right list.
    EXPECT_EQ(List(0), nullptr) << "a grid whose item is hidden goes";
    EXPECT_EQ(machine->FindDlg(machine->GetDlgId("IGN"))->ControlId(), -1);
    EXPECT_LT(GridList(1)->Placement().y(), tableTop) << "the table moves up";
    Map().SetShown(true);
    Pump();
    ASSERT_NE(GridList(0), nullptr);
    // Back at its exact old position, so hiding and showing leaves no trace in the layout.
    EXPECT_EQ(GridList(1)->Placement().y(), tableTop);
}

TEST_F(Pages, ADisabledListKeepsItsTitleButShowsNoRowsOrCells) {
    Connect();
    ShowMaps();
    machine->FindDlg(machine->GetDlgId("TAB"))->SetEnabled(false);
    // The page is told to refresh, and the list is fetched after that, since a pointer from before
    // might belong to a list that was replaced.
    View().RefreshPage(kSlot, SupId("MAPS"));
    CGridListCtrl* table = GridList(1);
    ASSERT_NE(table, nullptr) << "a disabled list is still made";
    EXPECT_FALSE(table->IsListEnabled());
    EXPECT_EQ(table->GridLines(), 0);
    ASSERT_NE(table->TitleHeader(), nullptr);
    // Fatal on purpose: the two items are read by index right after.
    ASSERT_EQ(table->TitleHeader()->ItemCount(), 2) << "the title header is set";
    EXPECT_EQ(table->TitleHeader()->ItemAt(0).text, "Correction table");
    EXPECT_EQ(table->TitleHeader()->ItemAt(1).text, "Corrections");

    ShowSettings();
    machine->FindDlg(machine->GetDlgId("VARS"))->SetEnabled(false);
    View().RefreshPage(kSlot, SupId("SETTINGS"));
    CVarListCtrl* rows = VarList();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->DefinedRows(), 0);
    ASSERT_NE(rows->Header(), nullptr);
    EXPECT_EQ(rows->Header()->ItemAt(0).text, "Engine settings");
}

namespace {

// Compares the layout before, during and after reducing; the lists below must move by exactly the
// height that was lost.
TEST_F(Pages, AReducedListKeepsItsFirstLineAndTheListsBelowMoveUp) {
    Connect();
    ShowMaps();
    ASSERT_NE(GridList(0), nullptr);
    ASSERT_NE(GridList(1), nullptr);
    const int fullHeight = GridList(0)->Placement().height();
    const int tableTop = GridList(1)->Placement().y();
    CCorvDlgDlg* map = machine->FindDlg(machine->GetDlgId("IGN"));
    ASSERT_NE(map, nullptr);
    map->SetExpanded(false);
    // Expanding or reducing just sets the state here; the positions are worked out again by this
    // call.
    views->LayoutPage(kSlot, SupId("MAPS"));
    Paint();
    // One line of cells plus the border at top and bottom.
    const int oneLine = GridList(0)->RowHeight() + 2 * CDatListCtrl::kBorder;
    EXPECT_EQ(GridList(0)->Placement().height(), oneLine);
    EXPECT_EQ(GridList(1)->Placement().y(), tableTop - (fullHeight - oneLine)) << "the table moves up";
    // With this variable set to a folder, a picture of the window is saved there; without it
    // nothing is written. The checks do not depend on it.
    const QByteArray gallery = qgetenv("CORVANE_GALLERY");
    if (!gallery.isEmpty()) window->grab().save(QString::fromLocal8Bit(gallery) + "/reduced_list.png");
    map->SetExpanded(true);
    views->LayoutPage(kSlot, SupId("MAPS"));
    EXPECT_EQ(GridList(0)->Placement().height(), fullHeight);
    EXPECT_EQ(GridList(1)->Placement().y(), tableTop);
}

}  // namespace
