#pragma once
/// ACTIONDLL, the program's one entry point for its action libraries, as the machine objects
/// serve it: (machine slot, request code, name, buffer) -> result (Interfaces/ActionLibrary.h).
/// Every call is served completely before it returns, on the user-interface thread, often from
/// inside an action that the program itself is calling; nothing is locked.
///
/// The program side is reached through ActionProgram, which the shell implements over its document
/// and registers while its main window holds an open document. Without one every call answers -1.
/// A slot above 1023 or without a machine answers 0 and touches nothing. Otherwise the machine's
/// request table (action_requests.h) serves the exact code; an unknown code answers -1.
///
/// Buffers: a reply is allocated with CorvValueAlloc and belongs to the caller; a consumed input
/// is freed here and the buffer's size becomes 0; a kept input (the TuneWare's block stores)
/// belongs to the TuneWare once the answer is 0. On any other answer than 0 the buffer is left
/// as the caller gave it, unless the request says otherwise.

#include "Interfaces/ActionLibrary.h"

#include <QString>
#include <cstdint>
#include <string>

class CCorvMac;

/// What the requests need of the program around the machines. UI thread only.
class ActionProgram {
public:
    virtual ~ActionProgram() = default;
    /// The machine of a slot 0 to 1023; null for an empty slot.
    [[nodiscard]] virtual CCorvMac* MachineInSlot(uint32_t slot) const = 0;
    /// Posts the end of a supervision object's action (UM_SUPERVISION): the document stops the
    /// object once the action has returned to the program.
    virtual void PostActionEnd(int slot, int supervisionId) = 0;
    /// The folder the program started from.
    [[nodiscard]] virtual QString StartFolder() const = 0;
    /// The name of the system file that holds the machine register.
    [[nodiscard]] virtual QString SystemFileName() const = 0;
    /// major << 16 | minor of the program's version.
    [[nodiscard]] virtual uint32_t ProgramVersion() const = 0;
    /// The operating-system code the libraries compare with (5 on every system this builds on).
    [[nodiscard]] virtual int SystemVersionCode() const = 0;
    /// The user's possessor text (narrow, Windows-1252), empty when none is set.
    [[nodiscard]] virtual std::string UserPossessor() const = 0;
};

/// The program that ACTIONDLL serves; null while there is no main window or no open document.
/// The caller keeps ownership and clears it before the program goes.
void SetActionProgram(ActionProgram* program);
[[nodiscard]] ActionProgram* CurrentActionProgram();

/// Serves one call of ACTIONDLL. A null buffer is a buffer of the wrong shape (1); a null name
/// is an empty name.
int32_t ServeActionCall(uint32_t slot, RequestCode code, const char* name, ValueBuffer* buffer);
