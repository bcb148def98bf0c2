#pragma once
/// CSisCalTdnDialog: the modal engine teeth test. It asks the action library (through the
/// board's callback) for the test configuration, waits until the machine comes back in it, then
/// shows the live scope of the tested sensors; leaving asks for the normal configuration again.
///
/// Ownership: made and deleted by the board's open request; owns its scope (a Qt child) and the
/// scope's definition. The board hands it the library's trial answers, the machine's
/// reconfiguration, its data going online, and every shown status. Escape and closing the
/// window act as "Exit tests". UI thread only.

#include "scopes/teeth_definition.h"
#include "scopes/teeth_status.h"

#include <QDialog>
#include <QString>

class CScopetDialog;
class CTdntBoard;
class QFrame;
class QLabel;
class QPushButton;

class CSisCalTdnDialog final : public QDialog {
    Q_OBJECT
public:
    CSisCalTdnDialog(QWidget* parent, CTdntBoard& board, const QString& title, int boardState,
                     const TeethTestStatus& status);
    ~CSisCalTdnDialog() override;

    /// The start of the test: the title, then asks the library to try the test configuration.
    void Start();
    /// The library's answer to the last trial (0 normal, 1 test).
    void OnTryResult(int answer);
    /// The machine lost its connection: it restarts in the configuration asked for.
    void OnReconfigured();
    /// The machine's data are online again: the wait is over.
    void OnDataOnline();
    /// A status of the watched item; invalid ones are dropped.
    void Refresh(const TeethTestStatus& status);
    /// "Exit tests": confirms when still waiting, asks for the normal configuration and ends.
    void Leave();
    /// Ends with Cancel (a close request, or the TuneWare closing).
    void EndWithCancel();
    /// The right click on the scope: edits a copy of its definition.
    void EditScope();

    [[nodiscard]] bool Ended() const { return m_ended; }
    [[nodiscard]] bool WaitingShown() const;
    [[nodiscard]] CScopetDialog* Scope() const { return m_scope; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// The machine goes back to normal and the dialog ends with OK.
    void BackToNormal();
    bool OpenScope(const TeethTestStatus& status);
    void Feed(const TeethTestStatus& status);

    CTdntBoard& m_board;
    QString m_title;
    CScopetDialog* m_scope = nullptr;
    TDNBOARD m_definition;
    bool m_reconfigured = false;
    bool m_noConfirmation = false;
    int m_wantedMode = 0;
    bool m_ended = false;
    TeethSampleClock m_clock;
    TeethTestStatus m_status;
    QLabel* m_waiting = nullptr;
    QFrame* m_frame = nullptr;
    QPushButton* m_exit = nullptr;
};
