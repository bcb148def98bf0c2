#pragma once
/// The graph of a scope: the objects it draws in its Chartkit graph (time and value axes, the
/// trace, the scroll bar, the "History" and "Mark" buttons, the cursor line and one legend
/// entry per channel), the samples it hands to its data set, and History browsing.
///
/// Mono, mixed and stacked scopes differ only here: a mono scope writes the shared scale on its
/// value axis and its unit beside it; a mixed scope overlays channels of their own scales; a
/// stacked scope gives each channel a lane. In History the trace shows a frozen copy of the
/// data set's history, which the scroll bar moves and the cursor reads out; the data set and
/// the recorder's rings go on recording meanwhile.
///
/// Ownership: the graph's objects belong to the Chartkit graph, which belongs to the window's
/// page; this object holds their ids and borrows the recorder and the items. UI thread only.

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"
#include "scopes/scope_layout.h"
#include "scopes/scope_recorder.h"

#include <QPoint>
#include <array>
#include <span>
#include <vector>

enum class ScopeKind { Mono, Mixed, Stacked };

/// What a scope's graph is built from.
struct ScopeGraphSetup {
    ScopeKind kind = ScopeKind::Mono;
    int dataSet = 0;
    QString unit;                            ///< mono scopes: written beside the value axis
    std::span<const CkColour> curveColours;  ///< per channel, 0x00BBGGRR
    DkButtonProc buttons = nullptr;          ///< receives "History" and "Mark"
    DkScrollProc scrollBar = nullptr;
    /// Samples of the data set's history that History browses (the scope's ring by default).
    int historyLength = kScopeRingLength;
    /// The page layout by channel count, when the scope has one of its own; else its kind's.
    ScopeLayout (*layoutFor)(int channels) = nullptr;
    /// The scroll bar's small step in samples, when the scope has one of its own; else one
    /// graduation interval.
    float scrollStep = 0;
    /// Minor ticks between the value axis's divisions, when the scope has its own; else its kind's.
    int valueMinorTicks = -1;
};

class ScopeGraph {
public:
    ScopeGraph(ScopeRecorder& recorder, const ScopeItems& items) : m_recorder(recorder), m_items(items) {}

    /// Builds every object in the graph; once.
    void Build(CkGraph* graph, const ScopeGraphSetup& setup);
    [[nodiscard]] bool IsBuilt() const { return m_graph != nullptr; }
    [[nodiscard]] CkGraph* Graph() const { return m_graph; }
    /// The value-text identifier of a channel's live value, which the board records.
    [[nodiscard]] uint32_t LiveTextIdentifier(int channel) const;
    /// The colour a channel's live value is written in: its curve's, unless that cannot be read
    /// on the value's white box (Interfaces/TextContrast.h).
    [[nodiscard]] CkColour LiveValueColour(int channel) const;

    /// Hands one sample of every channel to the data set and the trace.
    void Push(ScopePlotted values);

    [[nodiscard]] bool InHistory() const { return m_inHistory; }
    /// Enters or leaves History; answers whether the graph now is in the mode asked for (entering
    /// fails while the trace has not yet filled one screen: the button then goes up again).
    bool SetHistory(bool on);
    /// Restarts the time labels from 0 (the "Mark" button).
    void RestartTimeLabels();

    // A scope that refills its History (the teeth test) does it between these two: the view
    // closes (the graph stays in History and is not fed), the data set takes its new samples, and
    // the view opens again over them.
    void CloseHistoryView();
    /// False when the view cannot open over the data set's history; the graph then still counts as
    /// in History, for the caller to leave it.
    bool ReopenHistoryView();
    /// The trace's time base: seconds a sample (0.1 unless a scope changes it for History).
    bool SetSampleSeconds(float seconds);
    [[nodiscard]] float SampleSeconds() const { return m_sampleSeconds; }
    /// Samples the trace shows across one screen at its present time base.
    [[nodiscard]] int ScreenSamples() const;
    /// Hands count samples (each of the data set's channel count) to the data set and the trace.
    void PushBlock(std::span<float> samples, int count);
    /// Empties the trace: it starts again at its left end.
    void ResetTrace();

