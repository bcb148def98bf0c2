/*
 * Makes the windows of one machine and connects its tuning store to modal dialogs. The store
 * receives a WindowTuningDialogs, which turns each question into a dialog on the stack and hands
 * the answer back as a return value or through the caller's reference. Both the windows and the
 * dialogs keep a reference to the machine, so the returned parts must not be used after it.
 */
#include "machine/windows/machine_window_parts.h"

#include "machine/machine.h"
#include "machine/machine_tuning_store.h"
#include "machine/windows/access_dialogs.h"
#include "machine/windows/data_report_window.h"
#include "machine/windows/frames_window.h"
#include "machine/windows/reset_window.h"
#include "machine/windows/security_report_window.h"
#include "machine/windows/tuneware_reports.h"

#include <QPointer>
#include <QWidget>

namespace {
/// The tuning store's questions as modal dialogs.
class WindowTuningDialogs final : public TuningDialogs {
public:
    WindowTuningDialogs(CCorvMac& machine, QWidget* parent) : m_machine(machine), m_parent(parent) {}

    void ConfirmDataAccess(DataActionMode mode, const QString& caption, DataActionEntries& entries) override {
        CCorvAcc confirmation(mode, m_machine, caption, entries, m_parent.data());
    }
    bool ReportTunewareFaults(const QString& caption, const DataFaultEntries& faults) override {
        // Declared before the dialog, so the scope covers the whole run of exec(), during which
        // other events are still handled, and ends only after the dialog is destroyed.
        CCorvMac::OperationScope scope(m_machine);
        CCorvTwrRepDialog dialog(m_parent.data(), m_machine, caption, faults);
        // True only when the dialog was accepted; every other way of ending it counts as a no.
        return dialog.exec() == QDialog::Accepted;
    }
    bool ReportTunewareSecurity(const QString& caption, int& warnings) override {
        CCorvMac::OperationScope scope(m_machine);
        CCorvTwrUpgDialog dialog(m_parent.data(), m_machine, caption, warnings);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    CCorvMac& m_machine;
    // Turns null by itself if the parent widget is destroyed first; later dialogs then open
    // without a parent instead of using a dangling pointer.
    QPointer<QWidget> m_parent;
};
}  // namespace

MachineParts MakeMachineWindowParts(CCorvMac& machine, QWidget* dialogParent) {
    // The modeless windows belong to the machine's parts, not to a Qt parent, so that they die
    // with the machine whatever the order in which the program's windows go.
    const QString name = machine.GetName();
    MachineParts parts;
    parts.windows.reset = std::make_unique<CResetUser>(name, dialogParent, machine);
    parts.windows.frames = std::make_unique<CTrameData>(nullptr, machine, name);
    parts.windows.dataReport = std::make_unique<CCorvDatRepDialog>(nullptr, machine, name);
    parts.windows.securityReport = std::make_unique<CCorvMacUpgDialog>(nullptr, machine, name);
    parts.tuningStore = std::make_unique<MachineTuningStore>(
        machine, std::make_unique<WindowTuningDialogs>(machine, dialogParent));
    return parts;
}
