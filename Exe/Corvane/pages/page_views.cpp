// The tree and the tab view as the machines and the document see them.
#include "pages/page_views.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/machine_state.h"
#include "pages/machine_tree.h"
#include "pages/pages_host.h"
#include "pages/pages_texts.h"
#include "pages/tab_view.h"
#include "pages/tree_board.h"

#include <algorithm>

// Both widgets start without a parent, and the tree learns of the view once both exist. The
// members are QPointers, which turn null if a widget is destroyed elsewhere, for instance with the
// splitter that holds it. That is why the methods test m_tree or m_view before using them, and why
// a call after that has no effect or answers a neutral value.
PageViews::PageViews(PagesHost& host, const QColor& modificationCursor, const QColor& engineCursor)
    : m_host(host),
      m_tree(new CCorvTree(host, nullptr)),
      m_view(new CCorvView(host, modificationCursor, engineCursor, nullptr)) {
    m_tree->SetPageView(m_view);
}

// A widget that has already died with its Qt parent leaves a null pointer here, and deleting null
// does nothing. One still alive is taken out of its parent by its own destructor, so it is not
// deleted twice.
PageViews::~PageViews() {
    delete m_view.data();
    delete m_tree.data();
}

CCorvTree* PageViews::Tree() const {
    return m_tree;
}

CCorvView* PageViews::View() const {
    return m_view;
}

// ---------------------------------------------------------------- the document's

void PageViews::SetRootText(const QString& text) {
    // Kept apart from the label, because ShowFrameRate builds each new label from this text.
    m_rootText = text;
    if (m_tree) m_tree->SetRootLabel(text);
}

void PageViews::ShowFrameRate(const QString& text) {
    // The rate is added to the stored text and not to the label on show, so successive rates
    // replace each other instead of piling up. m_rootText itself stays unchanged.
    if (m_tree) m_tree->SetRootLabel(m_rootText + text);
}

void PageViews::AddMachine(int slot, const QString& name, const QString& status) {
    if (!m_tree) return;
    if (m_tree->AddMachine(slot, name, status) == 0) {
        m_tree->SetMachineLabel(slot, name);
        m_tree->SetMachineTextLabel(slot, status);
    }
}

void PageViews::SetMachineStatus(int slot, const QString& status) {
    if (m_tree) m_tree->SetMachineTextLabel(slot, status);
}

// Works by slot alone and does not ask the host for the machine, so it does not depend on the host
// still having one there.
void PageViews::RemoveMachine(int slot) {
    if (m_view) m_view->CloseMachinePages(slot);
    if (m_tree) m_tree->RemoveMachine(slot);
}

void PageViews::SetActive(bool active) {
    if (m_view) m_view->SetCaptionActive(active);
}

int PageViews::OnListCellClicked(int controlIndex, int cell) {
    return m_view ? m_view->OnListCellClicked(controlIndex, cell) : 0;
}

// ---------------------------------------------------------------- indexes of the tree

