#pragma once
/// CCorvAnnunDialog: a panel (element type 2) showing one item as a coloured box with its title,
/// value, unit and alarm word; the box takes the low or high alarm colour while the value is in
/// that alarm. Scaled over the item's raw limits; the library keeps the alarm hysteresis.

#include "dashboards/single_gauge.h"

class CCorvAnnunDialog : public CCorvSingleGauge {
    Q_OBJECT
public:
    CCorvAnnunDialog(CCorvBoard& board, int element, const DEVBOARD& definition, QWidget* parent);
    ~CCorvAnnunDialog() override;

    [[nodiscard]] CkGraph* Graph() const { return m_graph; }
    [[nodiscard]] int ValueObject() const { return m_value; }
    [[nodiscard]] int PanelObject() const { return m_panel; }

protected:
    [[nodiscard]] QSize InitialClientSize() const override;
    void BuildGraphs(CkPage& page) override;
    [[nodiscard]] Scale ValueScale() const override { return Scale::ItemLimits; }
    [[nodiscard]] Hysteresis HysteresisKind() const override { return Hysteresis::Library; }
    [[nodiscard]] Trim TrimKind() const override { return Trim::Always; }
    void RefreshTitle() override;
    void RequestRedraw() override;
    [[nodiscard]] CkGraph* ValueGraph() const override { return Page() != nullptr ? m_graph : nullptr; }
    void ResetGaugeState() override;

private:
    CkGraph* m_graph = nullptr;
    int m_panel = 0;
    int m_value = 0;
    int m_tag = 0;
};
