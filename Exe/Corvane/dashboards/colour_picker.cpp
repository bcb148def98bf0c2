/*
 * Runs a modal picker in which a plane chooses hue and saturation and a slider chooses the value.
 * The selector holds the working colour: a slider move or a well click is handed to it first.
 * SelectorChanged then carries its state to the slider, to m_colour and to the "New" well, and is
 * the one place that updates them after construction. PickColour wraps the dialog in a single
 * call.
 */
#include "dashboards/colour_picker.h"

#include "Platform/StringTable.h"
#include "dashboards/colour_model.h"
#include "dashboards/colour_plane.h"
#include "dashboards/colour_slider.h"
#include "dashboards/dashboards_texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace {

/// Value fixed by the slider, hue across, saturation up.
constexpr int kPlaneMode = static_cast<int>(ColourComponent::Value);
/// The value, inverted: full value at the top.
constexpr int kSliderMode = static_cast<int>(ColourComponent::Value) | kInvertedMode;

constexpr QSize kPlaneSize(300, 256);
constexpr QSize kSliderSize(30, 256);
constexpr QSize kLargeWellSize(64, 28);
constexpr int kPresetColumns = 7;
/// Red, green and blue; the byte above them carries no colour.
constexpr uint32_t kColourBits = 0xFFFFFF;

constexpr std::array<uint32_t, 14> kPresetWells = {
    ColorRef(0, 0, 0),     ColorRef(128, 128, 128), ColorRef(192, 192, 192), ColorRef(255, 255, 255),
    ColorRef(255, 255, 0), ColorRef(255, 153, 0),   ColorRef(255, 0, 0),     ColorRef(179, 0, 255),
    ColorRef(255, 0, 255), ColorRef(0, 255, 255),   ColorRef(0, 0, 255),     ColorRef(0, 0, 192),
    ColorRef(0, 128, 128), ColorRef(0, 255, 0),
};

}  // namespace

CCorvColpickDialog::CCorvColpickDialog(QWidget* parent, uint32_t opening)
    : QDialog(parent),
      m_colour(opening & kColourBits),
      m_selector(new GTColorSelectorWnd(this)),
      m_slider(new GTColorSliderWnd(this)) {
    setWindowTitle(LoadResString(BoardText::ColourPicker));
    const uint32_t colour = m_colour;
    m_selector->setFixedSize(kPlaneSize);
    m_slider->setFixedSize(kSliderSize);
    // The 0 is a placeholder; the SelectorChanged call at the end of the constructor gives this
    // well its colour.
    auto* fresh = new GTColorWellWnd(0, this);
    auto* previous = new GTColorWellWnd(colour, this);
    fresh->setFixedSize(kLargeWellSize);
    previous->setFixedSize(kLargeWellSize);
    // SelectorChanged recolours m_wells.front(), so the "New" well has to stay first.
    m_wells = {fresh, previous};

    auto* current = new QGridLayout;
    current->addWidget(new QLabel(LoadResString(BoardText::NewColour), this), 0, 0);
    current->addWidget(fresh, 0, 1);
    current->addWidget(new QLabel(LoadResString(BoardText::PreviousColour), this), 1, 0);
    current->addWidget(previous, 1, 1);
    auto* presets = new QGridLayout;
    for (size_t i = 0; i < kPresetWells.size(); ++i) {
        auto* well = new GTColorWellWnd(kPresetWells[i], this);
        // With seven columns, preset 10 lands in row 1, column 3.
        presets->addWidget(well, static_cast<int>(i) / kPresetColumns, static_cast<int>(i) % kPresetColumns);
        m_wells.push_back(well);
    }
    auto* side = new QVBoxLayout;
    side->addLayout(current);
    side->addStretch();
    side->addLayout(presets);
    auto* top = new QHBoxLayout;
    top->addWidget(m_selector);
    top->addWidget(m_slider);
    top->addSpacing(8);
    top->addLayout(side);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The layout holds the dialog at its preferred size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The "Previous" well is connected along with the presets, so a click on it brings the opening
    // colour back.
    for (GTColorWellWnd* well : m_wells)
        if (well != fresh) connect(well, &GTColorWellWnd::Clicked, this, &CCorvColpickDialog::WellClicked);
    connect(m_selector, &GTColorSelectorWnd::Changed, this, &CCorvColpickDialog::SelectorChanged);
    connect(m_slider, &GTColorSliderWnd::Changed, this, &CCorvColpickDialog::SliderChanged);

    // The modes come before the colour, because SelectorChanged reads the fixed component, the
    // inversion and the maximum from the two controls.
    m_selector->SetMode(kPlaneMode);
    m_slider->SetMode(kSliderMode);
    // The dialog's colour is the selector's from here on; opening sets it exactly.
    m_selector->SetColour(colour);
    // Called directly, so that the slider, m_colour and the "New" well are filled at opening
    // without relying on a signal from SetColour.
    SelectorChanged(m_selector->Colour());
    m_selector->setFocus();
}

void CCorvColpickDialog::SelectorChanged(uint32_t colour) {
    m_slider->SetOtherComponents(m_selector->X(), m_selector->Y());
    const int fixed = m_selector->Fixed();
    // An inverted slider counts from the other end: with a maximum of 1000, a fixed value of 250
    // puts it at position 750.
    m_slider->SetPosition(m_slider->Inverted() ? m_slider->Maximum() - fixed : fixed);
    m_colour = colour;
    m_wells.front()->SetColour(colour);
}

void CCorvColpickDialog::SliderChanged(int position) {
    // The mirror of the conversion in SelectorChanged; both must change together, or the slider
    // and the plane would disagree. The new colour is not stored here, only the selector is told.
    m_selector->SetFixed(m_slider->Inverted() ? m_slider->Maximum() - position : position);
}

void CCorvColpickDialog::WellClicked(uint32_t colour) {
    m_selector->SetColour(colour);
    // Passes on the colour that the selector reports, not the clicked number, so that m_colour
    // agrees with the plane.
    SelectorChanged(m_selector->Colour());
}

bool PickColour(uint32_t& colour, QWidget* parent) {
    CCorvColpickDialog dialog(parent, colour);
    // The dialog's colour follows each change before OK is pressed, so the result is tested first;
    // on Cancel the caller's colour stays untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    colour = dialog.Colour();
    return true;
}
