// The document's life cycle, folders, settings and its side of the machines' host.
#include "shell/document.h"

#include "Platform/Profile.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "machine/menus/context_menus.h"
#include "machine/supervision_object.h"
#include "shell/action_program.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/shell_texts.h"
#include "shell/version.h"
#include "shell/views_seam.h"

#include <QStandardPaths>

namespace {
constexpr const char* kDefaultTunewares = "DefaultTunewares";
constexpr const char* kDocumentsSubfolder = "/Corvane";
constexpr const char* kMachinesSubfolder = "/Machines";
constexpr const char* kGenericKeyPrefix = "GENERIC_";
/// The user's possessor text, which the libraries ask for.
constexpr const char* kPossessorKey = "Possessor";
constexpr intptr_t kSupervisionNumbers = 0x10000;

// The slot a posted message names; -1 for a value no slot has (so it cannot wrap onto one).
int SlotOf(uintptr_t wParam) {
    return wParam < static_cast<uintptr_t>(MachineTable::kSlots) ? static_cast<int>(wParam) : -1;
}

QString DefaultDocumentsFolder() {
    const QString personal = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return personal + QLatin1String(kDocumentsSubfolder);
}
}  // namespace

CCorvDoc::CCorvDoc(QString startFolder)
    : m_startFolder(std::move(startFolder)),
      m_programLanguage(Version::kLanguage),
      m_stateTable(MachineStateTable()),
      m_statusTable(DataStatusTable()) {
    m_settings.Read();
    SetDocumentsDir(m_settings.documentsFolder);
    m_identity = ToCp1252(Profile::GetString(kSettingsSection, kPossessorKey));
    m_actionProgram = std::make_unique<DocumentActionProgram>(*this);
    ReadWebSiteFile();
}

CCorvDoc::~CCorvDoc() {
    // The machines go first: their libraries' last calls find no machine and answer nothing.
    OnCloseDocument();
    m_actionProgram.reset();
    m_settings.Write();
}

void CCorvDoc::Attach(CommDriverBinding* driver, MessageReceiver* frameQueue, ViewsSeam* views) {
    m_driver = driver;
    m_frameQueue = frameQueue;
    m_views = views;
    m_actionProgram->SetQueue(frameQueue);
}

MachineViews* CCorvDoc::Views() {
    return m_views != nullptr ? m_views->Machines() : nullptr;
}

bool CCorvDoc::CloseTunewaresBeforeExit() {
    for (int slot = 0; slot < m_machines.NextBusSlot(); ++slot) {
        CCorvMac* machine = m_machines.GetMachine(slot);
        if (machine != nullptr && machine->CloseTunewareBeforeExit() == 0) return false;
    }
    return true;
}

void CCorvDoc::OnCloseDocument() {
    m_closing = true;
    m_ready = false;
    for (int slot = 0; slot < m_machines.NextBusSlot(); ++slot) {
        if (m_views != nullptr && m_machines.GetMachine(slot) != nullptr) m_views->RemoveMachine(slot);
    }
    m_machines.Clear();
}

void CCorvDoc::SetDocumentsDir(const QString& folder) {
    m_settings.documentsFolder = folder;
    m_documentsFolder = folder.isEmpty() ? DefaultDocumentsFolder() : folder;
    m_machinesFolder = m_documentsFolder + QLatin1String(kMachinesSubfolder);
}

QString CCorvDoc::GetSystemFileName() {
    return QStringLiteral("Corvane.CrvSys");
}

void CCorvDoc::ListActiveMachines(std::vector<int>& active) const {
    active.clear();
    m_machines.ForEach([&](const CCorvMac& machine) {
        if (machine.Has(MachineStateFlags::DataOnline)) active.push_back(machine.Slot());
    });
}

QString CCorvDoc::DefaultTwrKey(int station) const {
    if (station < CCorvMac::kGenericCount)
        return QLatin1String(kGenericKeyPrefix) + QString::number(station + 1);
    const CCorvMac* machine = m_machines.MachineOfStation(station);
    return machine != nullptr ? Profile::EscapeKey(machine->GetName()) : QString();
}

