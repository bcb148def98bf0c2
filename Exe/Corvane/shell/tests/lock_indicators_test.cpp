// The status bar's lock-key panes follow the lock keys.
#include "shell/lock_indicators.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QWindow>

namespace {
// One reading of the lock keys and what the three panes must show for it; a reading without a
// value stands for keys that could not be read.
struct PaneCase {
    std::optional<LockKeys> keys;
    const char* texts[3];  ///< caps, num, scroll
    bool shown;
};

class LockPanes : public testing::TestWithParam<PaneCase> {};

TEST_P(LockPanes, EachPaneShowsItsTextWhileItsKeyIsLocked) {
    const PaneCase& c = GetParam();
    QStatusBar bar;
    // No key event is sent in this test, so the texts below must come from the reading made on
    // construction.
    const LockIndicators indicators(bar, [&c] { return c.keys; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(indicators.Pane(i).text(), QString::fromLatin1(c.texts[i])) << i;
        // The bar itself is never shown, so isVisible() would be false for every pane;
        // isVisibleTo() tells whether the pane would appear along with the bar.
        EXPECT_EQ(indicators.Pane(i).isVisibleTo(&bar), c.shown) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, LockPanes,
                         testing::Values(PaneCase{LockKeys{true, false, true}, {"CAP", "", "SCRL"}, true},
                                         PaneCase{LockKeys{false, true, false}, {"", "NUM", ""}, true},
                                         PaneCase{LockKeys{}, {"", "", ""}, true},
                                         // Nobody could read the keys: no pane claims a state.
                                         PaneCase{std::nullopt, {"", "", ""}, false}));

TEST(LockIndicators, AKeyPressedAnywhereInTheProgramReadsTheKeysAgain) {
    QStatusBar bar;
    LockKeys keys;
    int reads = 0;
    const LockIndicators indicators(bar, [&keys, &reads] {
        ++reads;
        return keys;
    });
    EXPECT_EQ(indicators.Pane(0).text(), QString());

    keys.caps = true;
    QWidget elsewhere;
    // winId() makes Qt create the native window. Without it windowHandle() would be null and there
    // would be no window to send the key to.
    elsewhere.winId();
    QWindow* window = elsewhere.windowHandle();
    ASSERT_NE(window, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    EXPECT_EQ(indicators.Pane(0).text(), QStringLiteral("CAP"));

    keys.caps = false;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
    // The release must cause a reading too, or the pane would go on showing CAP after the lock
    // went off.
    QApplication::sendEvent(window, &release);
    EXPECT_EQ(indicators.Pane(0).text(), QString());

    // The same key passed on from widget to widget is not read again at each of them.
    const int readsBefore = reads;
    QApplication::sendEvent(&elsewhere, &press);
    EXPECT_EQ(reads, readsBefore);
}
}  // namespace
