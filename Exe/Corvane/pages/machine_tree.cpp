// The machine tree: nodes in order of their datum, labels, checks, clearing, toggles and the mouse.
#include "pages/machine_tree.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "pages/pages_host.h"
#include "pages/pages_texts.h"
#include "pages/plain_text.h"
#include "pages/tab_view.h"
#include "pages/tree_board.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

namespace {
// Levels count from the root, which is 0. LevelOf returns this count and PathOf reads one datum at
// each of these depths, so the numbers have to match the nesting that the adders build: machine,
// branch, group, element or page.
constexpr int kMachineLevel = 1;
constexpr int kBranchLevel = 2;
constexpr int kGroupLevel = 3;
constexpr int kElementLevel = 4;

// A node without a datum would read as 0, the same as slot 0 or the MachineText branch, so Insert
// sets the datum before the node joins its parent.
int DataOf(const QTreeWidgetItem* node) {
    return node->data(0, CCorvTree::kDataRole).toInt();
}

// Counts the ancestors: the root has none and gives 0, while a page below root, machine, branch
// and group gives 4.
int LevelOf(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* up = node->parent(); up != nullptr; up = up->parent()) ++level;
    return level;
}

void SetLabel(QTreeWidgetItem* node, const QString& text) {
    // An unchanged text ends here, so a label that is sent repeatedly does not cost a new
    // measuring of the column. A node that is not in a tree yet has no treeWidget() and just takes
    // the text.
    if (node->text(0) == text) return;
    node->setText(0, text);
    // The pane scrolls sideways over its widest label, and a new text is not measured by itself.
    if (QTreeWidget* tree = node->treeWidget()) tree->resizeColumnToContents(0);
}
}  // namespace

CCorvTree::CCorvTree(PagesHost& host, QWidget* parent) : QTreeWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("CCorvTree"));
    setColumnCount(1);
    header()->hide();
    // The section follows its contents and is not stretched to the pane, and texts are not elided.
    // Together these let the column grow wider than the viewport, which is what brings up the
    // horizontal scroll bar.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setRootIsDecorated(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Opening and closing on a double click is decided in Activate, after the document was asked,
    // so Qt's own expansion stays off.
    setExpandsOnDoubleClick(false);
    m_root = new QTreeWidgetItem(this);
    m_root->setData(0, kDataRole, 0);
    // ItemIsUserCheckable is left out on purpose here and in Insert: the box is still drawn,
    // because the node has a check state, but Qt does not flip it on a click. Clicks reach it
    // through mousePressEvent and ClickCheckBox.
    m_root->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    SetChecked(m_root, true);
    QFont bold = m_root->font(0);
    bold.setBold(true);
    m_root->setFont(0, bold);
    m_root->setExpanded(true);
    setCurrentItem(m_root);
}

void CCorvTree::SetRootLabel(const QString& text) {
    SetLabel(m_root, text);
}

// ---------------------------------------------------------------- finders

QTreeWidgetItem* CCorvTree::Child(const QTreeWidgetItem* parent, int data) {
    // A null parent is a valid argument. The finders nest their calls, so a missing machine,
    // branch or group passes down as null and ends as a null result without a test at each level.
    if (parent == nullptr) return nullptr;
    // Insert refuses a datum that a sibling already has, so the first match is the sole one.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (DataOf(parent->child(i)) == data) return parent->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* CCorvTree::FindMachineItem(int slot) const {
    return Child(m_root, slot);
}

QTreeWidgetItem* CCorvTree::FindMachineBranch(int slot, int branch) const {
    return Child(FindMachineItem(slot), branch);
}

QTreeWidgetItem* CCorvTree::FindBoardGroupItem(int slot, int kind) const {
    return Child(FindMachineBranch(slot, DashBoardBranch), kind);
}

QTreeWidgetItem* CCorvTree::FindPageGroupItem(int slot, int group) const {
    return Child(FindMachineBranch(slot, TunewareBranch), group);
}

// Goes down one level per call: slot 2, kind 1, element 5 goes from the root to the child with
// datum 2, its DashBoardBranch, the child with datum 1 and then the one with datum 5.
QTreeWidgetItem* CCorvTree::FindBoardElementItem(int slot, int kind, int element) const {
    return Child(FindBoardGroupItem(slot, kind), element);
}

QTreeWidgetItem* CCorvTree::FindPageItem(int slot, int group, int page) const {
    return Child(FindPageGroupItem(slot, group), page);
}

// ---------------------------------------------------------------- what the machine knows

