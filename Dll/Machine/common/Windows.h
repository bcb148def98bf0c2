#pragma once
/// Closing a library window: hide it now and let Qt delete it once control is back in the
/// event loop, since the call may come from inside one of the window's own handlers.

#include <QPointer>
#include <QWidget>

template <typename W>
void DisposeWindow(QPointer<W>& window) {
    if (!window) return;
    W* w = window.data();
    window.clear();
    w->hide();
    w->deleteLater();
}

/// Deletes a window at once (the slot goes, or the call comes from outside the window).
template <typename W>
void DeleteWindow(QPointer<W>& window) {
    delete window.data();
    window.clear();
}
