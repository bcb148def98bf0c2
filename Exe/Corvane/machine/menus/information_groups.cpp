// Expanding and reducing the lists of a data page.
#include "machine/menus/information_groups.h"

#include "dataitems/item_texts.h"
#include "machine/dialog_descriptor.h"
#include "machine/machine.h"
#include "machine/machine_views.h"
#include "machine/menus/menus_texts.h"
#include "machine/supervision_object.h"

namespace {

using namespace MenuText;

/// Command ids of the per-control entries (the control's index is added); clear of the text
/// ids and of the register's entries, which count from 8192.
constexpr int kExpandControl = 0x6000;
constexpr int kReduceControl = 0x6800;

CCorvSupPag* PageOf(CCorvMac& machine, int pageId) {
    return dynamic_cast<CCorvSupPag*>(machine.FindSup(pageId));
}

int ControlCount(CCorvMac& machine, int pageId) {
    const CCorvSupPag* page = PageOf(machine, pageId);
    return page != nullptr ? static_cast<int>(page->Dialogs().size()) : 0;
}

/// The title a control is listed under: a variable list's label, else its first item's title.
QString ControlTitle(CCorvMac& machine, const CCorvDlgDlg& dialog) {
    if (dialog.TypeCode() == DialogKind::Variables || dialog.Items().empty()) return dialog.GetLabel();
    const CCorvDatDat* item = machine.FindDat(dialog.Items().front());
    return item != nullptr ? item->GetTitleText(item->LanguageIndex(), TextPart::Text) : dialog.GetLabel();
}

bool AnyControl(CCorvMac& machine, int pageId, bool expanded) {
    for (int control = 0; control < ControlCount(machine, pageId); ++control) {
        const CCorvDlgDlg* dialog = PageControl(machine, pageId, control);
        if (dialog != nullptr && dialog->IsExpanded() == expanded) return true;
    }
    return false;
}

bool ControlIs(CCorvMac& machine, int pageId, int control, bool expanded) {
    const CCorvDlgDlg* dialog = PageControl(machine, pageId, control);
    return dialog != nullptr && dialog->IsExpanded() == expanded;
}

/// Sets the controls (-1: all of them) expanded or reduced, then lays the page out again.
void SetExpanded(CCorvMac& machine, int pageId, int only, bool expanded) {
    bool changed = false;
    for (int control = 0; control < ControlCount(machine, pageId); ++control) {
        if (only != -1 && control != only) continue;
        CCorvDlgDlg* dialog = PageControl(machine, pageId, control);
        if (dialog == nullptr || dialog->IsExpanded() == expanded) continue;
        dialog->SetExpanded(expanded);
        dialog->SelectFirstItem();
        changed = true;
    }
    if (!changed) return;
    if (CCorvSupPag* page = PageOf(machine, pageId)) page->UpdatePageState();
    if (MachineViews* views = machine.Views()) views->LayoutPage(machine.Slot(), pageId);
}

/// One of the two pop-ups: all, this one when it can change, then every other control greyed
/// where it is so already.
MenuEntry GroupsPopup(CCorvMac& machine, int pageId, int control, bool expand) {
    MenuEntry popup{expand ? ExpandGroups : ReduceGroups,
                    [pageId, expand](CCorvMac& m) { return AnyControl(m, pageId, !expand); }};
    popup.submenu.push_back({expand ? ExpandAllUnits : ReduceAllUnits, nullptr, nullptr,
                             [pageId, expand](CCorvMac& m) { SetExpanded(m, pageId, -1, expand); }});
    popup.submenu.push_back(
        {expand ? ExpandThisUnit : ReduceThisUnit,
         [pageId, control, expand](CCorvMac& m) { return ControlIs(m, pageId, control, !expand); }, nullptr,
         [pageId, control, expand](CCorvMac& m) { SetExpanded(m, pageId, control, expand); }});
    for (int other = 0; other < ControlCount(machine, pageId); ++other) {
        const CCorvDlgDlg* dialog = PageControl(machine, pageId, other);
        if (other == control || dialog == nullptr) continue;
        MenuEntry entry;
        entry.label = ControlTitle(machine, *dialog);
        if (entry.label.isEmpty()) entry.label = QString::fromStdString(dialog->GetName());
        entry.command = (expand ? kExpandControl : kReduceControl) + other;
        entry.greyed = [pageId, other, expand](CCorvMac& m) { return ControlIs(m, pageId, other, expand); };
        entry.run = [pageId, other, expand](CCorvMac& m) { SetExpanded(m, pageId, other, expand); };
        popup.submenu.push_back(std::move(entry));
    }
    return popup;
}

}  // namespace

CCorvDlgDlg* PageControl(CCorvMac& machine, int pageId, int control) {
    const CCorvSupPag* page = PageOf(machine, pageId);
    if (page == nullptr || control < 0 || control >= static_cast<int>(page->Dialogs().size())) return nullptr;
    return machine.FindDlg(page->Dialogs()[static_cast<size_t>(control)]);
}

void AppendInformationGroups(std::vector<MenuEntry>& entries, CCorvMac& machine, int pageId, int control) {
    if (PageControl(machine, pageId, control) == nullptr) return;
    entries.push_back(GroupsPopup(machine, pageId, control, true));
    entries.push_back(GroupsPopup(machine, pageId, control, false));
}

MenuEntry ExpandThisUnitEntry(int pageId, int control) {
    return {ExpandThisUnitOnly, nullptr, nullptr,
            [pageId, control](CCorvMac& m) { SetExpanded(m, pageId, control, true); }};
}

MenuEntry ReduceThisUnitEntry(int pageId, int control) {
    return {ReduceThisUnitOnly, nullptr, nullptr,
            [pageId, control](CCorvMac& m) { SetExpanded(m, pageId, control, false); }};
}
