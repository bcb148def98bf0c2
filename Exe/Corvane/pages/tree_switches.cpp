// What the tree's check boxes switch: the machine's shown state, its functions and pages, and its
// dashboard. A box takes its new state only where the switch took it.
#include "machine/machine.h"
#include "pages/machine_tree.h"
#include "pages/tree_board.h"

namespace {
void Check(QTreeWidgetItem* node, bool on) {
    node->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

/// A page of a function starts when it may, or stops.
void FollowPage(CCorvMac& machine, int pageId, bool on) {
    // Looked up by id on each call, so callers need to keep no pointer across a switch; an id that
    // is gone or names no page is passed over.
    CCorvSupSup* object = machine.FindSup(pageId);
    if (object == nullptr || object->GetType() != SupervisionType::Page) return;
    // Stopping asks no further question, but a start needs the page's own request, so a page
    // switched off by itself stays off when its function comes on.
    if (!on) {
        object->Deactivate();
    } else if (object->RequestedState()) {
        object->Activate();
    }
}
}  // namespace

void CCorvTree::ClickCheckBox(QTreeWidgetItem* node) {
    if (node == nullptr || node == m_root) return;
    const Path path = PathOf(node);
    // The box still shows its old state here, so the wanted state is the opposite; the branches
    // below write it.
    const bool on = !IsChecked(node);
    // A part of the path that is -1 means the node ends above that level: no branch is the machine
    // itself, no group the branch, no element the group.
    if (path.branch == -1) {
        OnMachineChecked(path.slot, node, on);
        return;
    }
    TreeBoard* board = BoardOf(path.slot);
    switch (path.branch) {
        case MachineText:
            return;
        case DashBoardBranch:
            if (board == nullptr) return;
            if (path.group == -1) {
                board->SetDashboardShown(on);
            } else if (path.element == -1) {
                board->SetGroupShown(path.group, on);
            } else {
                // The path may name an element the board no longer has. Kinds run from 0 to 4, and
                // the range checks must come before the question whether the element is live.
                if (path.group >= TreeBoard::kGroupKinds || path.element >= board->GetGroupSize(path.group) ||
                    !board->IsGroupElementLive(path.group, path.element))
                    return;
                board->SetElementShown(path.element, path.group, on);
            }
            Check(node, on);
            return;
        case TunewareBranch:
            if (path.group == -1) {
                OnTunewareChecked(path.slot, node, on);
            } else if (path.element == -1) {
                OnPageGroupChecked(path.slot, path.group, node, on);
            } else {
                OnPageChecked(path.slot, path.group, path.element, node, on);
            }
            return;
        default:
            return;
    }
}

void CCorvTree::OnMachineChecked(int slot, QTreeWidgetItem* node, bool on) {
    if (IsChecked(node) == on) return;
    Check(node, on);
    if (TreeBoard* board = BoardOf(slot)) board->SetShown(on);
    // With the tuneware box off the machine's box has no page to switch, because pages run only
    // while both are checked.
    if (IsChecked(FindMachineBranch(slot, TunewareBranch))) RefreshFunctions(slot, on);
}

void CCorvTree::OnTunewareChecked(int slot, QTreeWidgetItem* node, bool on) {
    if (IsChecked(node) == on) return;
    Check(node, on);
    if (IsChecked(FindMachineItem(slot))) RefreshFunctions(slot, on);
}

void CCorvTree::OnPageGroupChecked(int slot, int group, QTreeWidgetItem* node, bool on) {
    CCorvMac* machine = Machine(slot);
    // A result of 0 means that the switch was not taken, and the box keeps its old state.
    if (machine == nullptr || machine->SetFunctionState(group, on) == 0) return;
    // Switching may have closed the function's last page and taken its node out of the tree.
    if (QTreeWidgetItem* again = FindPageGroupItem(slot, group)) Check(again, on);
    FollowFunction(slot, group, on);
    (void)node;
}

void CCorvTree::OnPageChecked(int slot, int group, int page, QTreeWidgetItem* node, bool on) {
    CCorvMac* machine = Machine(slot);
    CCorvSupSup* object = machine != nullptr ? machine->FindSup(PageIdOf(slot, group, page)) : nullptr;
    if (object == nullptr) return;
    // Kept before the request, since the object may be gone once its actions have run.
    const int pageId = object->Id();
    object->SetRequestedState(on);
    // The request may have run actions: the node and the object are looked up again.
    QTreeWidgetItem* again = FindPageItem(slot, group, page);
    if (again != nullptr) Check(again, on);
    // A page starts only when the machine, the tuneware branch and its function are all checked.
    // Otherwise the request just stays noted, and RefreshFunctions or FollowFunction picks it up
    // when the missing box is checked.
    const bool follows = IsChecked(FindMachineItem(slot)) &&
                         IsChecked(FindMachineBranch(slot, TunewareBranch)) &&
                         IsChecked(FindPageGroupItem(slot, group));
    if (on && follows) FollowPage(*machine, pageId, true);
    (void)node;
}

void CCorvTree::FollowFunction(int slot, int group, bool on) {
    CCorvMac* machine = Machine(slot);
    if (machine == nullptr) return;
    // Only starting depends on the boxes above; stopping goes through in any case.
    if (on && !(IsChecked(FindMachineItem(slot)) && IsChecked(FindMachineBranch(slot, TunewareBranch))))
        return;
    const std::vector<int>& order = machine->Objects().FunctionOrder();
    if (group < 0 || group >= static_cast<int>(order.size())) return;
    const CCorvFncFnc* function = machine->FindFnc(order[static_cast<size_t>(group)]);
    if (function == nullptr) return;
    // Runs over a copy of the member list, so that a page which changes the list while it switches
    // cannot upset the loop.
    for (int pageId : std::vector<int>(function->Members())) FollowPage(*machine, pageId, on);
}

void CCorvTree::RefreshFunctions(int slot, bool on) {
    CCorvMac* machine = Machine(slot);
    if (machine == nullptr) return;
    // The order is copied too, because pages are switched while it is being walked; the position
    // in it is the group number of the tree.
    const std::vector<int> order = machine->Objects().FunctionOrder();
    for (size_t group = 0; group < order.size(); ++group) {
        const CCorvFncFnc* function = machine->FindFnc(order[group]);
        // Functions that are off are passed over in both directions.
        if (function == nullptr || !function->State()) continue;
        if (on && !IsChecked(FindPageGroupItem(slot, static_cast<int>(group)))) continue;
        for (int pageId : std::vector<int>(function->Members())) FollowPage(*machine, pageId, on);
    }
}
