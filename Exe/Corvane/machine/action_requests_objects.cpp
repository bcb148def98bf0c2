// ACTIONDLL family 0x3: the supervision objects, functions and data dialog descriptors of the
// machine, named by the call's name; the end of an action; items taken into and out of a
// page's dialog.
#include "Interfaces/ActionRequests.h"
#include "Platform/Text.h"
#include "machine/action_requests.h"
#include "machine/machine.h"

#include <algorithm>

namespace {

using namespace ActionShape;

CCorvSupSup* FindSup(const ActionCall& call) {
    return call.machine.FindSup(call.machine.GetSupId(call.name));
}
CCorvFncFnc* FindFnc(const ActionCall& call) {
    return call.machine.FindFnc(call.machine.GetFncId(call.name));
}
CCorvDlgDlg* FindDlg(const ActionCall& call) {
    return call.machine.FindDlg(call.machine.GetDlgId(call.name));
}

int32_t Flag(ValueBuffer& buffer, bool set) {
    return ActionReply::Integer(buffer, set ? 1 : 0);
}

// ---- supervision objects

template <bool (CCorvSupSup::*Test)() const>
int32_t SupFlag(ActionCall& call) {
    const CCorvSupSup* object = FindSup(call);
    if (object == nullptr) return ACT_NO_OBJECT;
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return Flag(call.buffer, (object->*Test)());
}

// The end is posted: the object stops once the action has returned to the program.
int32_t EndOfAction(ActionCall& call) {
    const CCorvSupSup* object = FindSup(call);
    if (object == nullptr) return ACT_NO_OBJECT;
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    if (!object->IsLevelCOk()) return ACT_LEVEL_TOO_LOW;
    if (!object->IsRunning()) return ACT_NOT_NOW;
    call.program.PostActionEnd(call.machine.Slot(), object->Id());
    return ACT_DONE;
}

int32_t SupSetRequested(ActionCall& call) {
    CCorvSupSup* object = FindSup(call);
    if (object == nullptr) return ACT_NO_OBJECT;
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    const bool requested = IntOf(call.buffer) != 0;
    *static_cast<int32_t*>(call.buffer.data) = requested ? 1 : 0;
    object->SetRequestedState(requested);
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

template <const QString& (CCorvSupSup::*Get)() const>
int32_t SupGetText(ActionCall& call) {
    const CCorvSupSup* object = FindSup(call);
    if (object == nullptr) return ACT_NO_OBJECT;
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Text(call.buffer, (object->*Get)());
}

template <void (CCorvSupSup::*Set)(QString)>
int32_t SupSetText(ActionCall& call) {
    CCorvSupSup* object = FindSup(call);
    if (object == nullptr) return ACT_NO_OBJECT;
    if (!IsBlock(call.buffer)) return ACT_WRONG_SHAPE;
    const auto text = TextOf(call.buffer);
    if (!text) return ACT_NOT_ACCEPTABLE;
    if (!object->IsLevelCOk()) return ACT_LEVEL_TOO_LOW;
    (object->*Set)(FromCp1252(*text));
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

int32_t DialogSupervisorName(ActionCall& call) {
    const CCorvDlgDlg* dialog = FindDlg(call);
    const CCorvSupSup* object = dialog != nullptr ? call.machine.FindSup(dialog->SupervisionId()) : nullptr;
    if (object == nullptr) return ACT_NO_OBJECT;
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::NarrowText(call.buffer, object->GetName());
}

// ---- functions

int32_t SupFunctionName(ActionCall& call) {
    const CCorvSupSup* object = FindSup(call);
    const CCorvFncFnc* function = object != nullptr ? call.machine.FindFnc(object->FunctionId()) : nullptr;
    if (function == nullptr) return ACT_NO_OBJECT;
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::NarrowText(call.buffer, function->GetName());
}

template <int Which>
int32_t FncLevelOk(ActionCall& call) {
    const CCorvFncFnc* function = FindFnc(call);
    if (function == nullptr) return ACT_NO_OBJECT;
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return Flag(call.buffer, function->IsLevelOk(Which));
}

int32_t FncIsActive(ActionCall& call) {
    const CCorvFncFnc* function = FindFnc(call);
    if (function == nullptr) return ACT_NO_OBJECT;
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return Flag(call.buffer, function->IsActive());
}

int32_t FncSetState(ActionCall& call) {
    CCorvFncFnc* function = FindFnc(call);
    if (function == nullptr) return ACT_NO_OBJECT;
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    const bool on = IntOf(call.buffer) != 0;
    *static_cast<int32_t*>(call.buffer.data) = on ? 1 : 0;
    function->SetState(on);
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

template <const QString& (CCorvFncFnc::*Get)() const>
int32_t FncGetText(ActionCall& call) {
    const CCorvFncFnc* function = FindFnc(call);
    if (function == nullptr) return ACT_NO_OBJECT;
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Text(call.buffer, (function->*Get)());
}

constexpr int kLevelC = 2;

template <void (CCorvFncFnc::*Set)(QString)>
int32_t FncSetText(ActionCall& call) {
    CCorvFncFnc* function = FindFnc(call);
    if (function == nullptr) return ACT_NO_OBJECT;
    if (!IsBlock(call.buffer)) return ACT_WRONG_SHAPE;
    const auto text = TextOf(call.buffer);
    if (!text) return ACT_NOT_ACCEPTABLE;
    if (!function->IsLevelOk(kLevelC)) return ACT_LEVEL_TOO_LOW;
    (function->*Set)(FromCp1252(*text));
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

// ---- dialog descriptors

template <int (CCorvDlgDlg::*Test)() const>
int32_t DlgLevelOk(ActionCall& call) {
    const CCorvDlgDlg* dialog = FindDlg(call);
    if (dialog == nullptr) return ACT_NO_OBJECT;
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return Flag(call.buffer, (dialog->*Test)() != 0);
}

/// The page that owns a descriptor, when it is of the page kind.
CCorvSupPag* PageOf(const CCorvMac& machine, const CCorvDlgDlg& dialog) {
    return dynamic_cast<CCorvSupPag*>(machine.FindSup(dialog.SupervisionId()));
}

/// The descriptor lists the item, its page holds the item in its page list, and the page is
/// linked to the item more than once or sits in every event list the item uses.
bool IsItemSupervisedByDialog(const CCorvMac& machine, const CCorvDlgDlg& dialog, const CCorvDatDat& item) {
    const CCorvSupPag* page = PageOf(machine, dialog);
    if (page == nullptr || !dialog.HasItem(item.DataId())) return false;
    const auto& pages = item.Supervisors(SupervisionList::Pages);
    if (std::find(pages.begin(), pages.end(), page->Id()) == pages.end()) return false;
    return page->CountActive(item.DataId()) > 1 || item.EveryEventListHolds(page->Id());
}

int32_t DlgItemState(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvDlgDlg* dialog = FindDlg(call);
    if (dialog == nullptr) return ACT_NO_OBJECT;
    const auto dataId = static_cast<uint32_t>(IntOf(call.buffer));
    const CCorvDatDat* item = call.machine.FindDat(dataId);
    if (item == nullptr) return ACT_NOT_ACCEPTABLE;
    int32_t state = -1;
    if (dialog->HasItem(dataId)) state = IsItemSupervisedByDialog(call.machine, *dialog, *item) ? 0 : 1;
    ActionReply::ConsumeInput(call.buffer);
    return ActionReply::Integer(call.buffer, state);
}

/// The descriptor kind an item of a kind may join: any variable list, or an empty list of its own.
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

int32_t DlgAddItem(ActionCall& call) {
    if (!IsPair(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvDlgDlg* dialog = FindDlg(call);
    if (dialog == nullptr) return ACT_NO_OBJECT;
    const auto dataId = static_cast<uint32_t>(PairAt(call.buffer, 0));
    CCorvDatDat* item = call.machine.FindDat(dataId);
    if (item == nullptr || !MayJoin(*dialog, *item)) return ACT_NOT_ACCEPTABLE;
    CCorvSupPag* page = PageOf(call.machine, *dialog);
    if (page == nullptr) return ACT_UNKNOWN_REQUEST;
    if (!dialog->HasItem(dataId)) {
        const int32_t position = PairAt(call.buffer, 1);
        dialog->InsertItem(static_cast<size_t>(std::max(position, 0)), dataId);
        item->AddSupervisor(SupervisionList::Pages, page->Id());
        page->UpdatePageState();
    }
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

int32_t DlgRemoveItem(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvDlgDlg* dialog = FindDlg(call);
    if (dialog == nullptr) return ACT_NO_OBJECT;
    const auto dataId = static_cast<uint32_t>(IntOf(call.buffer));
    CCorvDatDat* item = call.machine.FindDat(dataId);
    if (item == nullptr) return ACT_NOT_ACCEPTABLE;
    CCorvSupPag* page = PageOf(call.machine, *dialog);
    const auto& pages = item->Supervisors(SupervisionList::Pages);
    if (page == nullptr || !dialog->HasItem(dataId) ||
        std::find(pages.begin(), pages.end(), page->Id()) == pages.end())
        return ACT_NOT_ACCEPTABLE;
    // The page's events still watch the item: it may not leave its last dialog.
    if (page->CountActive(dataId) <= 1 && !item->EveryEventListHolds(page->Id())) return ACT_NOT_NOW;
    dialog->RemoveItem(dataId);
    if (page->CountActive(dataId) == 0) item->RemoveSupervisor(SupervisionList::Pages, page->Id());
    page->UpdatePageState();
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

constexpr ActionRequest kRequests[] = {
    {REQ_SUP_LEVEL_A_OK, &SupFlag<&CCorvSupSup::IsLevelAOk>},
    {REQ_SUP_LEVEL_B_OK, &SupFlag<&CCorvSupSup::IsLevelBOk>},
    {REQ_SUP_LEVEL_C_OK, &SupFlag<&CCorvSupSup::IsLevelCOk>},
    {REQ_END_OF_ACTION, &EndOfAction},
    {REQ_SUP_IS_ACTIVE, &SupFlag<&CCorvSupSup::IsActive>},
    {REQ_SUP_SET_REQUESTED, &SupSetRequested},
    {REQ_SUP_GET_LABEL, &SupGetText<&CCorvSupSup::GetLabel>},
    {REQ_SUP_SET_LABEL, &SupSetText<&CCorvSupSup::SetLabel>},
    {REQ_SUP_GET_HELP, &SupGetText<&CCorvSupSup::GetHelp>},
    {REQ_SUP_SET_HELP, &SupSetText<&CCorvSupSup::SetHelp>},
    {REQ_DIALOG_SUPERVISOR_NAME, &DialogSupervisorName},
    {REQ_SUP_FUNCTION_NAME, &SupFunctionName},
    {REQ_FNC_LEVEL_A_OK, &FncLevelOk<0>},
    {REQ_FNC_LEVEL_B_OK, &FncLevelOk<1>},
    {REQ_FNC_LEVEL_C_OK, &FncLevelOk<2>},
    {REQ_FNC_IS_ACTIVE, &FncIsActive},
    {REQ_FNC_SET_STATE, &FncSetState},
    {REQ_FNC_GET_LABEL, &FncGetText<&CCorvFncFnc::GetLabel>},
    {REQ_FNC_SET_LABEL, &FncSetText<&CCorvFncFnc::SetLabel>},
    {REQ_FNC_GET_HELP, &FncGetText<&CCorvFncFnc::GetHelp>},
    {REQ_FNC_SET_HELP, &FncSetText<&CCorvFncFnc::SetHelp>},
    {REQ_DLG_LEVEL1_OK, &DlgLevelOk<&CCorvDlgDlg::CanUseLevel1>},
    {REQ_DLG_LEVEL2_OK, &DlgLevelOk<&CCorvDlgDlg::CanUseLevel2>},
    {REQ_DLG_LEVEL3_OK, &DlgLevelOk<&CCorvDlgDlg::CanUseLevel3>},
    {REQ_DLG_ITEM_STATE, &DlgItemState},
    {REQ_DLG_ADD_ITEM, &DlgAddItem},
    {REQ_DLG_REMOVE_ITEM, &DlgRemoveItem},
};

}  // namespace

std::span<const ActionRequest> ObjectRequests() {
    return kRequests;
}
