/*
 * Turns the facts about one machine into gauge definitions. The model text is first reduced to a
 * model name, which sets two family flags that choose limits, titles and sensors. Builder then
 * runs its steps in a fixed order; a step looks up its variables by name, adds nothing when they
 * are absent, and otherwise appends filled DEVBOARDs to the shared m_gauges. No step reads
 * another's gauges, so the order decides only the order of the result.
 */
#include "dashboards/default_dashboard.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr uint32_t kFrench = 1036;
constexpr int kScopeChannels = 8;

// Machine families whose engines run lower speeds and other sensors.
constexpr std::array<const char*, 12> kModelsA = {"CV8-HD", "CV8-HDX", "MX12",  "MX12T", "MX16", "NR6",
                                                  "NR6T",   "TX10",    "TX10R", "VH8",   "VH8S", "VH12"};
// Families with a load throttle and an air throttle.
constexpr std::array<const char*, 2> kModelsB = {"LT4", "LT4A"};

// Colours are 0x00BBGGRR, with red in the low byte: 0x0000FF is red and 0xFF0000 is blue.
constexpr int32_t kYellow = 0x00FFFF, kGreen = 0x00FF00, kRed = 0x0000FF, kBlue = 0xFF0000,
                  kMagenta = 0xFF00FF;

struct Text {
    const char* english;
    const char* french;
};

// Keeps a reference to the facts, so they must outlive the builder. One builder serves one Build,
// because the finished list is moved out of it.
class Builder {
public:
    // The two lists share no name, so at most one flag is set; an unknown or empty model leaves
    // both false and takes the general limits.
    explicit Builder(const DefaultDashboardFacts& facts) : m_facts(facts) {
        const QString model = ModelOf(facts.modelText);
        m_a = IsModelListA(model);
        m_b = IsModelListB(model);
    }

    std::vector<DEVBOARD> Build() {
        Scope();
        Panel();
        IntakeBar();
        RailBar();
        ThrottleBars();
        Meter();
        Leds();
        return std::move(m_gauges);
    }

private:
    std::optional<StandardItem> Find(const char* name) const { return m_facts.find(name); }

    // One entry per language, in the given order: {1036, 1033} gives French, then English. With no
    // language listed a single English entry is returned, so the list is never empty.
    QStringList Texts(const Text& text) const {
        QStringList list;
        for (const uint32_t language : m_facts.languages)
            list.push_back(QString::fromUtf8(language == kFrench ? text.french : text.english));
        if (list.isEmpty()) list.push_back(QString::fromUtf8(text.english));
        return list;
    }
    // Returns as many null strings as Texts has entries, so a gauge without title or unit keeps
    // the same list length.
    QStringList Empty() const {
        return QStringList(std::max<int>(1, static_cast<int>(m_facts.languages.size())), QString());
    }

