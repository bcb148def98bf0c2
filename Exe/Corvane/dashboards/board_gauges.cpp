// New gauges on a board: the automatic dashboard and the "create a graph" entries.

#include "dashboards/board.h"
#include "dashboards/default_dashboard.h"
#include "dataitems/numeric_item.h"
#include "machine/machine.h"
#include "tuneware/corv_twr.h"

namespace {

constexpr uint32_t kModelItem = 1;

/// The name pattern of a new gauge of each group.
constexpr const char* kNewNames[kGroupKindCount] = {"Pannel_%1", "BarGraph_%1", "LedGraph_%1", "Meter_%1",
                                                    "Scope_%1"};

}  // namespace

void CCorvBoard::CreateDefaultDashboard() {
    MakeDefaultDashboard();
}

bool CCorvBoard::MakeDefaultDashboard() {
    DefaultDashboardFacts facts;
    // The dashboard is made as the data go online, before any value was read: an item counts
    // when it could be shown; its gauges appear once its value is valid.
    facts.find = [this](const std::string& name) -> std::optional<StandardItem> {
        const CCorvDatDat* item = m_machine.FindDatByName(name);
        if (item == nullptr || !item->IsShown() || !IsDisplayableItemId(item->DataId())) return std::nullopt;
        const auto* numeric = dynamic_cast<const CCorvDatNum*>(item);
        if (numeric == nullptr) return std::nullopt;
        return StandardItem{item->Name(), numeric->RawMinimum(), numeric->RawMaximum()};
    };
    if (CCorvDatDat* model = m_machine.FindDat(kModelItem)) facts.modelText = model->FormatCell(0, 0);
    facts.slot = m_machine.Slot();
    if (const CCorvTwr* tuneware = m_machine.Tuneware();
        tuneware != nullptr && !tuneware->Languages().empty())
        facts.languages = tuneware->Languages();
    BoardDefinition definition;
    definition.gauges = ::MakeDefaultDashboard(facts);
    if (definition.gauges.empty()) return false;
    LoadDefinition(definition);
    return true;
}

AddResult CCorvBoard::NewGauge(GaugeType type, int dataId) {
    const int kind = GroupKindOf(type);
    GaugeEditors* editors = m_host.Editors();
    if (kind < 0 || editors == nullptr || !editors->HasEditor(type)) return AddResult::Refused;
    DEVBOARD d;
    d.type = type;
    d.shown = 1;
    const CCorvDatDat* item = dataId >= 0 ? m_machine.FindDat(static_cast<uint32_t>(dataId)) : nullptr;
    d.variables = {item != nullptr ? item->Name() : std::string()};
    const auto* numeric = dynamic_cast<const CCorvDatNum*>(item);
    const int32_t low = numeric != nullptr ? numeric->RawMinimum() : 0;
    const int32_t high = numeric != nullptr ? numeric->RawMaximum() : 0xFFFF;
    const auto word = [](int32_t v) { return static_cast<uint16_t>(std::clamp<int32_t>(v, 0, 0xFFFF)); };
    const std::vector<int>& group = m_groups[static_cast<size_t>(kind)];
    const auto hole = std::find(group.begin(), group.end(), kHole);
    const int number = static_cast<int>(hole - group.begin()) + 1;
    const QString name = QString::fromLatin1(kNewNames[kind]).arg(number);
    const int languages = LanguageCount();
    for (int l = 0; l < languages; ++l) {
        d.names.push_back(name);
        d.titles.push_back(QString());
        if (type != GaugeType::MixedScope) d.units.push_back(QString());
    }
    const auto alarms = [&] {
        d.alarmLow = word(low);
        d.alarmHigh = word(high);
        d.alarmHysteresis = 500;
        d.lowAlarmColour = 0x00FFFF;
        d.normalColour = 0x00FF00;
        d.highAlarmColour = 0x0000FF;
    };
    switch (type) {
        case GaugeType::Annunciator:
            alarms();
            break;
        case GaugeType::HorizontalBar:
            d.lowValues = {word(low)};
            d.highValues = {word(high)};
            d.centreValue = word(low);
            alarms();
            d.firstCount = 6;
            d.secondCount = 3;
            break;
        case GaugeType::HorizontalLed:
            d.colourCodes = {11};
            d.lowValues = {word(low)};
            d.highValues = {word(high)};
            alarms();
            break;
        case GaugeType::RoundMeter:
        case GaugeType::HalfMeter:
            d.lowValues = {word(low)};
            d.highValues = {word(high)};
            d.alarmLow = word(low);
            d.alarmHigh = word(high);
            d.lowAlarmColour = 0x00FFFF;
            d.normalColour = 0x00FF00;
            d.highAlarmColour = 0x0000FF;
            d.backgroundColour = 0xFFFFFF;
            d.labelColour = 0x800000;
            d.needleColour = 0x404040;
            d.firstCount = d.secondCount = type == GaugeType::RoundMeter ? 9 : 5;
            break;
        case GaugeType::MonoScope:
        case GaugeType::MixedScope:
            d.lowValues = {word(low)};
            d.highValues = {word(high)};
            d.colourCodes = {11};
            d.firstCount = 10;
            d.secondCount = 11;
            break;
        default:
            return AddResult::Refused;
    }
    const uint32_t generation = m_generation;
    if (!editors->Edit(*this, d, EditorMode::Create, m_host.MainWindow())) return AddResult::Refused;
    // Ticks ran under the editor: the board may be gone, or cleared with its TuneWare.
    if (!IsLiveBoard(this) || m_generation != generation) return AddResult::Refused;
    return PlaceNewElement(d);
}
