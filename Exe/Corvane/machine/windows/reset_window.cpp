/*
 * Runs a small state machine, kept in m_flags, that turns a stream of state codes into one
 * question or notice. RequestMachineReset drives it: a code must hold steady before the window
 * shows, then the window waits for a transfer to end or lets DecideOnEngine choose between asking
 * and telling. OnOK and OnCancel end it by adding ClosedByUser while Shown stays set, which keeps
 * repeated codes from opening the window again. Only a no-reset code or Rearm clears the flags and
 * lets a new round begin.
 */
#include "machine/windows/reset_window.h"

#include "Platform/StringTable.h"
#include "dataitems/data_item.h"
#include "machine/machine.h"
#include "machine/system_objects.h"
#include "machine/windows/windows_texts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr uint32_t kSteadyMs = 500;
constexpr int kConfigurationCode = 0xF6C0;
// Drops the last hex digit: 0xF6C5 becomes 0xF6C0, so 0xF6C0 to 0xF6CF all match.
constexpr int kErrorCodeMask = 0xFFF0;
constexpr int kErrorRangeMask = 0xFF00;
constexpr int kErrorRange = 0xF900;
constexpr int kSwitchedOffCode = 0xFC80;
constexpr int kNoResetFirst = 0xFF00;
constexpr int kNoResetLast = 0xFFFF;
constexpr int kResetKind = ItemKind::Command;
constexpr uint32_t kFirstDynamicOrigin = 4;

// The window's colours and font.
constexpr const char* kStyle =
    "QDialog, QLabel { background: rgb(248, 248, 238); }"
    "QLabel#headline { color: rgb(248, 8, 0); }"
    "QLabel#message { color: rgb(0, 0, 140); }"
    "QPushButton { background: rgb(250, 250, 240); color: rgb(0, 0, 140); padding: 4px 18px; }";
}  // namespace

CResetUser::CResetUser(const QString& caption, QWidget* owner, CCorvMac& machine)
    : m_machine(machine), m_owner(owner) {
    setWindowTitle(caption);
    setStyleSheet(QString::fromLatin1(kStyle));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSize(8);
    bold.setWeight(QFont::Bold);
    m_headline = new QLabel(LoadResString(WindowText::ResetHeadline), this);
    m_headline->setObjectName(QStringLiteral("headline"));
    m_headline->setAlignment(Qt::AlignCenter);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setMinimumSize(380, 90);
    m_ok = new QPushButton(LoadResString(WindowText::Yes), this);
    m_cancel = new QPushButton(LoadResString(WindowText::No), this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_headline, m_message, m_ok, m_cancel})
        w->setFont(bold);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headline);
    layout->addWidget(m_message, 1);
    layout->addLayout(buttons);
    hide();
}

// The exact configuration code has to be tested first, because it also passes the masked test
// below and would otherwise count as a communication error. 0xF6C0 gives Configuration, 0xF6C1 and
// 0xF912 give CommunicationError, and 0xF700 gives None.
CResetUser::Reason CResetUser::ReasonOf(int code) {
    if (code == kConfigurationCode) return Reason::Configuration;
    if ((code & kErrorCodeMask) == kConfigurationCode || (code & kErrorRangeMask) == kErrorRange)
        return Reason::CommunicationError;
    return Reason::None;
}

int CResetUser::QuestionText() const {
    return ReasonOf(m_code) == Reason::Configuration ? WindowText::ResetForConfigurationAsk
                                                     : WindowText::ResetForErrorAsk;
}

int CResetUser::NoticeText() const {
    return ReasonOf(m_code) == Reason::Configuration ? WindowText::ResetForConfiguration
                                                     : WindowText::ResetForError;
}

QString CResetUser::Message() const {
    return m_message->text();
}

void CResetUser::SetMessage(const QString& text) {
    m_message->setText(text);
}

void CResetUser::ShowOverOwner() {
    adjustSize();
    show();
    if (m_owner == nullptr) return;
    // Placed by its frame, which is known once shown, so that the frame is what stands centred.
    QRect place = frameGeometry();
    place.moveCenter(m_owner->window()->geometry().center());
    if (const QScreen* screen = m_owner->screen()) {
        const QRect free = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow, when the window is wider than the screen. With free space from 0 to 1919
        // and a width of 400, a left edge of 1600 is pulled back to 1519.
        place.moveLeft(
            std::clamp(place.left(), free.left(), std::max(free.left(), free.right() - place.width())));
        place.moveTop(
            std::clamp(place.top(), free.top(), std::max(free.top(), free.bottom() - place.height())));
    }
    move(place.topLeft());
    raise();
}

void CResetUser::ShowButtons(bool shown) {
    m_ok->setVisible(shown);
    m_cancel->setVisible(shown);
}

void CResetUser::HideWindow() {
    hide();
}

