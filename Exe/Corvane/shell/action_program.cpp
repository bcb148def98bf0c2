// The document and main window as ACTIONDLL sees them.
#include "shell/action_program.h"

#include "Platform/PostedMessages.h"
#include "shell/document.h"
#include "shell/frame_messages.h"
#include "shell/version.h"

DocumentActionProgram::DocumentActionProgram(CCorvDoc& document, MessageReceiver& frameQueue)
    : m_document(document), m_queue(frameQueue) {
    SetActionProgram(this);
}

DocumentActionProgram::~DocumentActionProgram() {
    if (CurrentActionProgram() == this) SetActionProgram(nullptr);
}

CCorvMac* DocumentActionProgram::MachineInSlot(uint32_t slot) const {
    return m_document.GetMachine(static_cast<int>(slot));
}

void DocumentActionProgram::PostActionEnd(int slot, int supervisionId) {
    m_queue.Post(UM_SUPERVISION, static_cast<uintptr_t>(slot), supervisionId);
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
