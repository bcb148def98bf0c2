#pragma once
/// CCorvDoc: the program's single document. It owns the machines (MachineTable), reads the
/// start-up files beside the program, keeps the settings and folders, joins this PC to the bus
/// network and runs the document tick: heartbeat, received frames, machine ticks, driver timer.
/// It is the machines' host.
///
/// Life cycle: constructed (settings and web-site address read) -> Attach (the frame's driver,
/// message queue and views) -> OnNewDocument (start-up files; false ends start-up) -> ticks ->
/// OnCloseDocument (machines deleted) -> destroyed (settings written back). UI thread only.
///
/// Ticks go on under every message box; a step of the tick that is still running (it opened a
/// box) is not entered again by the ticks that arrive meanwhile.

#include "Platform/PostedMessages.h"
#include "dashboards/gauge_budget.h"
#include "machine/machine_host.h"
#include "machine/mirror_word_pool.h"
#include "shell/document_settings.h"
#include "shell/machine_table.h"
#include "shell/network_join.h"
#include "shell/records.h"
#include "shell/status_tables.h"
#include "shell/tuneware_job_runner.h"
#include "support/whole_file.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CommDriverBinding;
struct ContextTarget;
class DocumentActionProgram;
class ViewsSeam;

class CCorvDoc final : public MachineHost {
public:
    /// startFolder: where the start-up files lie (the program's folder).
    explicit CCorvDoc(QString startFolder);
    ~CCorvDoc() override;
    CCorvDoc(const CCorvDoc&) = delete;
    CCorvDoc& operator=(const CCorvDoc&) = delete;

    /// The frame's parts; none is owned. Views may be null (no window).
    void Attach(CommDriverBinding* driver, MessageReceiver* frameQueue, ViewsSeam* views);

    /// Reads the start-up files; false (after the file errors that apply) ends start-up.
    bool OnNewDocument();
    /// Before the program ends: every open TuneWare closes as the TuneWare menu's "Close Tuneware"
    /// does, so that ending offers to store and save what closing would (tunings, texts, rights,
    /// dashboard). False when the user kept one open (the program then goes on).
    bool CloseTunewaresBeforeExit();
    /// Deletes every machine.
    void OnCloseDocument();
    [[nodiscard]] bool IsReady() const { return m_ready; }

    /// Handles one message posted to the main frame.
    void HandleFrameMessage(const PostedMessage& message);
    /// An action library reported the end of an action: the machine's supervision object of that
    /// number stops. Nothing for an empty slot, a slot above 1023 or a number from 0x10000.
    void OnSupervisionNotify(int slot, intptr_t objectNumber);
    /// A machine refused its TuneWare for a repair (kind 1) or an upgrade (other kinds): the
    /// generic machine of slot 0 closes its own TuneWare (asking first) and is to open a base
    /// TuneWare that updates the refused one. Nothing when either slot is empty.
    void OnOpenTunewareRequest(int slot, int kind);

    // The document tick and its steps.
    void OnTick(uint32_t now);
    bool JoinNetwork(uint32_t now);
    void OnNetworkFull();
    void ReadFrames(uint32_t now);
    void DispatchFrame(const MachineRequestFrame& frame, uint32_t now);
    void TickMachines(uint32_t now);
    /// A port was chosen: listen again from the current tick.
    void RestartJoin();
    /// The port may be changed only while no bus machine is known and no other PC was heard.
    [[nodiscard]] bool MayChangePort() const;
    [[nodiscard]] const NetworkJoin& Join() const { return m_join; }

    /// The tree's root item shows the port and whether its driver is open.
    void ShowPortStatus();
    [[nodiscard]] QString PortStatusText() const;

