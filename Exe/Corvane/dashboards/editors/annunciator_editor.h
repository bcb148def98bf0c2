#pragma once
/// CCorvAnnmodDialog: "Panel graph editing", the editor of an annunciator: its name, variable,
/// title and unit, the alarm thresholds with their hysteresis, and the three alarm colours.
/// OK refuses crossed thresholds. UI thread only.

#include "dashboards/editors/single_editor.h"

class CCorvAnnmodDialog : public CCorvSingleEditor {
    Q_OBJECT
public:
    CCorvAnnmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                      ColourPicking pickColour, QWidget* parent);

private:
    void RefreshOwn(bool fromNone) override;
};