CCorvMac* CCorvTree::Machine(int slot) const {
    return m_host.GetMachine(slot);
}

TreeBoard* CCorvTree::BoardOf(int slot) const {
    CCorvMac* machine = Machine(slot);
    // The cast gives null both for a machine without a board and for a board that is no TreeBoard.
    // The adders read null as "no label known, shown".
    return machine != nullptr ? dynamic_cast<TreeBoard*>(machine->Board()) : nullptr;
}

// Where there is no machine, no such index or no function the answer is a null string, not merely
// an empty one; AddPage tests isNull() before it makes a group.
QString CCorvTree::FunctionLabel(int slot, int group) const {
    const CCorvMac* machine = Machine(slot);
    if (machine == nullptr) return {};
    const std::vector<int>& order = machine->Objects().FunctionOrder();
    if (group < 0 || group >= static_cast<int>(order.size())) return {};
    const CCorvFncFnc* function = machine->FindFnc(order[static_cast<size_t>(group)]);
    return function != nullptr ? function->GetLabel() : QString();
}

// Turns the position of a node into an id in two steps. If FunctionOrder is {7, 3} and function 3
// has the members {40, 41}, group 1 and page 1 give order[1] = 3, then Members()[1] = 41. Both
// indexes are checked first because operator[] does not check them.
int CCorvTree::PageIdOf(int slot, int group, int page) const {
    const CCorvMac* machine = Machine(slot);
    if (machine == nullptr) return -1;
    const std::vector<int>& order = machine->Objects().FunctionOrder();
    if (group < 0 || group >= static_cast<int>(order.size())) return -1;
    const CCorvFncFnc* function = machine->FindFnc(order[static_cast<size_t>(group)]);
    if (function == nullptr || page < 0 || page >= static_cast<int>(function->Members().size())) return -1;
    return function->Members()[static_cast<size_t>(page)];
}

QString CCorvTree::PageLabel(int slot, int group, int page) const {
    const CCorvMac* machine = Machine(slot);
    const CCorvSupSup* object = machine != nullptr ? machine->FindSup(PageIdOf(slot, group, page)) : nullptr;
    return object != nullptr ? object->GetLabel() : QString();
}

// ---------------------------------------------------------------- adding

void CCorvTree::SetChecked(QTreeWidgetItem* node, bool checked) {
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    // The role is tested as well as the state: a new node has no check state, shows no box, and
    // yet checkState() reports Unchecked. Comparing states alone would leave a node that starts
    // unchecked without any box.
    if (node->data(0, Qt::CheckStateRole).isNull() || node->checkState(0) != state)
        node->setCheckState(0, state);
}

bool CCorvTree::IsChecked(const QTreeWidgetItem* node) {
    return node != nullptr && node->checkState(0) == Qt::Checked;
}

QTreeWidgetItem* CCorvTree::Insert(QTreeWidgetItem* parent, int data, const QString& label, bool checked) {
    if (parent == nullptr) return nullptr;
    // Looks for the place that keeps the data ascending. With siblings 0, 2, 5, datum 3 stops at 5
    // and goes in at index 2; datum 7 runs to the end and is appended at 3; datum 2 is a duplicate
    // and gives null, with the existing node left as it was.
    int at = 0;
    for (; at < parent->childCount(); ++at) {
        const int sibling = DataOf(parent->child(at));
        if (sibling == data) return nullptr;
        if (sibling > data) break;
    }
    // The node gets its datum, flags and check while it is still detached, so the tree first sees
    // it complete. insertChild then hands its ownership to the parent.
    auto* node = new QTreeWidgetItem(QStringList{label});
    node->setData(0, kDataRole, data);
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    SetChecked(node, checked);
    parent->insertChild(at, node);
    return node;
}

// Creates the machine together with its three fixed branches, which the other adders rely on as
// parents. If the slot is taken it returns 0 and changes neither the name nor the state text of
// the existing node.
int CCorvTree::AddMachine(int slot, const QString& name, const QString& stateText) {
    QTreeWidgetItem* node = Insert(m_root, slot, name, true);
    if (node == nullptr) return 0;
    m_root->setExpanded(true);
    node->setToolTip(0, PlainTip(stateText));
    Insert(node, MachineText, stateText, true);
    Insert(node, DashBoardBranch, LoadResString(PagesText::DashBoard), true);
    Insert(node, TunewareBranch, LoadResString(PagesText::TunewareNotDefined), true);
    // The tree widget holds the expansion, not the node, so this has to come after Insert has put
    // the node into the tree.
    node->setExpanded(true);
    return 1;
}