QString CCorvDoc::GetDefaultTwr(int station) const {
    if (m_machines.MachineOfStation(station) == nullptr) return {};
    return Profile::GetString(QLatin1String(kDefaultTunewares), DefaultTwrKey(station));
}

void CCorvDoc::SetDefaultTwr(int station, const QString& path) {
    if (m_machines.MachineOfStation(station) == nullptr) return;
    Profile::SetString(QLatin1String(kDefaultTunewares), DefaultTwrKey(station), path);
}

QString CCorvDoc::PortStatusText() const {
    const bool open = m_driver != nullptr && m_driver->IsOpen();
    const PortType port = m_driver != nullptr ? m_driver->Port() : PortType::None;
    QString text = LoadResString(ShellText::CorvNet) + QStringLiteral(" (") + GetPortName(port);
    if (!open) text += u'-' + LoadResString(ShellText::Inactive);
    return text + QStringLiteral(") ");
}

void CCorvDoc::ShowPortStatus() {
    if (m_views != nullptr) m_views->SetRootText(PortStatusText());
    m_secondStart = m_now;
}

void CCorvDoc::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (m_frameQueue != nullptr) m_frameQueue->Post(message, wParam, lParam);
}

void CCorvDoc::PostMachineState(int slot, StateArgument argument) {
    Post(UM_MACHINE_STATE, static_cast<uintptr_t>(slot), static_cast<intptr_t>(argument));
}

int CCorvDoc::PortCode() const {
    return static_cast<int>(m_driver != nullptr ? m_driver->Port() : PortType::None);
}

MachineSettings CCorvDoc::GetMachineSettings() const {
    MachineSettings settings;
    settings.showSecure = m_settings.showSecure != 0;
    settings.openLastTuneware = m_settings.openLastTuneware != 0;
    settings.createGraph = m_settings.createGraph != 0;
    settings.durationAsAngle = m_settings.showInjectionAsAngle != 0;
    settings.richnessAsLambda = m_settings.reciprocalLambda != 0;
    settings.advancedConfirmation = m_settings.loadTunewareAdvanced != 0;
    return settings;
}

void CCorvDoc::RequestBaseTuneware(int slot, int request) {
    Post(UM_OPEN_TWR, static_cast<uintptr_t>(slot), request);
}

void CCorvDoc::SetShowSecure(bool on) {
    ApplyShowSecure(on, false);
}

int CCorvDoc::ForwardTreeActivate(int slot, const ContextTarget& target) {
    CCorvMac* machine = GetMachine(slot);
    return machine != nullptr ? static_cast<int>(OnTreeActivate(*machine, target)) : 0;
}

void CCorvDoc::OnHideSecurityWarnings() {
    if (m_settings.showSecure != 0) ApplyShowSecure(false, false);
}

void CCorvDoc::ApplyShowSecure(bool on, bool forced) {
    const int value = on ? 1 : 0;
    if (m_settings.showSecure == value && !forced) return;
    m_settings.showSecure = value;
    if (!on) {
        m_machines.ForEach([](CCorvMac& machine) {
            if (SecurityReportWindow* report = machine.Windows().securityReport.get()) report->Hide();
        });
    }
    // Every machine checks its data security again; each check may ask, and a question may
    // change the setting once more, so each reads it afresh.
    m_machines.ForEach([](CCorvMac& machine) { machine.CheckDataSecurity(); });
}

void CCorvDoc::SetAdvancedConfirmation(bool advanced) {
    m_settings.loadTunewareAdvanced = advanced ? 1 : 0;
}

void CCorvDoc::SetDisplayChoices(bool durationAsAngle, bool richnessAsLambda) {
    m_settings.showInjectionAsAngle = durationAsAngle ? 1 : 0;
    m_settings.reciprocalLambda = richnessAsLambda ? 1 : 0;
}

