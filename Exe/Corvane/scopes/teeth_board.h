#pragma once
/// CTdntBoard: a machine's engine teeth-test board. It keeps the action library's callback, the
/// machine configuration last asked for (0 normal, 1 test), the last status of the watched list
/// item and the library's test parameter, which names that item by its data id (-1: none). It
/// opens the modal test dialog on a library's request and hands it the machine's events.
///
/// Ownership: the machine owns the board; the board owns the dialog only while the open request
/// that runs it is on the stack. The callback lives in a library the machine keeps loaded; the
/// board forgets it when the TuneWare closes and never calls it after that. UI thread only.

#include "Interfaces/ActionLibrary.h"
#include "machine/machine_board.h"
#include "machine/teeth_test_requests.h"
#include "scopes/teeth_status.h"

#include <QPointer>
#include <QString>

class CCorvMac;
class CSisCalTdnDialog;
class QWidget;

/// The texts the board sends through the library's callback.
namespace TeethCallback {
inline constexpr const char* Open = "TDNTOPEN";
inline constexpr const char* Try = "TRYCALTDN";
inline constexpr const char* SetNormal = "SETCALTDN";
inline constexpr const char* Close = "TDNTCLOSE";
}  // namespace TeethCallback

class CTdntBoard final : public TeethTestBoard, public TeethTestRequests {
public:
    static constexpr int32_t kNoParameter = -1;

    /// dialogParent: the window the test dialog is modal over (the main window).
    CTdntBoard(CCorvMac& machine, QWidget* dialogParent);
    ~CTdntBoard() override;
    CTdntBoard(const CTdntBoard&) = delete;
    CTdntBoard& operator=(const CTdntBoard&) = delete;

    // TeethTestRequests
    int32_t BindCallback(ValueBuffer& buffer) override;
    int32_t OpenClose(ValueBuffer& buffer) override;
    void SetTrialState(bool tried) override;
    [[nodiscard]] bool TrialState() const override { return m_state != 0; }
    void SetRequestValue(int32_t value) override { m_parameter = value; }

    // TeethTestBoard
    void ForgetCallback() override;
    void OnDataOnline() override;
    void OnReconfigured() override;
    void SetStatusWords(uint32_t dataId, std::span<const uint16_t> image) override;

    /// Keeps callback as the bound one (what a successful bind does).
    void SetCallback(ActionProc callback) { m_callback = callback; }

    // What the dialog uses.
    /// Calls the bound callback with the machine's slot; nothing when none is bound.
    void Notify(const char* text);
    void SetState(int state) { m_state = state; }
    [[nodiscard]] int State() const { return m_state; }
    [[nodiscard]] int Slot() const;
    [[nodiscard]] QString MachineName() const;
    [[nodiscard]] const TeethTestStatus& Status() const { return m_status; }
    [[nodiscard]] int32_t Parameter() const { return m_parameter; }
    [[nodiscard]] bool HasCallback() const { return m_callback != nullptr; }
    /// The open test dialog, null when closed.
    [[nodiscard]] CSisCalTdnDialog* Dialog() const { return m_dialog; }

private:
    CCorvMac& m_machine;
    QPointer<QWidget> m_dialogParent;
    ActionProc m_callback = nullptr;
    CSisCalTdnDialog* m_dialog = nullptr;
    int m_state = 0;
    TeethTestStatus m_status;
    int32_t m_parameter = kNoParameter;
};