    static DEVBOARD New(GaugeType type) {
        DEVBOARD d;
        d.type = type;
        d.shown = 1;
        return d;
    }
    static void Colours(DEVBOARD& d, int32_t low, int32_t normal, int32_t high) {
        d.lowAlarmColour = low;
        d.normalColour = normal;
        d.highAlarmColour = high;
    }
    // Raw limits are signed 32-bit but stored in 16 bits. Clamping turns -40 into 0 and 70000 into
    // 65535, where a plain cast would wrap them to 65496 and 4464.
    static uint16_t Word(int64_t value) {
        return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, 0xFFFF));
    }

    // Later steps read code to learn what the last channel is: only 3 (a single throttle) and 11
    // (a single richness) are tested, and it is not copied into the DEVBOARD. The field high is a
    // display cap, applied together with the item's own maximum.
    struct Channel {
        int code;
        StandardItem item;
        Text title;
        int32_t high;
        uint32_t colour;
    };

    // Channels are gathered in order of priority, since the scope holds at most eight and late
    // ones are left out when room ends. Engine speed is required, and so is at least one more
    // channel.
    void Scope() {
        const std::optional<StandardItem> rpm = Find("ENGINE_RPMMES_0");
        if (!rpm) return;
        std::vector<Channel> channels;
        channels.push_back({1, *rpm, {"Engine speed", "Régime moteur"}, m_a || m_b ? 5000 : 8000, 12});
        if (auto torque = Find("ENGINE_TRQMES_0"))
            channels.push_back({2, *torque, {"Torque", "Couple"}, 3000, 7});
        // List A models show the pedal even when this throttle exists; other models use the pedal
        // only without it.
        if (auto throttle = Find("POS_THROTTLE_0"); throttle && !m_a) {
            channels.push_back({3, *throttle, {"Throttle angle", "Angle papillon"}, 1000, 10});
        } else if (auto pedal = Find("POS_THROTPED_0")) {
            channels.push_back({6, *pedal, {"Pedal angle", "Angle pédale"}, 1000, 10});
        }
        // A second throttle renames the first, which is the last channel if it was just added as
        // code 3. Otherwise, as on list A models, the second stands alone under the plain title.
        if (auto second = Find("POS_THROTTLE_1")) {
            if (channels.back().code == 3) {
                // This reference must not be used after the push_back below, which may reallocate
                // the vector.
                Channel& first = channels.back();
                first.code = 4;
                first.title = m_b ? Text{"Load throttle angle", "Angle papillon Charge"}
                                  : Text{"Throttle angle bank 1", "Angle papillon banc 1"};
                channels.push_back({5, *second,
                                    m_b ? Text{"Air throttle angle", "Angle papillon Air"}
                                        : Text{"Throttle angle bank 2", "Angle papillon banc 2"},
                                    1000, 2});
            } else {
                channels.push_back({3, *second, {"Throttle angle", "Angle papillon"}, 1000, 10});
            }
        }
        if (auto intake = Find("PRS_INTAKE_0"))
            channels.push_back({7, *intake, {"Intake pressure", "Pression admission"}, 3500, 11});
        if (auto airflow = Find("AFL_INTAKE_0"))
            channels.push_back({8, *airflow, {"Intake airflow", "Débit admission"}, m_a ? 1500 : 1000, 13});
        // At most six channels exist by now, so room matters from here on. Slots from 8 up get the
        // rail pressure on list A models only, and neither fuel pressure nor richness.
        const bool local = m_facts.slot < 8;
        auto room = [&] { return static_cast<int>(channels.size()) < kScopeChannels; };
        if (room() && (local || m_a)) {
            if (auto rail = Find("PRS_HFUEL_0"))
                channels.push_back(
                    {9, *rail, {"Fuel high pressure", "Haute pression carburant"}, m_a ? 20000 : 1500, 9});
        }
        if (room() && local) {
            if (auto fuel = Find("PRS_LFUEL_0"))
                channels.push_back({10, *fuel, {"Fuel pressure", "Pression carburant"}, 4000, 9});
        }
        const int32_t richnessHigh = m_a ? 1100 : 1400;
        if (room() && local) {
            if (auto lambda = Find("LAMBDA_0"))
                channels.push_back({11, *lambda, {"Richness", "Richesse"}, richnessHigh, 14});
        }
        // The first richness is renamed only when the second also fits: if LAMBDA_0 took the
        // eighth place, room() is false here and it keeps the plain title.
        if (room() && local) {
            if (auto lambda = Find("LAMBDA_1")) {
                if (channels.back().code == 11) {
                    Channel& first = channels.back();
                    first.code = 12;
                    first.title = {"Richness bank 1", "Richesse banc 1"};
                    channels.push_back(
                        {13, *lambda, {"Richness bank 2", "Richesse banc 2"}, richnessHigh, 15});
                } else {
                    channels.push_back({11, *lambda, {"Richness", "Richesse"}, richnessHigh, 14});
                }
            }
        }
        if (channels.size() > kScopeChannels) channels.resize(kScopeChannels);
        if (channels.size() < 2) return;
        DEVBOARD d = New(GaugeType::StackedScope);
        d.names = Texts({"Scope_Engine", "Scope_Moteur"});
        for (const Channel& c : channels) {
            d.variables.push_back(c.item.name);
            // Titles lie channel by channel: three channels in two languages give six entries, the
            // first channel's two languages coming first.
            d.titles.append(Texts(c.title));
            d.lowValues.push_back(Word(std::max<int32_t>(0, c.item.minimum)));
            // The smaller of cap and item maximum wins: under a cap of 8000, a maximum of 7000
            // stays and 9000 is cut to 8000.
            d.highValues.push_back(Word(std::min(c.high, c.item.maximum)));
            d.colourCodes.push_back(c.colour);
        }
        d.firstCount = 10;
        d.secondCount = 11;
        m_gauges.push_back(std::move(d));
    }

    void Panel() {
        const std::optional<StandardItem> temperature = Find("TEMP_ENGINE_0");
        if (!temperature) return;
        DEVBOARD d = New(GaugeType::Annunciator);
        d.names = Texts({"Pannel_Engine temperature", "Pannel_Température moteur"});
        d.titles = Texts({"Engine temperature", "Température moteur"});
        d.units = Empty();
        d.variables = {temperature->name};
        // These are max(323, minimum) and min(373, maximum): an item from 233 to 423 gets 323 and
        // 373, one from 330 to 360 keeps both its limits.
        d.alarmLow = Word(temperature->minimum < 324 ? 323 : temperature->minimum);
        d.alarmHigh = Word(temperature->maximum >= 373 ? 373 : temperature->maximum);
        d.alarmHysteresis = 400;
        Colours(d, kYellow, kGreen, kRed);
        m_gauges.push_back(std::move(d));
    }

    void IntakeBar() {
        std::optional<StandardItem> item = Find("PRS_INTAKE_0");
        // Taken before the airflow fallback, because afterwards item no longer tells which
        // variable was found, and name, unit, caps and counts depend on it.
        const bool pressure = item.has_value();
        if (!item) item = Find("AFL_INTAKE_0");
        if (!item) return;
        DEVBOARD d = New(GaugeType::VerticalBar);
        d.names = pressure ? Texts({"BarGraph_Intake pressure", "BarGraph_Pression admission"})
                           : Texts({"BarGraph_Intake airflow", "BarGraph_Débit admission"});
        d.titles = Empty();
        d.units =
            pressure ? Texts({"Bars", "Bars"}) : (m_a ? Texts({"g/str", "g/str"}) : Texts({"kg/h", "kg/h"}));
        d.variables = {item->name};
        d.lowValues = {Word(item->minimum)};
        d.centreValue = d.alarmLow = Word(item->minimum);
        d.highValues = {Word(std::min(item->maximum, pressure ? 3500 : (m_a ? 1600 : 1000)))};
        d.alarmHigh = Word(pressure ? std::min(item->maximum, 2500) : item->maximum);
        d.alarmHysteresis = 500;
        Colours(d, kYellow, kBlue, kRed);
        // Read as evenly spaced points from 0, the counts give round steps at the caps: 3500 in 7
        // steps of 500, 1600 in 8 of 200, 1000 in 10 of 100.
        d.firstCount = pressure ? 8 : (m_a ? 9 : 11);
        d.secondCount = 3;
        m_gauges.push_back(std::move(d));
    }

    void RailBar() {
        if (!m_a) return;
        const std::optional<StandardItem> rail = Find("PRS_HFUEL_0");
        if (!rail) return;
        DEVBOARD d = New(GaugeType::VerticalBar);
        d.names = Texts({"BarGraph_Fuel high pressure", "BarGraph_Haute Pression carburant"});
        d.titles = Texts({"Rail pressure", "Pression rampe"});
        d.units = Texts({"Bars", "Bars"});
        d.variables = {rail->name};
        d.lowValues = {Word(rail->minimum)};
        d.centreValue = d.alarmLow = Word(rail->minimum);
        // The alarm cap lies below the display cap: a maximum of 25000 is shown to 20000 with the
        // alarm at 18000, while 15000 serves for both.
        d.highValues = {Word(std::min(rail->maximum, 20000))};
        d.alarmHigh = Word(std::min(rail->maximum, 18000));
        d.alarmHysteresis = 250;
        Colours(d, kYellow, kMagenta, kRed);
        d.firstCount = 11;
        d.secondCount = 3;
        m_gauges.push_back(std::move(d));
    }

    // The alarm thresholds equal the ends of the display range. An item from -50 to 1200 gets 0
    // and 1000 for both pairs, and its centre is 0 as well, since Word clamps it.
    DEVBOARD ThrottleBar(const StandardItem& item, const Text& name, const Text& title,
                         int32_t normal) const {
        DEVBOARD d = New(GaugeType::HorizontalBar);
        d.names = Texts(name);
        d.titles = Texts(title);
        d.units = Texts({"thousandths", "millièmes"});
        d.variables = {item.name};
        d.lowValues = {Word(std::max<int32_t>(0, item.minimum))};
        d.alarmLow = d.lowValues.front();
        d.highValues = {Word(std::min(item.maximum, 1000))};
        d.alarmHigh = d.highValues.front();
        d.centreValue = Word(item.minimum);
        d.alarmHysteresis = 100;
        Colours(d, kYellow, normal, kRed);
        d.firstCount = 11;
        d.secondCount = 3;
        return d;
    }

    void ThrottleBars() {
        const std::optional<StandardItem> throttle0 = Find("POS_THROTTLE_0");
        const std::optional<StandardItem> pedal = Find("POS_THROTPED_0");
        const std::optional<StandardItem> throttle1 = Find("POS_THROTTLE_1");
        // Remembers whether the first bar is throttle 0, since a pedal bar or none may stand
        // there: only after throttle 0 is the second called bank 2. List B models name the second
        // as the air throttle either way.
        bool firstIsThrottle0 = false;
        if (throttle0 && !m_a) {
            firstIsThrottle0 = true;
            if (m_b) {
                m_gauges.push_back(ThrottleBar(
                    *throttle0, {"BarGraph_Charge throttle position", "BarGraph_Position papillon Charge"},
                    {"Load throttle position", "Position papillon Charge"}, 0x808000));
            } else if (throttle1) {
                m_gauges.push_back(ThrottleBar(
                    *throttle0, {"BarGraph_Throttle position bank 1", "BarGraph_Position papillon banc 1"},
                    {"Throttle position bank 1", "Position papillon banc 1"}, 0x808000));
            } else {
                m_gauges.push_back(ThrottleBar(*throttle0,
                                               {"BarGraph_Throttle position", "BarGraph_Position papillon"},
                                               {"Throttle position", "Position papillon"}, 0x808000));
            }
        } else if (pedal) {
            m_gauges.push_back(ThrottleBar(*pedal, {"BarGraph_Pedal position", "BarGraph_Position pédale"},
                                           {"Pedal position", "Position pédale"}, 0x808000));
        }
        if (!throttle1) return;
        if (m_b) {
            m_gauges.push_back(
                ThrottleBar(*throttle1, {"BarGraph_Air throttle position", "BarGraph_Position papillon Air"},
                            {"Air throttle position", "Position papillon Air"}, 0xFF00B3));
        } else if (firstIsThrottle0) {
            m_gauges.push_back(ThrottleBar(
                *throttle1, {"BarGraph_Throttle position bank 2", "BarGraph_Position papillon banc 2"},
                {"Throttle position bank 2", "Position papillon banc 2"}, 0xFF00B3));
        } else {
            m_gauges.push_back(ThrottleBar(*throttle1,
                                           {"BarGraph_Throttle position", "BarGraph_Position papillon"},
                                           {"Throttle position", "Position papillon"}, 0xFF00B3));
        }
    }

    void Meter() {
        const std::optional<StandardItem> rpm = Find("ENGINE_RPMMES_0");
        if (!rpm) return;
        DEVBOARD d = New(GaugeType::RoundMeter);
        d.names = Texts({"Meter_Engine speed", "Meter_Régime"});
        d.titles = Texts({"Engine rpm", "Régime moteur"});
        d.units = Texts({"rpm", "t/mn"});
        d.variables = {rpm->name};
        d.lowValues = {Word(std::max<int32_t>(0, rpm->minimum))};
        d.alarmLow = Word(rpm->minimum <= 1000 ? 1000 : rpm->minimum);
        const bool lower = m_a || m_b;
        // With a maximum of 6000, a model of either list gets 5000 and an alarm at 4500; other
        // models get 6000 for both.
        d.highValues = {Word(std::min(rpm->maximum, lower ? 5000 : 8000))};
        d.alarmHigh = Word(std::min(rpm->maximum, lower ? 4500 : 7000));
        d.firstCount = lower ? 11 : 9;
        d.secondCount = 9;
        Colours(d, kYellow, kGreen, kRed);
        d.backgroundColour = 0xFFFFFF;
        d.labelColour = 0x800000;
        d.needleColour = 0x404040;
        m_gauges.push_back(std::move(d));
    }

    DEVBOARD LedGraph(const StandardItem& item, const Text& name, const Text& title) const {
        DEVBOARD d = New(GaugeType::HorizontalLed);
        d.names = Texts(name);
        d.titles = Texts(title);
        d.units = Texts({"thousandths", "millièmes"});
        d.variables = {item.name};
        if (m_a) {
            d.alarmLow = Word(std::max<int32_t>(0, item.minimum));
            d.alarmHigh = Word(std::min(item.maximum, 900));
            d.alarmHysteresis = 200;
            Colours(d, kYellow, kGreen, kRed);
        } else {
            d.alarmLow = Word(item.minimum < 951 ? 950 : item.minimum);
            d.alarmHigh = Word(std::min(item.maximum, 1250));
            d.alarmHysteresis = 500;
            Colours(d, kRed, kGreen, kYellow);
        }
        // Segments are w wide but start every w / 2, so neighbours overlap by half. With lo 400
        // and hi 1400, w is 125: the first runs from 400 to 524, the second from 463 to 587, the
        // third from 525 to 649.
        const double lo = std::max<int32_t>(item.minimum, m_a ? 0 : 400);
        const double hi = std::min(item.maximum, m_a ? 1000 : 1400);
        const double w = (hi - lo) / 8;
        for (int m = 0; m < kMaxLedSegments; ++m) {
            const double s = lo + m * w / 2;
            const double end = s + w;
            const int64_t low = static_cast<int64_t>(std::ceil(s));
            int64_t high = static_cast<int64_t>(std::floor(end));
            // A whole-number end is left to the segment two places on, so 525 is not in the first
            // segment but opens the third.
            if (end == std::floor(end)) --high;
            d.lowValues.push_back(Word(low));
            d.highValues.push_back(Word(high));
        }
        // The outer segments are stretched to the item's own limits, so values outside lo to hi
        // still fall into one: with a minimum of 0 the first becomes 0 to 524.
        d.lowValues.front() = Word(item.minimum);
        d.highValues.back() = Word(item.maximum);
        // Runs after the stretch, because the tests read the final bounds. List A goes by the
        // upper one: a last segment stretched to 1000 gets 12, where 999 would get 14. Other
        // models go by the lower one: 838 gives 14, 900 gives 10 and 1150 gives 12.
        for (int m = 0; m < kMaxLedSegments; ++m) {
            const uint16_t low = d.lowValues[static_cast<size_t>(m)],
                           high = d.highValues[static_cast<size_t>(m)];
            uint32_t code;
            if (m_a) {
                code = high < 850 ? 10 : (high < 1000 ? 14 : 12);
            } else {
                code = low < 900 ? 14 : (low < 1100 ? 10 : 12);
            }
            d.colourCodes.push_back(code);
        }
        return d;
    }

    // A bank carries its number only when the other is present too; a lone LAMBDA_1 takes the same
    // plain name as a lone LAMBDA_0.
    void Leds() {
        const std::optional<StandardItem> bank1 = Find("LAMBDA_0");
        const std::optional<StandardItem> bank2 = Find("LAMBDA_1");
        if (bank1) {
            m_gauges.push_back(
                bank2
                    ? LedGraph(*bank1, {"LedGraph_Richness bank 1", "LedGraph_Richesse banc 1"},
                               {"Richness banc 1", "Richesse banc 1"})
                    : LedGraph(*bank1, {"LedGraph_Richness", "LedGraph_Richesse"}, {"Richness", "Richesse"}));
        }
        if (bank2) {
            m_gauges.push_back(
                bank1
                    ? LedGraph(*bank2, {"LedGraph_Richness bank 2", "LedGraph_Richesse banc 2"},
                               {"Richness banc 2", "Richesse banc 2"})
                    : LedGraph(*bank2, {"LedGraph_Richness", "LedGraph_Richesse"}, {"Richness", "Richesse"}));
        }
    }

    const DefaultDashboardFacts& m_facts;
    bool m_a = false;
    bool m_b = false;
    std::vector<DEVBOARD> m_gauges;
};

