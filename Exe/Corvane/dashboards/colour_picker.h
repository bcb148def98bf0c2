#pragma once
/// The colour picker: a modal dialog in which the user chooses a free colour (0x00BBGGRR) on a
/// hue-saturation plane with a value slider, or from fourteen preset wells. The "New" well shows
/// the colour being chosen, the "Previous" well the colour at opening. UI thread only.
///
/// The opening colour, and the colour of a well clicked, stay exact until the marker or the
/// slider moves: the plane's point only approximates a colour.

#include "dashboards/colour_controls.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class GTColorSelectorWnd;
class GTColorSliderWnd;

/// The picker's wells paint like the curve-colour selector's.
using GTColorWellWnd = HTColorWellWnd;

class CCorvColpickDialog : public QDialog {
    Q_OBJECT
public:
    CCorvColpickDialog(QWidget* parent, uint32_t colour);

    /// The colour at opening until the user changes it; the result after OK.
    [[nodiscard]] uint32_t Colour() const { return m_colour; }

    [[nodiscard]] GTColorSelectorWnd& Selector() const { return *m_selector; }
    [[nodiscard]] GTColorSliderWnd& Slider() const { return *m_slider; }
    /// The wells: "New", "Previous", then the fourteen presets in their order.
    [[nodiscard]] const std::vector<GTColorWellWnd*>& Wells() const { return m_wells; }

private:
    void SelectorChanged(uint32_t colour);
    void SliderChanged(int position);
    void WellClicked(uint32_t colour);

    uint32_t m_colour;
    GTColorSelectorWnd* m_selector;
    GTColorSliderWnd* m_slider;
    std::vector<GTColorWellWnd*> m_wells;
};

/// Dialog "Color Picker": answers true and sets `colour` when the user ends with OK.
bool PickColour(uint32_t& colour, QWidget* parent);
