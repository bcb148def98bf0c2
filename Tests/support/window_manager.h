#pragma once
/// For the tests that Tests/support/under_twm.sh runs on a display of its own under a window
/// manager: whether they run there, and waiting for the manager to frame windows, which it does
/// some time after their first map.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

/// Whether the test runs under the window manager that under_twm.sh starts.
[[nodiscard]] inline bool UnderWindowManager() {
    return !qEnvironmentVariableIsEmpty("CORVANE_WINDOW_MANAGER");
}

/// Runs the event loop until every window has its frame, thirty seconds at most (a loaded
/// machine keeps the window manager waiting); false when one has none by then.
[[nodiscard]] inline bool WaitUntilFramed(std::initializer_list<const QWidget*> windows) {
    const auto framed = [&windows] {
        return std::all_of(windows.begin(), windows.end(),
                           [](const QWidget* w) { return w->frameGeometry().top() < w->geometry().top(); });
    };
    QDeadlineTimer deadline(30000);
    while (!framed() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // What the window does on learning its frame comes with the events after it.
    QCoreApplication::processEvents();
    return framed();
}
