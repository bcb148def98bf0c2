// The page tabs: rows of whole buttons that wrap with the width, the page under the last row,
// a press on any row selecting its tab and a right click naming it.
#include "pages/page_window.h"
#include "pages/plain_text.h"
#include "pages/tab_base.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <algorithm>

namespace {
/// A tab view that writes down what its hooks hear.
class RecordingTabs final : public CCorvTab {
public:
    using CCorvTab::CCorvTab;
    // One entry for each hook call, in order, so a comparison with the whole list also catches
    // calls that should not have come.
    QStringList heard;

protected:
    void OnTabEntered(int index, int /*data*/) override { heard << QStringLiteral("entered %1").arg(index); }
    void OnTabLeft(int index, int /*data*/) override { heard << QStringLiteral("left %1").arg(index); }
    void OnTabRemoving(int index, int /*data*/) override {
        heard << QStringLiteral("removing %1").arg(index);
    }
    void OnTabContextMenu(int index, QPoint /*screen*/) override {
        heard << QStringLiteral("menu %1").arg(index);
    }
};

/// The demo's pages: more than one row of a narrow view holds.
const QStringList kTitles = {"Engine::Overview",    "Engine::Air and fuel", "Engine::Settings",
                             "Engine::Calibration", "Machine::Identity",    "Maps::Ignition",
                             "Maps::Injection",     "Maps::Warm-up"};

class PageTabsTest : public ::testing::Test {
protected:
    // Appends all eight titles on each call, so a test that opens twice must empty the view in
    // between. The events are processed so that the layout has settled before a test reads any
    // rectangle.
    void Open(int width) {
        for (const QString& title : kTitles) view.AddTab(CCorvTab::kPageTemplate, title);
        view.resize(width, 400);
        view.show();
        QApplication::processEvents();
    }
    [[nodiscard]] PageTabs& Tabs() const { return *view.TabBar(); }
    [[nodiscard]] QPoint Centre(int tab) const { return Tabs().TabRect(tab).center(); }
    // Takes the largest bottom over all tabs rather than trusting the last one. QRect::bottom() is
    // the last row of pixels inside the rectangle, so a widget needs a height of at least this
    // value plus one.
    [[nodiscard]] int LastRowBottom() const {
        int bottom = 0;
        for (int tab = 0; tab < Tabs().Count(); ++tab)
            bottom = std::max(bottom, Tabs().TabRect(tab).bottom());
        return bottom;
    }
    // A snapshot by value, which a test can hold against a later one after the view has changed.
    [[nodiscard]] std::vector<QRect> Rects() const {
        std::vector<QRect> rects(static_cast<size_t>(Tabs().Count()));
        for (size_t tab = 0; tab < rects.size(); ++tab) rects[tab] = Tabs().TabRect(static_cast<int>(tab));
        return rects;
    }

    RecordingTabs view{nullptr};
};
}  // namespace

TEST_F(PageTabsTest, AtEveryWidthEachCaptionIsWholeInsideTheViewAndNoButtonsOverlap) {
    struct Case {
        int width;
        bool wraps;
    };
    Open(1600);
    // Carries the row count from one width to the next, so the cases must run from wide to narrow:
    // 700 has to give more than one row, and 260 more than 700 gave.
    int rows = 0;
    for (const Case& c : {Case{1600, false}, Case{700, true}, Case{260, true}}) {
        SCOPED_TRACE(c.width);
        view.resize(c.width, 400);
        QApplication::processEvents();
        if (c.wraps) {
            EXPECT_GT(Tabs().RowCount(), std::max(rows, 1)) << "narrower, more rows";
        } else {
            EXPECT_EQ(Tabs().RowCount(), 1);
        }
        rows = Tabs().RowCount();
        const std::vector<QRect> rects = Rects();
        for (int tab = 0; tab < Tabs().Count(); ++tab) {
            const QRect place = rects[static_cast<size_t>(tab)];
            EXPECT_TRUE(Tabs().rect().contains(place)) << kTitles[tab].toStdString();
            // TabRect counts from the corner of the tab widget; shifting by its position gives the
            // view's coordinates.
            EXPECT_TRUE(view.rect().contains(place.translated(Tabs().pos()))) << kTitles[tab].toStdString();
            // Strictly wider than the text, so a caption that just touches both edges of its
            // button fails.
            EXPECT_GT(place.width(), Tabs().fontMetrics().horizontalAdvance(kTitles[tab]));
            // Starting behind the current tab compares each pair once, 28 pairs for eight tabs.
            for (int other = tab + 1; other < Tabs().Count(); ++other) {
                EXPECT_FALSE(place.intersects(rects[static_cast<size_t>(other)])) << tab << " and " << other;
            }
        }
        if (c.wraps) {
            // Wrapped rows run in tab order, and the last one too reaches a right margin as wide as the left.
            EXPECT_LT(rects[0].top(), rects.back().top());
            // QRect::right() is the last column inside. With a left margin of 4 in a view 700 wide
            // the expected value is 695, which leaves columns 696 to 699 free, again 4.
            EXPECT_EQ(rects.back().right(), view.width() - rects[0].left() - 1);
        }
    }
}

