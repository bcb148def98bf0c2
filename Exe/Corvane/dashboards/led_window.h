#pragma once
/// CCorvLedgrDialog: an LED graph (element type 7 vertical, 8 horizontal): up to fifteen LEDs,
/// each lit while the raw value lies in its own band, with the title, the unit and a value box
/// whose colour tells the alarm state. Scaled over the item's raw limits; the window keeps the
/// alarm hysteresis, as the bar graph does.

#include "dashboards/single_gauge.h"

#include <vector>

class CCorvLedgrDialog : public CCorvSingleGauge {
    Q_OBJECT
public:
    CCorvLedgrDialog(CCorvBoard& board, int element, const DEVBOARD& definition, QWidget* parent);
    ~CCorvLedgrDialog() override;

    /// The client size for n LEDs in a direction.
    [[nodiscard]] static QSize ClientSizeFor(GaugeType type, int leds);
    [[nodiscard]] AlarmState CurrentAlarm() const { return m_alarm; }
    [[nodiscard]] int LedCount() const;
    [[nodiscard]] bool IsLit(int led) const;
    [[nodiscard]] CkGraph* TextGraph() const { return ValueGraph(); }
    [[nodiscard]] int ValueObject(AlarmState state) const;

protected:
    [[nodiscard]] QSize InitialClientSize() const override;
    void BuildGraphs(CkPage& page) override;
    [[nodiscard]] Scale ValueScale() const override { return Scale::ItemLimits; }
    [[nodiscard]] Hysteresis HysteresisKind() const override { return Hysteresis::Window; }
    [[nodiscard]] Trim TrimKind() const override { return Trim::Never; }
    void AfterPush(float x, std::optional<int32_t> raw) override;
    void RefreshTitle() override;
    void RequestRedraw() override;
    [[nodiscard]] CkGraph* ValueGraph() const override { return Page() != nullptr ? m_text : nullptr; }
    void ResetGaugeState() override;
    void FitGraphs(CkPage& page, QSize pageSize) override;

private:
    /// One LED: its graph, the LED control the gauge library made in it, and its lit state.
    struct CLedLed {
        CkGraph* graph = nullptr;
        int control = 0;
        bool lit = false;
    };
    [[nodiscard]] bool IsVertical() const { return Type() == GaugeType::VerticalLed; }
    void ShowAlarm(AlarmState state);

    AlarmState m_alarm = AlarmState::Normal;
    std::vector<CLedLed> m_leds;
    CkGraph* m_text = nullptr;
    int m_title = 0;
    int m_values[3] = {0, 0, 0};  ///< normal, high, low
};