int PageViews::GroupOf(const CCorvMac& machine, int functionId) const {
    const std::vector<int>& order = machine.Objects().FunctionOrder();
    // The position in the register order is the group index: with the order 12, 7, 30, function 7
    // is group 1. The index holds only as long as that order does, so it is looked up anew on each
    // call.
    const auto it = std::find(order.begin(), order.end(), functionId);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// The index counts all members of the function, not only those of type Page. With members 4, 9, 5
// where 9 is no page, 5 still has index 2, so the indexes in the tree may have gaps.
int PageViews::PageOf(const CCorvMac& machine, int functionId, int supervisionId) const {
    const CCorvFncFnc* function = machine.FindFnc(functionId);
    if (function == nullptr) return -1;
    const std::vector<int>& members = function->Members();
    const auto it = std::find(members.begin(), members.end(), supervisionId);
    return it == members.end() ? -1 : static_cast<int>(it - members.begin());
}

// Answers null both for an empty slot and for a machine whose data are not online, so callers need
// one test. SetPageAvailable and ShowFunctionEntry go through it; the other methods ask the host
// directly and work offline too.
CCorvMac* PageViews::OnlineMachine(int slot) const {
    CCorvMac* machine = m_host.GetMachine(slot);
    return machine != nullptr && machine->Has(MachineStateFlags::DataOnline) ? machine : nullptr;
}

// ---------------------------------------------------------------- the tree's part

void PageViews::SetMachineLabel(int slot, const QString& name) {
    if (m_tree) m_tree->SetMachineLabel(slot, name);
}

void PageViews::SetTunewareLabel(int slot, const QString& name) {
    if (m_tree) m_tree->SetTuneWareLabel(slot, name);
}

// Empties the slot's TuneWare and dashboard parts, then sets the ticks again.
void PageViews::ClearTuneware(int slot) {
    if (!m_tree) return;
    m_tree->ClearTuneWare(slot);
    m_tree->ClearDashBoard(slot);
    m_tree->CheckMachine(slot, true);
    m_tree->CheckTuneWare(slot, true);
    const CCorvMac* machine = m_host.GetMachine(slot);
    const MachineBoard* board = machine != nullptr ? machine->Board() : nullptr;
    // Without a machine or a board the box is ticked; only a board that exists and is hidden
    // unticks it.
    m_tree->CheckDashBoard(slot, board == nullptr || board->IsShown());
}

void PageViews::AddPageGroup(int slot, int functionId) {
    const CCorvMac* machine = m_host.GetMachine(slot);
    if (!m_tree || machine == nullptr) return;
    const int group = GroupOf(*machine, functionId);
    // A function that is not in the register order has no place in the tree and is passed over
    // silently.
    if (group < 0) return;
    m_tree->AddPageGroup(slot, group);
    if (const CCorvFncFnc* function = machine->FindFnc(functionId))
        m_tree->CheckPageGroup(slot, group, function->State());
}

void PageViews::AddPage(int slot, int functionId, int supervisionId) {
    const CCorvMac* machine = m_host.GetMachine(slot);
    if (!m_tree || machine == nullptr) return;
    const int group = GroupOf(*machine, functionId);
    const int page = PageOf(*machine, functionId, supervisionId);
    if (group >= 0 && page >= 0) m_tree->AddPage(slot, group, page);
}

// Two facts decide: whether the page is available and whether it is requested. Only a page that is
// requested but not available loses its node. Available pages have one, ticked or not as
// requested, and an unavailable page that is not requested keeps an unticked one.
void PageViews::SetPageAvailable(int slot, int functionId, int supervisionId, bool available) {
    const CCorvMac* machine = OnlineMachine(slot);
    if (!m_tree || machine == nullptr) return;
    const int group = GroupOf(*machine, functionId);
    const int page = PageOf(*machine, functionId, supervisionId);
    if (group < 0 || page < 0) return;
    const CCorvSupSup* object = machine->FindSup(supervisionId);
    // An id the machine cannot find counts as not requested, which leads to an unticked node below
    // and not to a removal.
    const bool requested = object != nullptr && object->RequestedState();
    if (available || !requested) {
        // A page the user unticked keeps its node, unticked, so that it can be ticked again.
        m_tree->AddPage(slot, group, page);
        // The tick shows the request and not the availability, so an available page may well stand
        // unticked.
        m_tree->CheckPage(slot, group, page, requested);
        return;
    }
    m_tree->RemovePage(slot, group, page);
    // Looked up after the page is gone, so that the count is of the pages left. The last page
    // takes its group node with it.
    QTreeWidgetItem* node = m_tree->FindPageGroupItem(slot, group);
    if (node != nullptr && node->childCount() == 0) m_tree->RemovePageGroup(slot, group);
}

// Hiding removes the group node as a whole; showing builds it again from the machine's present
// state, so nothing about the old nodes has to be remembered.
void PageViews::ShowFunctionEntry(int slot, int functionId, bool shown) {
    const CCorvMac* machine = OnlineMachine(slot);
    if (!m_tree || machine == nullptr) return;
    const int group = GroupOf(*machine, functionId);
    if (group < 0) return;
    if (!shown) {
        m_tree->RemovePageGroup(slot, group);
        return;
    }
    // The group comes before its pages, and AddPageGroup also sets its tick from the function's
    // state.
    AddPageGroup(slot, functionId);
    const CCorvFncFnc* function = machine->FindFnc(functionId);
    if (function == nullptr) return;
    for (int memberId : function->Members()) {
        const CCorvSupSup* member = machine->FindSup(memberId);
        // Members of other types and inactive pages get no node here. AddPage works out the index
        // from the full member list, so skipping some does not shift the rest.
        if (member != nullptr && member->GetType() == SupervisionType::Page && member->IsActive())
            AddPage(slot, functionId, memberId);
    }
}

// Only the tick of the group follows the function's state; its page nodes are left as they are.
void PageViews::UpdateFunction(int slot, int functionId) {
    const CCorvMac* machine = m_host.GetMachine(slot);
    if (!m_tree || machine == nullptr) return;
    const CCorvFncFnc* function = machine->FindFnc(functionId);
    const int group = GroupOf(*machine, functionId);
    if (function != nullptr && group >= 0) m_tree->CheckPageGroup(slot, group, function->State());
}

void PageViews::LayoutPage(int slot, int supervisionId) {
    if (m_view) m_view->LayoutPage(slot, supervisionId);
}

// Takes the tree's group index, unlike SwitchPage, which takes ids. The answer tells whether the
// node was found, so it is true as well when the box already stood as wanted.
bool PageViews::SwitchPageGroup(int slot, int group, bool on) {
    QTreeWidgetItem* node = m_tree ? m_tree->FindPageGroupItem(slot, group) : nullptr;
    if (node == nullptr) return false;
    // The change goes through the tree's own check box handling. No click is made when the tick
    // already matches, since it would be one too many.
    if (CCorvTree::IsChecked(node) != on) m_tree->ClickCheckBox(node);
    return true;
}

bool PageViews::SwitchPage(int slot, int functionId, int supervisionId, bool on) {
    const CCorvMac* machine = m_host.GetMachine(slot);
    if (!m_tree || machine == nullptr) return false;
    // An id that is not found gives an index of -1, which goes to the lookup as it is; the null
    // test below covers a node that is not there.
    QTreeWidgetItem* node = m_tree->FindPageItem(slot, GroupOf(*machine, functionId),
                                                 PageOf(*machine, functionId, supervisionId));
    if (node == nullptr) return false;
    if (CCorvTree::IsChecked(node) != on) m_tree->ClickCheckBox(node);
    return true;
}

// Clears the dashboard part first and fills it from nothing, so groups and elements that have gone
// leave no nodes behind.
void PageViews::RebuildDashBoard(int slot) {
    CCorvMac* machine = m_host.GetMachine(slot);
    if (!m_tree || machine == nullptr) return;
    m_tree->ClearDashBoard(slot);
    // The cast gives null for a machine without a board as well as for a board that is no
    // TreeBoard; in both cases the part stays cleared.
    const auto* board = dynamic_cast<const TreeBoard*>(machine->Board());
    if (board == nullptr) return;
    const QString label = board->DashBoardText();
    m_tree->SetDashBoardLabel(slot, label.isEmpty() ? LoadResString(PagesText::DashBoard) : label);
    // Ticked only while the board shows: a local machine's board hides while two machines are
    // online, though its own switch stays on, and ticking the box brings it back.
    m_tree->CheckDashBoard(slot, machine->Board()->IsShown());
    for (int kind = 0; kind < TreeBoard::kGroupKinds; ++kind) {
        const int size = board->GetGroupSize(kind);
        // A kind without elements gets no group node. One with elements gets it even when none of
        // them is live.
        if (size <= 0) continue;
        m_tree->AddBoardGroup(slot, kind);
        m_tree->CheckBoardGroup(slot, kind, board->IsGroupShown(kind));
        for (int element = 0; element < size; ++element) {
            // Elements keep their own index: of four with the second not live, nodes 0, 2 and 3
            // are added.
            if (board->IsGroupElementLive(kind, element)) m_tree->AddBoardElement(slot, kind, element);
        }
    }
}

// ---------------------------------------------------------------- the tab view's part

void PageViews::OpenPage(int slot, int supervisionId) {
    if (m_view) m_view->OpenPage(slot, supervisionId);
}

void PageViews::ClosePage(int slot, int supervisionId) {
    if (m_view) m_view->ClosePage(slot, supervisionId);
}

void PageViews::RefreshPage(int slot, int supervisionId) {
    if (m_view) m_view->RefreshPage(slot, supervisionId);
}

void PageViews::CloseMachinePages(int slot) {
    if (m_view) m_view->CloseMachinePages(slot);
}

void PageViews::UpdatePageCaption(int slot, int supervisionId) {
    if (m_view) m_view->UpdatePageCaption(slot, supervisionId);
}

void PageViews::UpdateStateCaption(int slot, int supervisionId) {
    if (m_view) m_view->UpdateStateCaption(slot, supervisionId);
}

// Passes a change of one item to the narrowest update the view has for it. Rows is the exception:
// it refreshes the whole page, and dataId is not used.
void PageViews::ShowItem(int slot, int supervisionId, uint32_t dataId, ItemPart part) {
    if (!m_view) return;
    switch (part) {
        case ItemPart::Rows:
            m_view->RefreshPage(slot, supervisionId);
            return;
        case ItemPart::Value:
            m_view->RefreshItemValue(slot, supervisionId, dataId);
            return;
        case ItemPart::Cells:
            m_view->RefreshItemCells(slot, supervisionId, dataId);
            return;
        case ItemPart::Status:
            m_view->ShowItemStatusText(slot, supervisionId, dataId);
            return;
        case ItemPart::Title:
        // These two parts need a text from the item itself, so the machine is asked for it here;
        // for the others the view gets only the ids.
        case ItemPart::Help: {
            const CCorvMac* machine = m_host.GetMachine(slot);
            const CCorvDatDat* item = machine != nullptr ? machine->FindDat(dataId) : nullptr;
            // With no machine or no such item there is no text to give, and what is on show stays.
            if (item == nullptr) return;
            if (part == ItemPart::Title) {
                m_view->ShowItemTitle(slot, supervisionId, dataId, item->GetTitleText(-1, TextPart::Full));
            } else {
                m_view->ShowItemComment(slot, supervisionId, dataId, item->GetHelpText(-1, TextPart::Full));
            }
            return;
        }
    }
}
