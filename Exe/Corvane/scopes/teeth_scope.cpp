/*
 * Draws the tested sensors' levels as a stacked live graph and replays kept statuses as its
 * History. Build makes data set, page and graph in that order, and Release takes them down again.
 * StoreStatus sets the current status, and Push turns its levels into one sample through the items
 * and the recorder. The gauge library calls back plain functions, which find their scope in a map
 * keyed by graph and pass buttons, scrolling and mouse on to it. ShowHistory swaps the contents of
 * the same data set between live samples and replay.
 */
#include "scopes/teeth_scope.h"

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "dashboards/curve_colours.h"
#include "dashboards/gauge_library.h"
#include "scopes/scope_texts.h"
#include "scopes/teeth_definition.h"
#include "scopes/teeth_texts.h"

#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

constexpr CkColour kBackground = 0xD0D0D0;
constexpr float kLiveSecondsPerSample = 0.1f;
constexpr int kSamplesPerSecond = 10;
/// Each lane's division of the value axis is parted in ten.
constexpr int kValueMinorTicks = 9;

/// The scope of each graph, for the gauge library's procedures and value texts.
std::map<const CkGraph*, CScopetDialog*>& Scopes() {
    static std::map<const CkGraph*, CScopetDialog*> scopes;
    return scopes;
}

// Null for a graph that isn't registered, so a call made before Build enters it or after Release
// removes it reaches no scope.
CScopetDialog* ScopeOf(const CkGraph* graph) {
    const auto it = Scopes().find(graph);
    return it != Scopes().end() ? it->second : nullptr;
}

const char* TestValueCallback(uint32_t identifier, float value, int channel) {
    // Static, because the library gets a bare pointer into it: the text holds until the next call
    // replaces it.
    static std::string text;
    CkGraph* graph = nullptr;
    CkObjectOfIdentifier(identifier, &graph);
    const CScopetDialog* scope = ScopeOf(graph);
    text = ToCp1252(CScopetDialog::ValueText(scope != nullptr ? scope->ChannelCount() : 0, channel, value));
    return text.c_str();
}

int TeethButton(DkGraph graph, int control, int newState, int /*oldState*/) {
    if (CScopetDialog* scope = ScopeOf(graph)) scope->OnButton(control, newState);
    return 1;
}

int TeethScroll(DkGraph graph, int /*control*/, float* newValue, float* oldValue) {
    if (CScopetDialog* scope = ScopeOf(graph); scope != nullptr && newValue != nullptr && oldValue != nullptr)
        scope->OnScroll(*newValue, *oldValue);
    return 1;
}

/// The graph's own mouse goes to the scope; its buttons and scroll bar to the gauge library.
intptr_t TeethGraphProc(QWidget* window, int message, intptr_t wParam, intptr_t lParam) {
    // These mouse messages end here even when no scope is found; the rest goes on to the library's
    // child controls.
    if (message >= kCkMsgMouseMove && message <= kCkMsgRightUp) {
        if (CScopetDialog* scope = ScopeOf(CkGraphOfWindow(window))) {
            // The position is packed as two signed 16-bit halves, x low and y high: 0xFFFF is read
            // as -1, not 65535, so points left of or above the graph stay negative.
            const QPoint device(static_cast<int16_t>(lParam & 0xFFFF),
                                static_cast<int16_t>((lParam >> 16) & 0xFFFF));
            scope->OnMouse(message, device);
        }
        return 0;
    }
    return KpChildControlProc(window, message, wParam, lParam);
}

}  // namespace

CScopetDialog::CScopetDialog(QWidget* owner, int slot, const TDNBOARD& definition,
                             const TeethTestStatus& status)
    : QWidget(owner), m_slot(slot), m_definition(definition), m_status(status) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageHolder = new QWidget(this);
    m_pageHolder->setMinimumSize(320, 200);
    m_pageHolder->installEventFilter(this);
    layout->addWidget(m_pageHolder, 1);
}

CScopetDialog::~CScopetDialog() {
    Release();
}

int CScopetDialog::ChannelCount() const {
    return TeethChannelCount(m_definition);
}

bool CScopetDialog::InHistory() const {
    return m_graph != nullptr && m_graph->InHistory();
}

DEVBOARD CScopetDialog::AsScope(const TDNBOARD& definition) {
    DEVBOARD scope;
    scope.type = GaugeType::StackedScope;
    scope.names = QStringList{definition.name};
    const int channels = std::min(TeethChannelCount(definition), kScopeMaxChannels);
    for (int c = 0; c < channels; ++c) scope.variables.push_back(TeethScopeItems::NameOf(c));
    scope.titles = definition.channelTitles.mid(0, channels);
    scope.lowValues = definition.lowValues;
    scope.highValues = definition.highValues;
    scope.colourCodes = definition.colourCodes;
    // A screen holds 10 x T samples of 0.1 s: the graph's span in seconds is T itself.
    scope.firstCount = std::clamp(definition.timeScope, TeethScopeSpan::Minimum, TeethScopeSpan::Maximum);
    // The time labels count whole seconds: graduations fall on whole seconds too.
    int intervals = std::max(definition.timeMarks - 1, 1);
    while (scope.firstCount % intervals != 0) --intervals;
    // There is one more graduation than intervals. The search stops at 1 at the latest, which
    // divides any span: a T of 50 with 9 marks tries 8, 7 and 6 intervals, settles on 5 and so
    // gets 6 graduations.
    scope.secondCount = intervals + 1;
    return scope;
}

