// Whether the window of a widget is on the screen, and the call when it comes back.
#include "pages/on_screen_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OnScreenWatch::OnScreenWatch(std::function<void()> cameBack, QObject* parent)
    : QObject(parent), m_cameBack(std::move(cameBack)) {}

OnScreenWatch::~OnScreenWatch() {
    if (m_top) m_top->removeEventFilter(this);
    if (m_native) m_native->removeEventFilter(this);
}

void OnScreenWatch::Watch(QWidget& widget) {
    QWidget* top = widget.window();
    if (top != m_top.data()) {
        if (m_top) m_top->removeEventFilter(this);
        m_top = top;
        m_top->installEventFilter(this);
    }
    FollowNativeWindow();
    Recheck();
}

void OnScreenWatch::FollowNativeWindow() {
    QWindow* native = m_top ? m_top->windowHandle() : nullptr;
    if (native == m_native.data()) return;
    if (m_native) m_native->removeEventFilter(this);
    m_native = native;
    if (m_native) m_native->installEventFilter(this);
}

bool OnScreenWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
        case QEvent::WinIdChange:
        case QEvent::Expose:
            // The native window has its new state already when its expose event is delivered;
            // bringing the page up to date now marks its cells before the exposed window paints.
            if (watched == m_top.data() || watched == m_native.data()) {
                FollowNativeWindow();
                Recheck();
            }
            break;
        default:
            break;
    }
    return false;
}

void OnScreenWatch::Recheck() {
    const bool mapped = m_native == nullptr || m_native->isExposed();
    const bool onScreen = m_top && m_top->isVisible() && !m_top->isMinimized() && mapped;
    const bool cameBack = onScreen && !m_onScreen;
    m_onScreen = onScreen;
    if (cameBack && m_cameBack) m_cameBack();
}
