#pragma once
/// CCorvSupSup: a supervision object, the register's unit of machine behaviour that the action
/// libraries implement. It belongs to one machine function and holds the action exports that the
/// register's 27 events bind to it, in 21 callback lists. When the object starts or stops, when
/// the machine connects or loses its connection, on every machine tick, around TuneWare updates,
/// before a save and when one of its data items changes, the program calls those actions with the
/// machine's slot and a name. The page kind (CCorvSupPag) also owns a page of data dialogs.
///
/// The machine owns its supervision objects (by id, with a name map and an ordered id list); the
/// register reader creates them and fills their lists. Actions run synchronously and may call
/// back into the program (ACTIONDLL); after each one the machine's level of right 3 is read, and
/// -1 cuts the list short. The machine defers the deletion of these objects until no action of
/// its own is on the stack, so an object outlives every list it runs. UI thread only.

#include "Interfaces/ActionLibrary.h"
#include "machine/machine_function.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SupervisionType {
inline constexpr int Page = 0;
inline constexpr int Execution = 1;
inline constexpr int Control = 2;
inline constexpr int Import = 3;
}  // namespace SupervisionType

/// The 21 callback lists, numbered as the register's events fill them. Lists 1 to 10 bind an
/// action to the object, lists 11 to 21 to one data item of the object (or to every item: the
/// ONANY events).
enum class SupList : int {
    Run = 1,         ///< ONRUN, ONACTIVATE
    Close = 2,       ///< ONCLOSE, ONDEACTIVATE
    SaveTwr = 3,     ///< ONSAVETWR
    SysConnect = 4,  ///< ONSYSCONNECT
    UsrConnect = 5,  ///< ONUSRCONNECT
    Deconnect = 6,   ///< ONDECONNECT
    NewConnect = 7,  ///< ONNEWCONNECT
    IniMajTwr = 8,   ///< ONINIMAJTWR
    EndMajTwr = 9,   ///< ONENDMAJTWR
    Timer = 10,      ///< ONTIMER
    Report = 11,     ///< ONREPORT
    Value = 12,      ///< ONVALUE, ONANYVALUE
    Edit = 13,       ///< ONEDIT
    Sending = 14,    ///< ONSENDING
    Sended = 15,     ///< ONSENDED
    Receiving = 16,  ///< ONRECEIVING
    Received = 17,   ///< ONRECEIVED, ONANYRECEIVED
    Error = 18,      ///< ONERROR
    Status = 19,     ///< ONSTATUS
    Title = 20,      ///< ONTITLE, ONANYTITLE
    Help = 21,       ///< ONHELP, ONANYHELP
};
inline constexpr int kSupListCount = 21;
/// The data id of an entry bound to every item (the ONANY events).
inline constexpr uint32_t kAnyItem = 0xFFFFFFFFu;

struct SupCallback {
    ActionProc action = nullptr;
    uint32_t dataId = kAnyItem;  ///< the item of a data-level entry; unused in object-level lists
};

/// An entry of the run-data list (RUNACTDAT 0, RUNPASDAT 1), keyed by the item it watches. It is
/// settled once the item acknowledged the requested mode.
struct RunDataEntry {
    uint32_t dataId = 0;
    int requested = 0;
    int acknowledged = -1;
};

class CCorvSupSup {
public:
    CCorvSupSup(int id, std::string name, SupervisionHost& host);
    virtual ~CCorvSupSup() { ++s_changes; }
    CCorvSupSup(const CCorvSupSup&) = delete;
    CCorvSupSup& operator=(const CCorvSupSup&) = delete;

    [[nodiscard]] virtual int GetType() const = 0;
    /// Starts the object when it may run: the page opens, then ONRUN. Twice runs ONRUN once.
    virtual void Activate();
    /// Stops a running object: ONCLOSE, then the page closes.
    virtual void Deactivate();
    /// The save consent step; only the control kind runs ONSAVETWR.
    virtual void OnSaveTwr() {}
    /// Refreshes what the object shows; only the page kind has anything to refresh.
    virtual void Refresh() {}
    /// Stores the requested state; when that changes whether the object may run, it stops and its
    /// function computes its availability again.
    void SetRequestedState(bool requested);
    /// May the object run: requested, and its function exists and is switched on.
    [[nodiscard]] virtual bool IsActive() const;

