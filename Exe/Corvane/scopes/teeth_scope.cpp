#include "scopes/teeth_scope.h"

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "scopes/teeth_gauge_context.h"
#include "scopes/scope_texts.h"
#include "scopes/teeth_texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <set>

namespace {

constexpr CkColour kBackground = 0xD0D0D0;
constexpr float kLevelHigh = 58982.0f;  ///< an "on" level sits at 0.9 of the default range
constexpr int kValueSlots = 8;
constexpr int kTagRow = 42;  ///< one lane tag as the gauge library reads them
constexpr float kKeptFraction = 0.0f;
constexpr int kLineStep = 1;
constexpr int kLaneLineWidth = 2;
constexpr float kLaneFraction = 0.8f;
constexpr int kTimeLabelsBelow = 3;
constexpr QRectF kPlotArea{0.16, 0.04, 0.82, 0.84};

/// The scopes alive, so that a value text never reaches a scope that is gone.
std::set<const CScopetDialog*>& LiveScopes() {
    static std::set<const CScopetDialog*> scopes;
    return scopes;
}

const char* TestValueCallback(uint32_t /*identifier*/, float value, int channel) {
    static std::string text;
    // Every teeth scope has its lanes in the same order; the widest one decides.
    int channels = 0;
    for (const CScopetDialog* scope : LiveScopes()) channels = std::max(channels, scope->ChannelCount());
    text = ToCp1252(CScopetDialog::ValueText(channels, channel, value));
    return text.c_str();
}

}  // namespace

/// A right click on the graph asks the owner for the editor.
intptr_t TeethGraphProc(QWidget* window, int message, intptr_t /*wParam*/, intptr_t /*lParam*/) {
    if (message != kCkMsgRightUp) return 0;
    for (QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        if (auto* scope = qobject_cast<CScopetDialog*>(w)) {
            emit scope->EditRequested();
            return 1;
        }
    }
    return 0;
}

CScopetDialog::CScopetDialog(QWidget* owner, int slot, const TDNBOARD& definition,
                             const TeethTestStatus& status)
    : QWidget(owner), m_slot(slot), m_definition(definition), m_status(status) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xD0, 0xD0, 0xD0));
    setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_pageHolder = new QWidget(this);
    m_pageHolder->setMinimumSize(320, 160);
    m_pageHolder->installEventFilter(this);
    layout->addWidget(m_pageHolder, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    m_history = new QPushButton(LoadResString(ScopeText::HistoryButton), this);
    m_history->setCheckable(true);
    m_history->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(m_history);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_history, &QPushButton::toggled, this, [this](bool on) {
        if (!ShowHistory(on)) {
            const QSignalBlocker block(m_history);
            m_history->setChecked(m_inHistory);
        }
    });
    LiveScopes().insert(this);
}

CScopetDialog::~CScopetDialog() {
    LiveScopes().erase(this);
    Release();
}

void CScopetDialog::Release() {
    TeethGauges::Current();
    if (m_page != nullptr) KillRTPage(m_page->number);
    if (m_dataSet != 0) WRFreeDynDataSet(m_dataSet);
    m_page = nullptr;
    m_graph = nullptr;
    m_dataSet = 0;
    m_lanes = 0;
    m_labels = 0;
    m_inHistory = false;
}