    // The machines.
    [[nodiscard]] MachineTable& Machines() { return m_machines; }
    [[nodiscard]] const MachineTable& Machines() const { return m_machines; }
    [[nodiscard]] int GetSlotOfStation(int station) const { return m_machines.GetSlotOfStation(station); }
    [[nodiscard]] CCorvMac* GetMachine(int slot) const { return m_machines.GetMachine(slot); }
    int AddMachine(int station) { return m_machines.AddMachine(station, *this); }
    int ChangeStation(int slot, int oldStation, int newStation) {
        return m_machines.ChangeStation(slot, oldStation, newStation);
    }
    /// The slots whose machines have their data online.
    void ListActiveMachines(std::vector<int>& active) const;
    [[nodiscard]] MirrorWordPool& MirrorWords() override { return m_mirrorWords; }

    /// Grants up to n more gauge windows to the dashboard of slot (n < 0 gives some back) and
    /// answers the change made. Windows given back go first to the waiting gauges of the other
    /// machines whose data are online: bus machines, then generic ones.
    int AllocGraphChannels(int owner, int n);
    /// How a machine's dashboard opens its waiting gauge windows (the dashboards set it).
    /// How the parts of a new machine (windows, boards, tuning store) are made; none without it.
    void SetPartsMaker(std::function<MachineParts(CCorvMac&)> maker) { m_makeParts = std::move(maker); }
    void SetWaitingGraphsOpener(std::function<void(CCorvMac&)> opener) {
        m_openWaitingGraphs = std::move(opener);
    }
    /// What follows a machine's data going online or offline (the dashboards' visibility).
    void SetOnlineChangedHook(std::function<void()> hook) { m_onlineChanged = std::move(hook); }
    /// Who opens the menu of a gauge window (UM_GAUGE_MENU: slot, element).
    void SetGaugeMenuHandler(std::function<void(int, int)> handler) { m_gaugeMenu = std::move(handler); }

    // Texts of state and status codes.
    [[nodiscard]] QString GetMachineStateText(int state, int slot) const;
    [[nodiscard]] QString GetDataStatusText(int status) const override;

    // Folders, names, tables.
    [[nodiscard]] const QString& GetStartDir() const { return m_startFolder; }
    [[nodiscard]] const QString& GetDocumentsDir() const override { return m_documentsFolder; }
    [[nodiscard]] const QString& GetTunewareDir() const override { return m_machinesFolder; }
    void SetDocumentsDir(const QString& folder);
    [[nodiscard]] static QString GetSystemFileName();
    [[nodiscard]] const QString& GetWebSite() const { return m_webSite; }
    /// The update check of start-up; false when the user left it to install an update.
    bool CheckForUpdates();
    /// "CorvSrc": the prefix of the update site's paths, as the update check read it.
    [[nodiscard]] const QString& GetUpdateSource() const { return m_updateSource; }
    [[nodiscard]] const std::string& GetIdentityA() const { return m_identity; }
    [[nodiscard]] std::string LookupCorTwr(const std::string& name, uint32_t number,
                                           const std::string& key) const {
        return m_corTwr.Lookup(name, number, key);
    }
    [[nodiscard]] const ERRMPU& ErrorTexts() const { return m_errMpu; }
    [[nodiscard]] DocumentSettings& Settings() { return m_settings; }
    [[nodiscard]] int ProgramLanguage() const override { return m_programLanguage; }
    void SetProgramLanguage(int language) { m_programLanguage = language; }

    /// The default TuneWare of a station's machine ("DefaultTunewares" in the profile).
    [[nodiscard]] QString GetDefaultTwr(int station) const override;
    void SetDefaultTwr(int station, const QString& path) override;

    [[nodiscard]] uint32_t CurrentTime() const { return m_now; }
    [[nodiscard]] uint32_t FramesLastSecond() const { return m_framesLastSecond; }
    void SetFrameRateShown(bool shown) { m_frameRateShown = shown; }
    [[nodiscard]] bool FrameRateShown() const { return m_frameRateShown; }

