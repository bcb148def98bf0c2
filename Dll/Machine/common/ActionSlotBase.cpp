#include "ActionSlotBase.h"

#include "ActionUi.h"
#include "Interfaces/ActionRequests.h"
#include "Narrow.h"
#include "ProgressDialog.h"

namespace {
constexpr int32_t kNotConnected = -1;
constexpr int32_t kUnlock = 0;
constexpr char kDomainItem[] = "VSYS_DOMAINE";
}  // namespace

bool ActionSlotBase::FetchMachineName() {
    const auto name = AskText(REQ_MACHINE_NAME);
    if (!name.Ok()) {
        ShowHostError(name.result);
        return false;
    }
    m_machineName = FromNarrow(name.value);
    return true;
}

const QString& ActionSlotBase::GetMachineName() {
    const auto name = AskText(REQ_MACHINE_NAME);
    if (name.Ok()) m_machineName = FromNarrow(name.value);
    return m_machineName;
}

HostReply<int32_t> ActionSlotBase::AskInt(uint32_t code, const char* name) {
    HostValue reply;
    const int32_t result = Call(code, name, reply.Buffer());
    return HostReply<int32_t>::From(result, reply.AsInt());
}

HostReply<std::string> ActionSlotBase::AskText(uint32_t code, const char* name) {
    HostValue reply;
    const int32_t result = Call(code, name, reply.Buffer());
    return HostReply<std::string>::From(result, reply.AsText());
}

HostReply<std::vector<uint8_t>> ActionSlotBase::AskBlock(uint32_t code, const char* name) {
    HostValue reply;
    const int32_t result = Call(code, name, reply.Buffer());
    return HostReply<std::vector<uint8_t>>::From(result, reply.AsBlock());
}

int32_t ActionSlotBase::Send(uint32_t code, const char* name, HostValue value) {
    const int32_t result = Call(code, name, value.Buffer());
    if (result == ACT_DONE) value.Handover();
    return result;
}

HostReply<int32_t> ActionSlotBase::ExchangeInt(uint32_t code, const char* name, HostValue value) {
    const int32_t result = Call(code, name, value.Buffer());
    return HostReply<int32_t>::From(result, value.AsInt());
}

HostReply<std::string> ActionSlotBase::ExchangeText(uint32_t code, const char* name, HostValue value) {
    const int32_t result = Call(code, name, value.Buffer());
    return HostReply<std::string>::From(result, value.AsText());
}

int32_t ActionSlotBase::ExchangeAppendText(uint32_t code, const char* name, HostValue value,
                                           std::string& out) {
    const int32_t result = Call(code, name, value.Buffer());
    if (result != ACT_DONE) return result;
    const auto text = value.AsTextView();
    if (!text) return ACT_UNKNOWN_REQUEST;
    out += *text;
    return ACT_DONE;
}

Answer ActionSlotBase::MachineMessage(std::initializer_list<QString> lines, int style) {
    QString text = m_machineName;
    for (const QString& line : lines) text += u'\n' + line;
    return GetActionPrompts().Box(text, style);
}

Answer ActionSlotBase::MachineMessage(std::initializer_list<int> textIds, int style) {
    QString text = m_machineName;
    for (int id : textIds) text += u'\n' + Text(id);
    return GetActionPrompts().Box(text, style);
}

void ActionSlotBase::ShowHostError(int32_t result) {
    int id = CommonText::UnknownError;
    if (result == ACT_UNKNOWN_REQUEST) id = CommonText::InternalError;
    // Host results 1 to 5 have one text each, from the data error to the transfer error.
    static_assert(CommonText::TransferError - CommonText::DataError == ACT_NOT_NOW - ACT_WRONG_SHAPE);
    if (result >= ACT_WRONG_SHAPE && result <= ACT_NOT_NOW) {
        id = CommonText::DataError + (result - ACT_WRONG_SHAPE);
    }
    MachineMessage({id});
}

void ActionSlotBase::EndAction() {
    ReportEnded(m_actionName.c_str());
}

void ActionSlotBase::ReportEnded(const char* name) {
    HostValue empty;
    Call(REQ_END_OF_ACTION, name, empty.Buffer());
}

