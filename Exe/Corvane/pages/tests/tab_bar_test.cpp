// The bar of page tabs scrolled: a tab left partly in view shows no caption.
#include "pages/tab_base.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QToolButton>

namespace {
/// Pixels of caption ink (dark enough to be text, not a tab's frame) inside a part of the bar.
int InkIn(const QImage& bar, QRect part) {
    int ink = 0;
    part &= bar.rect();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (qGray(bar.pixel(x, y)) < 100) ++ink;
        }
    }
    return ink;
}

/// More pages than a bar of 520 pixels shows.
QStringList PageTitles() {
    return {"Engine::Overview",  "Engine::Air and fuel", "Engine::Settings", "Engine::Calibration",
            "Machine::Identity", "Maps::Ignition",       "Maps::Injection",  "Maps::Warm-up"};
}
}  // namespace

TEST(PageTabBar, ScrolledToItsLastTabItDrawsNoCaptionCutAtTheEdge) {
    CCorvTab view(nullptr);
    const QStringList titles = PageTitles();
    for (const QString& title : titles) view.AddTab(CCorvTab::kNoWindow, title);
    view.resize(520, 300);
    view.show();
    view.SelectTab(view.TabCount() - 1);
    QApplication::processEvents();

    QTabBar* bar = view.TabBar();
    const QImage image = bar->grab().toImage();
    int cut = -1;
    for (int tab = 0; tab < bar->count(); ++tab) {
        const QRect place = bar->tabRect(tab);
        if (place.left() < 0 && place.right() > 0) cut = tab;
    }
    ASSERT_GE(cut, 0) << "the bar is scrolled so that a tab stands partly out of view";
    EXPECT_EQ(InkIn(image, bar->tabRect(cut)), 0) << titles[cut].toStdString();
    EXPECT_GT(InkIn(image, bar->tabRect(bar->currentIndex())), 0) << "a whole tab keeps its caption";
    EXPECT_GE(bar->tabRect(cut).width(), bar->fontMetrics().horizontalAdvance(titles[cut]))
        << "the tab keeps the width of its caption";
}

TEST(PageTabBar, InABarNarrowerThanTheCurrentTabThatTabKeepsItsCaption) {
    CCorvTab view(nullptr);
    view.AddTab(CCorvTab::kNoWindow, QStringLiteral("Engine::Overview"));
    view.AddTab(CCorvTab::kNoWindow, QStringLiteral("Engine::Air and fuel"));
    view.resize(90, 300);
    view.show();
    view.SelectTab(1);
    QApplication::processEvents();

    QTabBar* bar = view.TabBar();
    ASSERT_FALSE(bar->rect().contains(bar->tabRect(1))) << "the current tab does not fit";
    EXPECT_GT(InkIn(bar->grab().toImage(), bar->tabRect(1)), 0);
}

TEST(PageTabBar, TheCurrentTabScrolledPartlyOutOfViewShowsNoCaptionCut) {
    // The current tab fits the bar; the scroll buttons move it until only its end is in view.
    CCorvTab view(nullptr);
    for (const QString& title : PageTitles()) view.AddTab(CCorvTab::kNoWindow, title);
    view.resize(520, 300);
    view.show();
    view.SelectTab(1);
    QApplication::processEvents();

    QTabBar* bar = view.TabBar();
    QToolButton* right = nullptr;
    for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->arrowType() == Qt::RightArrow) right = button;
    }
    ASSERT_NE(right, nullptr);
    const auto cut = [bar] {
        const QRect place = bar->tabRect(bar->currentIndex());
        return place.left() < 0 && place.right() > 0;
    };
    for (int click = 0; click < bar->count() && !cut(); ++click) {
        right->click();
        QApplication::processEvents();
    }
    ASSERT_TRUE(cut()) << "the buttons scroll the current tab partly out of view";
    EXPECT_EQ(InkIn(bar->grab().toImage(), bar->tabRect(bar->currentIndex())), 0);
}
