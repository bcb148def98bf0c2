#pragma once
/// What the tree and the tab view need of the program around them: the machines by slot, the
/// document's texts and folder, the main window (the parent of their boxes and dialogs), the way
/// a list click travels (posted to the main frame) and the document's context menu. The shell
/// implements it; the pages' tests use a small fake. UI thread only.

#include <QPoint>
#include <QString>

class CCorvMac;
class QWidget;

/// The thing a right click or a double click was on: every level that does not apply is -1.
struct MenuTarget {
    int slot = -1;
    int branch = -1;
    int group = -1;    ///< board group or page group
    int element = -1;  ///< board element or page
    int pageId = -1;
    int dialogId = -1;  ///< the descriptor of a list
    int control = -1;   ///< that list's place on its page
    int itemId = -1;
    int cell = -1;  ///< (line << 16) | column of a list cell
};

class PagesHost {
public:
    virtual ~PagesHost() = default;
    /// The machine of a slot; null for an empty slot or one above 1023.
    [[nodiscard]] virtual CCorvMac* GetMachine(int slot) const = 0;
    /// The message of a data-transfer status code (the document's table).
    [[nodiscard]] virtual QString GetDataStatusText(int status) const = 0;
    /// The program's start-up folder, where the logo lies.
    [[nodiscard]] virtual QString GetStartDir() const = 0;
    /// The parent of modal dialogs; null in tests.
    [[nodiscard]] virtual QWidget* MainWindow() const = 0;
    /// Posts UM_VIEW_NOTIFY: the frame hands it back to the tab view's OnListCellClicked.
    virtual void PostViewNotify(int controlIndex, int cell) = 0;
    /// The document's port and machine menu for the thing at a screen point.
    virtual void TrackPortMenu(const MenuTarget& target, QPoint screen) = 0;
    /// What a double click on a machine's node comes to, as the machine decides it.
    enum class Activation { Nothing = 0, Done = 1, NodeAction = 2 };
    /// The document's answer to a double click: nothing (refused), done by the machine, or the
    /// node's own action (open or close it, activate a page's tab).
    virtual Activation ForwardTreeActivate(const MenuTarget& /*target*/) { return Activation::NodeAction; }
};
