#pragma once
/// The dialogs of the recording library. Object names (for tests) are given with each.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeWidget;

/// One item that may be recorded: bit 0 chosen, bit 1 ticked in the selection dialog.
struct Candidate {
    std::string name;
    QString title;
    int bits = 0;
};

/// "Select datas to record": one row per candidate ("list", columns State and Data); a double
/// click toggles a row; "selectAll", "deselectAll", "ok", "cancel". OK makes the ticks the
/// choice; Cancel keeps the earlier choice.
class CCorvRdaSelectDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvRdaSelectDialog(const QString& caption, const QString& stateTitle, const QString& dataTitle,
                         QString mark, std::vector<Candidate>& candidates);
    void done(int result) override;

private:
    void Mark(int row, bool ticked);
    QTreeWidget* m_list;
    QString m_mark;
    std::vector<Candidate>& m_candidates;
};

/// The frequency choice: ten radio buttons "period<ms>" that report the period at once.
class CCorvFrqSelectDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvFrqSelectDialog(const QString& caption, uint32_t periodMs,
                         const std::function<void(uint32_t)>& onChoice);
};

/// The section length in seconds, 1 to 4294967 ("edit", "ok").
class CCorvSectionDialog final : public QDialog {
    Q_OBJECT
public:
    explicit CCorvSectionDialog(const QString& caption);
    [[nodiscard]] uint32_t Seconds() const { return m_seconds; }
    void accept() override;

private:
    QLineEdit* m_edit;
    uint32_t m_seconds = 0;
};

/// The recording window: frequency ("frequency"), duration ("duration"), file ("file") and its
/// Stop button ("stop"); the button, Escape and closing the window all ask before stopping.
class CCorvRdaInfoDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvRdaInfoDialog(const QString& caption, uint32_t periodMs, std::function<void()> onStop);
    void SetDuration(uint32_t seconds);
    void SetFile(const QString& label);
    void accept() override { m_onStop(); }
    void reject() override { m_onStop(); }

private:
    QLabel* m_duration;
    QLabel* m_file;
    std::function<void()> m_onStop;
};

/// The folder conversion window: "all" and "current" bars, "file" and "counter" labels, Cancel.
class CCorvRdaProgressMulDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvRdaProgressMulDialog(const QString& caption, std::function<void()> onCancel);
    void SetOverall(int position);
    void SetCurrent(int position);
    void SetFile(const QString& name, const QString& counter);
    void accept() override {}
    void reject() override { m_onCancel(); }

private:
    QProgressBar* m_all;
    QProgressBar* m_current;
    QLabel* m_file;
    QLabel* m_counter;
    std::function<void()> m_onCancel;
};
