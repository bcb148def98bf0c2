// The single-variable layer: item facts, data set and alarms, value scaling and value texts.

#include "dashboards/single_gauge.h"

#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "dashboards/board.h"
#include "dashboards/dashboards_texts.h"
#include "dataitems/item_state.h"
#include "dataitems/numeric_item.h"
#include "machine/machine.h"

#include <cmath>
#include <variant>

namespace {

constexpr int kMaxTitleCharacters = 127;
constexpr int kHysteresisUnits = 10000;
constexpr int32_t kExactColourFlag = 0x01000000;
constexpr int32_t kRgbMask = 0x00FFFFFF;

}  // namespace

// Works on the normalised scale, so range must not be 0; ScaleRange sees to that. With scaleLow 0,
// range 100, alarms at 20 and 80 and a hysteresis of 500, high is 0.81, low is 0.19 and the
// hysteresis is 60 * 500 / 10000 / 100 = 0.03.
AlarmLevels ComputeAlarmLevels(int scaleLow, int range, int alarmLow, int alarmHigh, int hysteresis) {
    const float r = static_cast<float>(range);
    AlarmLevels levels;
    levels.high = static_cast<float>(alarmHigh - scaleLow + 1) / r;
    levels.low = static_cast<float>(alarmLow - scaleLow - 1) / r;
    levels.hysteresis = static_cast<float>((alarmHigh - alarmLow) * static_cast<double>(hysteresis) /
                                           kHysteresisUnits / static_cast<double>(range));
    return levels;
}

// The tests for entering an alarm come first, so a jump can go from High straight to Low without
// passing Normal. With high 0.81 and hysteresis 0.03, a High state survives 0.80 and falls back to
// Normal at 0.77.
std::optional<AlarmState> NextAlarmState(AlarmState state, float x, const AlarmLevels& levels) {
    if (x >= levels.high && state != AlarmState::High) return AlarmState::High;
    if (x <= levels.low && state != AlarmState::Low) return AlarmState::Low;
    if (state == AlarmState::Low && x > levels.low + levels.hysteresis) return AlarmState::Normal;
    if (state == AlarmState::High && x < levels.high - levels.hysteresis) return AlarmState::Normal;
    return std::nullopt;
}

// The inverse of the scaling in ReadInput. With x 0.25, range 10 and low 5, scaled is 2.5; the tie
// takes 3 and the result is 8.
int32_t NearestRaw(float x, int low, int range, int32_t rawMin, int32_t rawMax) {
    const float scaled = x * static_cast<float>(range);
    const float below = std::floor(scaled), above = std::ceil(scaled);
    const float chosen = above - scaled <= scaled - below ? above : below;
    // The sum is made in 64 bits so that it cannot wrap before the limits are applied.
    int64_t raw = static_cast<int64_t>(low) + static_cast<int64_t>(chosen);
    if (raw < rawMin) raw = rawMin;
    if (raw > rawMax || rawMin > rawMax) raw = rawMax;
    return static_cast<int32_t>(raw);
}

// Does nothing without a graph or when the id finds no object in it.
void ReplaceText(CkGraph* graph, int id, const QString& text) {
    CkObject* object = graph != nullptr ? CkObjectById(graph, id) : nullptr;
    if (object == nullptr) return;
    object->SetText(text);
    // The old place was measured for the old text: the whole graph is painted again, where the
    // object measures itself anew.
    object->rect = QRect();
    CkInvalidateAll(graph);
}

// The mask drops whatever the top byte held before the flag is set: 0x00FF8000 becomes 0x01FF8000.
int LibraryColour(int32_t rgb) {
    return kExactColourFlag | (rgb & kRgbMask);
}

CCorvSingleGauge::CCorvSingleGauge(CCorvBoard& board, int element, const DEVBOARD& definition,
                                   QWidget* parent)
    : CCorvGaugeWindow(board, element, definition, parent) {
    // Possible in the constructor because ResolveItem calls none of this class's pure virtuals,
    // such as ValueScale, which have no override yet at this point.
    ResolveItem();
}

CCorvSingleGauge::~CCorvSingleGauge() {
    // Runs while m_dataSet still exists, since members are destroyed after this body.
    KillPage();
}

// The flags and limits are cleared first, so an unknown or non-numeric item leaves the gauge not
// live, with limits 0 and 0. m_dataId has to be set before Item() is called, which looks the item
// up by it.
void CCorvSingleGauge::ResolveItem() {
    const DEVBOARD& definition = Definition();
    const CCorvMac& machine = Board().Machine();
    m_dataId = definition.variables.empty() ? -1 : machine.GetDatId(definition.variables.front());
    m_shown = m_valid = false;
    m_rawMin = m_rawMax = 0;
    if (const CCorvDatNum* item = Item()) {
        m_shown = item->IsShown();
        m_valid = item->IsValid();
        m_rawMin = item->RawMinimum();
        m_rawMax = item->RawMaximum();
    }
}