void CScopetDialog::Release() {
    KpMakeContextCurrent();
    // The map entry goes first, while the graph's address can still be read, then the graph
    // object, its page and the data set. Clearing the members means that a second call frees
    // nothing again.
    if (m_graph != nullptr && m_graph->Graph() != nullptr) Scopes().erase(m_graph->Graph());
    m_graph.reset();
    if (m_page != nullptr) KillRTPage(m_page->number);
    if (m_dataSet != 0) WRFreeDynDataSet(m_dataSet);
    m_page = nullptr;
    m_dataSet = 0;
}

bool CScopetDialog::Build() {
    KpMakeContextCurrent();
    RTContext& context = GaugeContext();
    const int channels = ChannelCount();
    if (channels == 0 || channels > kScopeMaxChannels) return false;
    m_items.SetTitles(m_definition.channelTitles);
    m_recorder.Configure(AsScope(m_definition), true, m_items, 0, 1);
    // The legend and the buttons are placed for the page's size: the page takes the holder's now.
    if (layout() != nullptr) layout()->activate();
    m_dataSet = WRDefineDynDataSet("", channels, "", nullptr, kHistoryLength, &TestValueCallback);
    const QString pageName = QStringLiteral("PAGETESTDNT%1").arg(m_slot);
    m_page = m_dataSet != 0 ? CkCreatePage(&context, 0, m_pageHolder, pageName, kBackground) : nullptr;
    if (m_page != nullptr) CkResizePage(m_page, m_pageHolder->size());
    CkGraph* graph = m_page != nullptr ? CkCreateGraph(m_page, QRectF(0, 0, 1, 1)) : nullptr;
    // A refusal of the data set, the page or the graph ends up here as a null graph, and Release
    // frees whatever parts were made.
    if (graph == nullptr) {
        Release();
        return false;
    }
    m_page->user = this;
    std::vector<CkColour> colours;
    for (uint32_t code : m_definition.colourCodes)
        colours.push_back(GetDefaultCurveColor(static_cast<int>(code)));
    // Registered before ScopeGraph::Build receives the procedures, so that their first call
    // already finds this scope.
    Scopes()[graph] = this;
    m_graph = std::make_unique<ScopeGraph>(m_recorder, m_items);
    // The bar's small step is a tenth of a screen, whatever graduations the time labels took.
    const float screen = static_cast<float>(kSamplesPerSecond * m_recorder.Seconds());
    const float smallStep = screen / static_cast<float>(std::max(m_definition.timeMarks, 1));
    m_graph->Build(graph, {ScopeKind::Stacked, m_dataSet, QString(), colours, &TeethButton, &TeethScroll,
                           kHistoryLength, &TeethScopeLayoutFor, smallStep, kValueMinorTicks});
    CkSetGraphProc(graph, &TeethGraphProc);
    // Shown once whole, so that the graph's buttons show with it.
    m_page->window->show();
    for (QWidget* child : m_page->window->findChildren<QWidget*>()) child->show();
    m_pushed = 0;
    return true;
}

bool CScopetDialog::Rebuild(const TDNBOARD& definition) {
    // The kept statuses survive a rebuild, so History can still replay what was fed before the
    // edit. If Build fails, the scope is left without a graph, and Push and the button, scroll and
    // mouse handlers do nothing.
    Release();
    m_definition = definition;
    return Build();
}

void CScopetDialog::StoreStatus(const TeethTestStatus& status) {
    m_status = status;
    // While History is shown the current status still moves on but the ring doesn't: the first
    // sample after leaving has up-to-date levels, while statuses that came in meanwhile never
    // enter a replay.
    if (!InHistory()) m_statuses.Store(status);
}

void CScopetDialog::Push() {
    if (m_graph == nullptr || m_graph->InHistory()) return;
    KpMakeContextCurrent();
    m_items.SetLevels(m_status.TestedLevels());
    m_graph->Push(m_recorder.Sample(m_items));
    ++m_pushed;
}

void CScopetDialog::RestartTimeLabels() {
    if (m_graph == nullptr) return;
    KpMakeContextCurrent();
    m_graph->RestartTimeLabels();
}

