#pragma once
/// CCorvSingleGauge: what the four gauges of one variable share on top of the window base
/// (annunciator, bar graph, LED graph, meter): the item named by VAR0 with its shown and valid
/// flags and raw limits, the one-channel data set with its three alarms, the value scale, the
/// pending title and redraw requests made before the page is built, and the value text.
/// Each gauge says which scale it uses, whether the library or the window keeps the alarm
/// hysteresis, and whether its value texts lose their leading blanks.

#include "dashboards/gauge_library.h"
#include "dashboards/gauge_window.h"

#include <memory>
#include <optional>
#include <string>

class CCorvDatNum;

/// Alarm levels on the normalised scale: the high alarm begins one raw step above AMA0, the low
/// one raw step below AMI0; the hysteresis is AHY0 ten-thousandths of the band AMA0 - AMI0.
struct AlarmLevels {
    float high = 1.0f;
    float low = 0.0f;
    float hysteresis = 0.0f;
};
[[nodiscard]] AlarmLevels ComputeAlarmLevels(int scaleLow, int range, int alarmLow, int alarmHigh,
                                             int hysteresis);

/// The alarm state that a window keeps itself, with its own hysteresis (bar and LED graphs).
enum class AlarmState { Low = -1, Normal = 0, High = 1 };
/// The state after value x: high at or above the high level, low at or below the low level, and
/// back to normal only once x has left the alarm by more than the hysteresis. Nullopt: no change.
[[nodiscard]] std::optional<AlarmState> NextAlarmState(AlarmState state, float x, const AlarmLevels& levels);

/// The raw value nearest to x * range above low (ties up), kept inside the item's limits (the
/// maximum wins when the limits are crossed).
[[nodiscard]] int32_t NearestRaw(float x, int low, int range, int32_t rawMin, int32_t rawMax);

/// Gives a text object of the graph a new text; it is laid out again at the next paint.
void ReplaceText(CkGraph* graph, int id, const QString& text);

/// A colour of the definition (0x00BBGGRR) as the gauge library takes it: the exact colour,
/// never read as a palette index.
[[nodiscard]] int LibraryColour(int32_t rgb);

class CCorvSingleGauge : public CCorvGaugeWindow {
    Q_OBJECT
public:
    CCorvSingleGauge(CCorvBoard& board, int element, const DEVBOARD& definition, QWidget* parent);
    ~CCorvSingleGauge() override;

    /// The title inside the gauge: TIT0, else the item's title with its prefix; at most 127
    /// characters.
    [[nodiscard]] QString GetGaugeTitle() const;
    [[nodiscard]] int DataId() const { return m_dataId; }
    [[nodiscard]] const KpDynData* DataSet() const { return m_dataSet.get(); }
    [[nodiscard]] AlarmLevels Levels() const;

    /// While the window is off the screen the library is not fed, except where the alarm
    /// states need it; the last pushed value goes to it the moment the window is back.
    void PushValue() override;
    [[nodiscard]] std::optional<std::string> FormatValue(float x, int n, int index) override;
    [[nodiscard]] bool IsLive() const override { return m_shown && m_valid; }
    [[nodiscard]] bool ShowsShownItem() const override { return m_shown; }
    [[nodiscard]] bool ShowsItem(uint32_t dataId) const override;
    void OnItemTextsChanged(uint32_t dataId) override;
    void OnItemScaleChanged(uint32_t dataId) override;
    void OnItemValidChanged(uint32_t dataId) override;
    void OnItemShownChanged(uint32_t dataId) override;
    void ApplyDefinition(const DEVBOARD& definition) override;

protected:
    enum Pending : int { PendingTitle = 1, PendingRedraw = 2 };
    enum class Scale { ItemLimits, DisplayLimits };
    enum class Hysteresis { Library, Window, None };
    enum class Trim { Always, Never, WholeChannel };

    [[nodiscard]] virtual Scale ValueScale() const = 0;
    [[nodiscard]] virtual Hysteresis HysteresisKind() const = 0;
    [[nodiscard]] virtual Trim TrimKind() const = 0;
    /// The window's own part of a push: alarm boxes, LEDs.
    virtual void AfterPush(float /*x*/, std::optional<int32_t> /*raw*/) {}
    /// The title object shows the item's title again (TIT0 empty), when the graph exists.
    virtual void RefreshTitle() = 0;
    /// The value objects are drawn again, when the graph exists.
    virtual void RequestRedraw() = 0;
    /// The graph the values go to; null before the page is built.
    [[nodiscard]] virtual CkGraph* ValueGraph() const = 0;
    /// The window's state that a new definition resets.
    virtual void ResetGaugeState() {}

    [[nodiscard]] CCorvDatNum* Item() const;
    [[nodiscard]] int ScaleLow() const;
    [[nodiscard]] int ScaleRange() const;
    [[nodiscard]] int32_t RawMinimum() const { return m_rawMin; }
    [[nodiscard]] int32_t RawMaximum() const { return m_rawMax; }
    [[nodiscard]] QString Unit() const { return TextOf(Definition().units, LanguageIndex()); }
    /// Records the value-text object `id` of `graph` as the element's n-th.
    void RecordValueText(CkGraph* graph, int id, int n);
    /// Requests made before the page was built, taken by the page's build.
    [[nodiscard]] int TakePending();
    void AddPending(int flags) { m_pending |= flags; }
    bool PrepareGauge() override;
    void ReleaseGauge() override;
    void CameBackOnScreen() override;

private:
    /// The input of a push: the normalised value and the raw one (none without a value).
    struct Input {
        float x = 0.0f;
        std::optional<int32_t> raw;
    };
    [[nodiscard]] Input ReadInput() const;
    void Feed(const Input& input, CkGraph& graph);
    /// Feeds the input that waits off the screen to settle the alarms, if any.
    void FeedUnfed();
    /// Feeds every push missed off the screen that still matters: the one that settles the
    /// alarms, then the last one when it came inside a band.
    void FeedHeldBack();
    /// Whether x sets the alarm states alone, whatever they were: outside both hysteresis bands.
    [[nodiscard]] bool SettlesAlarms(float x) const;

    void ResolveItem();
    /// The item's valid, resp. shown, flag copied again (nothing while the item is unknown).
    void RefreshValidFlag();
    void RefreshShownFlag();

    int m_dataId = -1;
    bool m_shown = false;
    bool m_valid = false;
    int32_t m_rawMin = 0;
    int32_t m_rawMax = 0;
    int m_pending = 0;
    std::unique_ptr<KpDynData> m_dataSet;
    /// Off the screen: the last input that settles the alarms and was not fed yet.
    std::optional<Input> m_unfed;
    /// Off the screen: the last input when it came inside a hysteresis band, after m_unfed.
    std::optional<Input> m_unfedInBand;
};
