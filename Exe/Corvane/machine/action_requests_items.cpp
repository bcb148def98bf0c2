// ACTIONDLL family 0x4: the machine's data items, named by the call's name. The machine finds
// the item; what the item does with the buffer is its own script operation's affair.
#include "Interfaces/ActionRequests.h"
#include "dataitems/map_script.h"
#include "dataitems/numeric_item.h"
#include "dataitems/variable_item.h"
#include "machine/action_requests.h"
#include "machine/machine.h"

namespace {

using namespace ActionShape;

/// The state bits a library may see: valid, damaged, not yet received, not usable, scales not
/// growing, referenced data missing.
constexpr uint32_t kVisibleState = 0xEE000000u;

CCorvDatDat* FindItem(const ActionCall& call) {
    return call.machine.FindDatByName(call.name);
}

/// Requests that hand the caller's buffer to the item's own operation.
template <auto Operation>
int32_t ItemOperation(ActionCall& call) {
    CCorvDatDat* item = FindItem(call);
    if (item == nullptr) return ACT_NO_OBJECT;
    return (item->*Operation)(call.buffer);
}

/// Requests that read one fact of the item: empty or {-1, null} in, an integer out.
template <int32_t (*Fact)(const CCorvDatDat&)>
int32_t ItemFact(ActionCall& call) {
    const CCorvDatDat* item = FindItem(call);
    if (item == nullptr) return ACT_NO_OBJECT;
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, Fact(*item));
}

int32_t DataId(const CCorvDatDat& item) {
    return static_cast<int32_t>(item.DataId());
}
int32_t Kind(const CCorvDatDat& item) {
    return item.GetKind();
}
int32_t VisibleState(const CCorvDatDat& item) {
    return static_cast<int32_t>(item.State() & kVisibleState);
}
int32_t Shown(const CCorvDatDat& item) {
    return item.IsShown() ? 1 : 0;
}
int32_t FirstEdit(const CCorvDatDat& item) {
    return item.NotifyingChange() ? 1 : 0;
}
int32_t Ema(const CCorvDatDat& item) {
    return item.Attributes().ema;
}
int32_t Rca(const CCorvDatDat& item) {
    return item.Attributes().rca;
}
int32_t Eme(const CCorvDatDat& item) {
    return item.Attributes().eme;
}
int32_t Rce(const CCorvDatDat& item) {
    return item.Attributes().rce;
}
int32_t Msi(const CCorvDatDat& item) {
    return item.Attributes().msi;
}
int32_t Edi(const CCorvDatDat& item) {
    return item.Attributes().edi;
}
int32_t Sav(const CCorvDatDat& item) {
    const auto* numeric = dynamic_cast<const CCorvDatNum*>(&item);
    return numeric != nullptr ? numeric->Sav() : 0;
}
int32_t LastStatus(const CCorvDatDat& item) {
    return item.LastStatus();
}
int32_t CommError(const CCorvDatDat& item) {
    return item.CommunicationError() ? 1 : 0;
}
int32_t StatusWord(const CCorvDatDat& item) {
    return item.StatusWord();
}
int32_t TextMode(const CCorvDatDat& item) {
    return item.TextMode();
}

// By id: the name argument is not used.
int32_t ItemName(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvDatDat* item = call.machine.FindDat(static_cast<uint32_t>(IntOf(call.buffer)));
    if (item == nullptr) return ACT_NO_OBJECT;
    ActionReply::ConsumeInput(call.buffer);
    return item->ScriptGetName(call.buffer);
}

/// The kinds whose raw limits a library may ask: variables and every table.
bool HasRawRange(int kind) {
    return kind == ItemKind::Variable || kind == ItemKind::Buffer || kind == ItemKind::Map ||
           kind == ItemKind::Configuration || kind == ItemKind::ListOfValues;
}

constexpr int32_t kRangeSize = 2 * sizeof(int32_t);

int32_t RawRange(ActionCall& call) {
    const bool empty = IsEmpty(call.buffer);
    const bool sizedEmpty = call.buffer.size == kRangeSize && call.buffer.data == nullptr;
    if (!empty && !sizedEmpty) return ACT_WRONG_SHAPE;
    const auto* numeric = dynamic_cast<const CCorvDatNum*>(FindItem(call));
    if (numeric == nullptr || !HasRawRange(numeric->GetKind())) return ACT_NO_OBJECT;
    const int32_t range[2] = {numeric->RawMinimum(), numeric->RawMaximum()};
    return ActionReply::Bytes(call.buffer, {reinterpret_cast<const uint8_t*>(range), sizeof range});
}

