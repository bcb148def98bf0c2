#pragma once
/// The status bar's lock-key panes: "CAP", "NUM" and "SCRL" stand beside the message pane while
/// their key is locked, and the pane stays blank, at its width, while it is not.
///
/// The state is read from a source, the window system's keyboard indicators in the program
/// (ReadLockKeys), at creation and after every key the application sees, since a lock key is a
/// key too. When the source cannot tell (no X display), the panes are hidden rather than show a
/// state nobody read. UI thread; the panes are children of the status bar.

#include "Platform/LockKeys.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QStatusBar;

class LockIndicators final : public QObject {
public:
    using Source = std::function<std::optional<LockKeys>()>;

    /// Adds the three panes at the right of the bar, in the order caps, num, scroll, and shows
    /// the state the source gives now. Follows the keys through an application event filter.
    LockIndicators(QStatusBar& bar, Source source);

    /// Reads the source again and shows what it gives.
    void Refresh();
    /// The pane of one key (0 caps, 1 num, 2 scroll), for the tests.
    [[nodiscard]] const QLabel& Pane(int index) const { return *m_panes.at(static_cast<size_t>(index)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Source m_source;
    std::array<QLabel*, 3> m_panes{};
    std::optional<LockKeys> m_shown;
    bool m_hasShown = false;
};
