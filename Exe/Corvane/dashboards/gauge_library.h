#pragma once
/// The program's side of the gauge library: its one gauge context, made current before every
/// call into Dialkit or Chartkit, the gauge pages of the board windows, the data sets the
/// windows own, and the lookups through which the library's alarm, button and scroll
/// procedures find the program's objects. UI thread only.

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

/// The program's gauge context, prepared on first use.
[[nodiscard]] RTContext& GaugeContext();
/// Makes the program's context current and installs its alarm procedure.
void KpMakeContextCurrent();
/// The oldest major version of the charting library the gauges are drawn with.
inline constexpr int kOldestChartkitMajor = 3;
/// Start-up's check of the charting library: the context made current, its version asked; an
/// older library is reported (two lines: old version, the program ends) and answers false, after
/// which start-up ends the program.
[[nodiscard]] bool KpCheckChartkitVersion();
/// The check for a given major version.
[[nodiscard]] bool AcceptChartkitVersion(int major);
/// The program's end, after every gauge window and data set is gone: the library frees what it
/// hung on the context (RTCleanup) and the context counts as unprepared again, so that nothing
/// of the library outlives the program's windows. Nothing when the context was never prepared;
/// a later use prepares a fresh one.
void KpReleaseResources();
/// True from the context's first use until KpReleaseResources.
[[nodiscard]] bool GaugeLibraryInUse();
/// The data sets that the program's windows hold at this moment.
[[nodiscard]] int KpLiveDataSets();

/// A gauge page in a free page number of the context, named "PAGE%d" after a program-wide
/// counter, as a child of parent; `build` makes its graphs on its first paint. Null when all
/// pages are taken.
[[nodiscard]] CkPage* CreateGaugePage(QWidget* parent, uint32_t colour, void (*build)(CkPage*), void* user);
/// Deletes the page with its graphs and their gauge objects.
void KillGaugePage(CkPage* page);

/// One gauge-library data set, freed with the object; alarms of the set reach OnAlarm.
class KpDynData {
public:
    /// A set of `channels` channels (names and units cut as the library does) whose value texts
    /// come from `displayValue`; null when the library has no free set.
    static std::unique_ptr<KpDynData> Define(const std::string& name, int channels, const std::string& units,
                                             const std::vector<std::string>& channelNames, int historyLength,
                                             DkDisplayValueProc displayValue);
    virtual ~KpDynData();
    KpDynData(const KpDynData&) = delete;
    KpDynData& operator=(const KpDynData&) = delete;

    [[nodiscard]] int Id() const { return m_id; }
    /// Hands one value per channel to the library, which redraws the objects of `graph`.
    void UpdateData(float* values, CkGraph* graph) const;
    virtual void OnAlarm(int /*channel*/, int /*kind*/, float /*value*/, int /*state*/) {}

protected:
    explicit KpDynData(int id);

private:
    int m_id;
};

/// What a graph does when one of its buttons or scroll bars changes (the scope graphs).
class GraphControlHandler {
public:
    virtual ~GraphControlHandler() = default;
    virtual int OnButtonChange(int control, int state, int data) = 0;
    virtual int OnScrollChange(int control, float newPosition, float oldPosition) = 0;
};
void RegisterGraphHandler(CkGraph* graph, GraphControlHandler* handler);
void UnregisterGraphHandler(CkGraph* graph);
/// The procedures to pass to WRSetButtonControl and WRSetScrBarControl.
int KpGraphButtonCallback(DkGraph graph, int control, int state, int data);
int KpGraphScrollCallback(DkGraph graph, int control, float* newPosition, float* oldPosition);
