#pragma once
/// CCorvMac: one machine known to the program, a generic (local) machine of station 0 to 7 or a
/// machine heard on the bus (station 20 and up). The document owns it in its slot table.
///
/// Built in two steps: the constructor cannot fail; Initialize creates the machine's parts and
/// binds the system register, and answers 0 after showing a message. A machine whose Initialize
/// failed stays in its slot, inert: it neither ticks nor takes frames, so its message does not come
/// again.
///
/// The machine owns what its registers declare (data items, functions, supervision objects, dialog
/// descriptors, action libraries), its TuneWare, its board, teeth-test board and windows. Every
/// other part of the program reaches these through the machine, by id or by name, at each use.
/// Each concern lives in a collaborator of its own: the watchdog, the mirror words, the identifier
/// change, the access levels and their checks, the items, the interface objects; the operations
/// below are spread over files by concern (tick, frames, state processing, TuneWare, lookups).
///
/// Work that must not run inside the tick or the frame dispatch is posted (UM_MACHINE_STATE) and
/// done by ProcessState. Closing the TuneWare deletes the objects that actions, boxes and dialogs
/// of this machine may still be using, so a close asked for while one of them is on the stack waits
/// until the last one has returned (OperationScope). UI thread only.

#include "Interfaces/WcDriver.h"
#include "Platform/Prompts.h"
#include "dataitems/display_functions.h"
#include "machine/access_levels.h"
#include "machine/connection_watchdog.h"
#include "machine/identifier_change.h"
#include "machine/interface_objects.h"
#include "machine/item_table.h"
#include "machine/machine_host.h"
#include "machine/machine_state.h"
#include "machine/mirror_words.h"
#include "machine/polling_walk.h"
#include "tuneware/action_libraries.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CCorvTwr;
class MachineViews;
class MachineItemHost;
class MachineSupervisionHost;
class MachineLoader;
class MachineAccessFacts;

class CCorvMac {
public:
    static constexpr int kGenericCount = 8;      ///< stations 0 to 7
    static constexpr int kNotReferenced = 1023;  ///< number of a machine no station refers to
    static constexpr int kNoStateCode = -1;      ///< no connection

    CCorvMac(int number, int slot, MachineHost& host);
    virtual ~CCorvMac();
    CCorvMac(const CCorvMac&) = delete;
    CCorvMac& operator=(const CCorvMac&) = delete;

    /// 1 when the machine is ready, 0 after its message (error icon).
    int Initialize();

    // ---- Identity (machine.cpp)
    [[nodiscard]] int Number() const { return m_number; }
    [[nodiscard]] int Slot() const { return m_slot; }
    [[nodiscard]] bool IsGeneric() const { return m_number < kGenericCount; }
    [[nodiscard]] bool IsReady() const { return m_ready; }
    /// The station changed (the machine announced a new identifier); the name follows.
    void SetNumber(int number);

    [[nodiscard]] uint32_t StateWord() const { return m_state; }
    [[nodiscard]] bool Has(uint32_t bits) const { return (m_state & bits) == bits; }
    [[nodiscard]] bool HasAny(uint32_t bits) const { return (m_state & bits) != 0; }
    void SetState(uint32_t bits) { m_state |= bits; }
    void ClearState(uint32_t bits) { m_state &= ~bits; }
    /// One bit per system object whose answer arrived.
    [[nodiscard]] uint32_t Confirmations() const { return m_confirmations; }

    [[nodiscard]] const QString& GetName() const { return m_name; }
    [[nodiscard]] const QString& GetStatusText() const { return m_statusText; }
    /// The status text of a state code: -1 is no connection; codes above 0xFFFF have none.
    [[nodiscard]] QString GetStateCodeText(int code) const;
    /// The name from the machine's domain (or its number) and, when it changed, the status text.
    void ComposeName();
    [[nodiscard]] int StateCode() const { return m_stateCode; }
    /// The machine's identification text (the text of its system data item 1 when it identified
    /// itself), single-byte; empty before.
    [[nodiscard]] const std::string& IdentificationText() const { return m_identification; }
    void SetIdentificationText(std::string text) { m_identification = std::move(text); }
    /// The machine's domain: the text of data item 1 once it answered, else empty.
    [[nodiscard]] std::string GetDataLabel() const;

