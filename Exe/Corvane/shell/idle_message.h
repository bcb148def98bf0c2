#pragma once
/// The status bar's message pane at rest: "Ready" stands there whenever no other message does.
///
/// A menu entry under the mouse shows its status tip in the pane and clears it as the mouse
/// leaves, so without this the pane stays empty after the first menu. UI thread; the link lives
/// as long as the bar.

class QStatusBar;
class QString;

/// Shows the idle text now and again each time the bar's message is cleared.
void KeepIdleMessage(QStatusBar& bar, const QString& idle);
