// The tab view: opening, closing and entering pages, their layout, bars and logo, the keys.
#include "pages/tab_view.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "pages/grid_list.h"
#include "pages/list_control.h"
#include "pages/page_keys.h"
#include "pages/page_window.h"
#include "pages/pages_host.h"
#include "pages/pages_texts.h"
#include "pages/picture_ctrl.h"
#include "pages/status_bars.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>

namespace {
constexpr int kBarsGap = 2;
constexpr int kLogoId = 0;
constexpr int kHintGap = 12;
}  // namespace

CCorvView::CCorvView(PagesHost& host, const QColor& modificationCursor, const QColor& engineCursor,
                     QWidget* parent)
    : CCorvTab(parent), m_host(host) {
    setObjectName(QStringLiteral("CCorvView"));
    setFocusPolicy(Qt::StrongFocus);
    m_style.modificationCursor = modificationCursor;
    m_style.engineCursor = engineCursor;
    TabBar()->setFont(m_style.tabFont);

    m_logo = new CPictureCtrl(kLogoId, this);
    m_logo->LoadPictureFile(QDir(host.GetStartDir()).filePath(QLatin1String(kLogoFile)));
    m_logo->resize(m_logo->HasPicture() ? m_logo->GetPictureSizePixels() : QSize(0, 0));
    m_hint = new QLabel(LoadResString(PagesText::NoPageOpen), this);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setEnabled(false);
    m_hint->setObjectName(QStringLiteral("NoPageHint"));

    // Initial update: the bars over the page windows.
    m_bars = new CCorvStaDialog(m_style.titleBarFont, m_style.stateBarFont, this);
    m_bars->TitleBar().SetColours(m_style.windowText, m_style.titleBarBackground);
    m_bars->StateBar().SetColours(m_style.linkLost, m_style.window);
    m_bars->hide();
    SetTopOffset(m_style.titleBarHeight + m_style.stateBarHeight + kBarsGap);
    ShowLogo(true);
}

CCorvView::~CCorvView() {
    RemoveAllTabs();
}

QWidget& CCorvView::Logo() const {
    return *m_logo;
}

// ---------------------------------------------------------------- looking pages up

std::optional<CCorvView::Page> CCorvView::PageOfTab(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(m_pageKeys.size())) return std::nullopt;
    Page page;
    page.tab = tab;
    page.window = GetPageWindow(tab);
    page.slot = static_cast<int>(m_pageKeys[static_cast<size_t>(tab)] >> 16);
    page.pageId = static_cast<int>(m_pageKeys[static_cast<size_t>(tab)] & 0xFFFFu);
    page.machine = m_host.GetMachine(page.slot);
    if (page.window == nullptr || page.machine == nullptr) return std::nullopt;
    page.page = dynamic_cast<CCorvSupPag*>(page.machine->FindSup(page.pageId));
    if (page.page == nullptr) return std::nullopt;
    return page;
}

std::optional<CCorvView::Page> CCorvView::FindPage(int slot, int pageId) const {
    return PageOfTab(FindTab(slot, pageId));
}

std::optional<CCorvView::Page> CCorvView::CurrentPage() const {
    return PageOfTab(CurrentTab());
}

int CCorvView::FindTab(int slot, int pageId) const {
    const uint32_t key = PageKey(slot, pageId);
    for (size_t tab = 0; tab < m_pageKeys.size(); ++tab) {
        if (m_pageKeys[tab] == key) return static_cast<int>(tab);
    }
    return -1;
}

uint32_t CCorvView::PageKeyOf(int tab) const {
    return tab >= 0 && tab < static_cast<int>(m_pageKeys.size()) ? m_pageKeys[static_cast<size_t>(tab)] : 0;
}

CCorvDlgDlg* CCorvView::Descriptor(const Page& page, int controlIndex) const {
    const std::vector<int>& dialogs = page.page->Dialogs();
    if (controlIndex < 0 || controlIndex >= static_cast<int>(dialogs.size())) return nullptr;
    return page.machine->FindDlg(dialogs[static_cast<size_t>(controlIndex)]);
}