    // ---- The tick (machine_tick.cpp)
    /// The machine tick of the document, every 5 ms while this PC is on the bus. 1 when the walk
    /// reached the end of the items, 0 when the driver refused a frame (the next tick resumes
    /// after the refused item).
    int OnTick(uint32_t now);
    /// Milliseconds of the document tick at the last tick or received frame.
    [[nodiscard]] uint32_t Clock() const { return m_clock; }
    [[nodiscard]] uint32_t FramesReceived() const { return m_framesReceived; }
    /// The connection is lost: mirror words back, status text, items out of the walk.
    void LoseConnection();
    /// Lends a mirror word to an item for one exchange; 0 when none can be lent.
    uint16_t AllocMirrorWord(uint32_t dataId);
    /// Takes one lent word back.
    void GiveBackMirrorWord(uint16_t word);
    /// Gives every lent word back.
    void ReleaseMirrorWords();
    [[nodiscard]] const MachineMirrorWords& MirrorWords() const { return m_mirrorWords; }
    void SetMirrorWordLimit(int limit) { m_mirrorWords.SetLimit(limit); }
    /// An item was given a request outside the machine (a page, a library): its turn comes at the
    /// next tick instead of within the walk's sweep.
    void WakeItem(uint32_t dataId);
    /// Asks the machine to answer under another station from now on.
    void RequestIdentifierChange(int station) { m_identifierChange.Request(station); }
    [[nodiscard]] const IdentifierChange& PendingIdentifierChange() const { return m_identifierChange; }
    /// Forgets a change asked for and not yet sent (a station refused after the question).
    void CancelIdentifierChange() { m_identifierChange.Cancel(); }
    [[nodiscard]] const ConnectionWatchdog& Watchdog() const { return m_watchdog; }

    // ---- Received frames (frame_dispatch.cpp)
    /// A frame that the document routed to this machine.
    void OnFrame(const MachineRequestFrame& frame, uint32_t now);
    /// Takes a state code from the heartbeat; 1 when the connection state changed.
    int SetMachineStateCode(int code);
    /// The unlock item's status shows the machine accepted the unlock.
    void OnUnlockAccepted();
    /// The object number of the machine's heartbeat frames; -1 before the first.
    [[nodiscard]] int HeartbeatObject() const { return m_heartbeatObject; }

    // ---- State processing (state_processing.cpp)
    /// Work queued with UM_MACHINE_STATE.
    void ProcessState(StateArgument argument);
    /// Runs a machine event's list of every running supervision object, in id order.
    void FireMachineEvent(SupList list);
    /// Whether some running supervision object has a callback in the list.
    [[nodiscard]] bool AnyRunningObjectFills(SupList list);
    /// Calls an action export with this machine's slot and a narrow name (an object's or an
    /// item's). 1 when the machine's level of right 3 is known afterwards; 0 when the action
    /// left it unknown (a rights mismatch stopped the data), which ends the caller's callbacks.
    int CallAction(ActionProc action, const char* name);

    // ---- Access levels (access.cpp)
    /// Right 0 gives 0; rights 1 to 28 their current level, else the fixed one (-1: not known);
    /// a right above 28 needs no check and gives 0.
    [[nodiscard]] int GetAccessLevel(int right) const { return m_levels.Level(right); }
    /// Fixes the level of right index + 1; on a mismatch the data stop and 0 is the answer.
    int CommitRight(int index);
    /// One step of the access checks (every tick while the pages are online).
    void StepAccessChecks();
    [[nodiscard]] AccessLevels& Levels() { return m_levels; }
    [[nodiscard]] const AccessLevels& Levels() const { return m_levels; }

