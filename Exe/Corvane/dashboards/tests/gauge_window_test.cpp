// What all board windows share: sizing at their ratio, the centred page, their stored place,
// the gauge menu and the title inside the gauge.
#include "board_fixture.h"

#include "Tests/support/right_click.h"
#include "Tests/support/window_manager.h"
#include "dashboards/annunciator_window.h"
#include "dashboards/bar_window.h"
#include "dashboards/gauge_library.h"
#include "dashboards/led_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <array>

namespace boardtest {
namespace {

TEST(KeepAspect, TheEdgesHeldByThePointerStayAndTheOthersFollowTheRatio) {
    const QSize frame(10, 30);  // client = window - frame
    const double aspect = 0.5;  // client height / client width
    struct Case {
        SizingEdge edge;
        QRect proposed, expected;
    };
    const Case cases[] = {
        // A side edge sets the height from the width, a top or bottom edge the width from the height.
        {SizingEdge::Right, QRect(0, 0, 210, 100), QRect(0, 0, 210, 130)},
        {SizingEdge::Bottom, QRect(0, 0, 300, 130), QRect(0, 0, 210, 130)},
        // Right corners keep the proposed left and top, left corners the proposed right and bottom.
        {SizingEdge::TopRight, QRect(0, 20, 210, 200), QRect(0, 20, 210, 130)},
        {SizingEdge::BottomLeft, QRect(0, 0, 210, 200), QRect(0, 70, 210, 130)},
        // A corner limited by the height narrows the width instead.
        {SizingEdge::BottomRight, QRect(0, 0, 410, 80), QRect(0, 0, 110, 80)},
    };
    for (const Case& c : cases) EXPECT_EQ(KeepAspect(c.edge, c.proposed, frame, aspect), c.expected);
}

TEST(CentredPage, FillsTheWidthOrTheHeightAtItsRatio) {
    EXPECT_EQ(CentredPage(QSize(200, 300), 1.0), QRect(0, 50, 200, 200));
    EXPECT_EQ(CentredPage(QSize(400, 100), 0.5), QRect(100, 0, 200, 100));
}

class GaugeWindows : public BoardFixture {
protected:
    DEVBOARD Panel() const {
        DEVBOARD d;
        d.type = GaugeType::Annunciator;
        d.names = {QStringLiteral("Water")};
        d.titles = {QString()};
        d.units = {QStringLiteral("K")};
        d.variables = {"TEMP_ENGINE_0"};
        d.alarmLow = 300;
        d.alarmHigh = 400;
        d.normalColour = 0x00FF00;
        d.lowAlarmColour = 0x00FFFF;
        d.highAlarmColour = 0x0000FF;
        return d;
    }
    CCorvAnnunDialog* Load(const DEVBOARD& d) {
        BoardDefinition definition;
        definition.gauges = {d};
        Board().LoadDefinition(definition);
        return First<CCorvAnnunDialog>();
    }
};

TEST_F(GaugeWindows, AStoredPlaceIsRelativeToTheMainWindowAndAResetForgetsIt) {
    Connect();
    DEVBOARD d = Panel();
    d.rect = {300, 200, 460, 328};
    CCorvAnnunDialog* panel = Load(d);
    ASSERT_NE(panel, nullptr);
    const QPoint corner = mainWindow->frameGeometry().topLeft();
    EXPECT_EQ(panel->frameGeometry().topLeft(), corner + QPoint(300, 200));
    EXPECT_EQ(panel->Definition().rect, (BoardRect{300, 200, 460, 328}));
    panel->ResetPosition();
    EXPECT_EQ(panel->frameGeometry().topLeft(), QPoint(100, 80));
    EXPECT_EQ(panel->Definition().rect, BoardRect{});
    // The window system reports the reset's move late: the forgotten place stays forgotten.
    QMoveEvent late(QPoint(100, 80), corner + QPoint(300, 200));
    QApplication::sendEvent(panel, &late);
    EXPECT_EQ(panel->Definition().rect, BoardRect{});
    // The user's next move is stored again.
    panel->move(corner + QPoint(10, 20));
    EXPECT_EQ(panel->Definition().rect.left, 10);
    EXPECT_EQ(panel->Definition().rect.top, 20);
}

TEST_F(GaugeWindows, MovingTheMainWindowLeavesTheGaugesWhereTheyAreAndMovesOnlyTheirStoredPlaces) {
    Connect();
    DEVBOARD d = Panel();
    d.rect = {300, 200, 460, 328};
    CCorvAnnunDialog* panel = Load(d);
    ASSERT_NE(panel, nullptr);
    const QPoint place = panel->frameGeometry().topLeft();
    const QPoint corner = mainWindow->frameGeometry().topLeft();
    mainWindow->move(mainWindow->pos() + QPoint(60, 30));
    const QPoint moved = mainWindow->frameGeometry().topLeft() - corner;
    ASSERT_NE(moved, QPoint());
    Board().FollowFrameMove();
    EXPECT_EQ(panel->frameGeometry().topLeft(), place);
    EXPECT_EQ(panel->Definition().rect,
              (BoardRect{300 - moved.x(), 200 - moved.y(), 460 - moved.x(), 328 - moved.y()}));
}

TEST_F(GaugeWindows, NewWindowsWithoutPlaceStandBesideTheMainWindowElseCascadeFromTheView) {
    Connect();
    const QRect desktop = mainWindow->screen()->availableGeometry();
    CCorvAnnunDialog* panel = Load(Panel());
    EXPECT_EQ(panel->frameGeometry().topLeft(),
              QPoint(mainWindow->frameGeometry().right() + 5, desktop.top()));
    // A main window over the whole desktop leaves no room: the gauges cascade from the view.
    mainWindow->setGeometry(desktop);
    panel = Load(Panel());
    EXPECT_EQ(panel->frameGeometry().topLeft(), QPoint(100, 80));
}

TEST_F(GaugeWindows, OnAFullDesktopAnotherBoardsNewWindowDoesNotHideOnTheFirstOnesCorner) {
    Connect();
    mainWindow->setGeometry(mainWindow->screen()->availableGeometry());
    CCorvAnnunDialog* first = Load(Panel());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frameGeometry().topLeft(), QPoint(100, 80));
    // A graph exported to the other machine cascades from the same corner.
    CCorvBoard other(*machine, boardHost);
    BoardDefinition definition;
    definition.gauges = {Panel()};
    other.LoadDefinition(definition);
    const CCorvGaugeWindow* second = other.WindowAt(0, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->frameGeometry().topLeft(), first->frameGeometry().topLeft());
}

TEST_F(GaugeWindows, ASecondBoardOnTheSameStoredPlacesMovesAsOneBlockBesideTheFirst) {
    Connect();
    // Two panels, one above the other, to the right of the main window (40, 40, 900 x 700).
    DEVBOARD upper = Panel(), lower = Panel();
    upper.rect = {910, 0, 1070, 128};
    lower.rect = {910, 140, 1070, 268};
    BoardDefinition definition;
    definition.gauges = {upper, lower};
    Board().LoadDefinition(definition);
    CCorvBoard other(*machine, boardHost);
    other.LoadDefinition(definition);
    std::vector<QRect> first, second;
    for (const CCorvBoard* board : {&Board(), &other}) {
        for (int position = 0; position < 2; ++position) {
            const CCorvGaugeWindow* window = board->WindowAt(0, position);
            ASSERT_NE(window, nullptr);
            (board == &other ? second : first).push_back(window->frameGeometry());
        }
    }
    const QPoint corner = mainWindow->frameGeometry().topLeft();
    EXPECT_EQ(first[0].topLeft(), corner + QPoint(910, 0)) << "the first board keeps its places";
    EXPECT_EQ(second[1].topLeft() - second[0].topLeft(), QPoint(0, 140)) << "the layout is kept";
    const QRect desktop = mainWindow->screen()->availableGeometry();
    for (const QRect& r : second) {
        EXPECT_TRUE(desktop.contains(r));
        EXPECT_FALSE(r.intersects(mainWindow->frameGeometry()));
        for (const QRect& f : first) EXPECT_FALSE(r.intersects(f));
    }
}

TEST_F(GaugeWindows, ABoardLaidOutForAWiderScreenMovesInsideItAsOneBlock) {
    Connect();
    // Two panels side by side, stored for a desktop 200 pixels wider than this one.
    const QRect desktop = mainWindow->screen()->availableGeometry();
    const QPoint corner = mainWindow->frameGeometry().topLeft();
    const int right = desktop.right() + 1 + 200 - corner.x();
    DEVBOARD left = Panel(), next = Panel();
    left.rect = {right - 340, 0, right - 180, 128};
    next.rect = {right - 160, 0, right, 128};
    BoardDefinition definition;
    definition.gauges = {left, next};
    Board().LoadDefinition(definition);
    const CCorvGaugeWindow* first = Board().WindowAt(0, 0);
    const CCorvGaugeWindow* second = Board().WindowAt(0, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each moved inside on its own, the two would stand on each other at the edge.
    EXPECT_EQ(first->frameGeometry().topLeft(), corner + QPoint(right - 340 - 200, 0));
    EXPECT_EQ(second->frameGeometry().topLeft(), corner + QPoint(right - 160 - 200, 0));
    EXPECT_FALSE(first->frameGeometry().intersects(second->frameGeometry()));
}

// Run by dashboards_window_manager, on a display of its own under twm (Tests/support/under_twm.sh).
TEST_F(GaugeWindows, UnderAWindowManagerTheFramesTakeTheStoredPlacesAndCoverNoGaugeBelow) {
    ASSERT_TRUE(UnderWindowManager()) << "runs through Tests/support/under_twm.sh";
    Connect();
    // Two panels 4 pixels apart, one above the other, as the demo's board stacks its gauges.
    DEVBOARD upper = Panel(), lower = Panel();
    upper.rect = {910, 0, 1070, 128};
    lower.rect = {910, 132, 1070, 260};
    BoardDefinition definition;
    definition.gauges = {upper, lower};
    Board().LoadDefinition(definition);
    const std::array<CCorvGaugeWindow*, 2> windows{Board().WindowAt(0, 0), Board().WindowAt(0, 1)};
    ASSERT_NE(windows[0], nullptr);
    ASSERT_NE(windows[1], nullptr);
    ASSERT_TRUE(WaitUntilFramed({windows[0], windows[1]})) << "the window manager framed no window";

    const QPoint corner = mainWindow->frameGeometry().topLeft();
    EXPECT_EQ(windows[0]->frameGeometry(), QRect(corner + QPoint(910, 0), QSize(160, 128)));
    EXPECT_EQ(windows[1]->frameGeometry(), QRect(corner + QPoint(910, 132), QSize(160, 128)));
    EXPECT_FALSE(windows[0]->frameGeometry().intersects(windows[1]->frameGeometry()));
    // The program placed them: the board keeps the places it was given.
    EXPECT_TRUE(Board().CollectDefinition().IsEqual(definition));
    // An edited gauge, built again on its framed window, stays on its place.
    windows[0]->ApplyDefinition(windows[0]->Definition());
    QCoreApplication::processEvents();
    EXPECT_EQ(windows[0]->frameGeometry(), QRect(corner + QPoint(910, 0), QSize(160, 128)));
}

TEST_F(GaugeWindows, OnlyTheUsersMovesAndSizesChangeThePlacesTheBoardKeeps) {
    Connect();
    // The second board's panel gives way to the first one's: the program moved it, so the board
    // keeps the place it was given. So does a panel without a place, put beside the main window.
    DEVBOARD placed = Panel(), unplaced = Panel();
    placed.rect = {910, 0, 1070, 128};
    BoardDefinition definition;
    definition.gauges = {placed, unplaced};
    Board().LoadDefinition(definition);
    CCorvBoard other(*machine, boardHost);
    other.LoadDefinition(definition);
    CCorvGaugeWindow* moved = other.WindowAt(0, 0);
    CCorvGaugeWindow* resized = other.WindowAt(0, 1);
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(resized, nullptr);
    const QPoint corner = mainWindow->frameGeometry().topLeft();
    ASSERT_NE(moved->frameGeometry().topLeft(), corner + QPoint(910, 0));
    EXPECT_TRUE(other.CollectDefinition().IsEqual(definition));
    // Moving the main window moves no gauge: nothing changes for the board either.
    mainWindow->move(mainWindow->pos() + QPoint(20, 10));
    other.FollowFrameMove();
    EXPECT_TRUE(other.CollectDefinition().IsEqual(definition));

    moved->move(moved->pos() + QPoint(30, 0));
    resized->resize(resized->size() + QSize(40, 0));
    const BoardDefinition collected = other.CollectDefinition();
    ASSERT_EQ(collected.gauges.size(), 2u);
    EXPECT_EQ(collected.gauges[0].rect, moved->Definition().rect);
    EXPECT_NE(collected.gauges[0].rect, placed.rect);
    EXPECT_EQ(collected.gauges[1].rect, resized->Definition().rect);
    EXPECT_NE(collected.gauges[1].rect, BoardRect{});
    // A reset is the user's too: the place is forgotten, wherever the window stood.
    Board().WindowAt(0, 0)->ResetPosition();
    EXPECT_EQ(Board().CollectDefinition().gauges[0].rect, BoardRect{});
}

TEST_F(GaugeWindows, ClosedBoardsHoldNoDataSetsSoTheLibraryIsReleasedAndAfterwardsStartsAfresh) {
    Connect();
    ASSERT_NE(Load(Panel()), nullptr);
    EXPECT_EQ(KpLiveDataSets(), 1);
    // The windows go later; what they held of the library goes at once.
    Board().Clear();
    EXPECT_EQ(KpLiveDataSets(), 0);
    KpReleaseResources();
    EXPECT_FALSE(GaugeLibraryInUse());
    KpReleaseResources();
    CCorvAnnunDialog* panel = Load(Panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(GaugeLibraryInUse());
    EXPECT_EQ(KpLiveDataSets(), 1);
}

TEST_F(GaugeWindows, ARightClickOnTheGaugeAsksForItsMenuAndLeavesTheFocus) {
    Connect();
    CCorvAnnunDialog* panel = Load(Panel());
    panel->BuildPage();
    QWidget* graph = panel->Graph()->window;
    const int focusBefore = boardHost.focusGiven;
    RightClickAt(graph, QPoint(20, 20));
    ASSERT_EQ(boardHost.menus.size(), 1u);
    EXPECT_EQ(boardHost.menus[0], std::make_pair(kSlot, panel->ElementIndex()));
    EXPECT_EQ(panel->MenuPoint(), graph->mapToGlobal(QPoint(20, 20)));
    EXPECT_GT(boardHost.focusGiven, focusBefore);
    EXPECT_FALSE(panel->hasFocus());
}

TEST_F(GaugeWindows, OnlyTheMouseMenuRequestOfAPressOnTheGaugeAsksForTheMenu) {
    Connect();
    CCorvAnnunDialog* panel = Load(Panel());
    panel->BuildPage();
    QWidget* graph = panel->Graph()->window;
    const QPointF at(20, 20);
    const QPointF screen(graph->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, screen, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, screen, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(graph, &press);
    QApplication::sendEvent(graph, &release);
    EXPECT_TRUE(boardHost.menus.empty()) << "the release is no menu request";
    QContextMenuEvent key(QContextMenuEvent::Keyboard, at.toPoint(), screen.toPoint());
    QApplication::sendEvent(graph, &key);
    EXPECT_TRUE(boardHost.menus.empty()) << "nor the menu key";
    QMouseEvent left(QEvent::MouseButtonPress, at, screen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &left);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at.toPoint(), screen.toPoint());
    QApplication::sendEvent(graph, &request);
    EXPECT_TRUE(boardHost.menus.empty()) << "nor one that follows no right press on the gauge";
    EXPECT_FALSE(panel->MenuPoint());
    // One right click on a graph asks once, though the request climbs to the page.
    RightClickAt(graph, QPoint(20, 20));
    EXPECT_EQ(boardHost.menus.size(), 1u);
}

TEST_F(GaugeWindows, ARightClickDuringADragEndsTheDragSinceItsMenuTakesTheReleases) {
    Connect();
    CCorvAnnunDialog* panel = Load(Panel());
    panel->BuildPage();
    QWidget* graph = panel->Graph()->window;
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent mouse(type, at, graph->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(graph, &mouse);
    };
    const QPoint start = panel->pos();
    send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {25, 20}, Qt::NoButton, Qt::LeftButton);
    const QPoint dragged = panel->pos();
    ASSERT_EQ(dragged, start + QPoint(5, 0)) << "the left drag moves the window";
    // The right press with the left button still held asks for the menu, which then gets both
    // releases: the gauge sees neither.
    send(QEvent::MouseButtonPress, {25, 20}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(25, 20), graph->mapToGlobal(QPoint(25, 20)));
    QApplication::sendEvent(graph, &request);
    ASSERT_EQ(boardHost.menus.size(), 1u);
    send(QEvent::MouseMove, {40, 35}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(panel->pos(), dragged) << "the window follows a pointer that holds no button";
}

TEST_F(GaugeWindows, TheGaugeTitleIsItsOwnTitleElseTheItemsAndAtMost127Characters) {
    Connect();
    DEVBOARD d = Panel();
    CCorvAnnunDialog* panel = Load(d);
    EXPECT_EQ(panel->GetGaugeTitle(), "Coolant temperature");
    d.titles = {QString(200, QLatin1Char('T'))};
    panel = Load(d);
    EXPECT_EQ(panel->GetGaugeTitle(), QString(127, QLatin1Char('T')));
    d.variables = {"NO_SUCH_ITEM"};
    d.titles = {QString()};
    BoardDefinition definition;
    definition.gauges = {d};
    Board().LoadDefinition(definition);
    for (CCorvGaugeWindow* w : Windows()) {
        if (auto* unknown = dynamic_cast<CCorvAnnunDialog*>(w)) {
            EXPECT_EQ(unknown->GetGaugeTitle(), QString());
        }
    }
}

TEST_F(GaugeWindows, FixedClientSizesFollowTheTypeAndTheLedCount) {
    Connect();
    EXPECT_EQ(CCorvLedgrDialog::ClientSizeFor(GaugeType::VerticalLed, 15), QSize(120, 680));
    EXPECT_EQ(CCorvLedgrDialog::ClientSizeFor(GaugeType::HorizontalLed, 1), QSize(152, 65));
    const CCorvBargrDialog* bar = First<CCorvBargrDialog>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->size(), QSize(119, 310));
    EXPECT_DOUBLE_EQ(bar->AspectRatio(), 310.0 / 119.0);
}

}  // namespace
}  // namespace boardtest
