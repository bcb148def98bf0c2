#pragma once
/// The two seams of a data item: its host (the machine that holds it) and its observers (the
/// supervision objects, pages, dashboard and data state report that show or act on it). The
/// machine implements both; the tests use a fake. Every call comes on the user-interface thread,
/// from inside the machine tick, the frame dispatch, a page or an action library; an observer
/// may call back into the item, and the item never deletes itself from inside a call.

#include "Interfaces/WcDriver.h"
#include "dataitems/display_functions.h"
#include "dataitems/value_record.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class CCorvDatDat;
class CCorvMem;

/// What an item tells the supervision objects whose ids it keeps. The first group goes to the
/// page supervisors of list 0 and through them to the views; RunData goes to the supervisors of
/// list 1; the others are the data-level events of lists 2 to 12.
enum class ItemEvent {
    RunData,              ///< settle the supervisor's run-data entry of this item (its requested mode)
    PageRefreshItems,     ///< the supervisor refreshes itself, then its open page rebuilds the item's rows
    PageRefreshItemsNow,  ///< the same without the supervisor's own refresh
    PageShowValue,        ///< the page shows the item's new value
    PageRewriteCells,     ///< the page rewrites every cell of the item
    PageShowStatus,       ///< the page redraws the item's status text
    PageShowTitle,        ///< the page shows the item's title in the current language
    PageShowHelp,         ///< the page shows the item's help text
    Value,                ///< ONVALUE
    Edit,                 ///< ONEDIT
    Error,                ///< ONERROR
    Status,               ///< ONSTATUS
    Report,               ///< ONREPORT
    Receiving,            ///< ONRECEIVING
    Received,             ///< ONRECEIVED
    Sending,              ///< ONSENDING
    Sended,               ///< ONSENDED
    Title,                ///< ONTITLE
    Help,                 ///< ONHELP
    // What the page grids show of a map beyond its cells.
    PageMapSelection,     ///< the map's selection
    PageMapCursor,        ///< its operating-point cursor
    PageMapLineScale,     ///< the line-scale header (the X-axis variable changed)
    PageMapColumnScale,   ///< the column-scale header
    PageMapLineValues,    ///< the line-scale value texts (a new X input)
    PageMapColumnValues,  ///< the column-scale value texts
};

/// What an item tells the machine's dashboard about itself.
enum class BoardEvent {
    ScaleChanged,     ///< display format or range changed: gauges take them again
    TextsChanged,     ///< title texts changed
    ValidityChanged,  ///< the value became valid, damaged or not yet received
    ShownChanged,     ///< the item was shown or hidden
};

class ItemObserver {
public:
    virtual ~ItemObserver() = default;
    /// Delivers one event to one supervision object. False when the machine knows no object of
    /// that id or the object refused (its callbacks were cut short): the item's walk stops there.
    virtual bool OnSupervisorEvent(int supervisionId, ItemEvent event, const CCorvDatDat& item) = 0;
    virtual void OnBoardEvent(BoardEvent event, uint32_t dataId) = 0;
    /// The item's state word may have changed: the data state report takes it again.
    virtual void ReportItemState(uint32_t dataId) = 0;
    /// The item's title changed: the data state report rewrites its name.
    virtual void RefreshReportTitle(uint32_t dataId) = 0;
};

class ItemHost {
public:
    virtual ~ItemHost() = default;

    // The machine and its connection.
    /// 0 to 7 for a local machine (never asked over the bus), 8 and up for a bus station.
    [[nodiscard]] virtual int MachineNumber() const = 0;
    [[nodiscard]] virtual uint32_t Slot() const = 0;
    /// The machine clock in ms: the tick of the last machine tick or received frame.
    [[nodiscard]] virtual uint32_t Clock() const = 0;
    /// The state code of the last heartbeat; -1 while not connected, 0xFC80 while programming.
    [[nodiscard]] virtual int MachineStateCode() const = 0;
    /// The port in use (9 and 10 are the USB ports).
    [[nodiscard]] virtual int PortType() const = 0;
    /// The object number of the machine's heartbeat frames.
    [[nodiscard]] virtual uint16_t HeartbeatObject() const = 0;
    /// The level 0 to 7 that right index 0 to 28 requires now (-1 while not computed).
    [[nodiscard]] virtual int RequiredLevel(int rightIndex) const = 0;
    /// The machine's data-filtering switch.
    [[nodiscard]] virtual bool FilteringAllowed() const = 0;

