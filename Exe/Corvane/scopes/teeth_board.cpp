/*
 * Runs the teeth test between an action library and a modal dialog. A library first binds a
 * callback by name, then asks for the dialog to open; that request stays on the stack until the
 * dialog ends, while close requests and machine events reach it through m_dialog. Trial state and
 * status are kept here, so they outlast a dialog and are handed to the next one.
 */
#include "scopes/teeth_board.h"

#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "machine/action_requests.h"
#include "machine/machine.h"
#include "scopes/teeth_dialog.h"
#include "scopes/teeth_texts.h"

#include <memory>
#include <string>

namespace {

enum class Wish { Close = 0, Open = 1 };

}  // namespace

CTdntBoard::CTdntBoard(CCorvMac& machine, QWidget* dialogParent)
    : m_machine(machine), m_dialogParent(dialogParent) {}

CTdntBoard::~CTdntBoard() {
    // Cleared before the dialog ends, so that nothing the dialog sends while closing reaches the
    // library.
    m_callback = nullptr;
    if (m_dialog != nullptr) m_dialog->EndWithCancel();
}

int CTdntBoard::Slot() const {
    return m_machine.Slot();
}

QString CTdntBoard::MachineName() const {
    return m_machine.GetName();
}

int32_t CTdntBoard::BindCallback(ValueBuffer& buffer) {
    if (buffer.size <= 0 || buffer.data == nullptr) return ACT_WRONG_SHAPE;
    const auto* bytes = static_cast<const char*>(buffer.data);
    const size_t size = static_cast<size_t>(buffer.size);
    // The final zero byte bounds both texts, so the string reads below cannot run past the buffer.
    if (bytes[size - 1] != '\0') return ACT_NOT_ACCEPTABLE;
    // The first text names the library, the last its export.
    const std::string library(bytes);
    // Walks back from the final zero to the start of the last text: for "LIB\0FUNC\0", 9 bytes,
    // from index 8 to index 4.
    const char* exportName = bytes + size - 1;
    while (exportName > bytes && exportName[-1] != '\0') --exportName;
    // Only a library the machine has already loaded is looked at: a name never loads code.
    const Module* module = m_machine.Libraries().Find(FromCp1252(library));
    const ActionProc callback = module != nullptr ? module->Function<ActionProc>(exportName) : nullptr;
    if (callback == nullptr) return ACT_NOT_ACCEPTABLE;
    SetCallback(callback);
    ActionReply::ConsumeInput(buffer);
    return ACT_DONE;
}

int32_t CTdntBoard::OpenClose(ValueBuffer& buffer) {
    if (!ActionShape::IsInt(buffer)) return ACT_WRONG_SHAPE;
    // Any integer other than 1 asks to close.
    const Wish wish = ActionShape::IntOf(buffer) == 1 ? Wish::Open : Wish::Close;
    // Refuses to open a dialog that is open or to close one that is not; the input is then left
    // unconsumed.
    if (m_callback == nullptr || (wish == Wish::Open) == (m_dialog != nullptr)) return ACT_NOT_NOW;
    ActionReply::ConsumeInput(buffer);
    if (wish == Wish::Close) {
        m_dialog->EndWithCancel();
        Notify(TeethCallback::Close);
        return ACT_DONE;
    }
    const QString title = LoadResString(TeethText::DialogTitle) + QLatin1Char(' ') + MachineName();
    auto dialog = std::make_unique<CSisCalTdnDialog>(m_dialogParent, *this, title, m_state, m_status);
    // Set before the callback hears of the opening, so that a close request made from inside it
    // finds the dialog.
    m_dialog = dialog.get();
    Notify(TeethCallback::Open);
    // A close request, or the TuneWare closing, may already have ended it.
    if (!dialog->Ended()) {
        dialog->Start();
        if (!dialog->Ended()) dialog->exec();
    }
    // Cleared before the dialog is destroyed, so that no machine event reaches a dead object.
    m_dialog = nullptr;
    dialog.reset();
    Notify(TeethCallback::Close);
    return ACT_DONE;
}

void CTdntBoard::SetTrialState(bool tried) {
    m_state = tried ? 1 : 0;
    if (m_dialog != nullptr) m_dialog->OnTryResult(m_state);
}

void CTdntBoard::ForgetCallback() {
    m_callback = nullptr;
    if (m_dialog != nullptr) m_dialog->EndWithCancel();
}

void CTdntBoard::OnDataOnline() {
    if (m_dialog != nullptr) m_dialog->OnDataOnline();
}

void CTdntBoard::OnReconfigured() {
    if (m_dialog != nullptr) m_dialog->OnReconfigured();
}

void CTdntBoard::SetStatusWords(uint32_t dataId, std::span<const uint16_t> image) {
    if (m_parameter == kNoParameter || dataId != static_cast<uint32_t>(m_parameter)) return;
    // The status is stored even when its flags keep it from the open dialog.
    m_status = TeethTestStatus::FromImage(image);
    if ((m_status.Flags() & TeethFlags::NotShown) != 0) return;
    if (m_dialog != nullptr) m_dialog->Refresh(m_status);
}

void CTdntBoard::Notify(const char* text) {
    if (m_callback != nullptr) m_machine.CallAction(m_callback, text);
}
