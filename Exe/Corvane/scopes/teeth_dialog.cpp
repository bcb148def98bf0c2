/*
 * Runs the engine teeth test as an exchange with the board. Start asks for the test configuration,
 * OnReconfigured marks the restart of the machine, and the first showable status after it makes
 * Refresh open the scope; later ones go through Feed. Leaving, a second lost connection or a scope
 * that can't be built all meet in BackToNormal, which asks for the normal configuration and ends
 * the dialog. Once m_ended is set, answers, statuses and edits that still arrive are dropped.
 */
#include "scopes/teeth_dialog.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "scopes/teeth_board.h"
#include "scopes/teeth_scope.h"
#include "scopes/teeth_scope_editor.h"
#include "scopes/teeth_texts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNormal = 0;
constexpr int kTest = 1;
/// The dialog keeps one size: the scope is laid out for it when it opens.
constexpr QSize kDialogSize{960, 600};

}  // namespace

CSisCalTdnDialog::CSisCalTdnDialog(QWidget* parent, CTdntBoard& board, const QString& title, int boardState,
                                   const TeethTestStatus& status)
    : QDialog(parent), m_board(board), m_title(title), m_status(status) {
    // The dialog's own caption until it starts and takes the machine's title.
    setWindowTitle(LoadResString(TeethText::DialogCaption));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xDA, 0xDA, 0xDA));
    setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    m_waiting = new QLabel(LoadResString(TeethText::WaitingForReconfiguration), this);
    m_waiting->setAlignment(Qt::AlignCenter);
    QFont bold = m_waiting->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    m_waiting->setFont(bold);
    m_waiting->setStyleSheet(QStringLiteral("color: #A01818;"));
    layout->addWidget(m_waiting);
    m_frame = new QFrame(this);
    m_frame->setFrameShape(QFrame::StyledPanel);

    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_frame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_exit = new QPushButton(LoadResString(TeethText::ExitTests), this);
    m_exit->setDefault(true);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    connect(m_exit, &QPushButton::clicked, this, &CSisCalTdnDialog::Leave);
    setFixedSize(kDialogSize);
    // The machine already runs in the test configuration: nothing to wait for.
    if (boardState == kTest) {
        // With both flags set, Leave asks nothing, the first showable status opens the scope, and
        // the very first OnReconfigured already counts as the way back to normal.
        m_noConfirmation = true;
        m_reconfigured = true;
        m_waiting->hide();
    }
}

CSisCalTdnDialog::~CSisCalTdnDialog() = default;

void CSisCalTdnDialog::Start() {
    setWindowTitle(m_title);
    m_wantedMode = kTest;
    m_board.SetState(kTest);
    m_board.Notify(TeethCallback::Try);
}

void CSisCalTdnDialog::OnTryResult(int answer) {
    if (m_ended) return;
    // An answer other than the wanted mode sets the state and asks again: with 1 wanted, an answer
    // of 0 leads to another Try.
    if (answer != m_wantedMode) {
        m_board.SetState(m_wantedMode);
        m_board.Notify(TeethCallback::Try);
    } else if (answer == kNormal) {
        done(Accepted);
    }
}

void CSisCalTdnDialog::OnReconfigured() {
    if (m_ended) return;
    // The second loss of the connection is the machine going back to normal.
    if (m_reconfigured) {
        BackToNormal();
        return;
    }
    m_reconfigured = true;
}

void CSisCalTdnDialog::OnDataOnline() {
    m_waiting->hide();
    m_noConfirmation = true;
}

bool CSisCalTdnDialog::WaitingShown() const {
    return !m_waiting->isHidden();
}

void CSisCalTdnDialog::Refresh(const TeethTestStatus& status) {
    if (m_ended || !status.Showable()) return;
    // The sensor set of a test never changes: another one is not this test's status.
    if (m_status.Sensors() != 0 && m_status.Sensors() != status.Sensors()) return;
    m_status = status;
    // Until OnReconfigured has come, the status is kept but no scope is made. The status that
    // opens the scope also runs on into Feed.
    if (m_reconfigured && m_scope == nullptr && !OpenScope(status)) {
        BackToNormal();
        return;
    }
    if (m_scope != nullptr) Feed(status);
}

bool CSisCalTdnDialog::OpenScope(const TeethTestStatus& status) {
    m_definition = MakeTeethDefinition(m_title, status.Sensors());
    auto* scope = new CScopetDialog(m_frame, m_board.Slot(), m_definition, status);
    m_frame->layout()->addWidget(scope);
    scope->show();
    // The scope takes its place in the frame before its graph is laid out for its size.
    layout()->activate();
    m_frame->layout()->activate();
    if (!scope->Build()) {
        delete scope;
        return false;
    }
    scope->RestartTimeLabels();
    // Queued, because the signal is sent from inside the graph's mouse procedure and EditScope may
    // rebuild, and so destroy, that very graph.
    connect(scope, &CScopetDialog::EditRequested, this, &CSisCalTdnDialog::EditScope, Qt::QueuedConnection);
    m_scope = scope;
    m_clock.Start(status);
    m_scope->StoreStatus(status);
    return true;
}

void CSisCalTdnDialog::Feed(const TeethTestStatus& status) {
    const TeethSampleStep step = m_clock.Advance(status);
    if (!step.restart) {
        // The fillers go first, while the scope still holds the earlier status: 3 fillers give
        // three samples of the old levels, then one of the new. After a restart the status is
        // stored without a sample.
        for (uint32_t i = 0; i < step.fillers; ++i) m_scope->Push();
    }
    m_scope->StoreStatus(status);
    if (step.restart) return;
    m_scope->Push();
}

void CSisCalTdnDialog::EditScope() {
    if (m_ended || m_scope == nullptr || m_scope->InHistory()) return;
    CSctmodDialog editor(m_scope->Definition(), this);
    // The editor runs its own event loop, in which the test can end, so the state is checked again
    // after exec.
    if (editor.exec() != Accepted || m_ended || m_scope == nullptr) return;
    if (editor.Edited().IsEqual(m_scope->Definition())) return;
    m_definition = editor.Edited();
    if (!m_scope->Rebuild(m_definition)) {
        BackToNormal();
        return;
    }
    m_scope->show();
    m_scope->RestartTimeLabels();
}

void CSisCalTdnDialog::Leave() {
    if (m_ended) return;
    if (!m_noConfirmation) {
        const QString text =
            m_board.MachineName() + QStringLiteral("\n\n") + LoadResString(TeethText::LeaveWhileWaiting);
        if (ShowBox(text, Box::YesNo | Box::IconWarning, windowTitle()) != Answer::Yes) return;
        // The test may have ended while the question was open; a second BackToNormal would notify
        // the board again.
        if (m_ended) return;
    }
    BackToNormal();
}

void CSisCalTdnDialog::BackToNormal() {
    m_wantedMode = kNormal;
    m_board.SetState(kNormal);
    m_board.Notify(TeethCallback::SetNormal);
    done(Accepted);
}

void CSisCalTdnDialog::EndWithCancel() {
    done(Rejected);
}

void CSisCalTdnDialog::done(int result) {
    m_ended = true;
    QDialog::done(result);
}

void CSisCalTdnDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape by itself, past both the question and the request for the
    // normal configuration.
    if (event->key() == Qt::Key_Escape) {
        Leave();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CSisCalTdnDialog::closeEvent(QCloseEvent* event) {
    // The close is refused here because Leave decides: it ends the dialog through done, or keeps
    // it open on a No.
    event->ignore();
    Leave();
}
