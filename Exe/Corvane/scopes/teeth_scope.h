#pragma once
/// CScopetDialog: the live scope of the engine teeth test, one lane per tested sensor showing its
/// on/off level against time. A child of the test dialog, fed from the machine's teeth-test
/// status rather than from data items: the stacked scope graph of the scopes, with its History
/// browsing, scroll bar, cursor read-out and "Mark" button, over channels that read the levels of
/// the current status (TeethScopeItems). Its data set keeps 30000 samples of history.
///
/// History is no copy of what was drawn: the scope keeps the last 3000 statuses it was fed and
/// History replays the newest 30000 samples of them at 0.05 s a sample, one for every 100 counter
/// units instead of 2000 (teeth_replay.h); a replay shorter than a screen is preceded by no values,
/// so that its newest sample stands at the right end. Leaving History empties the trace, which then starts
/// again at 0.1 s a sample.
///
/// Ownership: a Qt child of the test dialog; it owns its data set and its page and frees them when
/// it is destroyed or rebuilt. A right click asks the owner to edit the scope (EditRequested).
/// While History is shown the scope is frozen: samples are not pushed. UI thread only.

#include "register/board_records.h"
#include "scopes/scope_graph.h"
#include "scopes/scope_recorder.h"
#include "scopes/teeth_replay.h"
#include "scopes/teeth_scope_items.h"
#include "scopes/teeth_status.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

struct CkGraph;
struct CkPage;

class CScopetDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHistoryLength = 30000;

    /// Keeps a copy of the definition and of the status; Build makes the graph.
    CScopetDialog(QWidget* owner, int slot, const TDNBOARD& definition, const TeethTestStatus& status);
    ~CScopetDialog() override;
    CScopetDialog(const CScopetDialog&) = delete;
    CScopetDialog& operator=(const CScopetDialog&) = delete;

    /// Makes the data set, the page and its graph from the definition; false when the gauge
    /// library refused any of them (nothing is left behind then).
    bool Build();
    /// Builds again from an edited definition, in place.
    bool Rebuild(const TDNBOARD& definition);

    /// The status whose levels the next samples show; kept for History unless History is shown.
    void StoreStatus(const TeethTestStatus& status);
    /// One sample of the current levels (nothing while History is shown).
    void Push();
    void RestartTimeLabels();

    /// The value text of one channel: empty outside the channel list, "INACTIVE" for the no-value
    /// mark, "ON" for any other non-zero value and "OFF" for zero.
    [[nodiscard]] static QString ValueText(int channelCount, int channel, float value);
    /// The scope definition as the scopes' recorder reads it: a stacked scope over the channels.
    [[nodiscard]] static DEVBOARD AsScope(const TDNBOARD& definition);

    [[nodiscard]] const TDNBOARD& Definition() const { return m_definition; }
    [[nodiscard]] int ChannelCount() const;
    [[nodiscard]] bool InHistory() const;
    /// Enters History over the replay of the kept statuses (true) or leaves it (false); false
    /// when the graph is not in that mode after.
    bool ShowHistory(bool on);
    [[nodiscard]] const TeethStatusRing& Statuses() const { return m_statuses; }
    /// Samples pushed since the scope was built.
    [[nodiscard]] uint64_t PushedSamples() const { return m_pushed; }
    [[nodiscard]] const ScopeRecorder& Recorder() const { return m_recorder; }
    [[nodiscard]] const ScopeGraph* Graph() const { return m_graph.get(); }

    // The gauge library's procedures of the graph reach the scope through these.
    void OnButton(int control, int state);
    void OnScroll(float newPosition, float oldPosition);
    void OnMouse(int message, QPoint device);

signals:
    void EditRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();
    /// The plotted values of the levels (bit i for channel i).
    [[nodiscard]] ScopePlotted PlottedLevels(uint32_t levels) const;
    void Replay();
    /// Back to running: the History view closed and the trace emptied at 0.1 s a sample.
    void LeaveHistory();

    int m_slot;
    TDNBOARD m_definition;
    TeethTestStatus m_status;
    TeethStatusRing m_statuses;
    TeethScopeItems m_items;
    ScopeRecorder m_recorder;
    std::unique_ptr<ScopeGraph> m_graph;
    int m_dataSet = 0;
    CkPage* m_page = nullptr;
    uint64_t m_pushed = 0;
    QWidget* m_pageHolder = nullptr;
};
