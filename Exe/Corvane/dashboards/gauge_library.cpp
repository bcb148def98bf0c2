// The program's gauge context, its pages and data sets, and the lookups behind the library's
// alarm, button and scroll procedures.

#include "dashboards/gauge_library.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dashboards/dashboards_texts.h"

#include <QWidget>
#include <algorithm>
#include <map>

namespace {

/// The name of a data set is cut by the library; the narrow texts here never exceed its fields.
constexpr int kChannelNameBytes = 32;

struct Registry {
    RTContext context;
    bool ready = false;
    int pageNames = 0;
    std::map<int, KpDynData*> dataSets;
    std::map<CkGraph*, GraphControlHandler*> graphs;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void KpAlarmCallback(int dataSet, int channel, int kind, float value, int state) {
    const auto& sets = TheRegistry().dataSets;
    const auto found = sets.find(dataSet);
    if (found != sets.end()) found->second->OnAlarm(channel, kind, value, state);
}

}  // namespace

RTContext& GaugeContext() {
    Registry& registry = TheRegistry();
    if (!registry.ready) {
        CkInitContext(&registry.context);
        // The default valid range of a context holds the marker -65536 of a value that is not
        // there (a scope channel without data).
        InitRTDll(&registry.context);
        registry.ready = true;
    }
    return registry.context;
}

void KpMakeContextCurrent() {
    InitRTDll(&GaugeContext());
    WRSetAlarmProc(KpAlarmCallback);
}

bool KpCheckChartkitVersion() {
    KpMakeContextCurrent();
    int minor = 0;
    return AcceptChartkitVersion(CkVersion(&minor));
}

bool AcceptChartkitVersion(int major) {
    if (major >= kOldestChartkitMajor) return true;
    ShowBox(LoadResString(BoardText::OldChartingLibrary) + QLatin1Char('\n') +
                LoadResString(BoardText::ProgramWillAbort),
            Box::IconError);
    return false;
}

void KpReleaseResources() {
    Registry& registry = TheRegistry();
    if (!registry.ready) return;
    RTCleanup(&registry.context);
    registry.ready = false;
}

bool GaugeLibraryInUse() {
    return TheRegistry().ready;
}

int KpLiveDataSets() {
    return static_cast<int>(TheRegistry().dataSets.size());
}

CkPage* CreateGaugePage(QWidget* parent, uint32_t colour, void (*build)(CkPage*), void* user) {
    KpMakeContextCurrent();
    Registry& registry = TheRegistry();
    CkPage* page = CkCreatePage(&registry.context, 0, parent,
                                QStringLiteral("PAGE%1").arg(registry.pageNames + 1), colour);
    if (page == nullptr) return nullptr;
    ++registry.pageNames;
    page->build = build;
    page->user = user;
    return page;
}

void KillGaugePage(CkPage* page) {
    if (page == nullptr) return;
    KpMakeContextCurrent();
    QWidget* window = page->window;
    const int number = page->number;
    if (window != nullptr) {
        // The page window takes its page with it.
        delete window;
    } else {
        KillRTPage(number);
    }
}

std::unique_ptr<KpDynData> KpDynData::Define(const std::string& name, int channels, const std::string& units,
                                             const std::vector<std::string>& channelNames, int historyLength,
                                             DkDisplayValueProc displayValue) {
    KpMakeContextCurrent();
    std::vector<char> names;
    if (!channelNames.empty()) {
        names.assign(static_cast<size_t>(channels) * kChannelNameBytes, '\0');
        for (size_t c = 0; c < channelNames.size() && c < static_cast<size_t>(channels); ++c) {
            const std::string& text = channelNames[c];
            std::copy_n(text.begin(), std::min<size_t>(text.size(), kChannelNameBytes - 1),
                        names.begin() + static_cast<std::ptrdiff_t>(c * kChannelNameBytes));
        }
    }
    const int id = WRDefineDynDataSet(name.c_str(), channels, units.c_str(),
                                      names.empty() ? nullptr : names.data(), historyLength, displayValue);
    if (id == 0) return nullptr;
    std::unique_ptr<KpDynData> set(new KpDynData(id));
    TheRegistry().dataSets[id] = set.get();
    return set;
}

KpDynData::KpDynData(int id) : m_id(id) {}

KpDynData::~KpDynData() {
    if (m_id == 0) return;
    KpMakeContextCurrent();
    if (WRFreeDynDataSet(m_id) != 0) TheRegistry().dataSets.erase(m_id);
    m_id = 0;
}

void KpDynData::UpdateData(float* values, CkGraph* graph) const {
    KpMakeContextCurrent();
    WRUpdateData(m_id, values, graph);
}

void RegisterGraphHandler(CkGraph* graph, GraphControlHandler* handler) {
    if (graph != nullptr) TheRegistry().graphs[graph] = handler;
}

void UnregisterGraphHandler(CkGraph* graph) {
    TheRegistry().graphs.erase(graph);
}

int KpGraphButtonCallback(DkGraph graph, int control, int state, int data) {
    const auto& graphs = TheRegistry().graphs;
    const auto found = graphs.find(graph);
    return found != graphs.end() && found->second != nullptr
               ? found->second->OnButtonChange(control, state, data)
               : 0;
}

int KpGraphScrollCallback(DkGraph graph, int control, float* newPosition, float* oldPosition) {
    const auto& graphs = TheRegistry().graphs;
    const auto found = graphs.find(graph);
    if (found == graphs.end() || found->second == nullptr || newPosition == nullptr || oldPosition == nullptr)
        return 0;
    return found->second->OnScrollChange(control, *newPosition, *oldPosition);
}