int CCorvTree::AddBoardGroup(int slot, int kind) {
    const TreeBoard* board = BoardOf(slot);
    const QString label = board != nullptr ? board->GetGroupLabel(kind) : QString();
    // The box starts from the board's own state; without a board the group is added checked and
    // with an empty label.
    const bool shown = board == nullptr || board->IsGroupShown(kind);
    return Insert(FindMachineBranch(slot, DashBoardBranch), kind, label, shown) != nullptr ? 1 : 0;
}

int CCorvTree::AddPageGroup(int slot, int group) {
    QTreeWidgetItem* branch = FindMachineBranch(slot, TunewareBranch);
    if (branch == nullptr) return 0;
    // Read before the insert, which changes the count. Only the first group opens the branch, so a
    // branch that the user has closed stays closed as further groups arrive.
    const bool first = branch->childCount() == 0;
    if (Insert(branch, group, FunctionLabel(slot, group), true) == nullptr) return 0;
    if (first) branch->setExpanded(true);
    return 1;
}

int CCorvTree::AddBoardElement(int slot, int kind, int element) {
    const TreeBoard* board = BoardOf(slot);
    // A missing group is made on demand, but only with a board present and a kind below
    // kGroupKinds. The lookup is then repeated, and a group still missing ends in 0.
    if (FindBoardGroupItem(slot, kind) == nullptr && board != nullptr && kind < TreeBoard::kGroupKinds)
        AddBoardGroup(slot, kind);
    QTreeWidgetItem* group = FindBoardGroupItem(slot, kind);
    if (group == nullptr) return 0;
    const bool first = group->childCount() == 0;
    const QString label = board != nullptr ? board->GetElementLabel(kind, element) : QString();
    const bool shown = board == nullptr || board->IsElementShown(kind, element);
    if (Insert(group, element, label, shown) == nullptr) return 0;
    if (first) group->setExpanded(true);
    return 1;
}

int CCorvTree::AddPage(int slot, int group, int page) {
    const CCorvMac* machine = Machine(slot);
    // Makes the page's group first if it is missing. AddPageGroup itself would accept an index
    // without a function and give it an empty label, so the function is checked here.
    if (FindPageGroupItem(slot, group) == nullptr && !FunctionLabel(slot, group).isNull() &&
        machine != nullptr) {
        const std::vector<int>& order = machine->Objects().FunctionOrder();
        if (group >= 0 && group < static_cast<int>(order.size()) &&
            machine->FindFnc(order[static_cast<size_t>(group)]))
            AddPageGroup(slot, group);
    }
    const CCorvSupSup* object = machine != nullptr ? machine->FindSup(PageIdOf(slot, group, page)) : nullptr;
    // A page whose object is not found is added checked; otherwise the box shows the state
    // requested of the object.
    const bool requested = object == nullptr || object->RequestedState();
    return Insert(FindPageGroupItem(slot, group), page, PageLabel(slot, group, page), requested) != nullptr
               ? 1
               : 0;
}

// ---------------------------------------------------------------- labels and checks

namespace {
int Relabel(QTreeWidgetItem* node, const QString& text) {
    if (node == nullptr) return 0;
    SetLabel(node, text);
    return 1;
}
}  // namespace

int CCorvTree::SetMachineLabel(int slot, const QString& text) {
    return Relabel(FindMachineItem(slot), text);
}

int CCorvTree::SetMachineTextLabel(int slot, const QString& text) {
    // The state text is held twice, as the machine node's tool tip and as the label of its text
    // branch, and AddMachine fills both. Both have to be changed together.
    if (QTreeWidgetItem* machine = FindMachineItem(slot)) machine->setToolTip(0, PlainTip(text));
    return Relabel(FindMachineBranch(slot, MachineText), text);
}

int CCorvTree::SetDashBoardLabel(int slot, const QString& text) {
    return Relabel(FindMachineBranch(slot, DashBoardBranch), text);
}

int CCorvTree::SetTuneWareLabel(int slot, const QString& text) {
    return Relabel(FindMachineBranch(slot, TunewareBranch), text);
}

int CCorvTree::SetBoardGroupLabel(int slot, int kind, const QString& text) {
    return Relabel(FindBoardGroupItem(slot, kind), text);
}

namespace {
int Check(QTreeWidgetItem* node, bool checked) {
    if (node == nullptr) return 0;
    // Sets the box and nothing more: none of the On...Checked reactions is called from here, so a
    // caller that reports the machine's state does not switch the machine by it.
    node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return 1;
}
}  // namespace

