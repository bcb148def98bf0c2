#pragma once
/// CCorvScopeWindow: the board's scope window, one class for the mono scope (element type 5),
/// the stacked multi scope (6) and the mixed multi scope (9). It plots up to eight variables of
/// its machine against time, keeps the last 3000 raw samples of each, and can be frozen in
/// History to browse them with the scroll bar and read them at the cursor. "History" on one
/// scope freezes every scope of the machine (the board's cursor leader), and the board's history
/// files save what the scopes hold in History and load it back (scopes/scope_history_files.h).
///
/// The three kinds differ in their scales (mono: one shared scale; multi: one per channel), in
/// their value-axis labels and unit, and in their layout (stacked: one lane per channel).
///
/// Ownership: a gauge window (Qt-owned by the main window) that owns its recorder, its data set
/// and, through its page, the graph; it borrows its board. UI thread only.

#include "dashboards/gauge_library.h"
#include "dashboards/gauge_window.h"
#include "scopes/history_file.h"
#include "scopes/scope_graph.h"
#include "scopes/scope_recorder.h"

#include <QPointer>
#include <memory>

class CCorvScopeWindow final : public CCorvGaugeWindow, public GraphControlHandler {
    Q_OBJECT
public:
    /// A hidden scope of element `element` over a copy of `definition`, reading `items`.
    CCorvScopeWindow(CCorvBoard& board, int element, const DEVBOARD& definition,
                     std::unique_ptr<ScopeItems> items, QWidget* parent);
    ~CCorvScopeWindow() override;

    // The board's feed and notifications.
    [[nodiscard]] FeedState State() const override;
    void PushValue() override;
    [[nodiscard]] std::optional<std::string> FormatValue(float x, int n, int index) override;
    [[nodiscard]] bool IsLive() const override;
    [[nodiscard]] bool ShowsShownItem() const override;
    [[nodiscard]] bool ShowsItem(uint32_t dataId) const override;
    void OnItemTextsChanged(uint32_t dataId) override;
    void OnItemScaleChanged(uint32_t dataId) override;
    void OnItemValidChanged(uint32_t dataId) override;
    void OnItemShownChanged(uint32_t dataId) override;
    void ApplyDefinition(const DEVBOARD& definition) override;
    void FollowCursor(bool history) override;
    [[nodiscard]] bool ShowsHistory() const override;
    void RestartTimeLabels() override;

    /// The definition's units in the window's language, cut to the 15 characters a unit holds.
    [[nodiscard]] QString GetScopeUnitsText() const;

    // History files.
    /// Every channel's item exists, is shown and is available.
    [[nodiscard]] bool AllChannelsPresent() const { return m_recorder.AllShownAndAvailable(); }
    [[nodiscard]] bool HasGraph() const { return m_graph != nullptr && m_graph->IsBuilt(); }
    /// The item names of the channels, in channel order.
    [[nodiscard]] std::vector<std::string> ChannelNames() const;
    /// What the scope holds frozen in History.
    [[nodiscard]] ScopeHistoryRecord FrozenHistory() const;
    /// Shows a loaded history: a new data set and graph, replayed with the samples.
    void LoadHistory(const ScopeHistoryRecord& history);
    /// The board's feed starts again with a first-screen fill (after a load).
    void RestartFeed();

    [[nodiscard]] const ScopeRecorder& Recorder() const { return m_recorder; }
    [[nodiscard]] const ScopeGraph* Graph() const { return m_graph.get(); }
    [[nodiscard]] ScopeGraph* Graph() { return m_graph.get(); }
    [[nodiscard]] ScopeKind Kind() const;

    // The graph's buttons and scroll bar.
    int OnButtonChange(int control, int state, int data) override;
    int OnScrollChange(int control, float newPosition, float oldPosition) override;

protected:
    [[nodiscard]] QSize InitialClientSize() const override;
    [[nodiscard]] uint32_t PageColour() const override;
    void BuildGraphs(CkPage& page) override;
    bool PrepareGauge() override;
    void ReleaseGauge() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Channels from the definition; the data set and the graph follow with the next page.
    void Configure();
    void DropGraph();

    std::unique_ptr<ScopeItems> m_items;
    ScopeRecorder m_recorder;
    std::unique_ptr<KpDynData> m_dataSet;
    std::unique_ptr<ScopeGraph> m_graph;
    CkGraph* m_ckGraph = nullptr;
    QPointer<QWidget> m_graphWindow;  ///< the graph's window, whose mouse moves the cursor
};
