#pragma once
/// The program as ACTIONDLL serves it: the document's machines and folders, and the main
/// window's queue for the end of an action. The document registers one while a main window
/// holds it (Attach with a queue) and withdraws it when the window lets go. UI thread only.

#include "machine/action_dll.h"

class CCorvDoc;
class MessageReceiver;

class DocumentActionProgram final : public ActionProgram {
public:
    DocumentActionProgram(CCorvDoc& document, MessageReceiver& frameQueue);
    /// Withdraws itself when it is still the registered program.
    ~DocumentActionProgram() override;
    DocumentActionProgram(const DocumentActionProgram&) = delete;
    DocumentActionProgram& operator=(const DocumentActionProgram&) = delete;

    [[nodiscard]] CCorvMac* MachineInSlot(uint32_t slot) const override;
    void PostActionEnd(int slot, int supervisionId) override;
    [[nodiscard]] QString StartFolder() const override;
    [[nodiscard]] QString SystemFileName() const override;
    [[nodiscard]] uint32_t ProgramVersion() const override;
    [[nodiscard]] int SystemVersionCode() const override;
    [[nodiscard]] std::string UserPossessor() const override;

private:
    CCorvDoc& m_document;
    MessageReceiver& m_queue;
};