bool CScopetDialog::Build() {
    RTContext& context = TeethGauges::Current();
    const int channels = ChannelCount();
    if (channels == 0) return false;
    std::vector<char> tags(static_cast<size_t>(channels) * kTagRow, '\0');
    std::vector<int> widths(static_cast<size_t>(channels), kLaneLineWidth);
    std::vector<int> colours;
    for (int i = 0; i < channels; ++i) {
        const std::string title = ToCp1252(m_definition.channelTitles[i]);
        std::memcpy(&tags[static_cast<size_t>(i) * kTagRow], title.data(),
                    std::min<size_t>(title.size(), kTagRow - 1));
        const size_t c = static_cast<size_t>(i);
        colours.push_back(c < m_definition.colourCodes.size() ? static_cast<int>(m_definition.colourCodes[c])
                                                              : 0);
    }
    m_dataSet = WRDefineDynDataSet("", channels, "", nullptr, kHistoryLength, &TestValueCallback);
    const QString pageName = QStringLiteral("PAGETESTDNT%1").arg(m_slot);
    m_page = m_dataSet != 0 ? CkCreatePage(&context, 0, m_pageHolder, pageName, kBackground) : nullptr;
    m_graph = m_page != nullptr ? CkCreateGraph(m_page, QRectF(0, 0, 1, 1)) : nullptr;
    if (m_graph == nullptr) {
        Release();
        return false;
    }
    m_page->user = this;
    m_page->window->show();
    CkSetBackground(m_graph, kBackground);
    CkSetPlotArea(m_graph, kPlotArea);
    const double span =
        std::clamp(m_definition.timeScope, TeethScopeSpan::Minimum, TeethScopeSpan::Maximum) / 10.0;
    CkSetWorld(m_graph, 0, span, 0, 1);
    const int marks = std::max(2, m_definition.timeMarks);
    const int axis = WRDrawTimeAxis(m_graph, static_cast<float>(span / (marks - 1)), 1, 0, 1, 0);
    m_labels = axis != 0 ? WRLabelTimeAxis(m_graph, axis, kTimeLabelsBelow, 0, 1, 0, 0, 0, 0, 0, nullptr) : 0;
    m_lanes = WRSetStackedGraph(m_graph, m_dataSet, kSecondsPerSample, kKeptFraction, 1, kLineStep,
                                kLaneFraction, nullptr, widths.data(), colours.data());
    if (m_lanes == 0) {
        Release();
        return false;
    }
    WRLogicTagsPtr(m_graph, 0, -1, -1, 0, tags.data(), m_lanes);
    if (m_labels != 0) WRStartTimeLabelsUpdate(m_graph, m_labels, m_lanes);
    CkSetGraphProc(m_graph, &TeethGraphProc);
    m_pushed = 0;
    LayOut();
    return true;
}

bool CScopetDialog::Rebuild(const TDNBOARD& definition) {
    Release();
    m_definition = definition;
    {
        const QSignalBlocker block(m_history);
        m_history->setChecked(false);
    }
    return Build();
}

void CScopetDialog::StoreStatus(const TeethTestStatus& status) {
    m_status = status;
    if (m_inHistory) return;
    m_ring[static_cast<size_t>(m_ringIndex)] = status;
    if (++m_ringIndex == kRingLength) {
        m_ringIndex = 0;
        m_ringWrapped = true;
    }
}

std::vector<float> CScopetDialog::Plotted(const TDNBOARD& definition, uint32_t levels) {
    const size_t channels = static_cast<size_t>(TeethChannelCount(definition));
    std::vector<float> values(std::max<size_t>(channels, kValueSlots), kNoValue);
    for (size_t i = 0; i < channels; ++i) {
        const float low = i < definition.lowValues.size() ? definition.lowValues[i] : 0.0f;
        const float high = i < definition.highValues.size() ? definition.highValues[i] : 0xFFFF;
        const float raw = (levels & (1u << i)) != 0 ? kLevelHigh : 0.0f;
        values[i] = high != low ? (raw - low) / (high - low) : 0.0f;
    }
    return values;
}

void CScopetDialog::Push() {
    if (m_inHistory || m_dataSet == 0) return;
    TeethGauges::Current();
    // Only as many lanes as the status tests: a status with fewer sensors leaves the rest off.
    std::vector<float> values = Plotted(m_definition, m_status.TestedLevels());
    WRUpdateData(m_dataSet, values.data(), m_graph);
    ++m_pushed;
}

void CScopetDialog::Redraw() {
    if (m_graph == nullptr || m_inHistory) return;
    TeethGauges::Current();
    WRDrawScroll(m_graph, m_lanes);
}

void CScopetDialog::RestartTimeLabels() {
    if (m_graph == nullptr || m_labels == 0) return;
    TeethGauges::Current();
    WRResetTimeLabels(m_graph, m_labels, 0);
}

bool CScopetDialog::ShowHistory(bool on) {
    if (m_graph == nullptr || on == m_inHistory) return false;
    TeethGauges::Current();
    if (on) {
        // The data set's history holds the newest 30000 samples: the view browses them as they are.
        float effective = 0;
        if (WRShowHist(m_graph, m_lanes, 0, 0, &effective) == 0) return false;
        m_inHistory = true;
        return true;
    }
    WRResumeScroll(m_graph, m_lanes);
    WRResetScroll(m_graph, m_lanes);
    m_inHistory = false;
    return true;
}

QString CScopetDialog::ValueText(int channelCount, int channel, float value) {
    if (channel < 0 || channel >= channelCount) return {};
    if (value == kNoValue) return LoadResString(ScopeText::Inactive);
    return LoadResString(value != 0 ? TeethText::LevelOn : TeethText::LevelOff);
}

void CScopetDialog::LayOut() {
    if (m_page != nullptr) CkResizePage(m_page, m_pageHolder->size());
}

bool CScopetDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pageHolder && event->type() == QEvent::Resize) LayOut();
    return QWidget::eventFilter(watched, event);
}
