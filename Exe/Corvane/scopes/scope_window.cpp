// The scope window: feeding, notifications, History and its history-file half.
#include "scopes/scope_window.h"

#include "Platform/Text.h"
#include "dashboards/board.h"
#include "dashboards/curve_colours.h"
#include "machine/machine.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kScopeBackground = 0xD0D0D0;
/// The client area of a mono or mixed scope above its legend rows, and its width.
constexpr QSize kScopeClient{540, 300};
// Height that one legend row adds, as a share of the 300-pixel client height: 33 pixels a row.
constexpr double kLegendRowShare = 0.11;
constexpr int kUnitsLength = 15;

// Has no default case, so that a compiler can warn when a ScopeState is added without a mapping.
// Running leaves the switch and is answered by the last return.
FeedState FeedOf(ScopeState state) {
    switch (state) {
        case ScopeState::LoadedHistory:
            return FeedState::History;
        case ScopeState::Filling:
            return FeedState::Filling;
        case ScopeState::Running:
            break;
    }
    return FeedState::Running;
}

}  // namespace

// m_items must be set before Configure runs, because the recorder reads titles, scales and
// availability from it. No graph exists yet; it comes with the first page.
CCorvScopeWindow::CCorvScopeWindow(CCorvBoard& board, int element, const DEVBOARD& definition,
                                   std::unique_ptr<ScopeItems> items, QWidget* parent)
    : CCorvGaugeWindow(board, element, definition, parent), m_items(std::move(items)) {
    Configure();
}

// The handler is unregistered while the page's graph still exists, then the page goes, and
// m_dataSet goes last with the members.
CCorvScopeWindow::~CCorvScopeWindow() {
    DropGraph();
    KillPage();  // before the data set: the library frees no set that a gauge still uses
}

// Derived from the element type at each call, so it follows a newly adopted definition. Any type
// other than stacked or mixed counts as mono.
ScopeKind CCorvScopeWindow::Kind() const {
    switch (Type()) {
        case GaugeType::StackedScope:
            return ScopeKind::Stacked;
        case GaugeType::MixedScope:
            return ScopeKind::Mixed;
        default:
            return ScopeKind::Mono;
    }
}

void CCorvScopeWindow::Configure() {
    m_recorder.Configure(Definition(), Kind() != ScopeKind::Mono, *m_items, LanguageIndex(),
                         Board().LanguageCount());
}

// Answers false when the library gives no set. A scope without channels still asks for one column,
// and the set is as long as the recorder's rings, so a full ring can be replayed into it. Only a
// mono scope passes a unit, since the channels of a multi scope each have their own scale.
bool CCorvScopeWindow::PrepareGauge() {
    // Called with no page left, so that the old set is bound to nothing and goes.
    m_dataSet.reset();
    const std::string units = Kind() == ScopeKind::Mono ? ToCp1252(GetScopeUnitsText()) : "";
    m_dataSet = KpDynData::Define("", std::max(m_recorder.ChannelCount(), 1), units, {}, kScopeRingLength,
                                  BoardValueCallback);
    return m_dataSet != nullptr;
}

// Can be called repeatedly and with no graph. The CkGraph belongs to the page, so it is only
// unregistered and forgotten here; the ScopeGraph is owned and destroyed.
void CCorvScopeWindow::DropGraph() {
    if (m_ckGraph != nullptr) {
        UnregisterGraphHandler(m_ckGraph);
        m_ckGraph = nullptr;
    }
    m_graphWindow = nullptr;
    m_graph.reset();
}

void CCorvScopeWindow::ReleaseGauge() {
    DropGraph();
    m_dataSet.reset();
}

QSize CCorvScopeWindow::InitialClientSize() const {
    const int channels = std::max(m_recorder.ChannelCount(), 1);
    if (Kind() == ScopeKind::Stacked) {
        return {kScopeClient.width(), StackedScopeDefaultHeight(channels)};
    }
    // Two legend rows, for example, give 300 * (1 + 0.11 * 2) = 366 pixels.
    const double height = kScopeClient.height() * (1 + kLegendRowShare * LegendRows(channels));
    return {kScopeClient.width(), static_cast<int>(std::lround(height))};
}

uint32_t CCorvScopeWindow::PageColour() const {
    return kScopeBackground;
}