bool CCorvDoc::SendFrame(const MachineRequestFrame& frame) {
    return m_driver != nullptr && m_driver->WriteCanFrame(frame);
}

void CCorvDoc::MachineAdded(const CCorvMac& machine) {
    if (m_views != nullptr) m_views->AddMachine(machine.Slot(), machine.GetName(), machine.GetStatusText());
}

void CCorvDoc::MachineStatusChanged(const CCorvMac& machine) {
    if (m_views != nullptr) m_views->SetMachineStatus(machine.Slot(), machine.GetStatusText());
}

void CCorvDoc::OnOpenTunewareRequest(int slot, int kind) {
    // The generic machine of slot 0 takes the refused TuneWare as the one to update from a base.
    const CCorvMac* requester = m_machines.GetMachine(slot);
    CCorvMac* generic = m_machines.GetMachine(0);
    if (requester == nullptr || generic == nullptr) return;
    const QString path = requester->GetTwrName();
    generic->RequestTunewareReopen(path, kind);
}

void CCorvDoc::PostTunewareJob(int slot, int command) {
    Post(UM_PERIODIC_A, static_cast<uintptr_t>(slot), command);
}

void CCorvDoc::HandleFrameMessage(const PostedMessage& message) {
    switch (message.message) {
        case UM_TICK:
            // Ticks before the start-up files are read find nothing to do.
            if (m_ready) OnTick(static_cast<uint32_t>(message.lParam));
            break;
        case UM_NETWORK_FULL:
            OnNetworkFull();
            break;
        case UM_MACHINE_STATE:
            if (CCorvMac* machine = m_machines.GetMachine(SlotOf(message.wParam))) {
                machine->ProcessState(static_cast<StateArgument>(message.lParam));
            }
            break;
        case UM_PERIODIC_A:
            m_tunewareJob.OnPeriodicA(m_machines, SlotOf(message.wParam), static_cast<int>(message.lParam),
                                      m_now);
            break;
        case UM_SUPERVISION:
            OnSupervisionNotify(SlotOf(message.wParam), message.lParam);
            break;
        case UM_GAUGE_MENU:
            if (m_gaugeMenu) m_gaugeMenu(SlotOf(message.wParam), static_cast<int>(message.lParam));
            break;
        case UM_OPEN_TWR:
            OnOpenTunewareRequest(SlotOf(message.wParam), static_cast<int>(message.lParam));
            break;
        case UM_VIEW_NOTIFY:
            if (m_views != nullptr) {
                m_views->OnListCellClicked(static_cast<int>(message.wParam),
                                           static_cast<int>(message.lParam));
            }
            break;
        default:
            break;
    }
}

void CCorvDoc::OnSupervisionNotify(int slot, intptr_t objectNumber) {
    CCorvMac* machine = m_machines.GetMachine(slot);
    if (machine == nullptr || objectNumber < 0 || objectNumber >= kSupervisionNumbers) return;
    if (CCorvSupSup* object = machine->FindSup(static_cast<int>(objectNumber))) object->Deactivate();
}

int CCorvDoc::AllocGraphChannels(int owner, int n) {
    ++m_gaugeNesting;
    const int granted = m_gaugeBudget.Change(owner, n);
    // A dashboard opening its waiting gauges asks again from inside: only the outer call shares out.
    if (m_gaugeNesting == 1 && granted < 0 && !m_closing && m_openWaitingGraphs) {
        auto offer = [&](int first, int end) {
            for (int slot = first; slot < end && m_gaugeBudget.Free() > 0; ++slot) {
                CCorvMac* machine = m_machines.GetMachine(slot);
                if (slot != owner && machine != nullptr && machine->Has(MachineStateFlags::DataOnline)) {
                    m_openWaitingGraphs(*machine);
                }
            }
        };
        offer(MachineTable::kFirstBusSlot, m_machines.NextBusSlot());
        offer(0, MachineTable::kFirstBusSlot);
    }
    --m_gaugeNesting;
    return granted;
}
