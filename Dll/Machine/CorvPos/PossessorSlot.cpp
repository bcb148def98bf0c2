#include "PossessorSlot.h"

#include "ActionUi.h"
#include "Interfaces/ActionRequests.h"
#include "Narrow.h"
#include "Platform/ByteReader.h"
#include "PossessorTexts.h"

namespace {
constexpr char kPossessorItem[] = "VSYS_POSSESS";
constexpr char kSystemListItem[] = "VSYS_LSTSYS";
constexpr char kUnlockItem[] = "VSYS_POSUNLOCK";
constexpr uint16_t kUnlockObject = 80;  ///< a system list record naming it asks for the unlock write
constexpr int32_t kLock = 1;
constexpr int32_t kRead = 1;
constexpr int32_t kWrite = -1;
constexpr int kQuestion = Box::YesNo | Box::IconWarning;
}  // namespace

bool PossessorsMatch(const std::string& a, const std::string& b) {
    if (a.empty() || a == b) return true;
    const size_t common = std::min(a.size(), b.size());
    if (a.compare(0, common, b, 0, common) != 0) return false;
    const std::string& longer = a.size() > b.size() ? a : b;
    return longer[common] == ':';
}

bool CActionSlot::Begin(uint32_t bit, const char* name) {
    if (!BeginAction(bit, kRunning, name, [this] { m_edit.Cancel(); })) return false;
    if (!CheckConnected()) return false;
    if (!CheckTuneWareOpen(false, PossessorText::TuneWareOpen)) return false;
    auto domain = ReadDomain();
    if (!domain) return false;
    m_domain = std::move(*domain);
    return LockMachine(kLock) && ReadMachinePossessor();
}

bool CActionSlot::ReadMachinePossessor() {
    const auto possessor = AskText(REQ_DAT_GET_VALUE, kPossessorItem);
    if (!possessor.Ok()) {
        ShowHostError(possessor.result);
        EndAction();
        return false;
    }
    m_possessor = possessor.value;
    return true;
}

bool CActionSlot::ReadUserPossessor(std::string& user) {
    const auto reply = AskText(REQ_USER_POSSESSOR);
    if (!reply.Ok()) {
        ShowHostError(reply.result);
        EndAction();
        return false;
    }
    user = reply.value;
    if (!user.empty()) return true;
    EndWith(PossessorText::NoUserPossessor, Box::IconError);
    return false;
}

bool CActionSlot::Ask(int textId) {
    if (MachineMessage({textId}, kQuestion) == Answer::Yes) return true;
    EndAction();
    return false;
}

void CActionSlot::EndWith(int textId, int style) {
    MachineMessage({textId}, style);
    EndAction();
}

void CActionSlot::StartEdit(const char* name) {
    if (!Begin(kEdit, name)) return;
    auto rule = [this](const QString& text) {
        return !text.contains(u' ') ||
               GetActionPrompts().Box(Text(PossessorText::SpacesFound), kQuestion) != Answer::Yes;
    };
    const auto edited =
        m_edit.Run(Text(PossessorText::EditCaption), GetMachineName(), FromNarrow(m_possessor), rule);
    if (!edited) {
        EndAction();
        return;
    }
    m_newPossessor = *edited;
    if (Has(kEdit)) WriteSequence();
}

void CActionSlot::StartTake(const char* name) {
    if (!Begin(kTake, name)) return;
    std::string user;
    if (!ReadUserPossessor(user)) return;
    if (user == m_possessor) return EndWith(PossessorText::NothingToDo, Box::IconInformation);
    if (!m_possessor.empty() && !PossessorsMatch(user, m_possessor) && !Ask(PossessorText::MismatchErases))
        return;
    if (!Ask(PossessorText::ConfirmTake)) return;
    m_newPossessor = FromNarrow(user);
    WriteSequence();
}

void CActionSlot::StartRelease(const char* name) {
    if (!Begin(kRelease, name)) return;
    std::string user;
    if (!ReadUserPossessor(user)) return;
    if (!m_possessor.empty() && !PossessorsMatch(user, m_possessor))
        return EndWith(PossessorText::MismatchNoRelease, Box::IconError);
    const std::string released = user.substr(0, user.find(':'));
    if (released == m_possessor) return EndWith(PossessorText::NothingToDo, Box::IconInformation);
    if (!Ask(PossessorText::ConfirmRelease)) return;
    m_newPossessor = FromNarrow(released);
    WriteSequence();
}

void CActionSlot::WriteSequence() {
    if (StartTransfer(kSystemListItem, kRead)) Set(kReadingList);
}

void CActionSlot::OnListReceived(const char* name) {
    if (!Has(kRunning) || !Has(kReadingList) || std::string_view(name) != kSystemListItem) return;
    Clear(kReadingList);
    const auto list = AskBlock(REQ_DAT_GET_VALUE, kSystemListItem);
    if (!list.Ok()) {
        ShowHostError(list.result);
        EndAction();
        return;
    }
    if (list.value.size() < 4 || list.value.size() % 4 != 0) {
        ShowHostError(ACT_UNKNOWN_REQUEST);
        EndAction();
        return;
    }
    ByteReader records(list.value.data(), list.value.size());
    bool wantsUnlock = false;
    while (!records.AtEnd()) {
        wantsUnlock |= records.U16() == kUnlockObject;
        records.U16();
    }
    if (!wantsUnlock) return WritePossessor();
    if (StartTransfer(kUnlockItem, kWrite)) Set(kWritingUnlock);
}

void CActionSlot::OnUnlockSent(const char* name) {
    if (!Has(kRunning) || !Has(kWritingUnlock) || std::string_view(name) != kUnlockItem) return;
    Clear(kWritingUnlock);
    WritePossessor();
}

void CActionSlot::WritePossessor() {
    const std::string narrow = ToNarrow(m_newPossessor);
    if (!SetTextValue(kPossessorItem, narrow)) return;
    m_possessor = narrow;
    if (StartTransfer(kPossessorItem, kWrite)) Set(kWritingPossessor);
}

void CActionSlot::OnPossessorSent(const char* name) {
    if (!Has(kRunning) || !Has(kWritingPossessor) || std::string_view(name) != kPossessorItem) return;
    Clear(kSteps);
    if (Has(kTake)) return EndWith(PossessorText::TakeDone, Box::IconInformation);
    if (Has(kRelease)) return EndWith(PossessorText::ReleaseDone, Box::IconInformation);
    EndAction();
}

void CActionSlot::OnConnect(const char*) {
    if (Has(kRunning)) IsSameMachine(m_domain, PossessorText::MachineExchanged);
}

void CActionSlot::OnDisconnect(const char*) {
    if (m_edit.Cancel()) MachineMessage({CommonText::ConnectionOff});
    if (Has(kSteps)) {
        MachineMessage({CommonText::ConnectionOff});
        EndAction();
    }
}

void CActionSlot::OnError(const char* name) {
    if (Has(kRunning)) HandleTransferError(name);
}

void CActionSlot::OnAbort(const char* name) {
    if (!IsAction(name) || !Has(kRunning)) return;
    m_edit.Cancel();
    UnlockMachine();
    SetFlags(0);
}