// Accepts signed decimal and 0x hexadecimal, with blanks around. An empty field, a bare 0x and a
// value beyond signed 64 bits do not count as numbers.
bool IsNumber(const QString& field) {
    bool ok = false;
    const QString t = field.trimmed();
    if (t.isEmpty()) return false;
    t.toLongLong(&ok, 10);
    if (!ok && (t.startsWith(QStringLiteral("0x")) || t.startsWith(QStringLiteral("0X"))))
        t.mid(2).toLongLong(&ok, 16);
    return ok;
}

template <size_t N>
bool InList(const QString& model, const std::array<const char*, N>& list) {
    return !model.isEmpty() && std::any_of(list.begin(), list.end(),
                                           [&](const char* name) { return model == QLatin1String(name); });
}

}  // namespace

// Walks from the right, cutting off numeric fields: X:NR6:0x10:5 loses 5 and 0x10 and returns NR6.
// Text before the first colon is never considered, so NR6:5 gives an empty model, and so does an
// empty field met on the way, as in X:NR6::5.
QString ModelOf(const QString& text) {
    QString rest = text;
    for (qsizetype colon = rest.lastIndexOf(QLatin1Char(':')); colon >= 0;
         colon = rest.lastIndexOf(QLatin1Char(':'))) {
        const QString field = rest.mid(colon + 1);
        if (!IsNumber(field)) return field.trimmed();
        rest.truncate(colon);
    }
    return {};
}

bool IsModelListA(const QString& model) {
    return InList(model, kModelsA);
}
bool IsModelListB(const QString& model) {
    return InList(model, kModelsB);
}

std::vector<DEVBOARD> MakeDefaultDashboard(const DefaultDashboardFacts& facts) {
    return Builder(facts).Build();
}
