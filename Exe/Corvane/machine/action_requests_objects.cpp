// ACTIONDLL family 0x3: the supervision objects, functions and data dialog descriptors of the
// machine, named by the call's name; the end of an action; items taken into and out of a
// page's dialog.
#include "Interfaces/ActionRequests.h"
#include "Platform/Text.h"
#include "machine/action_requests.h"
#include "machine/dialog_membership.h"
#include "machine/machine.h"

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

int32_t DlgItemState(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvDlgDlg* dialog = FindDialogByName(call.machine, call.name);
    if (dialog == nullptr) return ACT_NO_OBJECT;
    const auto dataId = static_cast<uint32_t>(IntOf(call.buffer));
    const CCorvDatDat* item = call.machine.FindDat(dataId);
    if (item == nullptr) return ACT_NOT_ACCEPTABLE;
    int32_t state = -1;
    if (dialog->HasItem(dataId)) state = IsItemSupervisedByDialog(call.machine, *dialog, *item) ? 0 : 1;
    ActionReply::ConsumeInput(call.buffer);
    return ActionReply::Integer(call.buffer, state);
}

// The item is looked up before the descriptor: an unknown id answers 3 whatever the name.
int32_t DlgAddItem(ActionCall& call) {
    if (!IsPair(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvDatDat* item = call.machine.FindDat(static_cast<uint32_t>(PairAt(call.buffer, 0)));
    if (item == nullptr) return ACT_NOT_ACCEPTABLE;
    const int result = AddItemToDialog(call.machine, call.name, *item, PairAt(call.buffer, 1));
    if (result == ACT_DONE) ActionReply::ConsumeInput(call.buffer);
    return result;
}

int32_t DlgRemoveItem(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvDatDat* item = call.machine.FindDat(static_cast<uint32_t>(IntOf(call.buffer)));
    if (item == nullptr) return ACT_NOT_ACCEPTABLE;
    const int result = RemoveItemFromDialog(call.machine, call.name, *item);
    if (result == ACT_DONE) ActionReply::ConsumeInput(call.buffer);
    return result;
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