    // MachineHost
    [[nodiscard]] std::span<const uint8_t> SystemRegister() const override { return m_systemFile; }
    [[nodiscard]] QString MachineStateText(int code, int slot) const override {
        return GetMachineStateText(code, slot);
    }
    void PostMachineState(int slot, StateArgument argument) override;
    bool SendFrame(const MachineRequestFrame& frame) override;
    void MachineAdded(const CCorvMac& machine) override;
    void MachineStatusChanged(const CCorvMac& machine) override;
    [[nodiscard]] int OwnStation() const override { return m_join.OwnStation(); }
    [[nodiscard]] int PortCode() const override;
    [[nodiscard]] bool GraphBudgetLeft() const override { return m_gaugeBudget.Free() > 0; }
    void DataOnlineChanged() override {
        if (m_onlineChanged) m_onlineChanged();
    }
    [[nodiscard]] MachineSettings GetMachineSettings() const override;
    [[nodiscard]] MachineViews* Views() override;
    void PostTunewareJob(int slot, int command) override;
    [[nodiscard]] const TunewareJobRunner& TunewareJob() const { return m_tunewareJob; }
    void RequestBaseTuneware(int slot, int request) override;
    /// The security warnings on or off (ApplyShowSecure without forcing).
    void SetShowSecure(bool on) override;
    /// Takes the "ShowSecure" setting and has every machine check its data security again; a
    /// value equal to the setting does nothing unless forced.
    void ApplyShowSecure(bool on, bool forced);
    /// A double click on a machine's node: the machine's answer (TreeActivation), 0 for a slot
    /// without a machine.
    int ForwardTreeActivate(int slot, const ContextTarget& target);
    /// "Dont' show security warnings": only while they are shown.
    void OnHideSecurityWarnings();
    [[nodiscard]] bool IsStationBound(int station) const override {
        return m_machines.GetSlotOfStation(station) != -1;
    }
    void SetAdvancedConfirmation(bool advanced) override;
    void SetDisplayChoices(bool durationAsAngle, bool richnessAsLambda) override;
    [[nodiscard]] MachineParts CreateParts(CCorvMac& machine) override {
        return m_makeParts ? m_makeParts(machine) : MachineParts{};
    }

private:
    bool ReadSystemFile();
    bool ReadCorTwrFile();
    void ReadErrMpuFiles();
    void ReadWebSiteFile();
    void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
    [[nodiscard]] QString DefaultTwrKey(int station) const;

    QString m_startFolder;
    QString m_documentsFolder;
    QString m_machinesFolder;
    QString m_webSite;
    QString m_updateSource;
    std::string m_identity;
    DocumentSettings m_settings;
    int m_programLanguage;

    CommDriverBinding* m_driver = nullptr;
    MessageReceiver* m_frameQueue = nullptr;
    ViewsSeam* m_views = nullptr;
    /// ACTIONDLL's view of this document.
    std::unique_ptr<DocumentActionProgram> m_actionProgram;

    bool m_ready = false;
    bool m_closing = false;
    uint32_t m_now = 0;
    NetworkJoin m_join;
    MachineTable m_machines;
    MirrorWordPool m_mirrorWords;
    GaugeBudget m_gaugeBudget;
    TunewareJobRunner m_tunewareJob;
    int m_gaugeNesting = 0;
    std::function<void(CCorvMac&)> m_openWaitingGraphs;
    std::function<void()> m_onlineChanged;
    std::function<void(int, int)> m_gaugeMenu;
    std::function<MachineParts(CCorvMac&)> m_makeParts;

    // Frames of the current and of the last second.
    uint32_t m_frameCount = 0;
    uint32_t m_framesLastSecond = 0;
    uint32_t m_secondStart = 0;
    bool m_frameRateShown = false;

    // The steps of the tick that are running (a box they opened is on the stack).
    struct Busy {
        bool join = false;
        bool heartbeat = false;
        bool frames = false;
        bool machines = false;
        bool timer = false;
    } m_busy;

    ByteBuffer m_systemFile;
    CORTWR m_corTwr;
    ERRMPU m_errMpu;
    StatusTable m_stateTable;
    StatusTable m_statusTable;
};