void CResetUser::RequestMachineReset(int code) {
    const bool noReset =
        code == -1 || code == kSwitchedOffCode || (code >= kNoResetFirst && code <= kNoResetLast);
    // Ends the round. Clearing every flag also forgets that the user closed the window, so the
    // next steady code may show it again.
    if (noReset) {
        if ((m_flags & (Flag::Shown | Flag::ClosedByUser)) == Flag::Shown) HideWindow();
        m_flags = 0;
        return;
    }
    // Other codes that ask for no reset change nothing: the remembered code and its start time
    // stay as they are.
    if (ReasonOf(code) == Reason::None) return;
    const uint32_t now = m_machine.Clock();
    if ((m_flags & Flag::CodeSeen) == 0) {
        m_code = code;
        m_codeTime = now;
        m_flags = Flag::CodeSeen;
        return;
    }
    // Until the window shows, a different code restarts the wait. A code first seen at 1000 ms and
    // repeated at 1400 does nothing, and repeated at 1500 it shows the window; had another reset
    // code come at 1400, 1900 would be the earliest.
    if ((m_flags & Flag::Shown) == 0) {
        if (code != m_code) {
            m_code = code;
            m_codeTime = now;
            return;
        }
        // The unsigned difference stays right when the 32-bit time wraps: from 4294967196 to 100
        // it is 200.
        if (now - m_codeTime < kSteadyMs) return;
        setEnabled(true);
        m_flags |= Flag::Shown;
        // No button is offered while tuning data are moving, and OnCancel ignores a close without
        // Asking, so the window stays until a later code finds the transfer over.
        if (m_machine.HasTransferUnderWay()) {
            ShowButtons(false);
            SetMessage(LoadResString(NoticeText()) + QLatin1Char('\n') +
                       LoadResString(WindowText::WaitForTunings));
            m_flags |= Flag::WaitingForTunings;
        } else {
            m_flags &= ~Flag::WaitingForTunings;
            DecideOnEngine();
        }
        // Placed once its content is set, so that it is centred at its final size.
        ShowOverOwner();
        return;
    }
    if ((m_flags & Flag::WaitingForTunings) != 0 && !m_machine.HasTransferUnderWay()) {
        m_flags &= ~Flag::WaitingForTunings;
        DecideOnEngine();
    }
}

// A missing item, one of another kind, or a value that is not an int32 counts as not running, so
// DecideOnEngine then asks the question.
bool CResetUser::EngineRunning() const {
    const CCorvDatDat* speed = m_machine.FindDatByName(SystemObject::EngineSpeedName);
    if (speed == nullptr || speed->GetKind() != ItemKind::Variable) return false;
    // Kept in a local because get_if returns a pointer into it.
    const ValueRecord record = speed->GetValueRecord();
    const auto* value = std::get_if<int32_t>(&record);
    return value != nullptr && *value != 0;
}

void CResetUser::DecideOnEngine() {
    if (EngineRunning()) {
        ShowButtons(false);
        SetMessage(LoadResString(NoticeText()) + QStringLiteral("\n\n") +
                   LoadResString(WindowText::SwitchOffNow));
        m_flags |= Flag::Notice;
        return;
    }
    ShowButtons(true);
    // The labels are set each time, since a failed reset or StopAsking leaves the first button
    // reading as Ok.
    m_ok->setText(LoadResString(WindowText::Yes));
    m_cancel->setText(LoadResString(WindowText::No));
    SetMessage(LoadResString(QuestionText()));
    m_flags |= Flag::Asking;
}

void CResetUser::OnOK() {
    if ((m_flags & Flag::Asking) != 0) {
        CCorvDatDat* reset = m_machine.FindDatByName(SystemObject::ResetName);
        if (reset != nullptr && reset->GetKind() == kResetKind) {
            // On a generic machine, or with an item origin of 4 or above, nothing is written, but
            // the window closes just the same.
            if (!m_machine.IsGeneric() && static_cast<uint32_t>(reset->GetOrigin()) < kFirstDynamicOrigin) {
                reset->RequestRead(RequestMode::Write);
                m_machine.WakeItem(reset->DataId());
            }
            HideWindow();
            m_flags |= Flag::ClosedByUser;
            return;
        }
        // With no usable reset item the question becomes a notice: Asking gives way to Notice, so
        // the next press of the remaining button only closes the window.
        m_cancel->hide();
        m_ok->setText(LoadResString(WindowText::Ok));
        SetMessage(LoadResString(WindowText::ResetFailed) + QStringLiteral("\n\n") +
                   LoadResString(WindowText::SwitchOffNow));
        m_flags = (m_flags & ~Flag::Asking) | Flag::Notice;
        return;
    }
    if ((m_flags & Flag::Notice) != 0) {
        HideWindow();
        m_flags |= Flag::ClosedByUser;
    }
}

// Works only while the question stands; a notice can be closed by its Ok button alone. Escape
// comes here too, through reject.
void CResetUser::OnCancel() {
    if ((m_flags & (Flag::Asking | Flag::Shown)) != (Flag::Asking | Flag::Shown)) return;
    HideWindow();
    m_flags |= Flag::ClosedByUser;
}

void CResetUser::closeEvent(QCloseEvent* event) {
    // Keeps Qt from closing the window itself, so that OnCancel alone decides whether it goes and
    // the flags match what is on screen.
    event->ignore();
    OnCancel();
}

// Withdraws an open question without hiding the window: Yes and No become a single Ok that only
// closes it. A window not shown, or already closed by the user, is left alone.
void CResetUser::StopAsking() {
    if ((m_flags & (Flag::Shown | Flag::ClosedByUser)) != Flag::Shown) return;
    if ((m_flags & Flag::Asking) != 0) {
        m_cancel->hide();
        m_ok->show();
        m_ok->setText(LoadResString(WindowText::Ok));
        m_flags = (m_flags & ~Flag::Asking) | Flag::Notice;
    }
    m_flags &= ~Flag::WaitingForTunings;
    SetMessage(LoadResString(WindowText::ResetForConfiguration));
}

// CodeSeen goes too, so the next reset code starts a fresh 500 ms wait even if it equals the last
// one.
void CResetUser::Rearm() {
    if ((m_flags & (Flag::Shown | Flag::ClosedByUser)) == Flag::Shown) HideWindow();
    m_flags = 0;
}
