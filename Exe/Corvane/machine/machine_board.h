#pragma once
/// The machine's dashboard and its teeth-test board as the machine objects drive them. The
/// dashboards and scopes folders implement them and the shell creates them for the machine,
/// which owns them. UI thread only.

#include "register/board_records.h"

#include <QString>
#include <cstdint>
#include <span>

class MachineBoard {
public:
    static constexpr int kGroupKinds = 5;

    virtual ~MachineBoard() = default;
    /// The machine tick while the data are online; gauges update every 100 ms of machine time.
    virtual void OnTick(uint32_t clock) = 0;
    [[nodiscard]] virtual bool IsEmpty() const = 0;
    /// Whether no gauge of the board could show an item of the machine, whatever the items'
    /// values are now: the test of an empty board as the data go online, before their values
    /// arrive, so that a TuneWare's own dashboard is not taken for an empty one.
    [[nodiscard]] virtual bool HasNoDisplayableGauge() const = 0;
    [[nodiscard]] virtual bool IsShown() const = 0;
    /// Gauge windows still waiting for the document's graph budget.
    [[nodiscard]] virtual int CountPendingElements() const = 0;
    virtual void CreateDefaultDashboard() = 0;
    /// Destroys every element and gives the graph budget back (the TuneWare closed).
    virtual void Clear() = 0;
    virtual void UpdateWindowTitles(const QString& name) = 0;
    virtual void OnItemScaleChanged(uint32_t dataId) = 0;
    virtual void OnItemTextsChanged(uint32_t dataId) = 0;
    /// An item became valid, damaged or not received, or was shown or hidden.
    virtual void OnItemStateChanged(uint32_t dataId) = 0;
    /// The switches of a group (kinds 0 to 4) and of the whole dashboard: the windows follow.
    virtual void SetGroupShown(int kind, bool shown) = 0;
    virtual void SetDashboardShown(bool shown) = 0;

    // The {BOARD} paragraph of the TuneWare.
    /// Whether a gauge may show the item.
    [[nodiscard]] virtual bool IsDisplayableItem(uint32_t dataId) const = 0;
    /// Configures the board; true when elements wait for the gauge-window budget.
    virtual bool LoadDefinition(const BoardDefinition& definition) = 0;
    /// Adds one element per definition (the import of another TuneWare's dashboard).
    virtual void AppendDefinition(const std::vector<DEVBOARD>& definitions) = 0;
    [[nodiscard]] virtual BoardDefinition CollectDefinition() const = 0;
};

class TeethTestBoard {
public:
    virtual ~TeethTestBoard() = default;
    /// The TuneWare closed: the bound library callback is forgotten.
    virtual void ForgetCallback() = 0;
    /// The data went online: an open test dialog hides its waiting notice.
    virtual void OnDataOnline() = 0;
    /// The connection was lost: an open test dialog is told the machine was reconfigured.
    virtual void OnReconfigured() = 0;
    /// A list image read for an item; only the item the test watches (named by the library's
    /// test parameter) counts, the others are ignored.
    virtual void SetStatusWords(uint32_t dataId, std::span<const uint16_t> image) = 0;
};