    // ---- The TuneWare (tuneware_checks.cpp)
    [[nodiscard]] CCorvTwr* Tuneware() const { return m_tuneware.get(); }
    [[nodiscard]] bool HasOpenTuneware() const;
    /// Binds the system register (nothing while it is bound or pages are online); 0 on failure.
    int CheckRegister();
    /// Opens a TuneWare file for this machine; 1 when the machine took it. An open asked for
    /// while another one runs (from under its chooser or its boxes) is refused with 0.
    int OpenTuneware(const QString& path);
    /// An open is running: its chooser or one of its boxes is on the stack.
    [[nodiscard]] bool IsOpeningTuneware() const { return m_openingTuneware; }
    /// Closes the TuneWare, storing what the flags allow; deferred while an operation of this
    /// machine is on the stack. Answers 1.
    int CloseTuneware(int flags);
    /// Closes the TuneWare (flags 0) and binds the system register again.
    void CloseAndRebind();
    /// Saves the tunings into the TuneWare (the machine menu's command); answers 1.
    int SaveTunings();
    /// Closes the TuneWare as the TuneWare menu's "Close Tuneware" does: unmodified tunings close
    /// (mode 6), modified ones are stored first when they can be (mode 7), else the user is asked
    /// whether to lose them (Yes: mode 2). Answers 0 when the user kept the TuneWare open, else 1.
    /// With rebind, the system register is bound again once the TuneWare is closed (at once, or
    /// when the operations on the stack have returned).
    int CloseTunewareCommand(bool rebind = false);
    /// Before the program ends: the TuneWare closes as "Close Tuneware" does, so that ending the
    /// program offers to save what closing the TuneWare would; the file as it stands after that
    /// save is recorded as the machine's default TuneWare, and the system register is bound again.
    /// Answers 0 when the user kept it open.
    int CloseTunewareBeforeExit();
    /// The data-protection check, the save test and the store selection (the tuning store's).
    int CheckDataProtection();
    int CanSaveTuneware();
    void SelectDataToStore(int noQuestion);
    /// The ONSAVETWR step of every object of the auto-activation list.
    void CallSaveSteps();
    /// The complete update of the open TuneWare from another one (an empty path asks for it):
    /// unsaved tunings are stored first (or, when they cannot be, lost after the user agreed);
    /// after the update the dashboard branch is rebuilt and the TuneWare offered for saving.
    /// Only the tunings the save wrote lose their change marks. Answers 1.
    int UpgradeTuneware(const QString& path);
    // ---- The TuneWare job and the reopen request (tuneware_job.cpp)
    /// Closes the TuneWare as "Close Tuneware" does (after asking), shows the job's status and
    /// starts the folder conversion; 1 when it started. A refused start leaves the machine as
    /// ResetTunewareState leaves it.
    int ConvertTunewares(const QString& folder);
    /// One step of the folder conversion; without a TuneWare object the job is ended.
    void ConversionStep();
    /// The status text of the state code again, the TuneWare closed (mode 0), the register bound.
    void ResetTunewareState();
    /// Closes the open TuneWare (after asking) so that path opens as base of a repair (kind 1)
    /// or an upgrade; 0 when the user kept the TuneWare.
    int RequestTunewareReopen(const QString& path, int kind);
    /// Runs when the security warnings are switched on or off: the report's switch follows the
    /// setting; an open TuneWare whose security word is too weak for the machine's level of
    /// right 5 offers its upgrade (closed as "Close Tuneware" does, then handed to slot 0 as
    /// base); otherwise a pending machine security report is shown while warnings are on.
    void CheckDataSecurity();
    /// Imports values and texts from another TuneWare (mode 1 to 3), storing first what may be.
    int ImportTunings(int mode);
    /// The import run by the import supervision object whose id ImportSupportId holds: stores
    /// first what may be, lets the TuneWare run the object on a chosen package, then, when it
    /// brought changes, shows the whole dashboard and offers to save. Answers 1.
    int ImportBySupport();
    /// The TuneWare operations that give the machine a package without opening it the usual way:
    /// built from its parts, opened to change its characteristics, or its application software.
    /// Each then takes the package as OpenTuneware does; 1 when the machine took it.
    int CreateTunewareFromParts();
    int EditTunewareCharacteristics();
    int ExchangeTunewareSoftware();
    /// Store marks: what the next rebuild of the TuneWare's data takes from the items.
    void SetStoreMark(uint32_t dataId, bool mark);
    [[nodiscard]] const std::set<uint32_t>& StoreMarks() const { return m_storeMarks; }
    void ClearStoreMarks() { m_storeMarks.clear(); }

