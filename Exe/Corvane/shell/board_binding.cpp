#include "shell/board_binding.h"

#include "Platform/PostedMessages.h"
#include "dashboards/board.h"
#include "machine/machine.h"
#include "machine/machine_state.h"
#include "machine/machine_views.h"
#include "scopes/teeth_board.h"
#include "shell/document.h"
#include "shell/frame_messages.h"

#include <QApplication>
#include <QWidget>

namespace {

CCorvBoard* BoardOf(CCorvMac* machine) {
    return machine != nullptr ? dynamic_cast<CCorvBoard*>(machine->Board()) : nullptr;
}

}  // namespace

BoardBinding::BoardBinding(CCorvDoc& document, MessageReceiver& queue, QWidget* mainWindow, QWidget* view)
    : m_document(document), m_queue(queue), m_mainWindow(mainWindow), m_view(view) {
    m_document.SetWaitingGraphsOpener([](CCorvMac& machine) {
        if (CCorvBoard* board = BoardOf(&machine)) board->OpenWaitingGraphs();
    });
    m_document.SetOnlineChangedHook([this] { UpdateBoardsMultiMachine(); });
    m_document.SetGaugeMenuHandler([this](int slot, int element) { OnGaugeMenu(slot, element); });
    SetBoardMenus(&m_menus);
}

void BoardBinding::AddParts(CCorvMac& machine, MachineParts& parts) {
    parts.board = std::make_unique<CCorvBoard>(machine, *this);
    // The teeth test's dialog is modal over the main window.
    parts.teethTest = std::make_unique<CTdntBoard>(machine, m_mainWindow);
}

BoardBinding::~BoardBinding() {
    SetBoardMenus(nullptr);
    m_document.SetWaitingGraphsOpener({});
    m_document.SetOnlineChangedHook({});
    m_document.SetGaugeMenuHandler({});
}

int BoardBinding::AllocGraphChannels(int slot, int n) {
    return m_document.AllocGraphChannels(slot, n);
}

QPoint BoardBinding::ClientRectToScreen() const {
    if (m_view != nullptr && m_view->isVisible()) return m_view->mapToGlobal(QPoint(0, 0));
    return m_mainWindow != nullptr ? m_mainWindow->mapToGlobal(QPoint(0, 0)) : QPoint();
}

void BoardBinding::FocusMainWindow() {
    if (m_mainWindow != nullptr && QApplication::focusWidget() == nullptr) m_mainWindow->activateWindow();
}

bool BoardBinding::FocusIsOnFrame() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && m_mainWindow != nullptr && m_mainWindow->isAncestorOf(focus);
}

void BoardBinding::PostGaugeMenu(int slot, int element) {
    m_queue.Post(UM_GAUGE_MENU, static_cast<uintptr_t>(slot), static_cast<intptr_t>(element));
}

int BoardBinding::CountOnlineMachines() const {
    std::vector<int> active;
    m_document.ListActiveMachines(active);
    return static_cast<int>(active.size());
}

void BoardBinding::OnGaugeMenu(int slot, int element) {
    if (CCorvBoard* board = BoardOf(m_document.GetMachine(slot))) OpenGaugeMenu(*board, element);
}

void BoardBinding::UpdateBoardsMultiMachine() {
    const bool visible = CountOnlineMachines() < 2;
    for (int slot = 0; slot < m_document.Machines().NextBusSlot(); ++slot) {
        CCorvMac* machine = m_document.GetMachine(slot);
        CCorvBoard* board = BoardOf(machine);
        if (board == nullptr) continue;
        const bool before = board->IsShown();
        board->SetVisible(visible);
        if (board->IsShown() != before && machine->Has(MachineStateFlags::DataOnline))
            machine->RebuildTreeItems();
    }
}

void BoardBinding::OnFrameMoved() {
    for (int slot = 0; slot < m_document.Machines().NextBusSlot(); ++slot) {
        if (CCorvBoard* board = BoardOf(m_document.GetMachine(slot))) board->FollowFrameMove();
    }
}
