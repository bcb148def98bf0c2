#pragma once
/// MachineObjects: what a TuneWare asks of its machine to turn declarations into objects and to
/// gather what it saves. The machine folder implements it (items through the item classes,
/// functions, supervision objects and lists through its own, the board through the dashboard);
/// the TuneWare calls it only from the UI thread, during load, save and close.
///
/// Order of loading, per register: every item is created first (names may point forward), then
/// each is configured, then EndItemLoad runs on the new items only. Ids of functions,
/// supervision objects and lists count from 0 per family across both registers.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Interfaces/ActionLibrary.h"
#include "register/board_records.h"
#include "register/declarations.h"
#include "register/register_writer.h"
#include "tuneware/package_images.h"

/// An item's attributes with every name and keyword resolved, in the order the item's setters
/// take them: DAT, MIN, MAX, INI, FLT, EMA, RCA, EME, RCE, EDI, MSI, SAV, then display format,
/// text mode, levels and right, texts, user flag, and last SetTextsEditable.
struct ItemSettings {
    static constexpr int kOwnFormat = -2;  ///< AUTO: the item passes its own code to SetDisplayFormat
    static constexpr uint32_t kNoItem = 0xFFFFFFFFu;

    int displayFormat = kOwnFormat;  ///< -1 no text, 0..76 built in, 77 + i the machine's formatter i
    uint32_t linkId = kNoItem;       ///< VAI: the engine-speed variable
    uint32_t xAxisId = kNoItem;      ///< maps: the line input, only when it is a variable
    uint32_t yAxisId = kNoItem;      ///< maps: the column input, only when it is a variable
    bool textsEditable = true;       ///< false in the machine register
};

/// The binding of one register event to one action.
struct EventBinding {
    static constexpr uint32_t kAnyItem = 0xFFFFFFFFu;
    EventList list = EventList::Run;
    uint32_t dataId = kAnyItem;  ///< the item of a data-level event; kAnyItem for ONANY and object events
    int runDataMode = 0;         ///< RUNACTDAT 0, RUNPASDAT 1
    ActionProc action = nullptr;
};

/// What a transfer gives one item of the open package; parts left empty are not touched.
struct ImportedItem {
    uint32_t dataId = 0;
    std::optional<DataRecord> record;  ///< the value, through SetValueRecord; the store mark follows
    std::vector<std::optional<QString>> titles;  ///< per language of the item; nullopt keeps it
    std::vector<std::optional<QString>> helps;
    std::optional<uint32_t> filter;  ///< variables: FLT
    std::optional<bool> userFlag;    ///< REC
};

/// What the item made of its value.
enum class ImportOutcome : int {
    Refused = -1,  ///< the value was refused: nothing of the item changed
    Taken = 0,     ///< taken as it came (or nothing but texts and flags was given)
    Clamped = 1,   ///< taken within the item's limits
};

class MachineObjects {
public:
    virtual ~MachineObjects() = default;

    // --- the machine
    [[nodiscard]] virtual QString MachineName() const = 0;
    /// 0..7 for the generic machines, the station number for bus machines.
    [[nodiscard]] virtual int MachineNumber() const = 0;
    [[nodiscard]] virtual uint32_t MachineSlot() const = 0;
    /// The program's user-interface language (1033, 1036).
    [[nodiscard]] virtual uint32_t ProgramLanguage() const = 0;
    /// The machine register held by the document (the deciphered system file).
    [[nodiscard]] virtual std::string_view MachineRegister() const = 0;

    // --- items
    /// Constructs the item of that keyword with (data id, name) and adds it to the machine's maps
    /// and walk list; false when it cannot.
    virtual bool CreateItem(const ItemDecl& item) = 0;
    /// Feeds every attribute, defaults included, through the item's setters in ItemSettings' order.
    virtual bool ConfigureItem(const ItemDecl& item, const ItemSettings& settings) = 0;
    /// EndOfLoad with the register's language index; false refuses the item.
    virtual bool EndItemLoad(uint32_t dataId, int languageIndex) = 0;
    /// Hands an item its reference value from the application data (SetValueRecord).
    virtual void LoadReferenceValue(uint32_t dataId, const DataRecord& record) = 0;
    /// Appends a value formatter bound from {EXTEND} to the machine's formatter list.
    virtual void AddFormatter(void* function, ExportKind kind) = 0;

    // --- interface: labels and help texts are taken in the declaring register's language index
    virtual bool CreateFunction(int id, const FunctionDecl& function, int languageIndex) = 0;
    virtual bool CreateSupervision(int id, int functionId, const SupervisionDecl& supervision,
                                   int languageIndex) = 0;
    /// Creates a list of the page; each item gains the page as supervisor. False when the
    /// descriptor is not consistent.
    virtual bool CreateList(int id, int supervisionId, const ListDecl& list,
                            std::span<const uint32_t> itemIds, int languageIndex) = 0;
    virtual void BindEvent(int supervisionId, const EventBinding& binding) = 0;
    /// Appends a function id to the list of its menu place (in text order).
    virtual void AddToMenu(FunctionKind place, int functionId) = 0;
    /// Puts a supervision object on the list started when the data go online.
    virtual void AddAutoActivation(int supervisionId) = 0;

    // --- board
    [[nodiscard]] virtual bool IsDisplayableItem(uint32_t dataId) const = 0;
    /// Configures the board; true when elements wait for the gauge-window budget.
    virtual bool LoadBoardDefinition(const BoardDefinition& definition) = 0;
    /// Adds the gauges to the board; true when elements wait for the gauge-window budget.
    virtual bool AppendBoardDefinition(const std::vector<DEVBOARD>& gauges) = 0;
    [[nodiscard]] virtual BoardDefinition CollectBoardDefinition() const = 0;

    // --- saving
    /// The {DISPLAY} changes of the TuneWare register's items (by their change flags); clears
    /// those flags (ClearChanges).
    virtual std::vector<DisplayChange> TakeDisplayChanges() = 0;
    /// The current value records of the items of origin USR, FNC and GRP whose store mark is set.
    [[nodiscard]] virtual std::vector<std::pair<uint32_t, DataRecord>> MarkedRecords() const = 0;

    // --- transfers from another package and the TuneWare job. A machine that cannot take
    // them refuses every item and posts nothing.
    /// Fires ONINIMAJTWR (begin) or ONENDMAJTWR on the machine's supervision objects.
    virtual void FireTransferEvent(bool /*begin*/) {}
    /// Gives one item what another package holds for it; see ImportedItem.
    virtual ImportOutcome ImportItem(const ImportedItem& /*item*/) { return ImportOutcome::Refused; }
    /// Activates, then deactivates, the import supervision object the machine holds as its
    /// import support; its actions read the import source and hand back the result. False when
    /// the machine holds no such object.
    virtual bool RunImportSupport() { return false; }
    /// Posts the TuneWare job message (TwrJob) for this machine's slot to the document.
    virtual void PostTunewareJob(int /*command*/) {}
};
