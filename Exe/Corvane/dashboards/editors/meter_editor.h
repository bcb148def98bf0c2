#pragma once
/// CCorvMtrmodDialog: "Meter graph editing", the editor of a round or half meter: its name,
/// variable, title and unit, the display range and the number of graduation labels, the dial's
/// background, label and needle colours, the alarm thresholds and the three alarm colours.
/// OK refuses crossed thresholds and a crossed display range. UI thread only.

#include "dashboards/editors/single_editor.h"

class CCorvMtrmodDialog : public CCorvSingleEditor {
    Q_OBJECT
public:
    CCorvMtrmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                      ColourPicking pickColour, QWidget* parent);

    [[nodiscard]] ColourRow* NeedleRow() const { return m_needle; }

private:
    void RefreshOwn(bool fromNone) override;

    ColourRow* m_background = nullptr;
    ColourRow* m_labels = nullptr;
    ColourRow* m_needle = nullptr;
};