bool ActionSlotBase::CheckConnected() {
    const auto state = AskInt(REQ_LINK_STATE);
    if (state.Ok() && state.value != kNotConnected) return true;
    MachineMessage({CommonText::ConnectionOff});
    EndAction();
    return false;
}

bool ActionSlotBase::CheckTuneWareOpen(bool required, int failTextId) {
    const auto open = AskInt(REQ_DATA_SECURITY_HIGH);
    if (!open.Ok()) ShowHostError(open.result);
    const bool isOpen = open.Ok() && open.value != 0;
    if (isOpen == required) return true;
    MachineMessage({failTextId});
    EndAction();
    return false;
}

bool ActionSlotBase::StartTransfer(const char* variable, int32_t direction) {
    const int32_t result = Send(REQ_DAT_START_TRANSFER, variable, HostValue::Int(direction));
    if (result == ACT_DONE) return true;
    ShowHostError(result);
    EndAction();
    return false;
}

HostReply<int32_t> ActionSlotBase::GetTransferProgress(const char* variable) {
    const auto position = AskInt(REQ_DAT_TRANSFER_POSITION, variable);
    if (!position.Ok()) ShowHostError(position.result);
    return position;
}

bool ActionSlotBase::LockMachine(int32_t how) {
    if (Has(kMachineLocked)) return true;
    const int32_t result = Send(REQ_MACHINE_ACTIVATE, "", HostValue::Int(how));
    if (result == ACT_DONE) {
        Set(kMachineLocked);
        return true;
    }
    if (result != ACT_UNKNOWN_REQUEST) ShowHostError(result);
    EndAction();
    return false;
}

void ActionSlotBase::UnlockMachine() {
    if (!Has(kMachineLocked)) return;
    Clear(kMachineLocked);
    const int32_t result = Send(REQ_MACHINE_ACTIVATE, "", HostValue::Int(kUnlock));
    if (result == ACT_DONE || result == ACT_UNKNOWN_REQUEST) return;
    ShowHostError(result);
    EndAction();
}

std::optional<std::string> ActionSlotBase::ReadDomain() {
    auto domain = AskText(REQ_DAT_GET_VALUE, kDomainItem);
    if (domain.Ok()) return std::move(domain.value);
    ShowHostError(domain.result);
    EndAction();
    return std::nullopt;
}

bool ActionSlotBase::IsSameMachine(const std::string& domain, int exchangedTextId) {
    const auto now = ReadDomain();
    if (!now) return false;
    if (*now == domain) return true;
    MachineMessage({exchangedTextId, CommonText::ActionAborted});
    EndAction();
    return false;
}

bool ActionSlotBase::SetTextValue(const char* variable, const std::string& text) {
    const int32_t result = Send(REQ_DAT_SET_VALUE, variable, HostValue::Text(text));
    if (result == ACT_DONE) return true;
    ShowHostError(result);
    EndAction();
    return false;
}

void ActionSlotBase::HandleTransferError(const char* variable, bool plainWithoutText) {
    const auto status = GetErrorStatus(variable);
    if (!status.Ok()) {
        ShowHostError(status.result);
        EndAction();
        return;
    }
    if (status.value == 0) return;
    const auto text = GetErrorText(variable);
    if (text.Ok()) {
        MachineMessage({Text(CommonText::FinalTransmissionError), FromNarrow(text.value),
                        Text(CommonText::ActionAborted)});
    } else if (plainWithoutText) {
        MachineMessage({CommonText::FinalTransmissionError, CommonText::ActionAborted});
    } else {
        ShowHostError(text.result);
    }
    EndAction();
}

HostReply<int32_t> ActionSlotBase::GetErrorStatus(const char* variable) {
    return AskInt(REQ_DAT_COMM_ERROR, variable);
}

HostReply<std::string> ActionSlotBase::GetErrorText(const char* variable) {
    return AskText(REQ_DAT_STATUS_TEXT, variable);
}

void ActionSlotBase::OpenProgressDialog(QPointer<ProgressDialog>& dialog, int stepText) {
    if (dialog) return;
    dialog = new ProgressDialog(Text(stepText) + u' ' + GetMachineName(), [this] { EndAction(); });
    dialog->show();
}