// Looked up at each call and not stored. Null also when the item found is not numeric, so callers
// test the result.
CCorvDatNum* CCorvSingleGauge::Item() const {
    if (m_dataId < 0) return nullptr;
    return dynamic_cast<CCorvDatNum*>(Board().Machine().FindDat(static_cast<uint32_t>(m_dataId)));
}

int CCorvSingleGauge::ScaleLow() const {
    const DEVBOARD& d = Definition();
    if (ValueScale() == Scale::ItemLimits) return m_rawMin;
    return d.lowValues.empty() ? 0 : d.lowValues.front();
}

int CCorvSingleGauge::ScaleRange() const {
    const DEVBOARD& d = Definition();
    const int high =
        ValueScale() == Scale::ItemLimits ? m_rawMax : (d.highValues.empty() ? 0 : d.highValues.front());
    // The reader and the editors keep the limits apart; a crossed pair must not divide by zero.
    const int range = high - ScaleLow();
    // Equal limits, or two missing ones, give 0; the 1 keeps the divisions in ReadInput and
    // ComputeAlarmLevels defined.
    return range != 0 ? range : 1;
}

AlarmLevels CCorvSingleGauge::Levels() const {
    const DEVBOARD& d = Definition();
    return ComputeAlarmLevels(ScaleLow(), ScaleRange(), d.alarmLow, d.alarmHigh, d.alarmHysteresis);
}

// The alarm indices 0 normal, 1 high, 2 low are the order in which the gauges list their colours
// and value boxes.
bool CCorvSingleGauge::PrepareGauge() {
    m_dataSet = KpDynData::Define({}, 1, ToCp1252(Unit()), {}, 0, &BoardValueCallback);
    if (!m_dataSet) return false;
    const AlarmLevels levels = Levels();
    const int id = m_dataSet->Id();
    WRSetAlarm(id, 0, levels.low, LoadResStringA(BoardText::AlarmNormal).c_str());
    WRSetAlarm(id, 1, levels.high, LoadResStringA(BoardText::AlarmHigh).c_str());
    WRSetAlarm(id, 2, levels.low, LoadResStringA(BoardText::AlarmLow).c_str());
    // A window that keeps its own hysteresis applies it through NextAlarmState instead.
    if (HysteresisKind() == Hysteresis::Library) WRSetAlarmHyst(id, levels.hysteresis, 0.0f);
    m_pending = 0;
    m_unfed.reset();
    m_unfedInBand.reset();
    return true;
}

// Inputs held back go with the data set they were meant for. m_pending stays; PrepareGauge clears
// it.
void CCorvSingleGauge::ReleaseGauge() {
    m_dataSet.reset();
    m_unfed.reset();
    m_unfedInBand.reset();
}

QString CCorvSingleGauge::GetGaugeTitle() const {
    QString title = TextOf(Definition().titles, LanguageIndex());
    if (title.isEmpty()) {
        const CCorvDatNum* item = Item();
        title = item != nullptr ? item->GetTitleText(LanguageIndex(), 0) : QString();
    }
    if (title.size() > kMaxTitleCharacters) title.truncate(kMaxTitleCharacters);
    return title;
}

// Without an integer value raw stays empty and x stays 0, the low end of the scale. x is not
// clamped: a raw value outside the scale gives less than 0 or more than 1.
CCorvSingleGauge::Input CCorvSingleGauge::ReadInput() const {
    Input input;
    if (const CCorvDatNum* item = Item()) {
        const ValueRecord record = item->GetValueRecord();
        if (const auto* value = std::get_if<int32_t>(&record)) input.raw = *value;
    }
    if (input.raw) input.x = static_cast<float>(*input.raw - ScaleLow()) / static_cast<float>(ScaleRange());
    return input;
}

// The caller must have checked m_dataSet. The library gets the address of a copy, so AfterPush
// receives the value as it was read.
void CCorvSingleGauge::Feed(const Input& input, CkGraph& graph) {
    float x = input.x;
    m_dataSet->UpdateData(&x, &graph);
    AfterPush(input.x, input.raw);
}

// Uses the same strict and non-strict comparisons as NextAlarmState and must change with it. With
// levels 0.19 and 0.81 and hysteresis 0.03, 0.50 settles the state, while 0.80 leaves it to depend
// on what came before.
bool CCorvSingleGauge::SettlesAlarms(float x) const {
    const AlarmLevels levels = Levels();
    return x >= levels.high || x <= levels.low ||
           (x > levels.low + levels.hysteresis && x < levels.high - levels.hysteresis);
}

void CCorvSingleGauge::PushValue() {
    CkGraph* graph = ValueGraph();
    if (!m_dataSet || graph == nullptr) return;
    const Input input = ReadInput();
    if (OnScreen()) {
        // Whatever was held back is older than this reading and must not be fed after it.
        m_unfed.reset();
        m_unfedInBand.reset();
        Feed(input, *graph);
        return;
    }
    // Nobody sees the needle, the bar or the LEDs: they take the last pushed value when the
    // window is back. Only the alarms remember where a value has been: inside a hysteresis band
    // they keep the state that the last value outside it set, so that value is fed before one
    // inside a band comes.
    if (SettlesAlarms(input.x)) {
        m_unfed = input;
        m_unfedInBand.reset();
    } else {
        // Pushes of 0.85, 0.50 and 0.80 with a high level of 0.81: 0.50 replaces 0.85, then 0.80
        // falls inside the band, so 0.50 is fed first and sets Normal. Without it, an earlier High
        // would outlast 0.80.
        FeedUnfed();
        m_unfedInBand = input;
    }
}

