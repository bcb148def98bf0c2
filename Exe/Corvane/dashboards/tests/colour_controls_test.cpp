// The curve-colour selector and its wells.
#include "dashboards/colour_controls.h"
#include "dashboards/curve_colours.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>

namespace {

// Sends only a press, straight to the well and synchronously, so its effect is in place when Click
// returns. A well that waited for the release would not react here.
void Click(QWidget* well) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), well->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &press);
}

TEST(CurveColours, OutsideTheTableIsBlack) {
    EXPECT_EQ(GetDefaultCurveColor(12), 0x0000FFu);
    EXPECT_EQ(GetDefaultCurveColor(20), 0u);
    EXPECT_EQ(GetDefaultCurveColor(-1), 0u);
}

TEST(ColourSelector, StartsAtTheColourOfItsIndexAndTakesTheWellClicked) {
    struct Case {
        int opening;
        int clicked;  ///< a standard well, -1 none, -2 "Previous"
        int selected;
    };
    // An opening index of 25 lies outside the table and leaves index 0 selected.
    const Case cases[] = {{5, -1, 5}, {25, -1, 0}, {5, 0, 15}, {5, 4, 12}, {3, 0, 15}};
    for (const Case& c : cases) {
        CCorvColselDialog dialog(nullptr, c.opening);
        // The first two wells are the current selection and "Previous", so standard well n sits at
        // n + 2. The wells are not in index order: well 0 selects index 15 and well 4 index 12.
        if (c.clicked >= 0) Click(dialog.Wells()[2 + static_cast<size_t>(c.clicked)]);
        EXPECT_EQ(dialog.SelectedIndex(), c.selected) << c.opening << " " << c.clicked;
        EXPECT_EQ(dialog.Wells().front()->Colour(), GetDefaultCurveColor(c.selected));
    }
    // "Previous" goes back to the colour at opening.
    CCorvColselDialog dialog(nullptr, 5);
    Click(dialog.Wells()[2]);
    Click(dialog.Wells()[1]);
    EXPECT_EQ(dialog.SelectedIndex(), 5);
}

}  // namespace
