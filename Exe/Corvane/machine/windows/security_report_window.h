#pragma once
/// CCorvMacUpgDialog: the machine data security report. It warns that the data protection level
/// of the machine is not optimum with the loaded TuneWare version and tells how to build a
/// secured TuneWare; its check box turns the program's data-security warnings off for every
/// machine. Created hidden with the machine; OK and Cancel hide it. UI thread only.

#include "machine/machine_windows.h"

#include <QDialog>

class CCorvMac;
class QCheckBox;

class CCorvMacUpgDialog final : public QDialog, public SecurityReportWindow {
public:
    CCorvMacUpgDialog(QWidget* parent, CCorvMac& machine, const QString& name);

    void SetTitle(const QString& name) override;
    void Show() override;
    void Hide() override { hide(); }
    void SetWarningsSwitch(bool ticked) override;

    /// The check box was clicked.
    void OnWarningsSwitch();
    [[nodiscard]] QCheckBox* WarningsBox() const { return m_warnings; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CCorvMac& m_machine;
    QString m_name;
    QCheckBox* m_warnings = nullptr;
};