    // Facts of the TuneWare the menus and the data-protection check use.
    [[nodiscard]] bool DefaultTunewarePending() const { return m_defaultTunewarePending; }
    void SetDefaultTunewarePending(bool pending) { m_defaultTunewarePending = pending; }
    /// 0 none, 1 repair, 2 upgrade: the machine asks for a base TuneWare at its next connection.
    [[nodiscard]] int TunewareOpenRequest() const { return m_openRequest; }
    void SetTunewareOpenRequest(int request) { m_openRequest = request; }
    [[nodiscard]] const QString& GetTwrName() const { return m_reopenPath; }
    void SetReopenPath(QString path) { m_reopenPath = std::move(path); }
    /// 1 while an action library released the machine or its rights allow storing (right 25).
    [[nodiscard]] bool ReleaseMark() const { return m_releaseMark; }
    void SetReleaseMark(bool mark) { m_releaseMark = mark; }
    [[nodiscard]] bool SecurityReportPending() const { return m_securityReportPending; }
    void SetSecurityReportPending(bool pending) { m_securityReportPending = pending; }
    [[nodiscard]] bool HasInjectionTimeAttribute() const { return m_injectionTime; }
    [[nodiscard]] bool HasRichnessAttribute() const { return m_richness; }
    void SetDisplayAttributes(bool injectionTime, bool richness) {
        m_injectionTime = injectionTime;
        m_richness = richness;
    }
    [[nodiscard]] bool FilteringAllowed() const { return m_filtering; }
    void SetFilteringAllowed(bool allowed) { m_filtering = allowed; }
    [[nodiscard]] int ImportSupportId() const { return m_importSupportId; }
    void SetImportSupportId(int id) { m_importSupportId = id; }

    // ---- Lookups and value edits (lookups.cpp)
    [[nodiscard]] CCorvDatDat* FindDat(uint32_t dataId) const { return m_items.Find(dataId); }
    [[nodiscard]] CCorvDatDat* FindDatByName(std::string_view name) const { return m_items.FindByName(name); }
    /// An item's title (name) and help text (comment) in a language (-1: the current one),
    /// without prefix; empty for an item the machine lacks.
    [[nodiscard]] QString GetDatNameText(uint32_t dataId, int language = -1) const;
    [[nodiscard]] QString GetDatCommentText(uint32_t dataId, int language = -1) const;
    [[nodiscard]] CCorvFncFnc* FindFnc(int id) const { return m_objects.FindFnc(id); }
    [[nodiscard]] CCorvSupSup* FindSup(int id) const { return m_objects.FindSup(id); }
    [[nodiscard]] CCorvDlgDlg* FindDlg(int id) const { return m_objects.FindDlg(id); }
    [[nodiscard]] int GetDatId(std::string_view name) const;
    [[nodiscard]] int GetFncId(std::string_view name) const { return m_objects.GetFncId(name); }
    [[nodiscard]] int GetSupId(std::string_view name) const { return m_objects.GetSupId(name); }
    [[nodiscard]] int GetDlgId(std::string_view name) const { return m_objects.GetDlgId(name); }
    /// The data ids of the items, in walk order.
    void GetDatIds(std::vector<uint32_t>& ids) const;

    /// Value edits of the pages; 1 when the value changed (a write is then marked where the
    /// item is exchanged with the machine).
    int SetDatValueReal(uint32_t dataId, double factor);
    int AddDatValueReal(uint32_t dataId, double offset);
    int StepDatValueFactor(uint32_t dataId, int level);
    int StepDatValueIncrement(uint32_t dataId, int level);
    /// A list of values steps to its next value; 0 for another kind or a missing item.
    int StepListValue(uint32_t dataId);

    /// Switches the function at an index of the register order; 0 when it does not qualify.
    int SetFunctionState(int index, bool on);
    [[nodiscard]] int IsFunctionOn(int index) const;
    /// Some tuning item (origin USR to GRP, a variable, table or map) holds unsaved changes.
    [[nodiscard]] bool HasUnsavedTunings() const;
    /// Some such item has a transfer under way.
    [[nodiscard]] bool HasTransferUnderWay() const;

