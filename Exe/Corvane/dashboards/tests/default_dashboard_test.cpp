// The automatic dashboard built from the machine's standard variables.
#include "dashboards/default_dashboard.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Stands in for a machine: a test lists the variables it has, and Build hands them to
// MakeDefaultDashboard through a lookup. A variable that is not listed reads as absent.
struct Machine {
    std::map<std::string, StandardItem> items;
    QString model;
    int slot = 0;
    std::vector<uint32_t> languages{1033};

    // Returns itself so that calls can be chained. A second call for the same name replaces the
    // earlier range.
    Machine& With(const std::string& name, int32_t min, int32_t max) {
        items[name] = {name, min, max};
        return *this;
    }
    [[nodiscard]] std::vector<DEVBOARD> Build() const {
        DefaultDashboardFacts facts;
        facts.find = [this](const std::string& name) -> std::optional<StandardItem> {
            const auto found = items.find(name);
            if (found == items.end()) return std::nullopt;
            return found->second;
        };
        facts.modelText = model;
        facts.slot = slot;
        facts.languages = languages;
        return MakeDefaultDashboard(facts);
    }
};

// Returns the gauge number nth, from 0, of the type, or null when there are fewer. nth drops only
// on a type match, because && skips the decrement otherwise. The pointer goes into the caller's
// vector and is valid only while that stays alive and unchanged.
const DEVBOARD* OfType(const std::vector<DEVBOARD>& gauges, GaugeType type, int nth = 0) {
    for (const DEVBOARD& d : gauges) {
        if (d.type == type && nth-- == 0) return &d;
    }
    return nullptr;
}

TEST(Model, IsTheLastFieldThatIsNoNumber) {
    // The last field that is not a number wins, and hexadecimal counts as a number: 042 is passed
    // over for V8, 0x1F for MX12. The first field does not count, so "MX12" alone and "A:12:34"
    // give an empty model.
    const std::pair<const char*, const char*> cases[] = {
        {"HALVER:DEMO:V8:042", "V8"}, {"HALVER:MX12:0x1F", "MX12"}, {"MX12", ""}, {"", ""}, {"A:12:34", ""}};
    for (const auto& [text, model] : cases) EXPECT_EQ(ModelOf(QString::fromLatin1(text)), model) << text;
    EXPECT_TRUE(IsModelListA(QStringLiteral("MX12")));
    EXPECT_TRUE(IsModelListB(QStringLiteral("LT4")));
    EXPECT_FALSE(IsModelListA(QStringLiteral("V8")));
}

TEST(DefaultDashboard, AFullEngineGetsItsGaugesInOrder) {
    Machine m;
    m.With("ENGINE_RPMMES_0", 0, 9000).With("ENGINE_TRQMES_0", 0, 4000).With("POS_THROTTLE_0", 0, 1000);
    m.With("PRS_INTAKE_0", 0, 3500).With("TEMP_ENGINE_0", 233, 423).With("LAMBDA_0", 0, 2000);
    const std::vector<DEVBOARD> gauges = m.Build();
    std::vector<GaugeType> types;
    types.reserve(gauges.size());
    for (const DEVBOARD& d : gauges) types.push_back(d.type);
    EXPECT_EQ(types, (std::vector<GaugeType>{GaugeType::StackedScope, GaugeType::Annunciator,
                                             GaugeType::VerticalBar, GaugeType::HorizontalBar,
                                             GaugeType::RoundMeter, GaugeType::HorizontalLed}));
    const DEVBOARD& scope = gauges.front();
    EXPECT_EQ(scope.variables, (std::vector<std::string>{"ENGINE_RPMMES_0", "ENGINE_TRQMES_0",
                                                         "POS_THROTTLE_0", "PRS_INTAKE_0", "LAMBDA_0"}));
    // Each high value is the smaller of a limit and the item's own maximum: 9000 is cut to 8000,
    // 4000 to 3000 and 2000 to 1400, while 1000 and 3500 equal the items' maxima.
    EXPECT_EQ(scope.highValues, (std::vector<uint16_t>{8000, 3000, 1000, 3500, 1400}));
    EXPECT_EQ(scope.colourCodes, (std::vector<uint32_t>{12, 7, 10, 11, 14}));
    EXPECT_EQ(scope.firstCount, 10);
    EXPECT_EQ(scope.secondCount, 11);
    const DEVBOARD* panel = OfType(gauges, GaugeType::Annunciator);
    EXPECT_EQ(panel->alarmLow, 323);
    EXPECT_EQ(panel->alarmHigh, 373);
    EXPECT_EQ(panel->units, QStringList{QString()});
    const DEVBOARD* meter = OfType(gauges, GaugeType::RoundMeter);
    EXPECT_EQ(meter->highValues, (std::vector<uint16_t>{8000}));
    EXPECT_EQ(meter->alarmLow, 1000);
    EXPECT_EQ(meter->alarmHigh, 7000);
    EXPECT_EQ(meter->firstCount, 9);
    // The builder leaves every rectangle at its default, so the gauges still have to be laid out
    // afterwards.
    for (const DEVBOARD& d : gauges) EXPECT_EQ(d.rect, BoardRect{});
}

TEST(DefaultDashboard, HighValuesAreBoundedByTheItemsOwnMaximum) {
    Machine m;
    m.With("ENGINE_RPMMES_0", 0, 3000).With("ENGINE_TRQMES_0", 0, 4000);
    const std::vector<DEVBOARD> gauges = m.Build();
    EXPECT_EQ(gauges.front().highValues.front(), 3000);
    EXPECT_EQ(OfType(gauges, GaugeType::RoundMeter)->highValues.front(), 3000);
}