    /// The button procedure's event: the control and its new state. Answers the mode change
    /// asked for: +1 enter History, -1 leave it, 0 none ("Mark", or a state equal to the mode).
    [[nodiscard]] int HistoryChangeOf(int control, int newState) const;
    [[nodiscard]] bool IsMarkButton(int control) const { return control == m_markButton; }
    /// The scroll bar moved in History: the view follows by as far as the history reaches.
    void OnScroll(float newPosition, float oldPosition);

    /// Cursor dragging in History: a press inside the plot starts it (answers whether it did).
    bool CursorPress(QPoint device);
    void CursorMove(QPoint device);
    void CursorRelease() { m_cursorDrag = false; }
    [[nodiscard]] bool CursorDragging() const { return m_cursorDrag; }

    /// The read-out at the cursor of a channel in History.
    [[nodiscard]] QString ReadOut(int channel) const;
    /// Samples between the cursor and the right end of the plot.
    [[nodiscard]] int CursorDistance() const { return m_cursorDistance; }
    [[nodiscard]] int ScrollOffset() const { return static_cast<int>(m_scrollOffset); }

    /// A channel's scale or texts changed: its live text, read-out and (mono) value labels again.
    void RefreshScale(int channel);
    void SetChannelTitle(int channel, const QString& title);
    /// The graph was resized: the legend's texts are fitted again.
    void Relayout();

    [[nodiscard]] int TraceId() const { return m_trace; }
    [[nodiscard]] int ValueAxisId() const { return m_valueAxis; }
    [[nodiscard]] int HistoryButtonId() const { return m_historyButton; }
    [[nodiscard]] int MarkButtonId() const { return m_markButton; }
    [[nodiscard]] int ScrollBarId() const { return m_scrollBar; }

private:
    struct Legend {
        int liveValue = 0;
        int marker = 0;
        int readOut = 0;
        int title = 0;
        QPointF readOutAt, titleAt;               ///< top-left corners, fractions of the graph
        double readOutRight = 0, titleRight = 0;  ///< where each text must end
        QString fullTitle;
        CkColour curveColour = kCkBlack;
        bool ownTextColour = false;  ///< written in a colour of its own, not the trace's
        int readOutPoints = 0;       ///< the read-out's font size where it has room
        int livePoints = 0;          ///< the live value's font size where it has room
    };
    void BuildAxes(const ScopeGraphSetup& setup, const ScopeLayout& layout);
    void BuildLegend(const ScopeGraphSetup& setup, const ScopeLayout& layout);
    /// Gives the legend's live values one size that fits the graph's present size.
    void FitLiveValues();
    /// The channel's texts at both ends of its scale; none for a channel without its item.
    [[nodiscard]] std::vector<QString> ScaleEnds(int channel) const;
    void WriteValueLabels();
    /// The time labels' font and the plot's bottom for the graph's present height.
    void FitTimeLabels();
    void RefreshReadOut();
    void WriteReadOut(int channel, const QString& text);
    /// The "History" and "Mark" buttons wide enough for their captions at the graph's size.
    void WidenButtons(ScopeLayout& layout) const;
    void SetText(int id, const QString& text, QPointF at, double right);
    void WriteTitle(int channel);
    void ShowLegendFor(bool history);
    void SetHistoryButton(bool down);
    /// The view over the data set's history has opened: cursor, frozen values and read-out.
    void TakeHistory(float effective);
    [[nodiscard]] int ScrollMaximum() const;
    [[nodiscard]] double RightEnd() const;

    ScopeRecorder& m_recorder;
    const ScopeItems& m_items;
    CkGraph* m_graph = nullptr;
    ScopeKind m_kind = ScopeKind::Mono;
    ScopeLayout m_layout;
    CkFont m_timeLabelsFont;  ///< the time labels' font before it was fitted
    int m_dataSet = 0;
    int m_historyLength = kScopeRingLength;
    int m_timeAxis = 0, m_valueAxis = 0, m_timeLabels = 0, m_trace = 0, m_scrollBar = 0;
    int m_historyButton = 0, m_markButton = 0, m_unitText = 0;
    std::array<Legend, kScopeMaxChannels> m_legend{};
    bool m_inHistory = false;
    float m_sampleSeconds = 0.1f;
    float m_scrollOffset = 0;  ///< samples, negative when scrolled back
    int m_cursorDistance = 0;
    bool m_cursorDrag = false;
    std::vector<std::vector<float>> m_history;  ///< per channel, the plotted values frozen at entry
    int m_newest = -1;                          ///< index of the newest of them
};