    // ---- What the other folders reach
    [[nodiscard]] ItemTable& Items() { return m_items; }
    [[nodiscard]] const ItemTable& Items() const { return m_items; }
    [[nodiscard]] InterfaceObjects& Objects() { return m_objects; }
    [[nodiscard]] const InterfaceObjects& Objects() const { return m_objects; }
    [[nodiscard]] MachineHost& Host() const { return m_host; }
    [[nodiscard]] MachineViews* Views() const { return m_host.Views(); }
    [[nodiscard]] MachineWindows& Windows() { return m_parts.windows; }
    /// Shows and enables the machine's data report window, when it has one.
    void ShowWindow();
    /// The tree rebuilds the machine's DashBoard branch: its label, groups, elements and checks.
    void RebuildTreeItems();
    [[nodiscard]] MachineBoard* Board() const { return m_parts.board.get(); }
    [[nodiscard]] TeethTestBoard* TeethTest() const { return m_parts.teethTest.get(); }
    [[nodiscard]] ItemHost& GetItemHost();
    [[nodiscard]] ActionLibraries& Libraries() { return m_libraries; }
    [[nodiscard]] const std::vector<DisplayFunctionEntry>& DisplayFunctions() const { return m_formatters; }
    void AddDisplayFunction(DisplayFunctionEntry entry) { m_formatters.push_back(std::move(entry)); }
    /// The last fault frame's data id, direction and code.
    [[nodiscard]] uint32_t FaultDataId() const { return m_faultDataId; }
    [[nodiscard]] uint16_t FaultDirection() const { return m_faultDirection; }
    [[nodiscard]] uint16_t FaultCode() const { return m_faultCode; }

    /// Marks a box, dialog, menu or action of this machine on the stack: a close asked for
    /// meanwhile runs when the last scope ends. Nests.
    class OperationScope {
    public:
        explicit OperationScope(CCorvMac& machine);
        ~OperationScope();
        OperationScope(const OperationScope&) = delete;
        OperationScope& operator=(const OperationScope&) = delete;

    private:
        CCorvMac& m_machine;
    };
    /// A close waits for the operations on the stack.
    [[nodiscard]] bool IsClosePending() const { return m_pendingClose.has_value(); }
    /// Shows a box inside an operation scope.
    Answer Box(const QString& text, int style);

private:
    friend class MachineItemHost;
    friend class MachineSupervisionHost;
    friend class MachineLoader;
    friend class MachineAccessFacts;

    // machine.cpp
    void SetStatusText(const QString& text);
    void ShowNameChange();
    [[nodiscard]] QString NoConnectionText() const;
    [[nodiscard]] QString ComposedName() const;

    // machine_tick.cpp
    void StartupStage1();
    void StartupStage2();
    void StartupStage3();
    void RefreshFrameCounters();
    void StepIdentifierChange();
    int Walk();
    PollingWalk::Visit VisitItem(size_t index);
    int AfterEdit(CCorvDatDat* item, bool changed);
    void Touch(const CCorvDatDat& item);
    void TakeItemsOffline();

    // frame_dispatch.cpp
    void OnHeartbeat(const MachineRequestFrame& frame);
    void OnFaultFrame(const MachineRequestFrame& frame);
    void OnReReadList(const MachineRequestFrame& frame);
    void OnMirrorAnswer(const MachineRequestFrame& frame);
    void OnSystemPageFrame(const MachineRequestFrame& frame);
    void OnUserPageFrame(const MachineRequestFrame& frame);
    void Deliver(const MachineRequestFrame& frame, uint32_t dataId);
    /// Hands a reply to an item; true when it took it (see frame_dispatch.cpp).
    bool TakeReply(CCorvDatDat& item, const MachineRequestFrame& frame);
    void ConfirmTableA(uint32_t bit);
    void ChangeOfIdentity();
    /// A connection made while a library holds the machine: its domain is read again, and state 7
    /// follows the answer, so the library judges the machine that came back.
    void RecheckDomainWhileHeld();
    [[nodiscard]] std::string ItemText(uint32_t dataId) const;
    [[nodiscard]] bool ReadsReach(const CCorvDatDat& item) const;

