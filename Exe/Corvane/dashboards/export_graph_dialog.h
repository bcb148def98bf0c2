#pragma once
/// "Graph exportation": the modal dialog in which the user chooses the machine to which a gauge is
/// exported. It lists the candidate machines by name, in the caller's order, and opens on the
/// source machine when it is among them, else on the first. UI thread only.

#include <QDialog>
#include <vector>

class CCorvMac;
class QComboBox;

class CCorvExpgrpDialog : public QDialog {
    Q_OBJECT
public:
    /// The candidates are the machines whose data are online; the dialog keeps their slots only.
    CCorvExpgrpDialog(QWidget* parent, const CCorvMac& source,
                      const std::vector<const CCorvMac*>& candidates);

    /// The slot of the machine chosen; -1 when there is no candidate.
    [[nodiscard]] int ChosenSlot() const { return m_chosenSlot; }
    [[nodiscard]] QComboBox& Machines() const { return *m_machines; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int index);

    std::vector<int> m_slots;
    int m_selected = -1;
    int m_chosenSlot = -1;
    QComboBox* m_machines;
};
