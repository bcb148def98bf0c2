#pragma once
/// The two reports on a TuneWare before the machine uses it, both modal.
/// CCorvTwrRepDialog, the machine state report: lists the damaged data, the maps whose scales do
/// not grow and the configurations that reference missing data, sums up what that means and
/// offers, by the case, to open the TuneWare anyway, to cancel the opening, or to run a TuneWare
/// update (OK). CCorvTwrUpgDialog, the TuneWare state report: the data protection level is not
/// optimum; Yes secures the TuneWare, and its switch turns the data-security warnings off.
/// UI thread only.

#include "machine/data_access.h"

#include <QDialog>

class CCorvMac;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class CCorvTwrRepDialog final : public QDialog {
public:
    /// What the report offers (its mode).
    enum class Offer : int {
        None = -1,           ///< the template's OK and Cancel
        OpenOnly = 0,        ///< Cancel opens the TuneWare
        CancelOnly = 1,      ///< Cancel cancels the opening
        UpdateOrCancel = 2,  ///< OK updates, Cancel cancels the opening
        UpdateOrOpen = 3,    ///< OK updates, Cancel opens the TuneWare
    };

    CCorvTwrRepDialog(QWidget* parent, CCorvMac& machine, const QString& caption, DataFaultEntries entries);

    [[nodiscard]] Offer GetOffer() const { return m_offer; }
    [[nodiscard]] QString Summary() const;
    [[nodiscard]] QTableWidget* List() const { return m_list; }
    [[nodiscard]] QPushButton* OkButton() const { return m_ok; }
    [[nodiscard]] QPushButton* CancelButton() const { return m_cancel; }

    void accept() override;

private:
    CCorvMac& m_machine;
    DataFaultEntries m_entries;
    Offer m_offer = Offer::None;
    QTableWidget* m_list = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class CCorvTwrUpgDialog final : public QDialog {
public:
    /// warnings: the caller's flag, 1 warnings on; the check box writes it back.
    CCorvTwrUpgDialog(QWidget* parent, CCorvMac& machine, const QString& caption, int& warnings);

    void OnWarningsSwitch();
    [[nodiscard]] QCheckBox* WarningsBox() const { return m_box; }

private:
    int& m_warnings;
    QCheckBox* m_box = nullptr;
};
