// The document and main window as ACTIONDLL sees them.
#include "shell/action_program.h"

#include "Platform/PostedMessages.h"
#include "shell/document.h"
#include "shell/frame_messages.h"
#include "shell/version.h"

#include <algorithm>
#include <vector>

namespace {
/// The documents alive, latest last: ACTIONDLL serves the latest.
std::vector<DocumentActionProgram*>& LivePrograms() {
    static std::vector<DocumentActionProgram*> programs;
    return programs;
}
}  // namespace

DocumentActionProgram::DocumentActionProgram(CCorvDoc& document) : m_document(document) {
    LivePrograms().push_back(this);
    SetActionProgram(this);
}

DocumentActionProgram::~DocumentActionProgram() {
    auto& live = LivePrograms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (CurrentActionProgram() == this) SetActionProgram(live.empty() ? nullptr : live.back());
}

CCorvMac* DocumentActionProgram::MachineInSlot(uint32_t slot) const {
    return m_document.GetMachine(static_cast<int>(slot));
}

void DocumentActionProgram::PostActionEnd(int slot, int supervisionId) {
    if (m_queue != nullptr) m_queue->Post(UM_SUPERVISION, static_cast<uintptr_t>(slot), supervisionId);
}

QString DocumentActionProgram::StartFolder() const {
    return m_document.GetStartDir();
}

QString DocumentActionProgram::SystemFileName() const {
    return CCorvDoc::GetSystemFileName();
}

uint32_t DocumentActionProgram::ProgramVersion() const {
    return Version::kFileVersionMs;
}

int DocumentActionProgram::SystemVersionCode() const {
    return Version::kSystemVersionCode;
}

std::string DocumentActionProgram::UserPossessor() const {
    return m_document.GetIdentityA();
}