int CCorvView::ControlCount(const Page& page) const {
    return static_cast<int>(page.page->Dialogs().size());
}

CDatListCtrl* CCorvView::CurrentList(int controlIndex) const {
    const std::optional<Page> page = CurrentPage();
    return page ? page->window->ListAt(controlIndex) : nullptr;
}

// ---------------------------------------------------------------- opening and closing

int CCorvView::OpenPage(int slot, int pageId) {
    // A descriptor holds one control id: a second tab of the same page would go stale.
    if (FindTab(slot, pageId) >= 0) return 1;
    CCorvMac* machine = m_host.GetMachine(slot);
    CCorvSupSup* object = machine != nullptr ? machine->FindSup(pageId) : nullptr;
    if (object == nullptr || object->GetType() != SupervisionType::Page) return 0;

    QString function;
    if (const CCorvFncFnc* owner = machine->FindFnc(object->FunctionId())) function = owner->GetLabel();
    const QString title = function + QStringLiteral("::") + object->GetLabel();
    const int previous = CurrentTab();
    if (previous >= 0) OnTabLeft(previous, GetTabData(previous));
    m_pageKeys.push_back(PageKey(slot, pageId));
    const int tab = AddTab(kPageTemplate, title);
    if (tab < 0) {
        m_pageKeys.pop_back();
        if (previous >= 0) OnTabEntered(previous, GetTabData(previous));
        return 0;
    }
    ShowLogo(false);
    SelectTab(tab);
    OnTabEntered(tab, GetTabData(tab));
    return 1;
}

int CCorvView::ClosePage(int slot, int pageId) {
    const int tab = FindTab(slot, pageId);
    if (tab < 0) return 0;
    const bool wasCurrent = tab == CurrentTab();
    RemoveTab(tab);
    if (wasCurrent && TabCount() > 0) {
        OnTabEntered(CurrentTab(), GetTabData(CurrentTab()));
    } else {
        PlaceBars();
    }
    return 1;
}

void CCorvView::CloseMachinePages(int slot) {
    for (int tab = TabCount() - 1; tab >= 0; --tab) {
        const uint32_t key = PageKeyOf(tab);
        if (static_cast<int>(key >> 16) == slot) ClosePage(slot, static_cast<int>(key & 0xFFFFu));
    }
}

void CCorvView::ActivatePage(int slot, int pageId) {
    const int tab = FindTab(slot, pageId);
    if (tab < 0 || tab == CurrentTab()) return;
    if (CurrentTab() >= 0) OnTabLeft(CurrentTab(), GetTabData(CurrentTab()));
    SelectTab(tab);
    OnTabEntered(tab, GetTabData(tab));
}

void CCorvView::NextTab() {
    if (TabCount() < 2) return;
    const int next = (CurrentTab() + 1) % TabCount();
    OnTabLeft(CurrentTab(), GetTabData(CurrentTab()));
    SelectTab(next);
    OnTabEntered(next, GetTabData(next));
}

void CCorvView::PreviousTab() {
    if (TabCount() < 2) return;
    const int previous = (CurrentTab() + TabCount() - 1) % TabCount();
    OnTabLeft(CurrentTab(), GetTabData(CurrentTab()));
    SelectTab(previous);
    OnTabEntered(previous, GetTabData(previous));
}

// ---------------------------------------------------------------- hooks

void CCorvView::WriteBars(const Page& page, bool active) {
    m_bars->TitleBar().SetText(QLatin1Char(' ') + page.machine->GetName());
    m_bars->TitleBar().SetColours(active ? m_style.activeCaptionText : m_style.inactiveCaptionText,
                                  active ? m_style.activeCaption : m_style.inactiveCaption);
    const bool lost = page.machine->StateCode() == CCorvMac::kNoStateCode;
    m_bars->StateBar().SetColours(lost ? m_style.linkLost : m_style.linkUp, m_style.window);
    m_bars->StateBar().SetText(QLatin1Char(' ') + LoadResString(PagesText::MachineState) +
                               page.machine->GetStatusText());
}