int32_t InitialValue(ActionCall& call) {
    const auto* variable = dynamic_cast<const CCorvDatVar*>(FindItem(call));
    if (variable == nullptr || variable->GetKind() != ItemKind::Variable) return ACT_NO_OBJECT;
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, variable->InitialValue());
}

int32_t RefreshAxisUsers(ActionCall& call) {
    auto* variable = dynamic_cast<CCorvDatVar*>(FindItem(call));
    if (variable == nullptr || variable->GetKind() != ItemKind::Variable) return ACT_NO_OBJECT;
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    variable->RefreshAxisUsers();
    return ACT_DONE;
}

/// The map operations: kind 2 only, and only a map that offers them.
template <int32_t (MapScript::*Operation)(ValueBuffer&)>
int32_t MapOperation(ActionCall& call) {
    CCorvDatDat* item = FindItem(call);
    auto* map =
        item != nullptr && item->GetKind() == ItemKind::Map ? dynamic_cast<MapScript*>(item) : nullptr;
    if (map == nullptr) return ACT_NO_OBJECT;
    return (map->*Operation)(call.buffer);
}

constexpr ActionRequest kRequests[] = {
    {REQ_DAT_ID, &ItemFact<&DataId>},
    {REQ_DAT_KIND, &ItemFact<&Kind>},
    {REQ_DAT_NAME, &ItemName},
    {REQ_DAT_VALUE_TYPE, &ItemOperation<&CCorvDatDat::ScriptGetValueType>},
    {REQ_DAT_VALUE_VALID, &ItemOperation<&CCorvDatDat::ScriptIsValueValid>},
    {REQ_DAT_STATE, &ItemFact<&VisibleState>},
    {REQ_DAT_SET_MARK, &ItemOperation<&CCorvDatDat::ScriptSetMark>},
    {REQ_DAT_LEVEL1_OK, &ItemOperation<&CCorvDatDat::ScriptIsLevel1Reached>},
    {REQ_DAT_LEVEL2_OK, &ItemOperation<&CCorvDatDat::ScriptIsLevel2Reached>},
    {REQ_DAT_LEVEL3_OK, &ItemOperation<&CCorvDatDat::ScriptIsLevel3Reached>},
    {REQ_DAT_IS_SHOWN, &ItemFact<&Shown>},
    {REQ_DAT_SET_SHOWN, &ItemOperation<&CCorvDatDat::ScriptSetShown>},
    {REQ_DAT_NOTIFYING, &ItemFact<&FirstEdit>},
    {REQ_DAT_ATTR_EMA, &ItemFact<&Ema>},
    {REQ_DAT_ATTR_RCA, &ItemFact<&Rca>},
    {REQ_DAT_ATTR_EME, &ItemFact<&Eme>},
    {REQ_DAT_ATTR_RCE, &ItemFact<&Rce>},
    {REQ_DAT_ATTR_MSI, &ItemFact<&Msi>},
    {REQ_DAT_RAW_RANGE, &RawRange},
    {REQ_DAT_VAR_WORD, &InitialValue},
    {REQ_DAT_ATTR_EDI, &ItemFact<&Edi>},
    {REQ_DAT_ATTR_SAV, &ItemFact<&Sav>},
    {REQ_DAT_GET_VALUE, &ItemOperation<&CCorvDatDat::ScriptGetValue>},
    {REQ_DAT_GET_CELL_TEXT, &ItemOperation<&CCorvDatDat::ScriptGetCellText>},
    {REQ_DAT_SET_VALUE, &ItemOperation<&CCorvDatDat::ScriptSetValue>},
    {REQ_DAT_LAST_STATUS, &ItemFact<&LastStatus>},
    {REQ_DAT_STATUS_TEXT, &ItemOperation<&CCorvDatDat::ScriptGetStatusText>},
    {REQ_DAT_COMM_ERROR, &ItemFact<&CommError>},
    {REQ_DAT_SET_STATUS_WORD, &ItemOperation<&CCorvDatDat::ScriptSetStatusWordValue>},
    {REQ_DAT_GET_VALUE_SIZE, &ItemOperation<&CCorvDatDat::ScriptGetValueSize>},
    {REQ_DAT_FORMAT_RAW, &ItemOperation<&CCorvDatDat::ScriptFormatRawValue>},
    {REQ_DAT_REFRESH_DISPLAY, &ItemOperation<&CCorvDatDat::ScriptRefreshDisplay>},
    {REQ_DAT_REFRESH_AXIS_USERS, &RefreshAxisUsers},
    {REQ_DAT_STATUS_WORD, &ItemFact<&StatusWord>},
    {REQ_DAT_GET_TITLE, &ItemOperation<&CCorvDatDat::ScriptGetTitleText>},
    {REQ_DAT_GET_HELP, &ItemOperation<&CCorvDatDat::ScriptGetHelpText>},
    {REQ_DAT_SET_TITLE, &ItemOperation<&CCorvDatDat::ScriptSetTitleText>},
    {REQ_DAT_SET_HELP, &ItemOperation<&CCorvDatDat::ScriptSetHelpText>},
    {REQ_DAT_SET_ALARM_ENABLE, &ItemOperation<&CCorvDatDat::ScriptSetAlarmEnable>},
    {REQ_DAT_SET_USER_FLAG, &ItemOperation<&CCorvDatDat::ScriptSetUserFlag>},
    {REQ_DAT_GET_USER_FLAG, &ItemOperation<&CCorvDatDat::ScriptGetUserFlag>},
    {REQ_DAT_CURRENT_CELL, &ItemOperation<&CCorvDatDat::ScriptGetCurrentCell>},
    {REQ_DAT_ATTR_VUS, &ItemFact<&TextMode>},
    {REQ_DAT_START_TRANSFER, &ItemOperation<&CCorvDatDat::ScriptSetReadMode>},
    {REQ_DAT_TRANSFER_POSITION, &ItemOperation<&CCorvDatDat::ScriptGetTransferPosition>},
    {REQ_MAP_EDIT_MODAL, &MapOperation<&MapScript::ScriptEditModal>},
    {REQ_MAP_GET_X_AXIS, &MapOperation<&MapScript::ScriptGetXAxisId>},
    {REQ_MAP_SET_X_AXIS, &MapOperation<&MapScript::ScriptSetXAxisId>},
    {REQ_MAP_GET_Y_AXIS, &MapOperation<&MapScript::ScriptGetYAxisId>},
    {REQ_MAP_SET_Y_AXIS, &MapOperation<&MapScript::ScriptSetYAxisId>},
    {REQ_MAP_EDITOR_OPEN, &MapOperation<&MapScript::ScriptIsEditorOpen>},
    {REQ_MAP_EDITOR_IMAGE, &MapOperation<&MapScript::ScriptGetEditorImage>},
    {REQ_MAP_EDITOR_LINE_SCALE, &MapOperation<&MapScript::ScriptGetEditorLineScaleId>},
    {REQ_MAP_EDITOR_COLUMN_SCALE, &MapOperation<&MapScript::ScriptGetEditorColumnScaleId>},
    // The eight further text operations, in the order of the item's script interface.
    {REQ_DAT_TEXT_OP_1, &ItemOperation<&CCorvDatDat::ScriptGetAllTitleTexts>},
    {REQ_DAT_TEXT_OP_2, &ItemOperation<&CCorvDatDat::ScriptGetAllHelpTexts>},
    {REQ_DAT_TEXT_OP_3, &ItemOperation<&CCorvDatDat::ScriptSetAllTitleTexts>},
    {REQ_DAT_TEXT_OP_4, &ItemOperation<&CCorvDatDat::ScriptSetAllHelpTexts>},
    {REQ_DAT_TEXT_OP_5, &ItemOperation<&CCorvDatDat::ScriptSetTitlePrefix>},
    {REQ_DAT_TEXT_OP_6, &ItemOperation<&CCorvDatDat::ScriptSetHelpPrefix>},
    {REQ_DAT_TEXT_OP_7, &ItemOperation<&CCorvDatDat::ScriptSetAllTitlePrefixes>},
    {REQ_DAT_TEXT_OP_8, &ItemOperation<&CCorvDatDat::ScriptSetAllHelpPrefixes>},
    {REQ_DAT_GET_FAULT_TEXT, &ItemOperation<&CCorvDatDat::ScriptGetFaultText>},
    {REQ_DAT_SET_FAULT_TEXTS, &ItemOperation<&CCorvDatDat::ScriptSetFaultTexts>},
    {REQ_DAT_RESET_FAULT_TEXTS, &ItemOperation<&CCorvDatDat::ScriptResetFaultTexts>},
};

}  // namespace

std::span<const ActionRequest> ItemRequests() {
    return kRequests;
}