int CCorvTree::CheckBoardElement(int slot, int kind, int element, bool checked) {
    return Check(FindBoardElementItem(slot, kind, element), checked);
}

int CCorvTree::CheckBoardGroup(int slot, int kind, bool checked) {
    return Check(FindBoardGroupItem(slot, kind), checked);
}

int CCorvTree::CheckDashBoard(int slot, bool checked) {
    return Check(FindMachineBranch(slot, DashBoardBranch), checked);
}

int CCorvTree::CheckMachine(int slot, bool checked) {
    return Check(FindMachineItem(slot), checked);
}

int CCorvTree::CheckTuneWare(int slot, bool checked) {
    return Check(FindMachineBranch(slot, TunewareBranch), checked);
}

int CCorvTree::CheckPageGroup(int slot, int group, bool checked) {
    return Check(FindPageGroupItem(slot, group), checked);
}

int CCorvTree::CheckPage(int slot, int group, int page, bool checked) {
    return Check(FindPageItem(slot, group, page), checked);
}

// ---------------------------------------------------------------- clearing and removing

namespace {
void DeleteChildren(QTreeWidgetItem* node) {
    // takeChildren detaches the children and passes their ownership to this list, so each is
    // deleted once, along with its own subtree.
    const QList<QTreeWidgetItem*> children = node->takeChildren();
    qDeleteAll(children);
}

int RemoveNode(QTreeWidgetItem* node) {
    if (node == nullptr) return 0;
    // Deleting an item also takes it out of its parent and deletes all nodes below it. Pointers to
    // any of them are dead afterwards, so keep a Path across such calls and use FindNode.
    delete node;
    return 1;
}
}  // namespace

// The branch itself stays, with its check, as the parent for later groups. It remains closed when
// they arrive, since AddBoardGroup does not expand it.
void CCorvTree::ClearDashBoard(int slot) {
    QTreeWidgetItem* branch = FindMachineBranch(slot, DashBoardBranch);
    if (branch == nullptr) return;
    branch->setExpanded(false);
    DeleteChildren(branch);
    SetLabel(branch, LoadResString(PagesText::DashBoard));
}

// Leaves the branch empty and closed, which is the condition under which AddPageGroup opens it
// again with its first group.
void CCorvTree::ClearTuneWare(int slot) {
    QTreeWidgetItem* branch = FindMachineBranch(slot, TunewareBranch);
    if (branch == nullptr) return;
    branch->setExpanded(false);
    DeleteChildren(branch);
    SetLabel(branch, LoadResString(PagesText::TunewareNotDefined));
}

int CCorvTree::RemoveBoardGroup(int slot, int kind) {
    return RemoveNode(FindBoardGroupItem(slot, kind));
}

int CCorvTree::RemovePageGroup(int slot, int group) {
    return RemoveNode(FindPageGroupItem(slot, group));
}

int CCorvTree::RemovePage(int slot, int group, int page) {
    return RemoveNode(FindPageItem(slot, group, page));
}

int CCorvTree::RemoveMachine(int slot) {
    return RemoveNode(FindMachineItem(slot));
}

// ---------------------------------------------------------------- toggles

void CCorvTree::Toggle(QTreeWidgetItem* node) {
    node->setExpanded(!node->isExpanded());
}

int CCorvTree::ToggleMachine(int slot) {
    QTreeWidgetItem* node = FindMachineItem(slot);
    if (node == nullptr) return 0;
    Toggle(node);
    return 1;
}

int CCorvTree::ToggleBoardGroup(int slot, int kind) {
    QTreeWidgetItem* node = FindBoardGroupItem(slot, kind);
    if (node == nullptr) return 0;
    Toggle(node);
    return 1;
}

int CCorvTree::TogglePageGroup(int slot, int group) {
    QTreeWidgetItem* node = FindPageGroupItem(slot, group);
    if (node == nullptr) return 0;
    Toggle(node);
    return 1;
}

// ---------------------------------------------------------------- the mouse

