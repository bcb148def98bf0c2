#pragma once
/// CCorvBargrDialog: a bar graph (element type 3 vertical, 4 horizontal) over the display limits
/// VMI0..VMA0, growing from VCE0, with a graduated scale, the title, the unit and a value text
/// whose background tells the alarm state. The window switches its three value texts itself,
/// with its own hysteresis.

#include "dashboards/single_gauge.h"

#include <vector>

class CCorvBargrDialog : public CCorvSingleGauge {
    Q_OBJECT
public:
    CCorvBargrDialog(CCorvBoard& board, int element, const DEVBOARD& definition, QWidget* parent);
    ~CCorvBargrDialog() override;

    [[nodiscard]] AlarmState CurrentAlarm() const { return m_alarm; }
    [[nodiscard]] CkGraph* Graph() const { return ValueGraph(); }
    /// The value text shown for an alarm state.
    [[nodiscard]] int ValueObject(AlarmState state) const;

protected:
    [[nodiscard]] QSize InitialClientSize() const override;
    void BuildGraphs(CkPage& page) override;
    [[nodiscard]] Scale ValueScale() const override { return Scale::DisplayLimits; }
    [[nodiscard]] Hysteresis HysteresisKind() const override { return Hysteresis::Window; }
    [[nodiscard]] Trim TrimKind() const override { return Trim::Never; }
    void AfterPush(float x, std::optional<int32_t> raw) override;
    void RefreshTitle() override;
    void RequestRedraw() override;
    [[nodiscard]] CkGraph* ValueGraph() const override { return Page() != nullptr ? m_graph : nullptr; }
    void ResetGaugeState() override;

private:
    [[nodiscard]] bool IsVertical() const { return Type() == GaugeType::VerticalBar; }
    /// The value boxes and the scale labels drawn again (a changed display format or range).
    void RedrawValues();
    void FillLabels();
    void ShowAlarm(AlarmState state);

    AlarmState m_alarm = AlarmState::Normal;
    CkGraph* m_graph = nullptr;
    int m_title = 0;
    int m_axis = 0;
    int m_bar = 0;
    int m_values[3] = {0, 0, 0};  ///< normal, high, low
};
