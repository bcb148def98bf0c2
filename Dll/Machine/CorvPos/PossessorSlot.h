#pragma once
/// CorvPos's per-machine slot: the three actions that change the possessor text a machine holds
/// in VSYS_POSSESS. SISPOS edits it, INJPOS writes the user's own possessor, RELPOS writes the
/// part of it before its first ':'. Every write reads VSYS_LSTSYS first and writes
/// VSYS_POSUNLOCK before the possessor when that list holds object 80. The machine stays locked
/// from the start to the abort (RSTPOS).

#include <string>

#include "ActionSlotBase.h"
#include "EditDialog.h"

/// The user's possessor a matches the machine's b when a is empty, equal, or equal up to
/// where one ends and the other goes on with ':' (ACME matches ACME:PARIS, not ACMEX).
bool PossessorsMatch(const std::string& a, const std::string& b);

class CActionSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kEdit = 0x01;     ///< SISPOS
    static constexpr uint32_t kTake = 0x02;     ///< INJPOS
    static constexpr uint32_t kRelease = 0x04;  ///< RELPOS
    static constexpr uint32_t kRunning = kEdit | kTake | kRelease;
    static constexpr uint32_t kWritingPossessor = 0x20;
    static constexpr uint32_t kWritingUnlock = 0x40;
    static constexpr uint32_t kReadingList = 0x80;
    static constexpr uint32_t kSteps = kWritingPossessor | kWritingUnlock | kReadingList;

    using ActionSlotBase::ActionSlotBase;
    bool Open() { return FetchMachineName(); }

    void StartEdit(const char* name);
    void StartTake(const char* name);
    void StartRelease(const char* name);
    void OnAbort(const char* name);
    void OnConnect(const char* name);
    void OnDisconnect(const char* name);
    void OnListReceived(const char* name);
    void OnUnlockSent(const char* name);
    void OnPossessorSent(const char* name);
    void OnError(const char* name);

private:
    bool Begin(uint32_t bit, const char* name);
    bool ReadMachinePossessor();
    bool ReadUserPossessor(std::string& user);
    bool Ask(int textId);
    void WriteSequence();
    void WritePossessor();
    void EndWith(int textId, int style);

    std::string m_domain;     ///< the machine's domain at the start
    std::string m_possessor;  ///< the machine's possessor, then the one written
    QString m_newPossessor;
    EditSession m_edit;
};