    [[nodiscard]] int Id() const { return m_id; }
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] bool IsRunning() const { return m_running; }
    [[nodiscard]] bool RequestedState() const { return m_requested; }
    [[nodiscard]] int FunctionId() const { return m_functionId; }
    void SetFunctionId(int id) { m_functionId = id; }
    [[nodiscard]] const QString& GetLabel() const { return m_label; }
    [[nodiscard]] const QString& GetHelp() const { return m_help; }
    void SetLabel(QString label) { m_label = std::move(label); }
    void SetHelp(QString help) { m_help = std::move(help); }
    [[nodiscard]] const AccessAttribute& Access() const { return m_access; }
    void SetAccess(const AccessAttribute& access) { m_access = access; }

    /// The combined object-and-function level tests: the function must exist and pass its own
    /// level, and the object its own.
    [[nodiscard]] bool IsLevelAOk() const { return IsLevelOk(0); }
    [[nodiscard]] bool IsLevelBOk() const { return IsLevelOk(1); }
    [[nodiscard]] bool IsLevelCOk() const { return IsLevelOk(2); }

    // The register reader fills the lists.
    void AddCallback(SupList list, ActionProc action, uint32_t dataId = kAnyItem);
    void AddOnRunCallback(ActionProc action) { AddCallback(SupList::Run, action); }
    void AddOnCloseCallback(ActionProc action) { AddCallback(SupList::Close, action); }
    /// A run-data entry for an item; an item listed already only takes the new mode.
    void AddRunData(uint32_t dataId, int mode);
    [[nodiscard]] const std::vector<SupCallback>& Callbacks(SupList list) const;
    /// Counts every start, stop, new callback and deletion of any object, so that what a caller
    /// derived from the running objects' lists holds while the count stays the same.
    [[nodiscard]] static uint64_t ChangeCount() { return s_changes; }

    /// The item acknowledged its run-data entry (its requested mode is now in force).
    void AcknowledgeRunData(uint32_t dataId);
    /// Every run-data entry is acknowledged (or there is none).
    [[nodiscard]] bool IsRunDataSettled() const;
    [[nodiscard]] const std::vector<RunDataEntry>& RunData() const { return m_runData; }

    /// Runs an object-level list of a machine event; only while the object runs.
    void FireMachineEvent(SupList list);
    /// Runs a data-level list for item dataId; false when a callback cut the list short.
    bool FireDataEvent(SupList list, uint32_t dataId);
    bool FireDataEventA(uint32_t dataId) { return FireDataEvent(SupList::Report, dataId); }
    bool FireDataEventB(uint32_t dataId) { return FireDataEvent(SupList::Value, dataId); }
    bool FireDataEventC(uint32_t dataId) { return FireDataEvent(SupList::Edit, dataId); }
    bool FireDataEventD(uint32_t dataId) { return FireDataEvent(SupList::Error, dataId); }
    bool FireDataEventE(uint32_t dataId) { return FireDataEvent(SupList::Status, dataId); }
    bool FireDataEventF(uint32_t dataId) { return FireDataEvent(SupList::Sending, dataId); }
    bool FireDataEventG(uint32_t dataId) { return FireDataEvent(SupList::Sended, dataId); }
    bool FireDataEventH(uint32_t dataId) { return FireDataEvent(SupList::Receiving, dataId); }
    bool FireDataEventI(uint32_t dataId) { return FireDataEvent(SupList::Received, dataId); }
    bool FireDataEventJ(uint32_t dataId) { return FireDataEvent(SupList::Title, dataId); }
    bool FireDataEventK(uint32_t dataId) { return FireDataEvent(SupList::Help, dataId); }

protected:
    [[nodiscard]] SupervisionHost& Host() const { return m_host; }
    [[nodiscard]] CCorvFncFnc* Function() const { return m_host.FindFnc(m_functionId); }
    /// Calls every entry of an object-level list with the object's name; stops when right 3
    /// reads -1. The list is read again after every call, so an entry added meanwhile runs too.
    void RunObjectList(SupList list);
    /// What the page kind adds to starting and stopping.
    virtual void OnStarted() {}
    virtual void OnStopped() {}
    /// Whether the object may run changed with its requested state.
    virtual void OnMayRunChanged(bool /*mayRun*/) {}