void CCorvView::OnTabAdded(int index, int /*data*/) {
    const std::optional<Page> page = PageOfTab(index);
    if (!page) return;
    WriteBars(*page, false);
    RevalidateCurrent(*page);
    for (int control = 0; control < ControlCount(*page); ++control) BuildControl(*page, control);
}

void CCorvView::OnTabEntered(int index, int /*data*/) {
    const std::optional<Page> page = PageOfTab(index);
    if (!page) return;
    WriteBars(*page, m_captionActive);
    PlaceBars();
    m_bars->show();
    m_bars->raise();
    ShowStaleValuesOf(*page);
    RevalidateCurrent(*page);
    ShowCurrentControl(*page);
    LayoutCurrentPage(true);
    if (window()->isActiveWindow()) setFocus();
}

void CCorvView::RevalidateCurrent(const Page& page) {
    // The page may have been refreshed before its items could be chosen (their values not read,
    // the levels not known): its current control and item are taken as they are now.
    if (page.page->IsLevelBOk()) page.page->Revalidate();
}

void CCorvView::OnTabLeft(int index, int /*data*/) {
    if (const std::optional<Page> page = PageOfTab(index)) WriteBars(*page, false);
}

void CCorvView::OnTabRemoving(int index, int /*data*/) {
    CCorvDialog* window = GetPageWindow(index);
    const uint32_t key = PageKeyOf(index);
    CCorvMac* machine = m_host.GetMachine(static_cast<int>(key >> 16));
    if (window != nullptr) {
        for (int control = 0; control < window->ListSlots(); ++control) {
            const int id = window->DestroyList(control);
            if (id < 0) continue;
            m_ids.ReleaseControlId(id);
            // The descriptor may be gone already (its TuneWare closing); its id is free anyway.
            if (machine == nullptr) continue;
            for (const auto& [dialogId, dialog] : machine->Objects().Dialogs()) {
                if (dialog->ControlId() == id) dialog->SetControlId(-1);
            }
        }
    }
    if (index < static_cast<int>(m_pageKeys.size())) m_pageKeys.erase(m_pageKeys.begin() + index);
    if (TabCount() == 1) {
        m_bars->hide();
        ShowLogo(true);
    }
}

void CCorvView::OnTabContextMenu(int index, QPoint screen) {
    const uint32_t key = PageKeyOf(index);
    MenuTarget target;
    target.slot = static_cast<int>(key >> 16);
    target.pageId = static_cast<int>(key & 0xFFFFu);
    m_host.TrackPortMenu(target, screen);
}

void CCorvView::SetCaptionActive(bool active) {
    m_captionActive = active;
    if (const std::optional<Page> page = CurrentPage()) WriteBars(*page, active);
    if (active && window()->isActiveWindow() && !hasFocus() && TabCount() > 0 &&
        QApplication::focusWidget() == nullptr) {
        setFocus();
    }
}

// ---------------------------------------------------------------- captions

void CCorvView::UpdatePageCaption(int slot, int pageId) {
    const std::optional<Page> page = CurrentPage();
    if (!page || page->slot != slot || page->pageId != pageId) return;
    m_bars->TitleBar().SetText(QLatin1Char(' ') + page->machine->GetName());
}

void CCorvView::UpdateStateCaption(int slot, int pageId) {
    const std::optional<Page> page = CurrentPage();
    if (!page || page->slot != slot || page->pageId != pageId) return;
    const bool lost = page->machine->StateCode() == CCorvMac::kNoStateCode;
    m_bars->StateBar().SetColours(lost ? m_style.linkLost : m_style.linkUp, m_style.window);
    m_bars->StateBar().SetText(QLatin1Char(' ') + LoadResString(PagesText::MachineState) +
                               page->machine->GetStatusText());
}

void CCorvView::SetCursorColour(const QColor& colour) {
    m_style.modificationCursor = colour;
    LayoutCurrentPage(true);
}

void CCorvView::SetEngineCursorColour(const QColor& colour) {
    m_style.engineCursor = colour;
    LayoutCurrentPage(true);
}

// ---------------------------------------------------------------- layout