TEST_F(PageTabsTest, RowsReflowOnResizeAndAsTabsComeAndGoWithThePageAlwaysBelowTheLastRow) {
    Open(1600);
    // Both lambdas measure anew at each call, so they follow every resize and removal below.
    const auto pageTop = [this] { return view.GetPageWindow(view.CurrentTab())->geometry().top(); };
    const auto tabsBottom = [this] { return Tabs().geometry().top() + LastRowBottom(); };
    ASSERT_EQ(Tabs().RowCount(), 1);
    const int oneRow = pageTop();
    EXPECT_GT(oneRow, tabsBottom());

    view.resize(500, 400);
    QApplication::processEvents();
    ASSERT_GT(Tabs().RowCount(), 1);
    const int wrapped = pageTop();
    EXPECT_GT(wrapped, tabsBottom());
    EXPECT_EQ(view.GetPageWindow(view.CurrentTab())->geometry(), view.PageRect());
    EXPECT_GE(Tabs().height(), LastRowBottom() + 1) << "the tab widget holds its last row";

    // Tabs go from the end until the row count changes, so exactly one row less is expected
    // afterwards. The limit of one tab ends the loop even if the count never changed.
    const int rows = Tabs().RowCount();
    while (Tabs().RowCount() == rows && view.TabCount() > 1) view.RemoveTab(view.TabCount() - 1);
    EXPECT_EQ(Tabs().RowCount(), rows - 1);
    EXPECT_LT(pageTop(), wrapped) << "the page moves up with the rows";
    EXPECT_GT(pageTop(), tabsBottom());
    EXPECT_EQ(view.GetPageWindow(view.CurrentTab())->geometry(), view.PageRect());

    view.resize(1600, 400);
    QApplication::processEvents();
    EXPECT_EQ(Tabs().RowCount(), 1);
    // Fewer tabs are left than at the start, yet one row has the same height, so the page returns
    // to its first position.
    EXPECT_EQ(pageTop(), oneRow);
}

TEST_F(PageTabsTest, APressOnATabOfALaterRowEntersItAndNoRowMoves) {
    Open(500);
    ASSERT_GT(Tabs().RowCount(), 1);
    const std::vector<QRect> before = Rects();
    const int last = Tabs().Count() - 1;
    ASSERT_GT(before[static_cast<size_t>(last)].top(), before[0].top()) << "the last tab is on a later row";

    QTest::mousePress(&Tabs(), Qt::LeftButton, {}, Centre(last));
    EXPECT_EQ(view.CurrentTab(), last);
    // The list was not cleared after Open, so this also shows that adding and showing the tabs
    // reported no entering or leaving. The old tab is left before the new one is entered.
    EXPECT_EQ(view.heard, (QStringList{"left 0", "entered 7"}));
    EXPECT_TRUE(view.GetPageWindow(last)->isVisible());
    EXPECT_FALSE(view.GetPageWindow(0)->isVisible());
    EXPECT_EQ(Rects(), before) << "the buttons keep their rows whichever is current";

    view.heard.clear();
    QTest::mousePress(&Tabs(), Qt::LeftButton, {}, Centre(last));
    // The bottom right corner of the tab widget lies in the margin beside the buttons.
    QTest::mousePress(&Tabs(), Qt::LeftButton, {}, {Tabs().width() - 1, Tabs().height() - 1});
    QTest::mousePress(&Tabs(), Qt::RightButton, {}, Centre(0));
    EXPECT_EQ(view.CurrentTab(), last) << "the current tab, a gap and the right button select nothing";
    EXPECT_TRUE(view.heard.isEmpty()) << view.heard.join(", ").toStdString();
}

TEST_F(PageTabsTest, ARightClickReportsTheTabUnderItOnEveryRow) {
    Open(500);
    for (const int tab : {0, 4, 7}) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, Centre(tab), Tabs().mapToGlobal(Centre(tab)));
        QApplication::sendEvent(&Tabs(), &menu);
    }
    // A point in the right margin: it hits no button and must add no entry to the list.
    QContextMenuEvent beside(QContextMenuEvent::Mouse, {Tabs().width() - 1, 1}, Tabs().mapToGlobal(QPoint()));
    QApplication::sendEvent(&Tabs(), &beside);
    EXPECT_EQ(view.heard, (QStringList{"menu 0", "menu 4", "menu 7"}));
    EXPECT_EQ(view.CurrentTab(), 0) << "a right click selects no tab";
}

