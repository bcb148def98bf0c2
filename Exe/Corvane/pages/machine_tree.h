#pragma once
/// CCorvTree: the left pane, a tree with check boxes of every machine of the document: its state
/// text, its dashboard (groups and gauge elements) and the pages of its TuneWare (page groups and
/// pages). Every node carries one 32-bit datum and children stay in ascending order of it:
///
///   level 0  root              0               the port's text
///   level 1  machine           slot            the machine's name
///   level 2  branches          0, 1, 2         state text, "DashBoard", TuneWare name
///   level 3  board group       kind 0 to 4     page group: function index (register order)
///   level 4  board element     index           page: index in its function
///
/// The machines and dashboards build it through the operations below (slot first). The check
/// boxes drive the machine: its shown flag, its functions and pages, its dashboard; a click on
/// the root's or a text branch's box is swallowed. Right clicks go to the document's menu with the
/// node's path. A double click on a page activates its tab, on the DashBoard branch it opens or
/// closes all its groups, elsewhere it opens or closes the node; the document may refuse the
/// double click or carry it out itself (the TuneWare branch opens or closes the TuneWare). Labels of groups,
/// pages and board entries are looked up in the machine and its board.
///
/// Owned by the shell's views (Qt parent). UI thread only.

#include <QTreeWidget>

class CCorvMac;
class CCorvView;
class PagesHost;
class TreeBoard;

class CCorvTree final : public QTreeWidget {
    Q_OBJECT
public:
    enum Branch { MachineText = 0, DashBoardBranch = 1, TunewareBranch = 2 };
    /// The role that holds a node's datum.
    static constexpr int kDataRole = Qt::UserRole;

    CCorvTree(PagesHost& host, QWidget* parent);
    /// The view whose tabs a double click on a page activates; may stay null.
    void SetPageView(CCorvView* view) { m_view = view; }

    [[nodiscard]] QTreeWidgetItem* Root() const { return m_root; }
    void SetRootLabel(const QString& text);

    // Finders: the node, or null.
    [[nodiscard]] QTreeWidgetItem* FindMachineItem(int slot) const;
    [[nodiscard]] QTreeWidgetItem* FindMachineBranch(int slot, int branch) const;
    [[nodiscard]] QTreeWidgetItem* FindBoardGroupItem(int slot, int kind) const;
    [[nodiscard]] QTreeWidgetItem* FindPageGroupItem(int slot, int group) const;
    [[nodiscard]] QTreeWidgetItem* FindBoardElementItem(int slot, int kind, int element) const;
    [[nodiscard]] QTreeWidgetItem* FindPageItem(int slot, int group, int page) const;

    // Adders: 1 when the node was added, 0 when it existed or its parent is missing.
    int AddMachine(int slot, const QString& name, const QString& stateText);
    int AddBoardGroup(int slot, int kind);
    int AddPageGroup(int slot, int group);
    int AddBoardElement(int slot, int kind, int element);
    int AddPage(int slot, int group, int page);

    // Labels and checks: 1 when the node exists.
    int SetMachineLabel(int slot, const QString& text);
    int SetMachineTextLabel(int slot, const QString& text);
    int SetDashBoardLabel(int slot, const QString& text);
    int SetTuneWareLabel(int slot, const QString& text);
    int SetBoardGroupLabel(int slot, int kind, const QString& text);
    int CheckBoardElement(int slot, int kind, int element, bool checked);
    int CheckBoardGroup(int slot, int kind, bool checked);
    int CheckDashBoard(int slot, bool checked);
    int CheckMachine(int slot, bool checked);
    int CheckTuneWare(int slot, bool checked);
    int CheckPageGroup(int slot, int group, bool checked);
    int CheckPage(int slot, int group, int page, bool checked);
    [[nodiscard]] static bool IsChecked(const QTreeWidgetItem* node);

    // Clearing and removing.
    void ClearDashBoard(int slot);
    void ClearTuneWare(int slot);
    int RemoveBoardGroup(int slot, int kind);
    int RemovePageGroup(int slot, int group);
    int RemovePage(int slot, int group, int page);
    int RemoveMachine(int slot);

    // Toggles: collapse an expanded node, expand a collapsed one; 1 when the node exists.
    int ToggleMachine(int slot);
    int ToggleBoardGroup(int slot, int kind);
    int TogglePageGroup(int slot, int group);

    /// A click on a node's check box, as the mouse gives it.
    void ClickCheckBox(QTreeWidgetItem* node);

    /// A double click, as the mouse gives it.
    void Activate(QTreeWidgetItem* node);

    /// The path of a node: slot, branch, group, element (-1 for the levels it does not have).
    struct Path {
        int slot = -1;
        int branch = -1;
        int group = -1;
        int element = -1;
    };
    [[nodiscard]] static Path PathOf(const QTreeWidgetItem* node);
    /// The node of a path; null when it is gone.
    [[nodiscard]] QTreeWidgetItem* FindNode(const Path& path) const;
    [[nodiscard]] QRect CheckBoxRect(const QTreeWidgetItem* node) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    [[nodiscard]] static QTreeWidgetItem* Child(const QTreeWidgetItem* parent, int data);
    /// Inserts a node after the last sibling whose datum is lower; null when it exists.
    QTreeWidgetItem* Insert(QTreeWidgetItem* parent, int data, const QString& label, bool checked);
    static void SetChecked(QTreeWidgetItem* node, bool checked);
    static void Toggle(QTreeWidgetItem* node);
    [[nodiscard]] CCorvMac* Machine(int slot) const;
    [[nodiscard]] TreeBoard* BoardOf(int slot) const;
    [[nodiscard]] QString FunctionLabel(int slot, int group) const;
    [[nodiscard]] QString PageLabel(int slot, int group, int page) const;
    /// The supervision id of a page node; -1 when the machine has none there.
    [[nodiscard]] int PageIdOf(int slot, int group, int page) const;

    // The check boxes' reactions (tree_switches.cpp).
    void OnMachineChecked(int slot, QTreeWidgetItem* node, bool on);
    void OnTunewareChecked(int slot, QTreeWidgetItem* node, bool on);
    void OnPageGroupChecked(int slot, int group, QTreeWidgetItem* node, bool on);
    void OnPageChecked(int slot, int group, int page, QTreeWidgetItem* node, bool on);
    /// The pages of the machine's switched-on functions follow the machine's and TuneWare's boxes.
    void RefreshFunctions(int slot, bool on);
    /// The pages of one function start or stop with it.
    void FollowFunction(int slot, int group, bool on);

    PagesHost& m_host;
    CCorvView* m_view = nullptr;
    QTreeWidgetItem* m_root = nullptr;
};