private:
    [[nodiscard]] bool IsLevelOk(int which) const;
    std::vector<SupCallback>& List(SupList list);

    const int m_id;
    SupervisionHost& m_host;
    const std::string m_name;
    QString m_label;
    QString m_help;
    bool m_running = false;
    bool m_stopping = false;
    bool m_requested = true;
    AccessAttribute m_access;
    int m_functionId = -1;
    std::vector<RunDataEntry> m_runData;
    std::array<std::vector<SupCallback>, kSupListCount> m_lists;
    static inline uint64_t s_changes = 0;  // UI thread only, like the objects
};

/// The page kind: a page of data dialogs in the tab view, usable while one of its dialogs shows
/// an item.
class CCorvSupPag final : public CCorvSupSup {
public:
    using CCorvSupSup::CCorvSupSup;
    [[nodiscard]] int GetType() const override { return SupervisionType::Page; }
    /// Every dialog and the page check their current choice again: what the user chose stays
    /// while usable, else the first usable one takes its place.
    void Refresh() override;
    [[nodiscard]] bool IsActive() const override;

    /// Some dialog of the page lists some item whose shown flag is set.
    [[nodiscard]] bool PageCheck() const;
    /// The shown items of its dialogs changed: the page follows.
    void UpdatePageState();

    [[nodiscard]] const std::vector<int>& Dialogs() const { return m_dialogs; }
    void AddDialog(int dialogId) { m_dialogs.push_back(dialogId); }
    /// The number of the page's dialogs that list the item.
    [[nodiscard]] int CountActive(uint32_t dataId) const;

    [[nodiscard]] bool ReopenMarker() const { return m_reopen; }
    void SetReopenMarker(bool reopen) { m_reopen = reopen; }
    void ClearReopenMarker() { m_reopen = false; }

    /// The current dialog, -1 when none is usable.
    [[nodiscard]] int CurrentDialog() const { return m_currentDialog; }
    /// The first usable dialog from index start, wrapping; -1 when none. The page's own choice.
    int SelectFirstUsable(int start);
    /// The same as the user's choice, which a refresh keeps while the dialog stays usable.
    int ChooseFirstUsable(int start);
    /// The next (previous) usable dialog after (before) the current one, wrapping; -1 without one.
    /// The user's choice when it moves.
    int SelectNextPageControl();
    int SelectPreviousPageControl();
    /// Keeps the current dialog while usable, else searches from it.
    int Revalidate();

protected:
    void OnStarted() override;
    void OnStopped() override;
    void OnMayRunChanged(bool mayRun) override;

private:
    bool IsDialogUsable(int index);
    int SelectStepping(int step);
    void RefreshDialogs();

    bool m_reopen = false;
    bool m_pageUsable = true;
    int m_currentDialog = -1;
    bool m_dialogChosen = false;  ///< the current dialog is one the user chose
    std::vector<int> m_dialogs;
};

class CCorvSupExe final : public CCorvSupSup {
public:
    using CCorvSupSup::CCorvSupSup;
    [[nodiscard]] int GetType() const override { return SupervisionType::Execution; }
};

/// The control kind: the one that is asked before a save.
class CCorvSupCtl final : public CCorvSupSup {
public:
    using CCorvSupSup::CCorvSupSup;
    [[nodiscard]] int GetType() const override { return SupervisionType::Control; }
    void OnSaveTwr() override { RunObjectList(SupList::SaveTwr); }
};

class CCorvSupImp final : public CCorvSupSup {
public:
    using CCorvSupSup::CCorvSupSup;
    [[nodiscard]] int GetType() const override { return SupervisionType::Import; }
};

/// Makes a supervision object of a type code; null for a code that names no kind.
[[nodiscard]] std::unique_ptr<CCorvSupSup> MakeSupervision(int type, int id, std::string name,
                                                           SupervisionHost& host);
