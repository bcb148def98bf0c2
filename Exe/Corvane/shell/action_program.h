#pragma once
/// The program as ACTIONDLL serves it: the document's machines and folders, and the main
/// window's queue for the end of an action. The document registers one for its whole life (the
/// libraries of the machine register answer their handshake while a machine is created); the
/// main window gives it its queue when it attaches. UI thread only.

#include "machine/action_dll.h"

class CCorvDoc;
class MessageReceiver;

class DocumentActionProgram final : public ActionProgram {
public:
    explicit DocumentActionProgram(CCorvDoc& document);
    /// Gives the program back to the latest document still alive (tests make several).
    ~DocumentActionProgram() override;
    DocumentActionProgram(const DocumentActionProgram&) = delete;
    DocumentActionProgram& operator=(const DocumentActionProgram&) = delete;

    /// The main window's queue; null while there is none (an end of action is then dropped).
    void SetQueue(MessageReceiver* queue) { m_queue = queue; }

    [[nodiscard]] CCorvMac* MachineInSlot(uint32_t slot) const override;
    void PostActionEnd(int slot, int supervisionId) override;
    [[nodiscard]] QString StartFolder() const override;
    [[nodiscard]] QString SystemFileName() const override;
    [[nodiscard]] uint32_t ProgramVersion() const override;
    [[nodiscard]] int SystemVersionCode() const override;
    [[nodiscard]] std::string UserPossessor() const override;

private:
    CCorvDoc& m_document;
    MessageReceiver* m_queue = nullptr;
};
