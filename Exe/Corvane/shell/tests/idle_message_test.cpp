// The status bar's message pane comes back to its idle text.
#include "shell/idle_message.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

TEST(IdleMessage, AMenuEntrysTipGivesWayToTheIdleTextWhenTheMouseLeavesIt) {
    QMainWindow window;
    KeepIdleMessage(*window.statusBar(), QStringLiteral("Ready"));
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready"));

    // What a menu sends to the main window as the mouse enters an entry, then leaves it.
    QStatusTipEvent enter(QStringLiteral("Opens the TuneWare"));
    QApplication::sendEvent(&window, &enter);
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Opens the TuneWare"));
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(&window, &leave);
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready"));

    window.statusBar()->clearMessage();
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Ready"));
}
