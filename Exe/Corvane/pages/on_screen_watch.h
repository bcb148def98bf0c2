#pragma once
/// OnScreenWatch: whether the window that holds a widget is on the screen (shown, not minimised,
/// mapped by the window system), and a call when it comes back. The tab view makes the texts of
/// its page only while they can be seen; when the main window is minimised or unmapped the values
/// wait, and the call brings the page up to date before its window is painted again.
///
/// Until Watch() is first called the window counts as on screen, so a view that was never shown
/// behaves as an unwatched one. The watch follows the top-level window of the widget given to
/// Watch(): its shows, hides and window-state changes, and the expose events of its native window,
/// which the window system sends when it maps or unmaps it. UI thread only.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

class OnScreenWatch final : public QObject {
public:
    /// cameBack is called each time the window goes from off the screen to on it.
    explicit OnScreenWatch(std::function<void()> cameBack, QObject* parent = nullptr);
    ~OnScreenWatch() override;

    /// Follows the top-level window of widget (again: after a show the window may be another).
    void Watch(QWidget& widget);
    [[nodiscard]] bool OnScreen() const { return m_onScreen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Binds the filter to the top level's native window, which Qt may make anew.
    void FollowNativeWindow();
    void Recheck();

    std::function<void()> m_cameBack;
    QPointer<QWidget> m_top;
    QPointer<QWindow> m_native;
    bool m_onScreen = true;
};