// The input is dropped even when there is no graph or data set to feed.
void CCorvSingleGauge::FeedUnfed() {
    CkGraph* graph = ValueGraph();
    if (m_unfed && m_dataSet && graph != nullptr) Feed(*m_unfed, *graph);
    m_unfed.reset();
}

// At most one of the two inputs is waiting, because PushValue empties one whenever it fills the
// other.
void CCorvSingleGauge::FeedHeldBack() {
    FeedUnfed();
    CkGraph* graph = ValueGraph();
    if (m_unfedInBand && m_dataSet && graph != nullptr) Feed(*m_unfedInBand, *graph);
    m_unfedInBand.reset();
}

void CCorvSingleGauge::CameBackOnScreen() {
    // The window shows what one that stayed on the screen shows: the pushes it missed, up to the
    // last one, and not a value that reached the item since (the next push brings that).
    FeedHeldBack();
}

// The library hands back the normalised value, which is turned into a raw one again so that the
// item's own format applies. An unknown item gives an empty text, not nullopt.
std::optional<std::string> CCorvSingleGauge::FormatValue(float x, int /*n*/, int index) {
    CCorvDatNum* item = Item();
    if (item == nullptr) return std::string();
    const int32_t raw = NearestRaw(x, ScaleLow(), ScaleRange(), m_rawMin, m_rawMax);
    const QString text = item->ExtractCellText(item->FormatValue(raw, item->GetDisplayFormat(), 0, 0), 0, 0);
    std::string narrow = ToCp1252(text);
    const Trim trim = TrimKind();
    if (trim == Trim::Always || (trim == Trim::WholeChannel && index == -1)) {
        // A text of nothing but blanks becomes empty.
        narrow.erase(0, narrow.find_first_not_of(' ') == std::string::npos ? narrow.size()
                                                                           : narrow.find_first_not_of(' '));
    }
    return narrow;
}

bool CCorvSingleGauge::ShowsItem(uint32_t dataId) const {
    // The sign test comes before the cast, or an unresolved -1 would match the id 0xFFFFFFFF.
    return m_dataId >= 0 && static_cast<uint32_t>(m_dataId) == dataId;
}

void CCorvSingleGauge::OnItemTextsChanged(uint32_t dataId) {
    // A title in the definition hides the item's own, so a change of the item's texts cannot alter
    // what is shown.
    if (!ShowsItem(dataId) || !TextOf(Definition().titles, LanguageIndex()).isEmpty()) return;
    if (ValueGraph() != nullptr) {
        RefreshTitle();
    } else {
        // BuildGraphs collects this through TakePending once the title object exists.
        m_pending |= PendingTitle;
    }
}

void CCorvSingleGauge::OnItemScaleChanged(uint32_t dataId) {
    if (!ShowsItem(dataId)) return;
    // What waits off the screen was read on the old scale, and would have been fed on it.
    FeedHeldBack();
    if (ValueGraph() != nullptr) {
        RequestRedraw();
    } else {
        m_pending |= PendingRedraw;
    }
}

void CCorvSingleGauge::OnItemValidChanged(uint32_t dataId) {
    if (ShowsItem(dataId)) RefreshValidFlag();
}

void CCorvSingleGauge::OnItemShownChanged(uint32_t dataId) {
    if (ShowsItem(dataId)) RefreshShownFlag();
}

// When the item cannot be found the last flag stays, unlike in ResolveItem, which clears it.
void CCorvSingleGauge::RefreshValidFlag() {
    if (const CCorvDatNum* item = Item()) m_valid = item->IsValid();
}

void CCorvSingleGauge::RefreshShownFlag() {
    if (const CCorvDatNum* item = Item()) m_shown = item->IsShown();
}

// The order matters: the page goes before the data set its graphs draw from, ResolveItem reads the
// variables of the definition just adopted, and ResetGaugeState drops pointers to the old page's
// graphs before Rebuild.
void CCorvSingleGauge::ApplyDefinition(const DEVBOARD& definition) {
    KillPage();
    m_dataSet.reset();
    AdoptDefinition(definition);
    ResolveItem();
    ResetGaugeState();
    Rebuild();
}

void CCorvSingleGauge::RecordValueText(CkGraph* graph, int id, int n) {
    // An id of 0 means that no object was made, so there is nothing to record.
    if (graph == nullptr || id == 0) return;
    Board().SetElementDataSet(ElementIndex(), n, CkObjectIdentifier(graph, id));
}

// Reading clears the requests, so the caller has to act on every flag it gets; a second call
// returns 0.
int CCorvSingleGauge::TakePending() {
    const int pending = m_pending;
    m_pending = 0;
    return pending;
}
