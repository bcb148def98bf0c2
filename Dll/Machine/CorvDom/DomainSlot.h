#pragma once
/// CorvDom's per-machine slot: the action SISDOM edits the machine's domain (the identity text
/// in VSYS_DOMAINE, a name and a ten-digit serial number after the last ':') and writes it.
/// The machine stays locked from the start to the abort (RSTDOM).

#include <string>

#include "ActionSlotBase.h"
#include "EditDialog.h"

/// A domain is accepted when the part after its last ':' is exactly ten decimal digits.
bool IsValidDomain(const QString& domain);

class CActionSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kEditing = 0x01;  ///< SISDOM running
    static constexpr uint32_t kWriting = 0x02;  ///< writing VSYS_DOMAINE

    using ActionSlotBase::ActionSlotBase;
    bool Open() { return FetchMachineName(); }

    void StartEdit(const char* name);
    void OnAbort(const char* name);
    void OnConnect(const char* name);
    void OnDisconnect(const char* name);
    void OnSent(const char* name);
    void OnError(const char* name);

private:
    bool AcceptEdited(const QString& text);
    void Write();

    std::string m_domain;  ///< the machine's domain, replaced by the new one just before the write
    QString m_newDomain;
    EditSession m_edit;
};