bool CScopetDialog::ShowHistory(bool on) {
    if (m_graph == nullptr) return false;
    if (on == m_graph->InHistory()) return true;
    KpMakeContextCurrent();
    if (!on) {
        LeaveHistory();
        return true;
    }
    if (!m_graph->SetHistory(true)) return false;
    // The view that just opened is a copy taken before the replay: it is closed, the history
    // refilled, and History shown again over the replay.
    m_graph->CloseHistoryView();
    // Frozen here, after the mode has changed and StoreStatus has stopped adding, and before
    // Replay reads the copy.
    m_statuses.Freeze();
    WRResetHistBuffer(m_dataSet);
    m_graph->SetSampleSeconds(TeethReplay::kSecondsPerSample);
    Replay();
    if (m_graph->ReopenHistoryView()) return true;
    // Too little to replay for one screen.
    LeaveHistory();
    return false;
}

// Empties the buffer before the time base goes back to 0.1 s, so that replayed samples of 0.05 s
// don't mix with live ones. The caller must have checked that the graph exists and made the
// context current.
void CScopetDialog::LeaveHistory() {
    WRResetHistBuffer(m_dataSet);
    m_graph->SetSampleSeconds(kLiveSecondsPerSample);
    m_graph->SetHistory(false);
    m_graph->ResetTrace();
}

// Channels beyond the recorder's count keep the no-value mark. Levels 5 with three channels plot
// on, off, on.
ScopePlotted CScopetDialog::PlottedLevels(uint32_t levels) const {
    ScopePlotted plotted;
    plotted.fill(kScopeNoValue);
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        const bool on = (levels & (1u << c)) != 0;
        plotted[static_cast<size_t>(c)] = m_recorder.Plotted(c, on ? TeethScopeItems::kLevelOn : 0);
    }
    return plotted;
}

void CScopetDialog::Replay() {
    const std::vector<TeethReplayRun> runs =
        TeethReplay::Runs(m_statuses.Frozen(), static_cast<uint32_t>(kHistoryLength));
    const auto channels = static_cast<size_t>(m_recorder.ChannelCount());
    uint64_t samples = 0;
    for (const TeethReplayRun& run : runs) samples += run.count;
    // A replay shorter than a screen is drawn from the left end: the screen is filled up in front
    // with no values, so that the newest sample is at the right end, where the cursor reads it.
    const auto screen = static_cast<uint64_t>(m_graph->ScreenSamples());
    // The block holds one value for each channel, sample after sample. With a screen of 500
    // samples, a replay of 120 and 3 channels, 380 samples of no values, 1140 floats, come first.
    std::vector<float> block((samples < screen ? screen - samples : 0) * channels, kScopeNoValue);
    for (const TeethReplayRun& run : runs) {
        const ScopePlotted plotted = PlottedLevels(run.levels);
        for (uint32_t i = 0; i < run.count; ++i)
            block.insert(block.end(), plotted.begin(), plotted.begin() + channels);
    }
    m_graph->PushBlock(block, static_cast<int>(block.size() / std::max<size_t>(channels, 1)));
}

void CScopetDialog::OnButton(int control, int state) {
    if (m_graph == nullptr) return;
    if (m_graph->IsMarkButton(control)) {
        RestartTimeLabels();
        return;
    }
    // The sign chooses the mode: above zero enters History, below zero leaves it, and zero changes
    // nothing.
    if (const int change = m_graph->HistoryChangeOf(control, state); change != 0) ShowHistory(change > 0);
}

void CScopetDialog::OnScroll(float newPosition, float oldPosition) {
    if (m_graph != nullptr) m_graph->OnScroll(newPosition, oldPosition);
}

void CScopetDialog::OnMouse(int message, QPoint device) {
    if (m_graph == nullptr) return;
    switch (message) {
        case kCkMsgLeftDown:
            m_graph->CursorPress(device);
            break;
        case kCkMsgMouseMove:
            m_graph->CursorMove(device);
            break;
        case kCkMsgLeftUp:
            m_graph->CursorRelease();
            break;
        case kCkMsgRightUp:
            // The edit may destroy this graph, so a receiver must not run it inside this call.
            emit EditRequested();
            break;
        default:
            break;
    }
}

QString CScopetDialog::ValueText(int channelCount, int channel, float value) {
    if (channel < 0 || channel >= channelCount) return {};
    // The no-value mark is sorted out first, as the on/off test below would give it a level's
    // text.
    if (value == kScopeNoValue) return LoadResString(ScopeText::Inactive);
    return LoadResString(value != 0 ? TeethText::LevelOn : TeethText::LevelOff);
}

bool CScopetDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pageHolder && event->type() == QEvent::Resize && m_page != nullptr) {
        // The page is resized before Relayout, which has to place the graph's parts for the new
        // size. The event then still goes on to the base class, so the holder handles its own
        // resize as well.
        CkResizePage(m_page, m_pageHolder->size());
        if (m_graph != nullptr) m_graph->Relayout();
    }
    return QWidget::eventFilter(watched, event);
}
