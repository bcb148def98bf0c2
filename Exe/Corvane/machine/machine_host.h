#pragma once
/// What a machine needs of the program around it: the document (its tables, settings, folders and
/// the mirror-word pool), the bus, the views, and the parts of a machine that other folders build
/// (its windows, boards and tuning store). The shell implements it; a test implements it with a
/// fake. UI thread only.

#include "Interfaces/WcDriver.h"
#include "machine/machine_board.h"
#include "machine/machine_state.h"
#include "machine/machine_windows.h"
#include "machine/mirror_word_pool.h"
#include "machine/tuning_store.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <span>

class CCorvMac;
class MachineViews;

/// The document settings a machine reads.
struct MachineSettings {
    bool showSecure = true;             ///< "ShowSecure": data-security warnings
    bool openLastTuneware = true;       ///< "OpenLastTwr": a machine opens its default TuneWare
    bool createGraph = true;            ///< "CreateGraph": an empty dashboard gets default gauges
    bool durationAsAngle = true;        ///< "TIDispTyp"
    bool richnessAsLambda = false;      ///< "LamDispTyp"
    bool advancedConfirmation = false;  ///< "LoadTwrAdv": the data-access confirmation lists every entry
};

/// What other folders build for one machine; any part may be missing.
struct MachineParts {
    MachineWindows windows;
    std::unique_ptr<MachineBoard> board;
    std::unique_ptr<TeethTestBoard> teethTest;
    std::unique_ptr<TuningStore> tuningStore;
};

class MachineHost {
public:
    virtual ~MachineHost() = default;

    /// The machine register read from the system file (empty when none is loaded).
    [[nodiscard]] virtual std::span<const uint8_t> SystemRegister() const = 0;
    /// The text of a 16-bit machine state code for the machine of slot (the document's tables).
    [[nodiscard]] virtual QString MachineStateText(int code, int slot) const = 0;
    /// Queues work for ProcessState outside the tick (UM_MACHINE_STATE).
    virtual void PostMachineState(int slot, StateArgument argument) = 0;
    /// Sends one frame on the bus; false when no driver is open or it refused.
    virtual bool SendFrame(const MachineRequestFrame& frame) = 0;

    /// The views: the machine's node appears, or its status text changed.
    virtual void MachineAdded(const CCorvMac& machine) = 0;
    virtual void MachineStatusChanged(const CCorvMac& machine) = 0;

    // The bus.
    /// This PC's station on the bus network of PCs (12 to 19).
    [[nodiscard]] virtual int OwnStation() const = 0;
    /// The port in use (PortType: 9 and 10 are the USB ports).
    [[nodiscard]] virtual int PortCode() const = 0;
    /// The document's pool of mirror-word indexes, shared by all machines.
    [[nodiscard]] virtual MirrorWordPool& MirrorWords() = 0;

    // The document.
    [[nodiscard]] virtual MachineSettings GetMachineSettings() const = 0;
    /// The message of an item status code (the document's status table).
    [[nodiscard]] virtual QString GetDataStatusText(int status) const = 0;
    [[nodiscard]] virtual const QString& GetDocumentsDir() const = 0;
    /// The machines folder: where TuneWares are looked for first.
    [[nodiscard]] virtual const QString& GetTunewareDir() const = 0;
    /// The program's user-interface language (1033, 1036).
    [[nodiscard]] virtual int ProgramLanguage() const = 0;
    /// The default TuneWare of a station's machine.
    [[nodiscard]] virtual QString GetDefaultTwr(int station) const = 0;
    virtual void SetDefaultTwr(int station, const QString& path) = 0;

    // What other folders add; a host without them (no views, no dashboards, no windows) keeps
    // these answers.
    /// A machine's data went online or offline: the document recounts them and tells the boards.
    virtual void DataOnlineChanged() {}
    /// The document's budget of gauge windows is not spent.
    [[nodiscard]] virtual bool GraphBudgetLeft() const { return false; }
    /// Posts the TuneWare job message (start, pace, end) of slot to the document's queue.
    virtual void PostTunewareJob(int /*slot*/, int /*command*/) {}
    /// The tree and tab view; null when there are none.
    [[nodiscard]] virtual MachineViews* Views() { return nullptr; }
    /// Whether a machine of the document answers under that station already.
    [[nodiscard]] virtual bool IsStationBound(int /*station*/) const { return false; }
    /// The windows, boards and tuning store of a machine being initialised.
    [[nodiscard]] virtual MachineParts CreateParts(CCorvMac& /*machine*/) { return {}; }
    /// Queues the hand-over of a refused TuneWare to the generic machine of slot 0, which asks for
    /// a base TuneWare (UM_OPEN_TWR; request 1 repair, 2 upgrade).
    virtual void RequestBaseTuneware(int /*slot*/, int /*request*/) {}
    /// The user switched the data-security warnings on or off ("ShowSecure"); every machine's
    /// security report follows.
    virtual void SetShowSecure(bool /*on*/) {}
    /// The user chose which data-access confirmation opens first (kept as "LoadTwrAdv").
    virtual void SetAdvancedConfirmation(bool /*advanced*/) {}
    /// The user chose how durations and richness are shown in the whole program ("TIDispTyp",
    /// "LamDispTyp"); the items read the choice whenever they format.
    virtual void SetDisplayChoices(bool /*durationAsAngle*/, bool /*richnessAsLambda*/) {}
};