CCorvTree::Path CCorvTree::PathOf(const QTreeWidgetItem* node) {
    Path path;
    std::vector<const QTreeWidgetItem*> chain;
    for (const QTreeWidgetItem* up = node; up != nullptr; up = up->parent()) chain.push_back(up);
    // chain.back() is the root; the levels below it follow.
    const int levels = static_cast<int>(chain.size()) - 1;
    // The chain runs from the node up to the root, so a level is counted from its end. For page 2
    // of group 1 under TuneWare in slot 0 the data are 2, 1, 2, 0, 0 and levels is 4: at(1) reads
    // chain[3], the slot, and at(4) reads chain[0], the page. The root gives levels 0 and a path
    // of -1 throughout.
    auto at = [&](int level) { return DataOf(chain[static_cast<size_t>(levels - level)]); };
    if (levels >= kMachineLevel) path.slot = at(kMachineLevel);
    if (levels >= kBranchLevel) path.branch = at(kBranchLevel);
    if (levels >= kGroupLevel) path.group = at(kGroupLevel);
    if (levels >= kElementLevel) path.element = at(kElementLevel);
    return path;
}

QRect CCorvTree::CheckBoxRect(const QTreeWidgetItem* node) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(node);
    // Describes the row as one with a check box and a text, so that the style answers with the
    // place where the box is drawn. The result is in viewport coordinates, like the mouse
    // positions it is compared with.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.checkState = node->checkState(0);
    option.text = node->text(0);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void CCorvTree::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    QTreeWidgetItem* node = itemAt(point);
    // A left press on the box does not reach the base class, so it leaves selection and current
    // node alone. Other presses get Qt's normal handling.
    if (event->button() == Qt::LeftButton && node != nullptr && CheckBoxRect(node).contains(point)) {
        ClickCheckBox(node);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CCorvTree::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidgetItem* node = itemAt(event->position().toPoint());
    // The second press of two quick clicks on a box arrives as a double click. It is swallowed
    // here, so the pair counts as one click on the box and does not open or close the node.
    if (node == nullptr || CheckBoxRect(node).contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    Activate(node);
    event->accept();
}

QTreeWidgetItem* CCorvTree::FindNode(const Path& path) const {
    // The inverse of PathOf: the first -1 tells how deep the node lies. The state text branch has
    // no children, so a path with a group below it ends in null.
    if (path.branch == -1) return FindMachineItem(path.slot);
    if (path.group == -1) return FindMachineBranch(path.slot, path.branch);
    if (path.branch == DashBoardBranch)
        return path.element == -1 ? FindBoardGroupItem(path.slot, path.group)
                                  : FindBoardElementItem(path.slot, path.group, path.element);
    if (path.branch == TunewareBranch)
        return path.element == -1 ? FindPageGroupItem(path.slot, path.group)
                                  : FindPageItem(path.slot, path.group, path.element);
    return nullptr;
}

void CCorvTree::Activate(QTreeWidgetItem* node) {
    // Path and level are taken before the document is asked, because that call may delete the
    // node.
    const Path path = PathOf(node);
    const int level = LevelOf(node);
    if (level >= kMachineLevel) {
        MenuTarget target;
        target.slot = path.slot;
        target.branch = path.branch;
        target.group = path.group;
        target.element = path.element;
        // The machine may refuse, or act itself; the nodes are looked up again afterwards.
        if (m_host.ForwardTreeActivate(target) != PagesHost::Activation::NodeAction) return;
        node = FindNode(path);
        if (node == nullptr) return;
    }
    if (level == kElementLevel && path.branch == TunewareBranch) {
        const int pageId = PageIdOf(path.slot, path.group, path.element);
        // The tab is opened only while the machine's box is checked. In every other case the
        // double click on a page ends without effect.
        if (m_view != nullptr && pageId >= 0 && IsChecked(FindMachineItem(path.slot)))
            m_view->ActivatePage(path.slot, pageId);
        return;
    }
    if (level == kBranchLevel && path.branch == DashBoardBranch) {
        // All groups open together, or close together.
        const bool open = node->childCount() > 0 && !node->child(0)->isExpanded();
        // The first group decides for all: closed, open, open becomes all open, and open, closed,
        // closed becomes all closed.
        for (int i = 0; i < node->childCount(); ++i) node->child(i)->setExpanded(open);
        return;
    }
    // The root is at level 0: it is neither forwarded nor toggled by a double click.
    if (level >= kMachineLevel) Toggle(node);
}

void CCorvTree::contextMenuEvent(QContextMenuEvent* event) {
    QTreeWidgetItem* node = itemAt(event->pos());
    if (node == nullptr) return;
    // A right click on the root is passed on too, with -1 in all four fields of the target.
    const Path path = PathOf(node);
    MenuTarget target;
    target.slot = path.slot;
    target.branch = path.branch;
    target.group = path.group;
    target.element = path.element;
    m_host.TrackPortMenu(target, event->globalPos());
    event->accept();
}
