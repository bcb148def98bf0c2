// The list controls on their own: rows by position, grids and their scroll, selections, the
// status list's columns, headers, ids, right clicks and what one change paints.
#include "Tests/support/right_click.h"
#include "pages/control_id_pool.h"
#include "pages/grid_list.h"
#include "pages/list_header.h"
#include "pages/list_host.h"
#include "pages/page_style.h"
#include "pages/status_list.h"
#include "pages/var_list.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <memory>

namespace {
// Stands in for the view: clicks are recorded as they arrive instead of being posted, so a test
// can read them right after sending the event. All lists of a test share its style and its id
// pool.
class FakeListHost final : public ListHost {
public:
    PageStyle style;
    ControlIdPool ids;
    struct Click {
        int control;
        int cell;
    };
    std::vector<Click> clicks;
    struct Right {
        int control;
        int position;
        int cell;
        QPoint screen;
        Qt::KeyboardModifiers held;
    };
    std::vector<Right> rights;

    const PageStyle& Style() const override { return style; }
    ControlIdPool& ControlIds() override { return ids; }
    void PostCellClick(int control, int cell) override { clicks.push_back({control, cell}); }
    void RightClick(int control, int position, int cell, QPoint screen, Qt::KeyboardModifiers held) override {
        rights.push_back({control, position, cell, screen, held});
    }
    QWidget* KeyboardTarget() override { return nullptr; }
};

// Qt defers painting to the event loop and merges repeated update requests, so paint counters mean
// something only after the queue has run. Several rounds let events posted by the first one be
// handled too.
void Paint() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Sends a release without a press. Tests give client points, which start inside the frame, while a
// mouse event counts from the widget's corner, hence the added border. sendEvent returns only
// after the list has handled it.
void Release(QWidget* widget, QPoint client, Qt::MouseButton button) {
    const QPointF at(client + QPoint(CDatListCtrl::kBorder, CDatListCtrl::kBorder));
    QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

/// A right click at a client point of a list.
void RightClick(QWidget* list, QPoint client, Qt::KeyboardModifiers held = Qt::NoModifier) {
    RightClickAt(list, client + QPoint(CDatListCtrl::kBorder, CDatListCtrl::kBorder), held);
}

// Each test gets a new host and page. The lists are locals of the test body, so they go before
// both; they have to, because a list gives its control ids back to the host's pool when it is
// destroyed.
class Lists : public ::testing::Test {
protected:
    FakeListHost host;
    QWidget page;
};

// ---------------------------------------------------------------- the variable list

TEST_F(Lists, RowsFollowPositionsAndCloseUpOverMissingOnes) {
    CVarListCtrl rows(0, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    // The first row goes to position 5, so there are six positions but one displayed row. The
    // height of two rows is the header band plus that row.
    ASSERT_EQ(rows.SetRow(5, false, false, "Five", "5", "", ""), 1);
    EXPECT_EQ(rows.RowCount(), 6);
    EXPECT_EQ(rows.DisplayRowOf(5), 0);
    EXPECT_EQ(rows.Measure().height, 2 * rows.RowHeight() + 2);
    // Rows arrive in the order 5, 2, 1 and are still shown by position.
    rows.SetRow(2, false, false, "Two", "2", "", "");
    rows.SetRow(1, false, false, "One", "1", "", "");
    EXPECT_EQ((std::array{rows.DisplayRowOf(1), rows.DisplayRowOf(2), rows.DisplayRowOf(5)}),
              (std::array{0, 1, 2}));
    // Removing position 2 moves position 5 from display row 2 up to 1, while its position stays 5.
    // Callers must therefore address rows by position and not by where they appear.
    rows.ClearRow(2);
    EXPECT_EQ((std::array{rows.DisplayRowOf(1), rows.DisplayRowOf(2), rows.DisplayRowOf(5)}),
              (std::array{0, -1, 1}));
    EXPECT_EQ(rows.ClearRow(9), 0);
    EXPECT_EQ(rows.SetValue(9, false, "x"), 0) << "outside the positions";
    // Both calls write nothing, yet the answers differ: 0 means the position lies outside 0 to 5,
    // 1 means it is valid but has no row. The text is dropped and not kept for a later row.
    EXPECT_EQ(rows.SetValue(3, false, "x"), 1) << "a position without a row";
    EXPECT_EQ(rows.ValueOf(3), "");
}

TEST_F(Lists, TheStateColumnShowsTheStateInRedElseTheCommentAndTipsFollow) {
    CVarListCtrl rows(0, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    rows.SetPlacement(0, 0, 800, 200, false);
    rows.SetRow(0, false, true, "Speed limit", "7000", "Speed of the rev limiter", "Time out");
    EXPECT_EQ(rows.StateColumnText(0), "Time out");
    EXPECT_EQ(rows.StateColumnColour(0), QColor(0xFF, 0x00, 0x00));
    // One row height down is past the header band, so this point is in the first row's title cell.
    const QPoint title(10, rows.RowHeight() + 5);
    EXPECT_EQ(rows.TipTextAt(title), "Speed of the rev limiter")
        << "with a state, the title tip is the comment";
    // Clearing the state lets the comment back into its column. The tip then changes over to the
    // title, since the comment can be read in the row again.
    rows.SetStateText(0, "");
    EXPECT_EQ(rows.StateColumnText(0), "Speed of the rev limiter");
    EXPECT_EQ(rows.StateColumnColour(0), QColor(0x90, 0x90, 0xA0));
    EXPECT_EQ(rows.TipTextAt(title), "Speed limit");
    EXPECT_EQ(rows.TipTextAt(QPoint(10, 2)), "") << "no tip in the header band";
    // The emphasis given with the row must survive the change of its state text.
    EXPECT_NE(rows.FlagsOf(0) & CVarListCtrl::kEmphasised, 0u);
}

// Create is asked for current row 3, but a disabled list starts with none. Selecting nothing (-1)
// still succeeds, so code that clears the selection of every list needs no special case for
// disabled ones.
TEST_F(Lists, ADisabledListTakesNoRowsAndSelectsNothing) {
    CVarListCtrl rows(0, host, &page);
    rows.Create(4096, 3, false, "Settings", "");
    EXPECT_EQ(rows.CurrentRow(), -1);
    EXPECT_EQ(rows.SetRow(0, false, false, "a", "b", "", ""), 0);
    EXPECT_EQ(rows.SelectRow(-1), 1);
    EXPECT_EQ(rows.SelectRow(0), 0);
    CMapListCtrl map(1, host, &page);
    map.Create(4097, 0, false);
    EXPECT_EQ(map.SetCell(-1, -1, false, ""), 0);
    EXPECT_EQ(map.SetSelection({0, 0, 1, 1}), 0);
    EXPECT_EQ(map.SelectRow(0), 0);
    EXPECT_EQ(map.Selection(), ShownSelection::kNone);
}

TEST_F(Lists, DraggingTheHeaderResizesTheTitleAndValueColumnsOnly) {
    CVarListCtrl rows(0, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    rows.SetPlacement(0, 0, 900, 100, false);
    const int value = rows.ValueWidth();
    // Calls the handler directly with the final width, as a finished drag would. The state column
    // has no width of its own: it takes what the title and value columns leave of the 900 pixels,
    // so dragging it changes nothing.
    rows.OnHeaderTrackEnd(CVarListCtrl::TitleColumn, 200);
    EXPECT_EQ(rows.TitleWidth(), 200);
    EXPECT_EQ(rows.StateWidth(), 900 - 200 - value);
    EXPECT_EQ(rows.Header()->ItemAt(CVarListCtrl::StateColumn).width, 900 - 200 - value);
    rows.OnHeaderTrackEnd(CVarListCtrl::StateColumn, 10);
    EXPECT_EQ(rows.StateWidth(), 900 - 200 - value);
}

TEST_F(Lists, TheTitleColumnWidensToItsLongestTitleAndNeverShrinks) {
    CVarListCtrl rows(0, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    rows.SetPlacement(0, 0, 900, 100, false);
    const int value = rows.ValueWidth();
    rows.SetRow(0, true, false, "Fan", "95", "", "");
    EXPECT_EQ(rows.TitleWidth(), CVarListCtrl::kTitleWidth) << "short titles keep the starting width";

    const QString french = QStringLiteral("Température d'enclenchement du ventilateur (°C)");
    // The text's width in the names font plus 4 pixels is the least the column must offer for the
    // title to be readable in full.
    const int whole = QFontMetrics(host.style.namesFont).horizontalAdvance(french) + 4;
    // Guards the premise: if the font made this title narrower than the starting width, the next
    // check would pass without any widening.
    ASSERT_GT(whole, CVarListCtrl::kTitleWidth);
    rows.SetRow(1, true, false, french, "95", "", "");
    EXPECT_GE(rows.TitleWidth(), whole);
    EXPECT_EQ(rows.Header()->ItemAt(CVarListCtrl::TitleColumn).width, rows.TitleWidth());
    // The added width comes out of the state column; the value column keeps its own. The header
    // items must follow, or captions and cells would no longer line up.
    EXPECT_EQ(rows.StateWidth(), 900 - rows.TitleWidth() - value);
    EXPECT_EQ(rows.Header()->ItemAt(CVarListCtrl::StateColumn).width, rows.StateWidth());

    const int fitted = rows.TitleWidth();
    // The long title is gone, but the column stays as wide as it was, so columns do not jump when
    // titles change.
    rows.SetTitle(1, "Fan");
    EXPECT_EQ(rows.TitleWidth(), fitted);
    rows.SetTitle(0, french + french);
    EXPECT_GT(rows.TitleWidth(), fitted) << "a retitled row widens the column too";
}

TEST_F(Lists, OneChangedValuePaintsOnlyItsCell) {
    page.resize(800, 400);
    CVarListCtrl rows(0, host, &page);
    // Row 0 starts as the current one, which is why selecting row 3 further down repaints two
    // value cells.
    rows.Create(4096, 0, true, "Settings", "");
    for (int position = 0; position < 20; ++position)
        rows.SetRow(position, false, false, QString::number(position), "0", "", "");
    // The list gets its full measured height, so rows 3 and 7 are in view; a cell out of sight
    // would not be painted or counted.
    rows.SetPlacement(0, 0, 800, rows.Measure().height, false);
    page.show();
    Paint();
    const long cells = rows.CellsPainted();
    rows.SetValue(7, false, "1");
    Paint();
    EXPECT_EQ(rows.CellsPainted() - cells, 1);
    rows.SelectRow(3);
    Paint();
    // Counted from the same start: one cell for the new value, then two for the moved selection.
    EXPECT_EQ(rows.CellsPainted() - cells, 3) << "the old and the new current value cells";
}

TEST_F(Lists, ClicksGivePositionAndColumnAndRightClicksTheirOwnCells) {
    page.resize(800, 400);
    CVarListCtrl rows(2, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    rows.SetRow(4, false, false, "Four", "4", "", "");
    rows.SetRow(6, false, false, "Six", "6", "", "");
    rows.SetPlacement(0, 0, 800, rows.Measure().height, false);
    // Two row heights down is the second displayed row. The list must report its position, 6, and
    // not its display row, 1.
    Release(&rows, {rows.TitleWidth() + 3, 2 * rows.RowHeight() + 3}, Qt::LeftButton);
    ASSERT_EQ(host.clicks.size(), 1u);
    EXPECT_EQ(host.clicks[0].control, 2);
    // A left click packs position and column as position << 16 | column, with the value column as
    // 1.
    EXPECT_EQ(host.clicks[0].cell, (6 << 16) | 1);
    Release(&rows, {3, 3}, Qt::LeftButton);
    EXPECT_EQ(host.clicks.size(), 1u) << "the header band posts nothing";
    RightClick(&rows, {rows.TitleWidth() + 3, rows.RowHeight() + 3});
    RightClick(&rows, {rows.TitleWidth() + rows.ValueWidth() + 3, rows.RowHeight() + 3});
    ASSERT_EQ(host.rights.size(), 2u);
    // Right clicks number cells differently: the value cell is 0, not 1, and the state column
    // answers -1 for both position and cell, even though it belongs to a row.
    EXPECT_EQ((std::array{host.rights[0].position, host.rights[0].cell}), (std::array{4, 0}));
    EXPECT_EQ((std::array{host.rights[1].position, host.rights[1].cell}), (std::array{-1, -1}));
}

// ---------------------------------------------------------------- the grids

/// A map of lines × columns data cells with its scales.
void Fill(CGridListCtrl& grid, int lines, int columns) {
    for (int line = -1; line < lines; ++line)
        for (int column = -1; column < columns; ++column)
            grid.SetCell(column, line, false, QString::number(line * 100 + column));
}

/// A map of lines by columns under a column scale header showing value, on the page shown and
/// painted once.
std::unique_ptr<CMapListCtrl> ShownScaledMap(FakeListHost& host, QWidget& page, const char* value, int lines,
                                             int columns) {
    page.resize(900, 600);
    auto map = std::make_unique<CMapListCtrl>(0, host, &page);
    map->Create(4096, 0, true);
    // The header has to be set before the cells, as a grid refuses headers once it has any.
    map->InitColumnScaleHeader("COLUMN SCALE", "Engine speed (rpm)", value, "Standard interpolation", "");
    Fill(*map, lines, columns);
    map->SetPlacement(0, 0, 900, map->Measure().height, false);
    page.show();
    Paint();
    // The caller owns the map although the page is its Qt parent. Its pointer is a local of the
    // test, so the map goes first and detaches itself from the page.
    return map;
}

TEST_F(Lists, EveryNewGridLineBeginsWithItsScaleCell) {
    CBufListCtrl grid(0, host, &page);
    grid.Create(4096, 0, true);
    // Even the column scale line must open with its corner cell, so a cell at column 0 is refused
    // on the empty grid.
    EXPECT_EQ(grid.SetCell(0, -1, false, "x"), 0);
    EXPECT_EQ(grid.SetCell(-1, -1, false, ""), 1);
    EXPECT_EQ(grid.SetCell(3, -1, false, "c3"), 1);
    // Columns may be skipped, unlike lines: writing data column 3 straight after the corner
    // creates columns 0 to 2 as well, which makes five with the scale.
    EXPECT_EQ(grid.GridColumns(), 5);
    EXPECT_EQ(grid.SetCell(0, 0, false, "x"), 0) << "line 0 must begin with its scale";
    EXPECT_EQ(grid.SetCell(-1, 1, false, "x"), 0) << "no line may be skipped";
    EXPECT_EQ(grid.SetCell(-1, 0, false, "l0"), 1);
    EXPECT_EQ(grid.GridLines(), 2);
    EXPECT_EQ(grid.UpdateCell(false, "x", 4, 0), 0) << "no such cell";
    EXPECT_EQ(grid.SetTitleHeader("comment", "title"), 0) << "headers only while the grid is empty";
    EXPECT_EQ(grid.Measure().height, (2 + 4) * grid.RowHeight() + 2);
}

TEST_F(Lists, ANarrowGridScrollsItsDataColumnsOnly) {
    CMapListCtrl map(0, host, &page);
    map.Create(4096, 0, true);
    Fill(map, 12, 16);
    // Room for 6 of the 17 grid columns, which are 16 data columns and the line scale. The first
    // visible column can therefore go no further than 17 - 6 = 11.
    map.SetPlacement(0, 0, 6 * map.ColumnWidth() + 2, map.Measure().height, false);
    ASSERT_TRUE(map.IsScrollBarShown());
    EXPECT_EQ(map.ScrollPage(), 6);
    // One page right already reaches the last position, and a step right from there must not run
    // past it.
    map.Scroll(CGridListCtrl::ScrollRequest::PageRight);
    EXPECT_EQ(map.FirstVisibleColumn(), 17 - 6);
    map.Scroll(CGridListCtrl::ScrollRequest::LineRight);
    EXPECT_EQ(map.FirstVisibleColumn(), 17 - 6);
    map.Scroll(CGridListCtrl::ScrollRequest::ThumbTrack, 3);
    EXPECT_EQ(map.FirstVisibleColumn(), 3);
    EXPECT_EQ(map.ScrollBar()->sliderPosition(), 3);
    // The line scale stays at the left edge while the data moves beneath it. With the position at
    // 3, the slot beside the scale shows grid column 4, so both drawing and hit testing must treat
    // column 0 apart.
    EXPECT_EQ(map.GridCellRect(0, 1).x(), 0);
    EXPECT_EQ(map.GridCellRect(4, 1).x(), map.ColumnWidth());
    EXPECT_EQ(map.HitTest({5, 4 * map.RowHeight() + 2}).column, 0) << "the line scale is under the pointer";

    CBufListCtrl wide(1, host, &page);
    wide.Create(4097, 0, true);
    Fill(wide, 2, 3);
    wide.SetPlacement(0, 0, 800, wide.Measure().height, false);
    // Four grid columns fit into 800 pixels, so the bar is not shown and the position stays 0.
    EXPECT_FALSE(wide.IsScrollBarShown());
    EXPECT_EQ(wide.FirstVisibleColumn(), 0);
}

TEST_F(Lists, ASelectionWaitsUntilTheGridIsCurrentAndHidesWhenItStops) {
    CBufListCtrl grid(0, host, &page);
    // Created with -1, the grid is not the current list. It remembers a range but shows none until
    // SelectRow(0) makes it current.
    grid.Create(4096, -1, true);
    Fill(grid, 4, 4);
    EXPECT_EQ(grid.Selection(), ShownSelection::kNone);
    EXPECT_EQ(grid.PendingSelection(), (CellRange{0, 0, 0, 0}));
    grid.SetSelection({1, 1, 2, 2});
    EXPECT_EQ(grid.Selection(), ShownSelection::kNone);
    grid.SelectRow(0);
    EXPECT_EQ(grid.Selection(), (CellRange{1, 1, 2, 2}));
    EXPECT_EQ(grid.LookOf(2, 2).brush, QColor(0xFF, 0xF0, 0x00));
    EXPECT_EQ(grid.LookOf(0, 3).brush, host.style.highlight)
        << "a line-scale cell of the selection is crossed";
    EXPECT_EQ(grid.LookOf(3, 0).brush, host.style.highlight) << "so is a column-scale cell";
    EXPECT_EQ(grid.LookOf(0, 4).brush, host.style.buttonShadow);
    EXPECT_EQ(grid.LookOf(0, 0).text, host.style.highlightText) << "the corner";
    grid.SelectRow(-1);
    EXPECT_EQ(grid.Selection(), ShownSelection::kNone);
    // Losing the current state hides the range without forgetting it, so it returns when the grid
    // is current again.
    EXPECT_EQ(grid.PendingSelection(), (CellRange{1, 1, 2, 2}));
}

TEST_F(Lists, TheMarkedRangeColoursMapTextsFromTheStart) {
    CMapListCtrl map(0, host, &page);
    // The map is not current here: marking, unlike the selection, shows regardless of it.
    map.Create(4096, -1, true);
    Fill(map, 3, 3);
    EXPECT_EQ(map.LookOf(1, 1).text, QColor(0xF0, 0x00, 0x20)) << "the range starts as cell (0, 0)";
    EXPECT_EQ(map.SetMarkedRange({1, 1, 2, 2}), 1);
    // Setting a new range replaces the old one, so data cell (0, 0), grid (1, 1), goes back to the
    // normal text colour.
    EXPECT_EQ(map.LookOf(1, 1).text, host.style.windowText);
    EXPECT_EQ(map.LookOf(3, 3).text, QColor(0xF0, 0x00, 0x20));
    CBufListCtrl buffer(1, host, &page);
    buffer.Create(4097, -1, true);
    Fill(buffer, 2, 2);
    EXPECT_EQ(buffer.LookOf(1, 1).text, host.style.windowText) << "a buffer has no marked range";
}

TEST_F(Lists, GridClicksGiveDataCoordinatesWithMinusOneForTheScales) {
    CMapListCtrl map(3, host, &page);
    map.Create(4096, 0, true);
    Fill(map, 4, 4);
    map.SetPlacement(0, 0, 800, map.Measure().height, false);
    const int rh = map.RowHeight();
    const int cw = map.ColumnWidth();
    Release(&map, {2 * cw + 2, 5 * rh + 2}, Qt::LeftButton);  // grid (2, 2): data (1, 1)
    Release(&map, {2, 5 * rh + 2}, Qt::LeftButton);           // line scale of data line 1
    RightClick(&map, {2 * cw + 2, 3 * rh + 2});               // column scale, grid (2, 0)
    ASSERT_EQ(host.clicks.size(), 2u);
    EXPECT_EQ(host.clicks[0].cell, (1 << 16) | 1);
    EXPECT_EQ(host.clicks[1].cell, static_cast<int>((1u << 16) | 0xFFFFu));
    ASSERT_EQ(host.rights.size(), 1u);
    EXPECT_EQ((std::array{host.rights[0].position, host.rights[0].cell}), (std::array{0, 2}));
}

TEST_F(Lists, OneUpdatedCellPaintsOneCell) {
    page.resize(900, 600);
    CMapListCtrl map(0, host, &page);
    map.Create(4096, 0, true);
    Fill(map, 12, 10);
    map.SetPlacement(0, 0, 900, map.Measure().height, false);
    page.show();
    Paint();
    const long cells = map.CellsPainted();
    // The same update twice before a single paint must still cost one cell, so a value pushed in
    // repeatedly does not repaint the grid.
    map.UpdateCell(false, "changed", 4, 6);
    map.UpdateCell(false, "changed", 4, 6);
    Paint();
    EXPECT_EQ(map.CellsPainted() - cells, 1);
    EXPECT_EQ(map.CellText(4, 6), "changed");
}

TEST_F(Lists, AnUpdatedCellIsEmphasisedOnlyWhileItsValueIsChanged) {
    page.resize(900, 600);
    CMapListCtrl map(0, host, &page);
    map.Create(4096, 0, true);
    Fill(map, 12, 10);
    map.SetPlacement(0, 0, 900, map.Measure().height, false);
    page.show();
    // The first argument is the emphasis, which IsCellEditable reads back.
    map.UpdateCell(true, "changed", 4, 6);
    EXPECT_TRUE(map.IsCellEditable(4, 6));
    Paint();
    const long cells = map.CellsPainted();
    // A reset or a save gives the cell its stored value back: the same text, no longer emphasised.
    map.UpdateCell(false, "changed", 4, 6);
    Paint();
    EXPECT_FALSE(map.IsCellEditable(4, 6));
    // The text is the same both times, so comparing texts alone would skip this repaint and leave
    // the cell looking changed.
    EXPECT_EQ(map.CellsPainted() - cells, 1);
}

TEST_F(Lists, AChangingScaleValueRepaintsAndLaysOutItsOwnHeaderItemOnly) {
    const std::unique_ptr<CMapListCtrl> map = ShownScaledMap(host, page, "1205", 4, 3);
    CListHeaderCtrl& header = *map->ColumnScaleHeader();
    const long cells = map->CellsPainted();
    struct Step {
        const char* value;
        long itemsPainted;
        long textsLaidOut;
    };
    // Counted from the settled header: a new text is laid out once, the same text never again.
    const Step steps[] = {{"1210", 1, 1}, {"1210", 1, 1}, {"1205", 2, 2}};
    const long items = header.ItemsPainted();
    const long layouts = header.TextsLaidOut();
    for (const Step& step : steps) {
        map->SetColumnScaleValue(step.value);
        // Each value is painted before the next is set; otherwise the updates would merge and the
        // counts would be too low.
        Paint();
        EXPECT_EQ(header.ItemsPainted() - items, step.itemsPainted) << step.value;
        EXPECT_EQ(header.TextsLaidOut() - layouts, step.textsLaidOut) << step.value;
    }
    EXPECT_EQ(map->CellsPainted(), cells) << "the grid's cells stay as they are";
    EXPECT_EQ(header.ItemAt(CMapListCtrl::ScaleValue).text, "1205");
}

TEST_F(Lists, EachHeaderItemHasALightTopLeftEdgeAndABlueGreyBottomRightOne) {
    // The light edge runs from the bottom but one up to the top and along the top; the
    // blue-grey one along the bottom and up the right side to the top, over the light corner.
    const std::unique_ptr<CMapListCtrl> map = ShownScaledMap(host, page, "1205", 2, 2);
    CListHeaderCtrl& header = *map->ColumnScaleHeader();
    const QImage shown = header.grab().toImage();
    const QColor light = host.style.light;
    const QColor face = host.style.buttonFace;
    const QColor edge = QColor::fromRgb(CListHeaderCtrl::kEdgeColour);
    const int bottom = header.height() - 1;
    for (int index = 0; index < header.ItemCount() - 1; ++index) {
        // Both ends are inclusive: an item at 0 with width 100 ends at pixel 99. The light top
        // edge is then checked up to 98, and 99 must be blue-grey from top to bottom.
        const int left = header.ItemLeft(index);
        const int right = left + header.ItemAt(index).width - 1;
        const struct {
            int x, y;
            QColor colour;
        } pixels[] = {
            {left, 0, light},      {left, bottom - 1, light}, {right - 1, 0, light},
            {left, bottom, edge},  {right - 1, bottom, edge}, {right, 0, edge},
            {right, bottom, edge}, {left + 1, 1, face},       {right - 1, bottom - 1, face},
        };
        for (const auto& p : pixels) {
            EXPECT_EQ(shown.pixelColor(p.x, p.y), p.colour)
                << "item " << index << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(Lists, AHeaderValuePlacedFromItsGlyphsLooksAsTheShapedTextWould) {
    const std::unique_ptr<CMapListCtrl> map = ShownScaledMap(host, page, "0", 2, 2);
    CListHeaderCtrl& header = *map->ColumnScaleHeader();
    const int left = header.ItemLeft(CMapListCtrl::ScaleValue);
    const int width = header.ItemAt(CMapListCtrl::ScaleValue).width;
    const int rightIndent = 2;
    // Inside the item's edges.
    const QRect inner(left + 1, 1, width - 3, header.height() - 3);
    // Digits, signs, point, comma and space between them cover the characters of a shown number.
    for (const char* value : {"1205", "-20", "+1.245", "13,80", "4 095"}) {
        map->SetColumnScaleValue(value);
        // Read before the grab, since it is the painting that would shape a text and raise the
        // counter.
        const long shaped = header.TextsShaped();
        const QImage shown = header.grab().toImage().copy(inner);
        EXPECT_EQ(header.TextsShaped(), shaped) << value << " is a value: placed without shaping";
        // Takes over the size, pixel ratio and format of the real picture, because two QImages are
        // equal only if these match as well as the pixels.
        QImage expected(header.size() * header.devicePixelRatio(), shown.format());
        expected.setDevicePixelRatio(header.devicePixelRatio());
        expected.fill(host.style.buttonFace);
        QPainter painter(&expected);
        painter.setFont(host.style.namesFont);
        painter.setPen(CListHeaderCtrl::TextColourOf({}));
        // The reference is drawn by Qt's own text layout, right-aligned and ending 2 pixels before
        // the item's right side. A glyph placed one pixel off makes the comparison fail.
        painter.drawText(QRect(left, 0, width - rightIndent, header.height()),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromLatin1(value));
        painter.end();
        EXPECT_EQ(shown, expected.copy(inner)) << value;
    }
    map->SetColumnScaleValue("n/a");
    const long shaped = header.TextsShaped();
    header.grab();
    EXPECT_EQ(header.TextsShaped(), shaped + 1) << "any other text is shaped";
}

// ---------------------------------------------------------------- the status list

TEST_F(Lists, StatusColumnsGrowToTheirLongestTextAndNeverShrink) {
    CStaListCtrl status(0, host, &page);
    status.Create(4096, -1, true);
    // Status cells are given as column, then line. A line cannot start at column 2, but once
    // column 0 exists a column may be skipped; column 1 then exists with an empty text.
    EXPECT_EQ(status.SetCell(2, 0, "x"), 0) << "a new line starts at column 0";
    EXPECT_EQ(status.SetCell(0, 0, "first"), 1);
    EXPECT_EQ(status.SetCell(2, 0, "third"), 1);
    EXPECT_EQ(status.Columns(), 3);
    EXPECT_EQ(status.CellText(1, 0), "");
    const int average = host.style.averageCharWidth;
    // A column is one average character wider than its longest text, and an empty one still gets
    // 11 of them. Thirty characters therefore give 31, and the whole list grows by 20.
    EXPECT_EQ(status.ColumnWidthOf(1), 11 * average);
    const int before = status.Measure().width;
    status.UpdateCell(QString(30, u'x'), 1, 0);
    EXPECT_EQ(status.ColumnWidthOf(1), 31 * average);
    EXPECT_EQ(status.Measure().width - before, 20 * average);
    status.UpdateCell("short", 1, 0);
    EXPECT_EQ(status.ColumnWidthOf(1), 31 * average);
}

// ---------------------------------------------------------------- right clicks

TEST_F(Lists, ARightClickHandsTheViewItsCellThePointAndTheKeysHeld) {
    page.resize(800, 600);
    CVarListCtrl rows(1, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    rows.SetRow(4, false, false, "Four", "4", "", "");
    rows.SetPlacement(0, 0, 800, rows.Measure().height, false);
    // Three kinds of list sit on one page, each with its own control index, so a report from the
    // wrong list would show.
    CMapListCtrl map(2, host, &page);
    map.Create(4097, 0, true);
    map.SetTitleHeader("", "Ignition");
    Fill(map, 2, 2);
    map.SetPlacement(0, 100, 800, map.Measure().height, false);
    CStaListCtrl status(3, host, &page);
    status.Create(4098, -1, true);
    status.SetTitleHeader("", "Status");
    status.SetCell(0, 0, "first");
    status.SetCell(1, 0, "second");
    status.SetPlacement(0, 300, 800, status.Measure().height, false);
    page.show();
    const int rh = rows.RowHeight();
    const int cw = map.ColumnWidth();
    struct Case {
        const char* what;
        CDatListCtrl* list;
        QPoint client;
        int control;
        int position;
        int cell;
    };
    // What position and cell mean depends on the list. A variable list gives the row's position
    // and 0 for its value; a grid gives position 0 and line << 16 | column in grid coordinates, so
    // (2, 2) is 0x20002. A cell of -1 means that no value or grid cell was hit.
    const Case cases[] = {
        {"a row's title", &rows, {3, rh + 3}, 1, 4, -1},
        {"a row's value", &rows, {rows.TitleWidth() + 3, rh + 3}, 1, 4, 0},
        {"a row's state", &rows, {rows.TitleWidth() + rows.ValueWidth() + 3, rh + 3}, 1, -1, -1},
        {"the rows' header", &rows, {3, 3}, 1, -1, -1},
        {"a map cell, grid (2, 2)", &map, {2 * cw + 2, 5 * rh + 2}, 2, 0, (2 << 16) | 2},
        {"the map's title header", &map, {3, 3}, 2, 0, -1},
        {"a status cell (0, 1)", &status, {status.ColumnWidthOf(0) + 3, rh + 3}, 3, 0, 1},
        {"right of the status columns",
         &status,
         {status.ColumnWidthOf(0) + status.ColumnWidthOf(1) + 5, rh + 3},
         3,
         -1,
         -1},
        {"the status header", &status, {3, 3}, 3, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the size check proves that one click makes one report.
        host.rights.clear();
        RightClick(c.list, c.client, Qt::ControlModifier | Qt::AltModifier);
        ASSERT_EQ(host.rights.size(), 1u);
        const FakeListHost::Right& right = host.rights[0];
        EXPECT_EQ((std::array{right.control, right.position, right.cell}),
                  (std::array{c.control, c.position, c.cell}));
        // The point is the pointer's place on the screen, border included, so a menu can open
        // right there without any further mapping.
        EXPECT_EQ(right.screen,
                  c.list->mapToGlobal(c.client + QPoint(CDatListCtrl::kBorder, CDatListCtrl::kBorder)));
        EXPECT_EQ(right.held, Qt::ControlModifier | Qt::AltModifier);
    }
}

TEST_F(Lists, TheMenuIsAskedForAtThePressWhileTheButtonIsHeldAndNeverByTheMenuKey) {
    page.resize(400, 200);
    CVarListCtrl rows(1, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    rows.SetRow(4, false, false, "Four", "4", "", "");
    rows.SetPlacement(0, 0, 400, rows.Measure().height, false);
    page.show();
    // The press below goes through the native window, which must be on the screen before it can
    // take input.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // These points are mapped from the widget's corner and not from the client area, so the border
    // is added here.
    const QPoint value(CDatListCtrl::kBorder + rows.TitleWidth() + 3,
                       CDatListCtrl::kBorder + rows.RowHeight() + 3);
    // Through the window system, as the mouse gives it.
    QTest::mousePress(page.windowHandle(), Qt::RightButton, Qt::NoModifier, rows.mapTo(&page, value));
    ASSERT_EQ(host.rights.size(), 1u) << "asked for while the button is down";
    EXPECT_EQ((std::array{host.rights[0].position, host.rights[0].cell}), (std::array{4, 0}));
    QTest::mouseRelease(page.windowHandle(), Qt::RightButton, Qt::NoModifier, rows.mapTo(&page, value));
    EXPECT_EQ(host.rights.size(), 1u) << "the release asks nothing more";
    QContextMenuEvent key(QContextMenuEvent::Keyboard, value, rows.mapToGlobal(value));
    QApplication::sendEvent(&rows, &key);
    EXPECT_EQ(host.rights.size(), 1u) << "the menu key opens no menu at the pointer";
    // Left unaccepted, the event can still be handled elsewhere; Qt offers an ignored one to the
    // parent widget.
    EXPECT_FALSE(key.isAccepted());
}

TEST_F(Lists, ARightClickDuringAColumnDragEndsTheDragAtTheWidthReached) {
    page.resize(800, 600);
    CVarListCtrl rows(1, host, &page);
    rows.Create(4096, -1, true, "Settings", "");
    rows.SetPlacement(0, 0, 800, 100, false);
    CListHeaderCtrl* header = rows.Header();
    // Sends straight to the header, at a height inside it. The button that changed and the buttons
    // held are separate arguments, because the drag's end depends on which are still down.
    auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF at(x, 3);
        QMouseEvent mouse(type, at, header->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(header, &mouse);
    };
    // The right edge of the title column is where a drag takes hold of it.
    const int edge = rows.TitleWidth();
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, edge + 40, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(header->ItemAt(CVarListCtrl::TitleColumn).width, edge + 40)
        << "the left drag widens the column";
    // The right press with the left button held asks for the menu, which then takes both releases.
    send(QEvent::MouseButtonPress, edge + 40, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(edge + 40, 3),
                              header->mapToGlobal(QPoint(edge + 40, 3)));
    QApplication::sendEvent(header, &request);
    ASSERT_EQ(host.rights.size(), 1u);
    // The header has seen no release by now. If it still believed in the drag, this move would
    // widen the column to edge + 120.
    send(QEvent::MouseMove, edge + 120, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(header->ItemAt(CVarListCtrl::TitleColumn).width, edge + 40)
        << "the column follows a pointer that holds no button";
    // Ending the drag must also tell the list, or header and cells would keep different widths.
    EXPECT_EQ(rows.TitleWidth(), edge + 40) << "the list takes the width the drag reached";
}

// ---------------------------------------------------------------- headers and ids

TEST_F(Lists, AHeaderItemOfStateDataIsRedAndAnEmptyTipShowsNone) {
    // The last member of an item is its data: 1 marks a state text and colours it red, 0 is
    // ordinary.
    EXPECT_EQ(CListHeaderCtrl::TextColourOf({"x", 10, false, 1}), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(CListHeaderCtrl::TextColourOf({"x", 10, false, 0}), QColor(0x40, 0x40, 0x4A));
    CBufListCtrl grid(0, host, &page);
    grid.Create(4096, 0, true);
    grid.SetTitleHeader("", "Correction table");
    EXPECT_TRUE(grid.TitleHeader()->TipText().isEmpty());
    grid.SetStatusText("Time out");
    // Item 1 of the title header is shared: it shows the comment, and the state text while there
    // is one. Clearing the state also resets the data, so that a comment is not drawn in red.
    EXPECT_EQ(grid.TitleHeader()->ItemAt(1).text, "Time out");
    EXPECT_EQ(grid.TitleHeader()->ItemAt(1).data, CListHeaderCtrl::kStateItemData);
    grid.SetStatusText("");
    EXPECT_EQ(grid.TitleHeader()->ItemAt(1).data, 0);
}

TEST_F(Lists, AHeaderTextLongerThanTheListEndsInAnEllipsisAndItsTipGivesTheWholeOfIt) {
    const QString comment = QStringLiteral(
        "Facteur de carburant selon la température du liquide de refroidissement (lignes) et le "
        "régime moteur (colonnes) ; ajoutez des lignes ou des colonnes selon les besoins.");
    const QString status = QStringLiteral("Time out ") + QString(300, QLatin1Char('x'));
    struct Case {
        const char* what;
        QString comment;
        QString status;
        bool elided;
        QString tip;  ///< over the comment's item
    };
    const Case cases[] = {
        {"a comment that fits", "Fuel factor", "", false, "Fuel factor"},
        {"a long comment: the header's tip is that comment", comment, "", true, comment},
        {"a long state text: the tip over it is the state text", "Fuel factor", status, true, status},
    };
    // Each case builds its own map on the same page; the last one is destroyed at the end of its
    // turn.
    for (const Case& c : cases) {
        page.resize(400, 300);
        CMapListCtrl map(0, host, &page);
        map.Create(4096, 0, true);
        map.SetTitleHeader(c.comment, "Warm-up enrichment");
        // The state text takes the comment's place in item 1, so the tip over that item has to
        // follow it.
        if (!c.status.isEmpty()) map.SetStatusText(c.status);
        Fill(map, 2, 2);
        map.SetPlacement(0, 0, 400, map.Measure().height, false);
        page.show();
        CListHeaderCtrl& header = *map.TitleHeader();
        (void)header.grab();
        // Whether a text was cut is asked after the grab, which paints the header at its placed
        // width. Item 0, the short title, must never be cut.
        EXPECT_EQ(header.IsElided(1), c.elided) << c.what;
        EXPECT_FALSE(header.IsElided(0)) << c.what;
        // A point 20 pixels into item 1; the tip depends on the item under the pointer.
        const QPoint over(header.ItemLeft(1) + 20, header.height() / 2);
        QHelpEvent help(QEvent::ToolTip, over, header.mapToGlobal(over));
        QApplication::sendEvent(&header, &help);
        EXPECT_TRUE(QToolTip::text().contains(c.tip)) << c.what << ": " << QToolTip::text().toStdString();
        QToolTip::hideText();
    }
}

TEST_F(Lists, WithoutIdsLeftAListHasNoHeadersAndStillPaintsItsCells) {
    // Uses up the pool, so that the list created next gets no id for any of its child controls.
    while (host.ids.AllocateControlId() != ControlIdPool::kNone) {
    }
    EXPECT_EQ(host.ids.TakenCount(), 28672);
    page.resize(800, 400);
    CMapListCtrl map(0, host, &page);
    map.Create(4096, 0, true);
    // Without an id the child is not made and its pointer stays null, so users of a header or
    // scroll bar must check for it. Filling, measuring and placing still have to work.
    EXPECT_EQ(map.TitleHeader(), nullptr);
    EXPECT_EQ(map.ScrollBar(), nullptr);
    Fill(map, 2, 2);
    map.SetPlacement(0, 0, 400, map.Measure().height, false);
    page.show();
    Paint();
    EXPECT_GT(map.CellsPainted(), 0);
    // Exactly one id is free now, and the next grid's scroll bar is the child that gets it.
    host.ids.ReleaseControlId(5000);
    {
        CBufListCtrl grid(1, host, &page);
        grid.Create(4097, 0, true);
        EXPECT_NE(grid.ScrollBar(), nullptr) << "the id given back is taken again";
        EXPECT_TRUE(host.ids.IsTaken(5000));
    }
    // Checked after the inner block, whose end destroys the grid. Ids that were not returned would
    // slowly drain the pool as pages open and close.
    EXPECT_FALSE(host.ids.IsTaken(5000)) << "and given back when the list goes";
}
}  // namespace