int CCorvView::PlacedHeight(const CDatListCtrl& list, const CCorvDlgDlg& dialog) {
    const int height = list.Measure().height;
    // A reduced list keeps its first line: its title, or its first row.
    if (dialog.IsExpanded()) return height;
    return std::min(height, list.RowHeight() + 2 * CDatListCtrl::kBorder);
}

void CCorvView::LayoutPage(int slot, int pageId) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (page && page->tab == CurrentTab()) LayoutCurrentPage(true);
}

void CCorvView::LayoutCurrentPage(bool redraw) {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    // The heights do not depend on the width: measure, let the scroll bar decide, then place.
    std::vector<std::pair<CDatListCtrl*, int>> placed;
    int sum = 0;
    for (int control = 0; control < ControlCount(*page); ++control) {
        CDatListCtrl* list = page->window->ListAt(control);
        const CCorvDlgDlg* dialog = Descriptor(*page, control);
        if (list == nullptr || dialog == nullptr || dialog->ControlId() < 0) continue;
        const int height = PlacedHeight(*list, *dialog);
        placed.emplace_back(list, height);
        sum += height + 1;
    }
    page->window->SetScrollRange(sum, m_style.lineHeight, false);
    const int width = page->window->ClientWidth();
    int y = 0;
    for (const auto& [list, height] : placed) {
        list->SetPlacement(0, y, width, height, redraw);
        y += height + 1;
    }
}

void CCorvView::LayoutIfShapeChanged(const Page& page) {
    if (page.tab != CurrentTab()) return;
    for (int control = 0; control < ControlCount(page); ++control) {
        const CDatListCtrl* list = page.window->ListAt(control);
        const CCorvDlgDlg* dialog = Descriptor(page, control);
        if (list != nullptr && dialog != nullptr &&
            PlacedHeight(*list, *dialog) != list->Placement().height()) {
            LayoutCurrentPage(true);
            return;
        }
    }
}

void CCorvView::PlaceBars() {
    const QRect pageRect = PageRect();
    const int height = m_style.titleBarHeight + m_style.stateBarHeight + kBarsGap;
    m_bars->setGeometry(pageRect.x(), pageRect.y() - TopOffset(), pageRect.width(), height);
    m_bars->PlaceBars(pageRect.width(), m_style.titleBarHeight, m_style.stateBarHeight);
}

void CCorvView::ShowLogo(bool shown) {
    m_logo->setVisible(shown && m_logo->HasPicture());
    m_hint->setVisible(shown);
}

void CCorvView::showEvent(QShowEvent* event) {
    CCorvTab::showEvent(event);
    // The view may have come into another window; the watch follows the window it is in now.
    m_onScreen.Watch(*this);
}

void CCorvView::resizeEvent(QResizeEvent* event) {
    CCorvTab::resizeEvent(event);
    const QSize logo = m_logo->GetPictureSizePixels();
    const int x = width() > logo.width() ? (width() - logo.width()) / 2 : 0;
    const int y = height() > logo.height() ? (height() - logo.height()) / 2 : 0;
    m_logo->move(x, y);
    const int hintTop =
        m_logo->HasPicture() ? y + logo.height() + kHintGap : height() / 2 - m_hint->sizeHint().height();
    m_hint->setGeometry(0, hintTop, width(), m_hint->sizeHint().height());
    PlaceBars();
    LayoutCurrentPage(false);
}

void CCorvView::focusInEvent(QFocusEvent* event) {
    CCorvTab::focusInEvent(event);
}

// ---------------------------------------------------------------- the lists' clicks

void CCorvView::PostCellClick(int controlIndex, int cell) {
    m_host.PostViewNotify(controlIndex, cell);
}

// ---------------------------------------------------------------- keys

bool CCorvView::event(QEvent* event) {
    // Tab, Esc and Enter are the page's: caught before focus moves or a default button reacts.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<int> command = CommandOfKeyEvent(*key);
        if (command && TabCount() > 0) {
            event->accept();
            if (event->type() == QEvent::KeyPress) RunCommand(*command);
            return true;
        }
    }
    return CCorvTab::event(event);
}