TEST(DefaultDashboard, WithoutEngineSpeedThereIsNoScopeAndNoMeter) {
    Machine m;
    m.With("TEMP_ENGINE_0", 233, 423).With("POS_THROTPED_0", 0, 1000).With("AFL_INTAKE_0", 0, 1000);
    const std::vector<DEVBOARD> gauges = m.Build();
    EXPECT_EQ(OfType(gauges, GaugeType::StackedScope), nullptr);
    EXPECT_EQ(OfType(gauges, GaugeType::RoundMeter), nullptr);
    const DEVBOARD* bar = OfType(gauges, GaugeType::VerticalBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->names, QStringList{"BarGraph_Intake airflow"});
    EXPECT_EQ(bar->units, QStringList{"kg/h"});
    EXPECT_EQ(OfType(gauges, GaugeType::HorizontalBar)->names, QStringList{"BarGraph_Pedal position"});
}

TEST(DefaultDashboard, ASingleScopeChannelBuildsNoScope) {
    Machine m;
    // Engine speed is present, so it is the number of channels that prevents the scope here,
    // unlike in the test above.
    m.With("ENGINE_RPMMES_0", 0, 9000);
    const std::vector<DEVBOARD> gauges = m.Build();
    EXPECT_EQ(OfType(gauges, GaugeType::StackedScope), nullptr);
}

TEST(DefaultDashboard, RichnessSegmentsOverlapByHalfAndCoverTheWholeRange) {
    Machine m;
    m.With("LAMBDA_0", 0, 2000);
    const std::vector<DEVBOARD> gauges = m.Build();
    const DEVBOARD* led = OfType(gauges, GaugeType::HorizontalLed);
    ASSERT_NE(led, nullptr);
    // 400 to 1400 in eighths of 125, starting every 62.5.
    EXPECT_EQ(led->lowValues, (std::vector<uint16_t>{0, 463, 525, 588, 650, 713, 775, 838, 900, 963, 1025,
                                                     1088, 1150, 1213, 1275}));
    // A segment ends one below the rounded start of the one two places on: 524 before 525, 587
    // before 588. The last would end at 1399 but is stretched to the item's maximum of 2000.
    EXPECT_EQ(led->highValues, (std::vector<uint16_t>{524, 587, 649, 712, 774, 837, 899, 962, 1024, 1087,
                                                      1149, 1212, 1274, 1337, 2000}));
    EXPECT_EQ(led->colourCodes,
              (std::vector<uint32_t>{14, 14, 14, 14, 14, 14, 14, 14, 10, 10, 10, 10, 12, 12, 12}));
    EXPECT_EQ(led->names, QStringList{"LedGraph_Richness"});
}

TEST(DefaultDashboard, EveryLanguageOfTheTunewareGetsItsText) {
    Machine m;
    m.languages = {1033, 1036};
    m.With("ENGINE_RPMMES_0", 0, 9000).With("LAMBDA_0", 0, 2000).With("LAMBDA_1", 0, 2000);
    const std::vector<DEVBOARD> gauges = m.Build();
    const DEVBOARD& scope = gauges.front();
    EXPECT_EQ(scope.names, (QStringList{"Scope_Engine", "Scope_Moteur"}));
    // The texts of one channel stand together, one per language, in the order of languages.
    // Counting from 0, channel c in language l is entry 2 * c + l here, so the French text of
    // channel 2 is entry 5.
    EXPECT_EQ(scope.titles, (QStringList{"Engine speed", "Régime moteur", "Richness bank 1",
                                         "Richesse banc 1", "Richness bank 2", "Richesse banc 2"}));
    EXPECT_EQ(OfType(gauges, GaugeType::HorizontalLed, 1)->names,
              (QStringList{"LedGraph_Richness bank 2", "LedGraph_Richesse banc 2"}));
    EXPECT_EQ(OfType(gauges, GaugeType::RoundMeter)->units, (QStringList{"rpm", "t/mn"}));
}

TEST(DefaultDashboard, ListedModelsTakeTheirOwnLimits) {
    Machine m;
    // The trailing 7 is a number, so the model is MX12, one that IsModelListA accepts.
    m.model = QStringLiteral("HALVER:MX12:7");
    m.With("ENGINE_RPMMES_0", 0, 9000).With("ENGINE_TRQMES_0", 0, 4000).With("POS_THROTTLE_0", 0, 1000);
    m.With("POS_THROTPED_0", 0, 1000);
    const std::vector<DEVBOARD> gauges = m.Build();
    // The throttle gives way to the pedal, and the engine speed ends at 5000.
    EXPECT_EQ(gauges.front().variables,
              (std::vector<std::string>{"ENGINE_RPMMES_0", "ENGINE_TRQMES_0", "POS_THROTPED_0"}));
    EXPECT_EQ(gauges.front().highValues.front(), 5000);
    const DEVBOARD* meter = OfType(gauges, GaugeType::RoundMeter);
    EXPECT_EQ(meter->highValues.front(), 5000);
    EXPECT_EQ(meter->alarmHigh, 4500);
    // The count does not grow with the high value: 8000 goes with 9 in the full engine test, 5000
    // with 11 here.
    EXPECT_EQ(meter->firstCount, 11);
}

}  // namespace
