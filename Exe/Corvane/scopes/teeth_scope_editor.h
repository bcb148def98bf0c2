#pragma once
/// CSctmodDialog: the editor of the teeth-test scope. Modal, over a copy of the definition: the
/// time span (three pairs of arrows of 100, 10 and 1 tenths of a second) and each channel's curve
/// colour. OK keeps the edited copy for the caller (Edited). UI thread only.

#include "dashboards/editors/colour_row.h"
#include "scopes/teeth_definition.h"

#include <QDialog>

class QLabel;
class QTabBar;

/// The time span after one arrow press: step 100, 10 or 1, up or down, kept within 2..500.
[[nodiscard]] int StepTimeSpan(int value, int step, bool up);

class CSctmodDialog final : public QDialog {
    Q_OBJECT
public:
    /// Curve colours are chosen with `pickCurve`, the colour selector unless a caller gives another.
    CSctmodDialog(const TDNBOARD& definition, QWidget* parent, CurvePicking pickCurve = &SelectCurveColour);
    [[nodiscard]] const TDNBOARD& Edited() const { return m_edited; }

    /// One arrow press, as the arrows do it.
    void Step(int step, bool up);
    /// The selected channel takes the curve colour index.
    void SetChannelColour(int colour);
    [[nodiscard]] int SelectedChannel() const;

private:
    void ShowTimeSpan();
    void ShowColour();

    TDNBOARD m_edited;
    QLabel* m_timeSpan = nullptr;
    QTabBar* m_tabs = nullptr;
    ColourRow* m_colour = nullptr;
};
