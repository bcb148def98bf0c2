#pragma once
/// The head that every library's per-machine slot shares, with the helpers all libraries use:
/// requests to the program, machine messages, the busy rule, the end of an action, the
/// connection and TuneWare checks, transfers, the lock and the common transfer-error rule.
///
/// A slot lives from the first start export for its machine until the library goes. The
/// action ends only when the program, some time after EndAction, calls the library's RST
/// export: RST closes the windows and unlocks. UI thread only; requests may re-enter exports.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ActionLibrary.h"
#include "CommonTexts.h"
#include "HostReply.h"
#include "HostValue.h"
#include "Platform/Prompts.h"

class ProgressDialog;

/// Flag bit kept in every library's flag word while it holds the machine locked.
inline constexpr uint32_t kMachineLocked = 0x80000000u;

class ActionSlotBase {
public:
    ActionSlotBase(ActionLibrary& library, uint32_t machineSlot)
        : m_library(library), m_machineSlot(machineSlot) {}
    ActionSlotBase(const ActionSlotBase&) = delete;
    ActionSlotBase& operator=(const ActionSlotBase&) = delete;

    [[nodiscard]] uint32_t MachineSlot() const { return m_machineSlot; }
    [[nodiscard]] uint32_t Flags() const { return m_flags; }
    [[nodiscard]] bool Has(uint32_t bits) const { return (m_flags & bits) != 0; }
    [[nodiscard]] bool IsAction(const char* name) const { return m_actionName == name; }

    /// Fetches the machine name when the slot is made; shows the host error and fails otherwise.
    bool FetchMachineName();
    /// Refreshes the cached machine name quietly and returns it.
    const QString& GetMachineName();

    // Requests. Ask* send an empty value; Send hands a value over (it goes to the program on
    // result 0 and is freed otherwise); Exchange sends a value that the program replaces by
    // its reply, which is then read.
    HostReply<int32_t> AskInt(uint32_t code, const char* name = "");
    HostReply<std::string> AskText(uint32_t code, const char* name = "");
    HostReply<std::vector<uint8_t>> AskBlock(uint32_t code, const char* name = "");
    int32_t Send(uint32_t code, const char* name, HostValue value);
    HostReply<int32_t> ExchangeInt(uint32_t code, const char* name, HostValue value);
    HostReply<std::string> ExchangeText(uint32_t code, const char* name, HostValue value);
    /// As ExchangeText, appending the text to out (the conversion's hot path); answers the result.
    int32_t ExchangeAppendText(uint32_t code, const char* name, HostValue value, std::string& out);

    [[nodiscard]] QString Text(int id) const { return m_library.Text(id); }
    /// The machine name, then each line after a "\n", in a box of the given style.
    Answer MachineMessage(std::initializer_list<QString> lines, int style = Box::IconError);
    Answer MachineMessage(std::initializer_list<int> textIds, int style = Box::IconError);
    /// Box 17001..17006 for results -1 and 1..5, 17000 for anything else.
    void ShowHostError(int32_t result);

    /// The busy rule of the start exports. Refuses (box 17010, end reported with name) when
    /// another action of the library runs; restarts when this one runs (box 17010 too). On
    /// acceptance the flag word is the own bit, plus the lock when it is held, and the name is
    /// kept. closeEarlierRun is called before a restart so that its windows go.
    template <typename CloseRun>
    bool BeginAction(uint32_t ownBit, uint32_t runningMask, const char* name, CloseRun&& closeEarlierRun) {
        if (Has(runningMask)) {
            MachineMessage({CommonText::Busy});
            if (!Has(ownBit)) {
                ReportEnded(name);
                return false;
            }
            closeEarlierRun();
        }
        m_flags = ownBit | (m_flags & kMachineLocked);
        m_actionName = name;
        return true;
    }

    /// Opens the progress window of a step unless it is open: the step's text, a blank and the
    /// machine name as its caption; its Cancel asks for the end of the action.
    void OpenProgressDialog(QPointer<ProgressDialog>& dialog, int stepText);

    /// Asks the program to end the running action; RST follows later.
    void EndAction();
    /// Reports a start that never ran as ended at once.
    void ReportEnded(const char* name);

    /// Ends the action with 17011 when the machine is not connected.
    bool CheckConnected();
    /// The TuneWare-open flag must be as required, else box failTextId and the action ends.
    bool CheckTuneWareOpen(bool required, int failTextId);
    /// Starts a read (1) or a write (-1); on failure the host error is shown and the action ends.
    bool StartTransfer(const char* variable, int32_t direction);
    /// The offset a multi-frame transfer reached; a failure shows the host error.
    HostReply<int32_t> GetTransferProgress(const char* variable);
    /// Locks the machine for the action (1, or 3 to have a TuneWare prepared); a lock already
    /// held is kept. Failure: host error unless -1, end of the action.
    bool LockMachine(int32_t how);
    /// Unlocks when locked; a refusal other than -1 is shown and ends the action.
    void UnlockMachine();
    /// Reads the machine's domain (VSYS_DOMAINE); a failure shows the host error and ends the
    /// action.
    std::optional<std::string> ReadDomain();
    /// Whether the machine that came back is the one of the given domain. A failed read, or
    /// another domain (box exchangedTextId and 17013), ends the action.
    bool IsSameMachine(const std::string& domain, int exchangedTextId);
    /// Sets a variable's value to a narrow text with its NUL, before it is written; a refusal is
    /// shown and ends the action.
    bool SetTextValue(const char* variable, const std::string& text);
    /// The common rule for a failed transfer: status 0 is no failure; otherwise box 17012, the
    /// item's error text and 17013, and the action ends. Without a text, the host error (or, with
    /// plainWithoutText, 17012 and 17013) is shown.
    void HandleTransferError(const char* variable, bool plainWithoutText = false);
    /// A variable's transfer status (0: no failure) and the text of its error.
    HostReply<int32_t> GetErrorStatus(const char* variable);
    HostReply<std::string> GetErrorText(const char* variable);

protected:
    void SetFlags(uint32_t flags) { m_flags = flags; }
    void Set(uint32_t bits) { m_flags |= bits; }
    void Clear(uint32_t bits) { m_flags &= ~bits; }
    ActionLibrary& Library() const { return m_library; }

private:
    int32_t Call(uint32_t code, const char* name, ValueBuffer* buffer) {
        return m_library.Call(m_machineSlot, code, name, buffer);
    }

    ActionLibrary& m_library;
    uint32_t m_machineSlot;
    uint32_t m_flags = 0;
    std::string m_actionName;
    QString m_machineName = QStringLiteral("Machine");
};