    // state_processing.cpp
    void OnConnectionLost();
    void OnStatusChanged();
    void OnAccessChecksPassed();
    void ChooseTuneware();
    void OnNameAnswered();
    void GoOnline();
    void RebuildTree();
    void TellTeethTestOnline();
    void RefreshPageCaptions(bool stateCaption);

    // tuneware_checks.cpp
    void RequestClose(int flags, bool rebind);
    /// Before a transfer overwrites the tunings: marks what is to be stored, or asks whether the
    /// unsaved ones may be lost; false when the user said No.
    bool StoreFirst();
    /// After a save with those flags: the tunings it wrote lose their change marks; the store
    /// marks are dropped.
    void ClearStoredChanges(bool saved, int flags);
    int ApplyInterface();
    bool CheckRegisterData();
    bool CheckBoard();
    int TakeOwnership();
    void ResetLevels();
    void CloseNow(int flags, bool rebind);
    /// A generic machine, or a bus machine that named its domain, keeps the file it ends with as
    /// its default TuneWare.
    [[nodiscard]] bool KeepsDefaultTuneware() const;
    void RunPendingClose();
    void ShowTooBig(uint32_t used, uint32_t available);
    [[nodiscard]] QString MachineAndTuneware() const;
    /// After an import that changed tunings: every group and the dashboard are switched on, and
    /// the tree's DashBoard branch shows them ticked under their labels.
    void ShowWholeDashboard();

    int m_number;
    int m_slot;
    MachineHost& m_host;
    bool m_ready = false;

    uint32_t m_state = 0;
    uint32_t m_confirmations = 0;
    uint32_t m_requiredA = 0;
    uint32_t m_requiredB = 0;
    std::map<uint32_t, uint32_t> m_systemObjectsA;  ///< data id -> confirmation bit
    std::map<uint32_t, uint32_t> m_systemObjectsB;
    int m_stateCode = kNoStateCode;
    int m_heartbeatObject = -1;
    uint32_t m_clock = 0;
    uint32_t m_dataStageTime = 0;
    uint32_t m_framesReceived = 0;
    bool m_domainRecheck = false;         ///< a held connection waits for its domain
    bool m_choiceAwaitsHardware = false;  ///< the default TuneWare waits for the hardware id

    ConnectionWatchdog m_watchdog;
    IdentifierChange m_identifierChange;
    MachineMirrorWords m_mirrorWords;
    AccessLevels m_levels;

    bool m_defaultTunewarePending = true;
    int m_openRequest = 0;
    int m_importSupportId = -1;
    bool m_filtering = true;
    bool m_releaseMark = false;
    bool m_openingTuneware = false;  ///< OpenTuneware is on the stack
    bool m_closingForExit = false;   ///< the close runs for the program's end
    bool m_defaultRecorded = false;  ///< that close recorded the default TuneWare
    bool m_securityReportPending = true;
    bool m_injectionTime = false;
    bool m_richness = false;

    QString m_name;
    QString m_statusText;
    std::string m_identification;
    QString m_reopenPath;

    // Declared before the items and the TuneWare: both refer to them while they go.
    std::unique_ptr<MachineItemHost> m_itemHost;
    std::unique_ptr<MachineSupervisionHost> m_supervisionHost;
    std::unique_ptr<MachineLoader> m_loader;
    ActionLibraries m_libraries;
    std::vector<DisplayFunctionEntry> m_formatters;
    MachineParts m_parts;
    InterfaceObjects m_objects;
    /// Which machine-event lists some running supervision object fills (bit = list), as found
    /// at the objects' change count m_filledListsAt.
    uint32_t m_filledLists = 0;
    uint64_t m_filledListsAt = ~uint64_t{0};
    ItemTable m_items;
    PollingWalk m_walk;
    std::vector<size_t> m_countedItems;  ///< the variables whose received frames are counted
    size_t m_countedItemsFor = 0;        ///< the item count the list was made for
    std::unique_ptr<CCorvTwr> m_tuneware;

    uint32_t m_faultDataId = 0;
    uint16_t m_faultDirection = 0;
    uint16_t m_faultCode = 0;

    std::set<uint32_t> m_storeMarks;

    int m_operations = 0;
    bool m_closing = false;
    struct PendingClose {
        int flags;
        bool rebind;
    };
    std::optional<PendingClose> m_pendingClose;
};
