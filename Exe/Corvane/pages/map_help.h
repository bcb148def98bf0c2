#pragma once
/// The help of the map dialogs: F1 over a control shows that control's help text as a pop-up at
/// the mouse; a control without one shows nothing. UI thread only.

class QKeyEvent;
class QWidget;

namespace MapHelp {
/// The help text of the control under the mouse (or of its nearest parent inside the dialog that
/// has one) when the key is F1; true when the key was F1.
bool ShowForKey(const QKeyEvent& event, const QWidget& dialog);
}  // namespace MapHelp
