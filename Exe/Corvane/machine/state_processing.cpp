// The work a machine does outside the tick and the frame dispatch (UM_MACHINE_STATE): closing the
// TuneWare after a mismatch, reacting to the connection, the periodic events, choosing and opening
// the TuneWare, and putting the data online once its checks passed.
#include "machine/machine.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "machine/machine_texts.h"
#include "machine/machine_views.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_texts.h"

#include <algorithm>

namespace {
// The close flags of the state arguments that close the TuneWare.
constexpr int kCloseOnMismatch = 0;
constexpr int kCloseOnRelease = 7;
constexpr int kCloseOnIdentity = 6;

// The file name of a path without folders and extension.
QString BaseName(const QString& path) {
    const int slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    QString name = path.mid(slash + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}
}  // namespace

void CCorvMac::ProcessState(StateArgument argument) {
    if (!m_ready) return;
    switch (argument) {
        case StateArgument::RightsMismatch:
            RequestClose(kCloseOnMismatch, true);
            return;
        case StateArgument::ReleasedByLibrary:
            RequestClose(kCloseOnRelease, true);
            return;
        case StateArgument::IdentityChanged:
            RequestClose(kCloseOnIdentity, true);
            return;
        case StateArgument::ConnectionLost:
            OnConnectionLost();
            return;
        case StateArgument::StatusChanged:
            OnStatusChanged();
            return;
        case StateArgument::EveryTick:
            FireMachineEvent(SupList::Timer);
            return;
        case StateArgument::ConnectedWhileHeld:
            ChooseTuneware();
            return;
        case StateArgument::AccessChecksPassed:
            OnAccessChecksPassed();
            return;
        case StateArgument::DomainAnswered:
            OnNameAnswered();
            return;
    }
}

void CCorvMac::FireMachineEvent(SupList list) {
    // Events come often (the timer one at every tick while it has a listener) and most TuneWares
    // bind nothing to them: a list that no running object fills costs one look at a mask. The
    // look is made again here, since the objects may have stopped since the event was posted.
    if (!AnyRunningObjectFills(list)) return;
    OperationScope scope(*this);
    // By id: an action may stop, start or replace objects while the event runs.
    std::vector<int> ids;
    ids.reserve(m_objects.Supervisions().size());
    for (const auto& [id, object] : m_objects.Supervisions()) {
        if (object->IsRunning()) ids.push_back(id);
    }
    for (int id : ids) {
        if (CCorvSupSup* object = FindSup(id)) object->FireMachineEvent(list);
    }
}

bool CCorvMac::AnyRunningObjectFills(SupList list) {
    // The lists change only when an object starts, stops, gains a callback or goes: the mask is
    // made again after any of these, on any machine.
    if (m_filledListsAt != CCorvSupSup::ChangeCount()) {
        m_filledLists = 0;
        for (const auto& [id, object] : m_objects.Supervisions()) {
            if (!object->IsRunning()) continue;
            for (int n = 1; n <= kSupListCount; ++n) {
                if (!object->Callbacks(static_cast<SupList>(n)).empty()) m_filledLists |= 1u << n;
            }
        }
        m_filledListsAt = CCorvSupSup::ChangeCount();
    }
    return (m_filledLists & (1u << static_cast<int>(list))) != 0;
}

void CCorvMac::RefreshPageCaptions(bool stateCaption) {
    MachineViews* views = Views();
    if (views == nullptr) return;
    for (const auto& [id, object] : m_objects.Supervisions()) {
        if (object->GetType() != SupervisionType::Page || !object->IsRunning()) continue;
        if (stateCaption) {
            views->UpdateStateCaption(m_slot, id);
        } else {
            views->UpdatePageCaption(m_slot, id);
        }
    }
}

void CCorvMac::OnConnectionLost() {
    if (m_identifierChange.Cancel()) {
        Box(m_name + QLatin1Char('\n') + LoadResString(MachineText::SwitchedOffDuringChange),
            Box::IconWarning);
    }
    m_host.MachineStatusChanged(*this);
    RefreshPageCaptions(true);
    FireMachineEvent(SupList::Deconnect);
    if (TeethTestBoard* teeth = TeethTest(); teeth != nullptr && !IsGeneric()) teeth->OnReconfigured();
}

void CCorvMac::OnStatusChanged() {
    m_host.MachineStatusChanged(*this);
    RefreshPageCaptions(true);
    FireMachineEvent(SupList::NewConnect);
}

void CCorvMac::OnNameAnswered() {
    ComposeName();
    ShowNameChange();
    if (m_parts.windows.reset) m_parts.windows.reset->SetTitle(m_name);
    if (m_parts.windows.frames) m_parts.windows.frames->SetTitle(m_name);
    if (m_parts.windows.dataReport) m_parts.windows.dataReport->SetTitle(m_name);
    if (m_parts.windows.securityReport) m_parts.windows.securityReport->SetTitle(m_name);
    if (MachineBoard* board = Board()) board->UpdateWindowTitles(m_name);
    RefreshPageCaptions(false);
}

void CCorvMac::TellTeethTestOnline() {
    if (TeethTestBoard* teeth = TeethTest(); teeth != nullptr && !IsGeneric()) teeth->OnDataOnline();
}

void CCorvMac::ChooseTuneware() {
    if (m_defaultTunewarePending && !IsGeneric() && (m_confirmations & SystemObject::HardwareBit) == 0) {
        // The default TuneWare's variant is chosen by the machine's hardware id: opening it
        // before the id is read would refuse it for good. The answer of the id brings the
        // choice back (ConfirmTableA).
        m_choiceAwaitsHardware = true;
        return;
    }
    m_choiceAwaitsHardware = false;
    OperationScope scope(*this);
    if ((m_state & MachineStateFlags::InterfaceGateMask) == MachineStateFlags::InterfaceGateOpen &&
        ApplyInterface() == 0) {
        return;
    }
    FireMachineEvent(SupList::SysConnect);
    if (m_pendingClose) return;
    if (m_defaultTunewarePending) {
        const QString path =
            m_host.GetMachineSettings().openLastTuneware ? m_host.GetDefaultTwr(m_number) : QString();
        if (path.isEmpty() || OpenTuneware(path) == 0) m_defaultTunewarePending = false;
        return;
    }
    if (m_openRequest == 0) return;
    const int request = m_openRequest;
    m_openRequest = 0;
    const int title = request == 1 ? MachineText::OpenRepairingBase : MachineText::OpenUpgradingBase;
    const QString chosen = GetPrompts().OpenFile(
        LoadResString(title) + QStringLiteral(" \"") + BaseName(m_reopenPath) + QLatin1Char('"'),
        m_host.GetTunewareDir(), LoadResString(MachineText::TunewareFilter));
    if (chosen.isEmpty() || m_pendingClose) return;
    m_openRequest = request;
    if (OpenTuneware(chosen) == 0) m_openRequest = 0;
}

void CCorvMac::OnAccessChecksPassed() {
    OperationScope scope(*this);
    const uint32_t nibble = MachineStateFlags::Nibble(m_state);
    if (nibble == MachineStateFlags::Nibble(MachineStateFlags::NibbleAllChecked)) {
        SetState(MachineStateFlags::DataOnline);
        FireMachineEvent(SupList::UsrConnect);
        TellTeethTestOnline();
        return;
    }
    const bool silent = m_defaultTunewarePending;
    if (GetAccessLevel(Right::Software) == Level::Refused || GetAccessLevel(Right::Group) == Level::Refused) {
        if (!silent)
            Box(m_name + QLatin1Char('\n') + LoadResString(MachineText::SoftwareMismatch), Box::IconError);
        RequestClose(0, true);
        return;
    }
    if (GetAccessLevel(Right::Firmware) == Level::Refused) {
        if (!silent)
            Box(m_name + QLatin1Char('\n') + LoadResString(MachineText::FirmwareMismatch), Box::IconError);
        RequestClose(0, true);
        return;
    }
    if (nibble != MachineStateFlags::Nibble(MachineStateFlags::NibbleOwned)) {
        ChooseTuneware();
        return;
    }
    // Each check closes the TuneWare itself when it fails; a close that waits means the same.
    if (!CheckRegisterData() || m_pendingClose) return;
    if (CheckDataProtection() == 0 || m_pendingClose) return;
    if (!CheckBoard() || m_pendingClose) return;
    GoOnline();
}

void CCorvMac::GoOnline() {
    SetState(MachineStateFlags::DataOnline);
    for (int id : std::vector<int>(m_objects.AutoActivation())) {
        if (CCorvSupSup* object = FindSup(id)) object->Activate();
        if (m_pendingClose) return;
    }
    MachineBoard* board = Board();
    if (m_host.GetMachineSettings().createGraph && board != nullptr && board->HasNoDisplayableGauge() &&
        m_host.GraphBudgetLeft()) {
        board->CreateDefaultDashboard();
    }
    m_host.DataOnlineChanged();
    RebuildTree();
    FireMachineEvent(SupList::UsrConnect);
    TellTeethTestOnline();
    if (m_pendingClose) return;
    if (m_openRequest != 0) {
        m_openRequest = 0;
        UpgradeTuneware(m_reopenPath);
        return;
    }
    if (board != nullptr && board->CountPendingElements() > 0) {
        Box(m_name + QStringLiteral("\n\n") + LoadResString(TwrText::BoardIncomplete), Box::IconWarning);
    }
}

void CCorvMac::RebuildTree() {
    MachineViews* views = Views();
    if (views == nullptr) return;
    if (m_tuneware) views->SetTunewareLabel(m_slot, m_tuneware->GetName());
    for (int functionId : m_objects.FunctionOrder()) {
        const CCorvFncFnc* function = FindFnc(functionId);
        if (function == nullptr || !function->IsActive()) continue;
        bool groupAdded = false;
        for (int memberId : function->Members()) {
            const CCorvSupSup* member = FindSup(memberId);
            if (member == nullptr || member->GetType() != SupervisionType::Page || !member->IsActive())
                continue;
            if (!groupAdded) views->AddPageGroup(m_slot, functionId);
            groupAdded = true;
            views->AddPage(m_slot, functionId, memberId);
        }
    }
    RebuildTreeItems();
}
