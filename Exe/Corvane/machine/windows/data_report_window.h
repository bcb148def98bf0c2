#pragma once
/// CCorvDatRepDialog: the TuneWare data state report of a machine. The items tell it their state
/// whenever it may have changed; it keeps the last state of every faulty user datum, lists those
/// the user can reach (ascending by data id) and keeps the others hidden, and sums up under the
/// list what the faults mean for saving the TuneWare and for the machine. The save test reads
/// its two unions, so it records states whether it is shown or hidden.
///
/// Created hidden with the machine; Close hides it; emptied when the machine deletes its items.
/// UI thread only.

#include "machine/machine_windows.h"

#include <QDialog>
#include <map>

class CCorvMac;
class QLabel;
class QTableWidget;

class CCorvDatRepDialog final : public QDialog, public DataReportWindow {
public:
    CCorvDatRepDialog(QWidget* parent, CCorvMac& machine, const QString& caption);

    void SetTitle(const QString& name) override { setWindowTitle(name); }
    void ReportItemState(uint32_t dataId) override;
    void RefreshItemTitle(uint32_t dataId) override;
    [[nodiscard]] uint32_t ListedUnion() const override { return m_listedUnion; }
    [[nodiscard]] uint32_t HiddenUnion() const override { return m_hiddenUnion; }
    void Show() override;
    void Recheck() override;
    void Reset() override;

    [[nodiscard]] QString Summary() const { return m_summary; }
    [[nodiscard]] QTableWidget* List() const { return m_list; }

private:
    using States = std::map<uint32_t, uint32_t>;
    /// The kept state of an item whose use level is reached (a row), and of one whose level falls
    /// short (no row; the not-usable bit does not count).
    void RecordListedState(uint32_t dataId, uint32_t state) { Record(dataId, state, true); }
    void RecordHiddenState(uint32_t dataId, uint32_t state) { Record(dataId, state, false); }
    void Record(uint32_t dataId, uint32_t state, bool listed);
    void UpdateSummary();
    [[nodiscard]] int RowOf(uint32_t dataId) const;
    void WriteStateCells(int row, uint32_t kept);

    CCorvMac& m_machine;
    QTableWidget* m_list = nullptr;
    QLabel* m_summaryLabel = nullptr;
    QString m_summary;
    uint32_t m_listedUnion = 0;
    uint32_t m_hiddenUnion = 0;
    uint32_t m_shownListed = 0xFFFFFFFFu;
    uint32_t m_shownHidden = 0xFFFFFFFFu;
    States m_listed;
    States m_hidden;
};
