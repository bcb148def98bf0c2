#pragma once
/// CCorvLedmodDialog: "Leds graph editing", the editor of a vertical or horizontal LED graph:
/// what the panel editor edits, plus the direction and 1 to 15 LEDs, each with the band of raw
/// values that lights it and its curve colour. LEDs are chosen by their tabs, inserted and
/// suppressed from a tab's menu or by their count; a new LED has no colour yet. OK refuses
/// crossed thresholds, selects the first LED without a colour, refuses a crossed band, and asks
/// whether bands that do not grow should be corrected. A new direction or count forgets the
/// window's place, since the window takes another size. UI thread only.

#include "dashboards/editors/single_editor.h"

class TabSet;

class CCorvLedmodDialog : public CCorvSingleEditor {
    Q_OBJECT
public:
    CCorvLedmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                      ColourPicking pickColour, CurvePicking pickCurve, QWidget* parent);

    [[nodiscard]] int CurrentLed() const { return m_current; }
    [[nodiscard]] int LedCount() const { return static_cast<int>(Definition().colourCodes.size()); }
    [[nodiscard]] TabSet* LedTabs() const { return m_tabs; }
    [[nodiscard]] RawValueRow* LedHighRow() const { return m_ledHigh; }
    [[nodiscard]] ColourRow* LedColourRow() const { return m_ledColour; }

private:
    void ItemChanged() override;
    void RefreshOwn(bool fromNone) override;
    bool ConfirmOwn() override;
    void WriteOwn() override;

    void InsertLed(int position);
    void SuppressLed(int index);
    void SetLedCount(int count);
    /// Makes LED `index` current: its tab, band rows and colour.
    void ShowLed(int index);
    /// The tabs rebuilt for the present LEDs, and the current LED's page.
    void RebuildLeds();
    void RefreshLedPage();
    /// The entries of a new LED: no colour, the band of the item's whole range.
    void AddLedAt(int position);

    GaugeType m_openingType;
    int m_openingCount;
    int m_current = 0;
    TabSet* m_tabs = nullptr;
    QWidget* m_ledPage = nullptr;
    RawValueRow* m_ledLow = nullptr;
    RawValueRow* m_ledHigh = nullptr;
    ColourRow* m_ledColour = nullptr;
};
