// The pages' tree and tab view joined to the document and the frame.
#include "shell/pages_binding.h"

#include "Platform/PostedMessages.h"
#include "machine/menus/context_menus.h"
#include "pages/machine_tree.h"
#include "pages/page_style.h"
#include "pages/tab_view.h"
#include "shell/document.h"
#include "shell/frame_messages.h"

PagesBinding::PagesBinding(CCorvDoc& document, MessageReceiver& queue, QWidget* mainWindow)
    : m_document(document),
      m_queue(queue),
      m_mainWindow(mainWindow),
      m_views(*this, PageStyle::FromColorRef(document.Settings().modificationCursorColour),
              PageStyle::FromColorRef(document.Settings().engineCursorColour)) {}

QWidget* PagesBinding::TreeWidget() {
    return m_views.Tree();
}

QWidget* PagesBinding::TabWidget() {
    return m_views.View();
}

CCorvMac* PagesBinding::GetMachine(int slot) const {
    return m_document.GetMachine(slot);
}

QString PagesBinding::GetDataStatusText(int status) const {
    return m_document.GetDataStatusText(status);
}

QString PagesBinding::GetStartDir() const {
    return m_document.GetStartDir();
}

void PagesBinding::PostViewNotify(int controlIndex, int cell) {
    m_queue.Post(UM_VIEW_NOTIFY, static_cast<uintptr_t>(controlIndex), cell);
}

void PagesBinding::TrackPortMenu(const MenuTarget& target, QPoint /*screen*/) {
    // The prompts' menu opens at the cursor, where the click was.
    CCorvMac* machine = m_document.GetMachine(target.slot);
    if (machine == nullptr) {
        if (m_rootMenu) m_rootMenu();
        return;
    }
    OnTreeContextMenu(*machine, ContextTarget{target.branch, target.group, target.element, target.control,
                                              target.itemId, target.pageId, target.cell});
}

PagesHost::Activation PagesBinding::ForwardTreeActivate(const MenuTarget& target) {
    return static_cast<Activation>(m_document.ForwardTreeActivate(
        target.slot, ContextTarget{target.branch, target.group, target.element}));
}