TEST_F(PageTabsTest, TheTabUnderTheMouseIsHotAndShowsItsCaptionAsTip) {
    Open(500);
    QTest::mouseMove(&Tabs(), Centre(5));
    EXPECT_EQ(Tabs().HotTab(), 5);
    // Sent directly, so the test need not wait for the tip delay.
    QHelpEvent help(QEvent::ToolTip, Centre(5), Tabs().mapToGlobal(Centre(5)));
    QApplication::sendEvent(&Tabs(), &help);
    EXPECT_EQ(QToolTip::text(), PlainTip(kTitles[5]));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Tabs(), &leave);
    // With the mouse outside no tab is hot, which reads as -1.
    EXPECT_EQ(Tabs().HotTab(), -1);
}

TEST_F(PageTabsTest, TheCurrentTabAndTheHotOneLookUnlikeARestingTab) {
    Open(500);
    // Grabs only the rectangle of the one tab, so changes on other tabs do not disturb the
    // comparison.
    const auto look = [this](int tab) { return Tabs().grab(Tabs().TabRect(tab)).toImage(); };
    const QImage resting = look(2);
    QTest::mouseMove(&Tabs(), Centre(2));
    const QImage hot = look(2);
    // The mouse also has to be off tab 2 before it is selected below; otherwise the picture of the
    // current tab would mix in the highlight.
    QTest::mouseMove(&Tabs(), Centre(5));
    EXPECT_EQ(look(2), resting) << "the highlight leaves with the mouse";
    view.SelectTab(2);
    const QImage current = look(2);
    EXPECT_NE(hot, resting);
    EXPECT_NE(current, resting);
    EXPECT_NE(current, hot);
}

TEST_F(PageTabsTest, ACaptionIsDrawnAsItStandsAmpersandsToo) {
    // A page's label comes from its TuneWare: an ampersand in it is text, not a shortcut mark.
    const QString caption = QStringLiteral("Maps::Air & fuel");
    view.AddTab(CCorvTab::kPageTemplate, QStringLiteral("Engine::Overview"));
    view.AddTab(CCorvTab::kPageTemplate, caption);
    view.resize(800, 400);
    view.show();
    QApplication::processEvents();
    const QRect place = Tabs().TabRect(1);
    // Three pixels are cut from each side so that the button's frame is not counted as ink of the
    // caption.
    const QImage look = Tabs().grab(place.adjusted(3, 3, -3, -3)).toImage();
    // The bounds start crossed, first at the width and last at -1, so a button without ink leaves
    // last below first and fails the assertion before the width is compared.
    int first = look.width();
    int last = -1;
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 0; x < look.width(); ++x) {
            // Grey runs from 0 for black to 255 for white; only pixels darker than 96 count as
            // ink.
            if (qGray(look.pixel(x, y)) >= 96) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    ASSERT_GE(last, first) << "the caption leaves ink";
    // Both ends count, so ink from column 10 to 109 is 100 wide. A swallowed ampersand would make
    // the text narrower than the font's measure of the full caption; 3 pixels are allowed for
    // smoothed edges.
    EXPECT_NEAR(last - first + 1, Tabs().fontMetrics().boundingRect(caption).width(), 3);
}

TEST_F(PageTabsTest, RemovingATabKeepsOrPassesOnTheCurrentOneAndShowsOnlyItsWindow) {
    struct Case {
        int current;
        int removed;
        int currentAfter;  ///< index after the removal
        int shownBefore;   ///< the tab, counted before the removal, whose window shows after it
    };
    // In order: a removed current tab passes to its right neighbour, which slides into index 2;
    // the last one passes to its left neighbour; the first one to the next. Removing tab 2 before
    // current tab 5 only shifts it to 4, and removing one behind it changes nothing.
    for (const Case& c :
         {Case{2, 2, 2, 3}, Case{7, 7, 6, 6}, Case{0, 0, 0, 1}, Case{5, 2, 4, 5}, Case{2, 5, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << ", removed " << c.removed);
        Open(500);
        view.SelectTab(c.current);
        // The window is remembered by pointer before the removal, because the indexes behind the
        // removed tab move down by one.
        const CCorvDialog* shown = view.GetPageWindow(c.shownBefore);
        view.heard.clear();
        view.RemoveTab(c.removed);
        // Even when the current tab itself goes, neither a leaving nor an entering is reported.
        EXPECT_EQ(view.heard, QStringList{QStringLiteral("removing %1").arg(c.removed)}) << "no other hook";
        EXPECT_EQ(view.CurrentTab(), c.currentAfter);
        EXPECT_EQ(view.GetPageWindow(c.currentAfter), shown);
        for (int tab = 0; tab < view.TabCount(); ++tab) {
            EXPECT_EQ(view.GetPageWindow(tab)->isVisible(), tab == c.currentAfter) << tab;
        }
        // The window that takes over must also have been laid out. The loop after this empties the
        // view, so the next case opens with eight tabs again.
        EXPECT_EQ(shown->geometry(), view.PageRect());
        while (view.TabCount() > 0) view.RemoveTab(0);
    }
    EXPECT_TRUE(Tabs().isHidden()) << "no tabs, no rows";
}