void CCorvScopeWindow::BuildGraphs(CkPage& page) {
    if (m_dataSet == nullptr) {
        return;
    }
    CkGraph* graph = CkCreateGraph(&page, QRectF(0, 0, 1, 1));
    if (graph == nullptr) {
        return;
    }
    // The former graph is dropped only once the new one exists, and before m_ckGraph is
    // overwritten, since DropGraph needs the old pointer to unregister its handler.
    DropGraph();
    m_ckGraph = graph;
    m_graphWindow = graph->window;
    AttachGraph(graph);
    RegisterGraphHandler(graph, this);
    // One colour per channel in channel order, so that index c means the same channel here, in the
    // recorder and in the data set.
    std::vector<CkColour> colours;
    for (const ScopeChannel& channel : m_recorder.Channels()) {
        colours.push_back(GetDefaultCurveColor(static_cast<int>(channel.colourCode)));
    }
    m_graph = std::make_unique<ScopeGraph>(m_recorder, *m_items);
    const QString unit = Kind() == ScopeKind::Mono ? GetScopeUnitsText() : QString();
    m_graph->Build(graph,
                   {Kind(), m_dataSet->Id(), unit, colours, KpGraphButtonCallback, KpGraphScrollCallback});
    // Tells the board which identifier carries the live text of each channel, so this must follow
    // Build.
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        Board().SetElementDataSet(ElementIndex(), c, m_graph->LiveTextIdentifier(c));
    }
}

// Resize events can arrive before the page is built, when there is no graph to lay out.
void CCorvScopeWindow::resizeEvent(QResizeEvent* event) {
    CCorvGaugeWindow::resizeEvent(event);
    if (m_graph != nullptr) {
        m_graph->Relayout();
    }
}

FeedState CCorvScopeWindow::State() const {
    return FeedOf(m_recorder.State());
}

// Sampling and plotting happen together or not at all: without a graph the rings do not advance
// either. A loaded history is skipped because a new sample would overwrite its rings.
void CCorvScopeWindow::PushValue() {
    if (!HasGraph() || m_recorder.State() == ScopeState::LoadedHistory) {
        return;
    }
    m_graph->Push(m_recorder.Sample(*m_items));
}

// A non-negative n names the channel, otherwise index does: n = -1 with index = 2 reads channel 2.
// If both are -1, a mono scope uses channel 0, while a multi scope keeps -1 and gets the
// recorder's empty text.
std::optional<std::string> CCorvScopeWindow::FormatValue(float x, int n, int index) {
    int channel = n >= 0 ? n : index;
    if (channel == -1 && Kind() == ScopeKind::Mono) {
        channel = 0;  // the value axis of a mono scope reads the shared scale
    }
    return ToCp1252(m_recorder.FormatValue(channel, x, *m_items));
}

QString CCorvScopeWindow::GetScopeUnitsText() const {
    return TextOf(Definition().units, LanguageIndex()).left(kUnitsLength);
}

bool CCorvScopeWindow::IsLive() const {
    return m_recorder.ScopeAnyChannelShown() && m_recorder.ScopeAnyChannelAvailable();
}

bool CCorvScopeWindow::ShowsShownItem() const {
    return m_recorder.ScopeAnyChannelShown();
}

// A channel whose item is missing has an empty itemId, which never equals a data id, so it matches
// nothing.
bool CCorvScopeWindow::ShowsItem(uint32_t dataId) const {
    const auto channels = m_recorder.Channels();
    return std::any_of(channels.begin(), channels.end(),
                       [dataId](const ScopeChannel& c) { return c.itemId == dataId; });
}

// Goes through all channels because several may show the same item. A title given by the
// definition wins over the item's name and is left alone.
void CCorvScopeWindow::OnItemTextsChanged(uint32_t dataId) {
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        ScopeChannel& channel = m_recorder.Channels()[c];
        if (channel.itemId != dataId || channel.titleFromDefinition) {
            continue;
        }
        channel.title = m_items->NameText(dataId, LanguageIndex()).left(kScopeTitleLength);
        if (HasGraph()) {
            m_graph->SetChannelTitle(c, channel.title);
        } else {
            // The new title is already stored in the channel; the flag only records that no graph
            // has shown it yet.
            channel.pending |= ScopePending::Title;
        }
    }
}

// Unlike titles, scales have no override here: each channel showing the item is refreshed, or
// flagged until a graph exists.
void CCorvScopeWindow::OnItemScaleChanged(uint32_t dataId) {
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        ScopeChannel& channel = m_recorder.Channels()[c];
        if (channel.itemId != dataId) {
            continue;
        }
        if (HasGraph()) {
            m_graph->RefreshScale(c);
        } else {
            channel.pending |= ScopePending::Scale;
        }
    }
}

void CCorvScopeWindow::OnItemValidChanged(uint32_t dataId) {
    m_recorder.ScopeSetChannelAvailable(dataId, m_items->IsAvailable(dataId));
}

void CCorvScopeWindow::OnItemShownChanged(uint32_t dataId) {
    m_recorder.ScopeSetChannelShown(dataId, m_items->IsShown(dataId));
}

