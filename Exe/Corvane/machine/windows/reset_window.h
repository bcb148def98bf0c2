#pragma once
/// CResetUser: the machine's reset window. The machine hands it the state code of every
/// heartbeat; once a code that asks for a reset has been steady for 500 ms of machine time, the
/// window shows. It then asks whether to reset the machine now (engine stopped, no tuning data
/// on their way), asks the user to wait for the tuning data, or to switch the machine off by hand
/// (engine running). Yes writes the machine's reset request item.
///
/// Created hidden with the machine, which owns it (through its parts); the machine outlives it.
/// The owner (the main window, or null) is no Qt parent, so the window's life stays the machine's;
/// each time the window shows it is centred on its owner, whatever dialog stands over it.
/// UI thread only.

#include "machine/machine_windows.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>

class CCorvMac;
class QLabel;
class QPushButton;

class CResetUser final : public QDialog, public ResetWindow {
public:
    /// Flag word.
    struct Flag {
        static constexpr uint32_t CodeSeen = 0x1;
        static constexpr uint32_t Shown = 0x2;
        static constexpr uint32_t Asking = 0x4;
        static constexpr uint32_t Notice = 0x8;
        static constexpr uint32_t ClosedByUser = 0x10;
        static constexpr uint32_t WaitingForTunings = 0x8000;
    };

    CResetUser(const QString& caption, QWidget* owner, CCorvMac& machine);

    void SetTitle(const QString& name) override { setWindowTitle(name); }
    void RequestMachineReset(int code) override;
    void StopAsking() override;
    void Rearm() override;

    void OnOK();
    void OnCancel();

    [[nodiscard]] uint32_t Flags() const { return m_flags; }
    [[nodiscard]] QString Message() const;
    [[nodiscard]] QPushButton* OkButton() const { return m_ok; }
    [[nodiscard]] QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override { OnCancel(); }
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Reason { None, Configuration, CommunicationError };
    static Reason ReasonOf(int code);
    [[nodiscard]] bool EngineRunning() const;
    void DecideOnEngine();
    void ShowButtons(bool shown);
    void HideWindow();
    void SetMessage(const QString& text);
    void ShowOverOwner();
    [[nodiscard]] int QuestionText() const;
    [[nodiscard]] int NoticeText() const;

    CCorvMac& m_machine;
    QPointer<QWidget> m_owner;
    QLabel* m_headline = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    uint32_t m_flags = 0;
    int m_code = -1;
    uint32_t m_codeTime = 0;
};