    // Frames and mirror words.
    /// Hands one frame to the driver; false when it was refused (it is copied either way).
    virtual bool SendFrame(const MachineRequestFrame& frame) = 0;
    /// Lends a mirror word to the item of dataId for one exchange; 0 when none can be lent.
    virtual uint16_t LendMirrorWord(uint32_t dataId) = 0;
    /// Takes back a lent word (a local machine only forgets it).
    virtual void GiveBackMirrorWord(uint16_t word) = 0;
    /// The most mirror words the machine may hold at once (learned from the machine).
    virtual void SetMirrorWordLimit(int limit) = 0;

    // The TuneWare.
    /// The group identifier: the object number of the frames of origin GRP.
    [[nodiscard]] virtual uint16_t BoardWord() const = 0;
    /// The object number of the board-addressed objects in write frames and write openings.
    [[nodiscard]] virtual uint16_t BoardObjectNumber() const = 0;
    /// The TuneWare asks for the input-loss set of fault texts.
    [[nodiscard]] virtual bool InputLossTexts() const = 0;
    /// The item's record of the application data; empty when the data hold none.
    [[nodiscard]] virtual ValueRecord ReadApplicationRecord(uint32_t dataId) const = 0;
    /// The value-formatter functions bound from {EXTEND}, in declaration order.
    [[nodiscard]] virtual std::span<const DisplayFunctionEntry> DisplayFunctions() const = 0;
    /// The value of a "|"-separated list of numbers, constants and data names; nullopt when an
    /// element is unknown.
    [[nodiscard]] virtual std::optional<uint32_t> ParseFlagList(std::string_view text) const = 0;
    /// While data are imported from another TuneWare: the name and the kind recorded for one of
    /// its data ids (empty, -1 when none).
    [[nodiscard]] virtual std::string ImportedDataName(uint32_t oldDataId) const = 0;
    [[nodiscard]] virtual int ImportedDataKind(uint32_t oldDataId) const = 0;

    // The document.
    /// "TIDispTyp": durations shown as crank angles.
    [[nodiscard]] virtual bool DurationAsAngle() const = 0;
    /// "LamDispTyp": richness shown as lambda.
    [[nodiscard]] virtual bool RichnessAsLambda() const = 0;
    /// The message of a status code (the document's status table).
    [[nodiscard]] virtual QString DataStatusText(uint16_t status) const = 0;
    /// The folder where exchange files are offered.
    [[nodiscard]] virtual QString DocumentsFolder() const = 0;

    // Other objects of the machine.
    [[nodiscard]] virtual CCorvDatDat* FindItem(uint32_t dataId) const = 0;
    /// The data id of the item of that name.
    [[nodiscard]] virtual std::optional<uint32_t> FindItemId(std::string_view name) const = 0;
    /// The machine's memory window, null when it has none.
    [[nodiscard]] virtual CCorvMem* MemoryWindow() const = 0;
    /// A list read for the item that the engine teeth test watches (ignored for other items).
    virtual void OnTeethTestList(uint32_t dataId, std::span<const uint16_t> image) = 0;

    // What the machine does in answer.
    /// The unlock item's read was refused six times with a status of group 0x08xx.
    virtual void OnUnlockAccepted() = 0;
    /// An item's state is neither valid nor initial: the machine checks its data state again.
    virtual void RecheckDataState() = 0;

    [[nodiscard]] virtual ItemObserver& Observer() = 0;
};