// The order matters: Configure reads the adopted definition, and the graph goes first because it
// works on the recorder whose channels are about to be replaced.
void CCorvScopeWindow::ApplyDefinition(const DEVBOARD& definition) {
    AdoptDefinition(definition);
    DropGraph();
    Configure();
    Rebuild();
}

// Does nothing when the scope is already in the state asked for, so the scope that started the
// change can be told as well without switching twice.
void CCorvScopeWindow::FollowCursor(bool history) {
    if (HasGraph() && m_graph->InHistory() != history) {
        m_graph->SetHistory(history);
    }
}

bool CCorvScopeWindow::ShowsHistory() const {
    return HasGraph() && m_graph->InHistory();
}

// A scope in History keeps its labels when the board restarts them for all scopes.
void CCorvScopeWindow::RestartTimeLabels() {
    if (HasGraph() && !m_graph->InHistory()) {
        m_graph->RestartTimeLabels();
    }
}

// Answers 0 only without a graph; otherwise 1, even for a control that is neither button. A
// positive change enters History, a negative one leaves it, and 0 means the History button was not
// concerned.
int CCorvScopeWindow::OnButtonChange(int control, int state, int /*data*/) {
    if (!HasGraph()) {
        return 0;
    }
    if (const int change = m_graph->HistoryChangeOf(control, state); change != 0) {
        // The board is given the state read back from the graph, not the one requested.
        m_graph->SetHistory(change > 0);
        // Every other scope of the machine follows this one.
        Board().SetCursorLeader(m_graph->InHistory());
    } else if (m_graph->IsMarkButton(control)) {
        // In History the mark concerns this scope alone and goes straight to its graph, since
        // RestartTimeLabels would ignore it. While running, it goes through the board to the
        // scopes.
        if (m_graph->InHistory()) {
            m_graph->RestartTimeLabels();
        } else {
            Board().RestartScopeTimeLabels();
        }
    }
    Board().Host().FocusMainWindow();
    return 1;
}

int CCorvScopeWindow::OnScrollChange(int control, float newPosition, float oldPosition) {
    if (HasGraph() && control == m_graph->ScrollBarId()) {
        m_graph->OnScroll(newPosition, oldPosition);
    }
    Board().Host().FocusMainWindow();
    return 1;
}

bool CCorvScopeWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the mouse on the graph's own window moves the cursor; a window that is going away
    // sends other events, and then the graph may be gone already.
    const QEvent::Type type = event->type();
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    // m_graphWindow is a QPointer and turns null when Qt destroys the window, so a stale address
    // is never compared.
    if (mouse && HasGraph() && m_graphWindow != nullptr && watched == m_graphWindow) {
        const auto* press = static_cast<const QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        if (type == QEvent::MouseButtonPress) {
            // A press that the cursor does not take goes on to the base class, as do moves and
            // releases outside a drag.
            if (press->button() == Qt::LeftButton && m_graph->CursorPress(at)) {
                return true;
            }
        } else if (m_graph->CursorDragging()) {
            if (type == QEvent::MouseMove) {
                m_graph->CursorMove(at);
            } else {
                m_graph->CursorRelease();
                Board().Host().FocusMainWindow();
            }
            return true;
        }
    }
    return CCorvGaugeWindow::eventFilter(watched, event);
}

// A missing item gives an empty name instead of being skipped, so that names and samples stay
// aligned by channel.
std::vector<std::string> CCorvScopeWindow::ChannelNames() const {
    std::vector<std::string> names;
    for (const ScopeChannel& channel : m_recorder.Channels()) {
        names.push_back(channel.itemId ? m_items->Name(*channel.itemId) : std::string());
    }
    return names;
}

ScopeHistoryRecord CCorvScopeWindow::FrozenHistory() const {
    ScopeHistoryRecord history;
    history.names = ChannelNames();
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        const std::span<const uint16_t> frozen = m_recorder.Frozen(c);
        history.samples.emplace_back(frozen.begin(), frozen.end());
    }
    return history;
}

void CCorvScopeWindow::LoadHistory(const ScopeHistoryRecord& history) {
    // The trace must hold the samples before History can show them: the graph is built at
    // once, not at the next paint.
    DropGraph();
    Rebuild();
    BuildPage();
    // Loaded after BuildPage so that the replay goes into the new, empty data set. This also sets
    // the state to LoadedHistory, even without a graph, and PushValue then stays idle until
    // RestartFeed.
    const std::vector<ScopePlotted> replay = m_recorder.LoadHistory(history.samples);
    if (!HasGraph()) {
        return;
    }
    for (const ScopePlotted& values : replay) {
        m_graph->Push(values);
    }
}

// Leaving LoadedHistory is what lets PushValue sample again.
void CCorvScopeWindow::RestartFeed() {
    m_recorder.SetState(ScopeState::Filling);
}
