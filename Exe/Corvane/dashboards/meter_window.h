#pragma once
/// CCorvMeterDialog: a meter (element type 0 round, 1 half) with a needle over a graduated arc
/// over the display limits VMI0..VMA0, three alarm zones, the value as text and the title at the
/// foot of the dial. The library draws the alarm zones; there is no hysteresis.

#include "dashboards/single_gauge.h"

class CCorvMeterDialog : public CCorvSingleGauge {
    Q_OBJECT
public:
    CCorvMeterDialog(CCorvBoard& board, int element, const DEVBOARD& definition, QWidget* parent);
    ~CCorvMeterDialog() override;

    [[nodiscard]] CkGraph* Graph() const { return ValueGraph(); }
    [[nodiscard]] int MeterObject() const { return m_meter; }

protected:
    [[nodiscard]] QSize InitialClientSize() const override;
    [[nodiscard]] uint32_t PageColour() const override;
    void BuildGraphs(CkPage& page) override;
    [[nodiscard]] Scale ValueScale() const override { return Scale::DisplayLimits; }
    [[nodiscard]] Hysteresis HysteresisKind() const override { return Hysteresis::None; }
    [[nodiscard]] Trim TrimKind() const override { return Trim::WholeChannel; }
    void RefreshTitle() override;
    void RequestRedraw() override;
    [[nodiscard]] CkGraph* ValueGraph() const override { return Page() != nullptr ? m_graph : nullptr; }
    void ResetGaugeState() override { m_graph = nullptr; }

private:
    [[nodiscard]] bool IsHalf() const { return Type() == GaugeType::HalfMeter; }

    CkGraph* m_graph = nullptr;
    int m_meter = 0;
    int m_title = 0;
};
