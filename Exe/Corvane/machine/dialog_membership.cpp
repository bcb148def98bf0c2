// Data items taken into and out of a page's data dialog descriptors.
#include "machine/dialog_membership.h"

#include "Interfaces/ActionLibrary.h"
#include "machine/dialog_descriptor.h"
#include "machine/machine.h"
#include "machine/supervision_object.h"

#include <algorithm>
#include <iterator>

namespace {

/// The page that owns a descriptor, when its owner is of the page kind.
CCorvSupPag* PageOf(const CCorvMac& machine, const CCorvDlgDlg& dialog) {
    return dynamic_cast<CCorvSupPag*>(machine.FindSup(dialog.SupervisionId()));
}

bool InPageList(const CCorvDatDat& item, int pageId) {
    const auto& pages = item.Supervisors(SupervisionList::Pages);
    return std::find(pages.begin(), pages.end(), pageId) != pages.end();
}

/// The list kind an item of a kind may join: any list of variables, or an empty list of its own.
struct DialogKindRule {
    int itemKind;
    int dialogKind;
    bool onlyEmpty;
};
constexpr DialogKindRule kJoinRules[] = {
    {ItemKind::Variable, DialogKind::Variables, false},
    {ItemKind::ListOfValues, DialogKind::ListsOfValues, true},
    {ItemKind::Buffer, DialogKind::Buffers, true},
    {ItemKind::Map, DialogKind::Maps, true},
    {ItemKind::String, DialogKind::Status, true},
};

bool MayJoin(const CCorvDlgDlg& dialog, const CCorvDatDat& item) {
    return std::any_of(std::begin(kJoinRules), std::end(kJoinRules), [&](const DialogKindRule& rule) {
        return rule.itemKind == item.GetKind() && rule.dialogKind == dialog.TypeCode() &&
               (!rule.onlyEmpty || dialog.Items().empty());
    });
}

}  // namespace

CCorvDlgDlg* FindDialogByName(const CCorvMac& machine, std::string_view name) {
    return machine.FindDlg(machine.GetDlgId(name));
}

bool IsItemSupervisedByDialog(const CCorvMac& machine, const CCorvDlgDlg& dialog, const CCorvDatDat& item) {
    const CCorvSupPag* page = PageOf(machine, dialog);
    if (page == nullptr || !dialog.HasItem(item.DataId()) || !InPageList(item, page->Id())) return false;
    return page->CountActive(item.DataId()) > 1 || item.EveryEventListHolds(page->Id());
}

int AddItemToDialog(CCorvMac& machine, std::string_view dialogName, CCorvDatDat& item, int position) {
    CCorvDlgDlg* dialog = FindDialogByName(machine, dialogName);
    if (dialog == nullptr) return ACT_NO_OBJECT;
    if (!MayJoin(*dialog, item)) return ACT_NOT_ACCEPTABLE;
    CCorvSupPag* page = PageOf(machine, *dialog);
    if (page == nullptr) return ACT_UNKNOWN_REQUEST;
    if (dialog->HasItem(item.DataId())) return ACT_DONE;
    dialog->InsertItem(static_cast<size_t>(std::max(position, 0)), item.DataId());
    item.AddSupervisor(SupervisionList::Pages, page->Id());
    page->UpdatePageState();
    return ACT_DONE;
}

int RemoveItemFromDialog(CCorvMac& machine, std::string_view dialogName, CCorvDatDat& item) {
    CCorvDlgDlg* dialog = FindDialogByName(machine, dialogName);
    if (dialog == nullptr) return ACT_NO_OBJECT;
    CCorvSupPag* page = PageOf(machine, *dialog);
    const uint32_t dataId = item.DataId();
    if (page == nullptr || !dialog->HasItem(dataId) || !InPageList(item, page->Id()))
        return ACT_NOT_ACCEPTABLE;
    // The page's events still watch the item: it may not leave the page's last descriptor.
    if (page->CountActive(dataId) <= 1 && !item.EveryEventListHolds(page->Id())) return ACT_NOT_NOW;
    dialog->RemoveItem(dataId);
    if (page->CountActive(dataId) == 0) item.RemoveSupervisor(SupervisionList::Pages, page->Id());
    page->UpdatePageState();
    return ACT_DONE;
}
