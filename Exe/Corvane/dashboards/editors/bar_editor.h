#pragma once
/// CCorvBarmodDialog: "Bargraph graph editing", the editor of a vertical or horizontal bar
/// graph: what the panel editor edits, plus the direction, the display range, the value the bar
/// grows from and the number of graduation labels. OK refuses crossed thresholds, a crossed
/// display range and a centre outside the range; a new direction forgets the window's place,
/// since the window takes the other shape. UI thread only.

#include "dashboards/editors/single_editor.h"

class CCorvBarmodDialog : public CCorvSingleEditor {
    Q_OBJECT
public:
    CCorvBarmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                      ColourPicking pickColour, QWidget* parent);

    [[nodiscard]] RawValueRow* CentreRow() const { return m_centre; }

private:
    void RefreshOwn(bool fromNone) override;
    bool ConfirmOwn() override;
    void WriteOwn() override;

    GaugeType m_openingType;
    RawValueRow* m_centre = nullptr;
};
