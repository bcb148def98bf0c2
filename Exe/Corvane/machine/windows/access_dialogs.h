#pragma once
/// The data-access confirmation: before many values move at once between a machine, its
/// TuneWare and another TuneWare, the user decides per datum whether the action is executed.
/// CCorvAcc runs the standard dialog (all yes or all no) or the advanced one (a decision per
/// entry), whichever the user chose last ("LoadTwrAdv", kept by the document); the switch
/// buttons move between them and keep the decisions made. On return every entry's execute bit
/// holds the decision; a locked entry never gains it. UI thread only, modal.

#include "machine/data_access.h"

#include <QDialog>

class CCorvMac;
class QGroupBox;
class QPushButton;
class QTableWidget;

/// The dialogs end with one of these.
namespace AccessResult {
inline constexpr int Done = 1;
inline constexpr int Switch = 2;
}  // namespace AccessResult

/// Runs the confirmation at once, in the constructor.
class CCorvAcc {
public:
    CCorvAcc(DataActionMode mode, CCorvMac& machine, const QString& caption, DataActionEntries& entries,
             QWidget* parent = nullptr);
    virtual ~CCorvAcc() = default;
    CCorvAcc(const CCorvAcc&) = delete;
    CCorvAcc& operator=(const CCorvAcc&) = delete;

private:
    void Run(QWidget* parent);

    CCorvMac& m_machine;
    QString m_caption;
    QString m_question;
    QString m_yesText;
    QString m_noText;
    DataActionEntries& m_entries;
};

/// Dialog "Select action": yes to all, no to all, or the advanced dialog.
class CCorvAccStdDialog final : public QDialog {
public:
    CCorvAccStdDialog(QWidget* parent, const QString& caption, const QString& question,
                      const QString& yesText, const QString& noText, CCorvMac& machine,
                      DataActionEntries& entries);

    void OnYesToAllAndOk();
    void OnNoToAllAndOk();
    void OnAdvanced();

protected:
    void reject() override {}
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CCorvMac& m_machine;
    DataActionEntries& m_entries;
    QPushButton* m_yesToAll = nullptr;
};

/// The advanced dialog: one row per entry, its state, source, kind and title.
class CCorvAccDatDialog final : public QDialog {
public:
    CCorvAccDatDialog(QWidget* parent, const QString& caption, const QString& question, CCorvMac& machine,
                      DataActionEntries& entries);

    /// Ends at once with Done when there is nothing to decide (call before exec).
    [[nodiscard]] bool IsEmpty() const { return m_entries.empty(); }

    void ToggleRow(int row);
    void YesToAll();
    void NoToAll();
    void YesToSelected();
    void NoToSelected();
    void ToggleSelected();
    void OnAvanced();
    [[nodiscard]] QTableWidget* List() const { return m_list; }

protected:
    void reject() override {}
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetExecute(size_t index, bool execute);
    void RefreshState(size_t index);
    [[nodiscard]] std::vector<size_t> SelectedEntries() const;
    QPushButton* AddButton(int text, int help, void (CCorvAccDatDialog::*action)());

    CCorvMac& m_machine;
    DataActionEntries& m_entries;
    QTableWidget* m_list = nullptr;
    QPushButton* m_yesToAllAndOk = nullptr;
};
