#include "DomainSlot.h"

#include "ActionUi.h"
#include "DomainTexts.h"
#include "Interfaces/ActionRequests.h"
#include "Narrow.h"

namespace {
constexpr char kDomainItem[] = "VSYS_DOMAINE";
constexpr int32_t kLock = 1;
constexpr int32_t kWrite = -1;
constexpr qsizetype kSerialDigits = 10;
}  // namespace

bool IsValidDomain(const QString& domain) {
    const qsizetype colon = domain.lastIndexOf(u':');
    if (colon < 0) return false;
    const QString serial = domain.mid(colon + 1);
    if (serial.size() != kSerialDigits) return false;
    for (QChar c : serial)
        if (c < u'0' || c > u'9') return false;
    return true;
}

void CActionSlot::StartEdit(const char* name) {
    if (Has(kEditing)) return;  // a second start while editing is ignored
    BeginAction(kEditing, kEditing, name, [] {});
    if (!CheckConnected()) return;
    if (!CheckTuneWareOpen(false, DomainText::TuneWareOpen)) return;
    if (!LockMachine(kLock)) return;
    auto domain = ReadDomain();
    if (!domain) return;
    m_domain = std::move(*domain);

    const auto edited = m_edit.Run(Text(DomainText::EditCaption), GetMachineName(), FromNarrow(m_domain),
                                   [this](const QString& text) { return AcceptEdited(text); });
    if (!edited) {
        EndAction();
        return;
    }
    m_newDomain = *edited;
    if (Has(kEditing)) Write();
}

bool CActionSlot::AcceptEdited(const QString& text) {
    if (text.contains(u' ') &&
        GetActionPrompts().Box(Text(DomainText::SpacesFound), Box::YesNo | Box::IconWarning) == Answer::Yes)
        return false;
    if (IsValidDomain(text)) return true;
    MachineMessage({DomainText::EditionError}, Box::IconWarning);
    return false;
}

void CActionSlot::Write() {
    const std::string narrow = ToNarrow(m_newDomain);
    if (!SetTextValue(kDomainItem, narrow)) return;
    m_domain = narrow;
    if (StartTransfer(kDomainItem, kWrite)) Set(kWriting);
}

void CActionSlot::OnSent(const char* name) {
    if (!Has(kEditing) || std::string_view(name) != kDomainItem) return;
    Clear(kWriting);
    EndAction();
}

void CActionSlot::OnConnect(const char*) {
    if (Has(kEditing)) IsSameMachine(m_domain, DomainText::MachineExchanged);
}

void CActionSlot::OnDisconnect(const char*) {
    if (m_edit.Cancel()) MachineMessage({CommonText::ConnectionOff});
    if (Has(kMachineLocked) && Has(kWriting)) {
        MachineMessage({CommonText::ConnectionOff});
        EndAction();
    }
}

void CActionSlot::OnError(const char* name) {
    if (Has(kEditing)) HandleTransferError(name);
}

void CActionSlot::OnAbort(const char* name) {
    if (!IsAction(name) || !Has(kEditing)) return;
    m_edit.Cancel();
    UnlockMachine();
    SetFlags(0);
}
