/*
 * Each click is written straight to the flag word: a mode button goes through TakeMode and the
 * check box through TakeHysteresis, both using the reference Flags() returns. OK therefore has
 * nothing left to store and just closes, while reject() puts back the word saved at construction.
 * The bit tables and ModeOf are the two directions of one mapping, from button to bits and from
 * bits to button.
 */
#include "pages/interpolation_dialog.h"

#include "Platform/StringTable.h"
#include "dataitems/map_image.h"
#include "pages/map_help.h"
#include "pages/map_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Flag = MapImage::MapInterpolationFlags;

namespace {
// The values double as button ids and as positions in the four tables below and in m_line and
// m_column, so all of them must keep this order.
enum Mode { Standard = 0, Prolonged = 1, Truncated = 2, Increased = 3 };

// The bits each button sets and clears, for the line axis and the column axis.
struct ModeBits {
    uint16_t set;
    uint16_t clear;
};
// In each row, set and clear together cover the axis's three mode bits, so a click leaves at most
// one of them.
constexpr ModeBits kLineModes[] = {
    {0, Flag::LineTruncated | Flag::LineMajorated | Flag::LineProlonged},
    {Flag::LineProlonged, Flag::LineTruncated | Flag::LineMajorated},
    {Flag::LineTruncated, Flag::LineMajorated | Flag::LineProlonged},
    {Flag::LineMajorated, Flag::LineTruncated | Flag::LineProlonged},
};
constexpr ModeBits kColumnModes[] = {
    {0, Flag::ColumnTruncated | Flag::ColumnMajorated | Flag::ColumnProlonged},
    {Flag::ColumnProlonged, Flag::ColumnTruncated | Flag::ColumnMajorated},
    {Flag::ColumnTruncated, Flag::ColumnMajorated | Flag::ColumnProlonged},
    {Flag::ColumnMajorated, Flag::ColumnTruncated | Flag::ColumnProlonged},
};
constexpr int kModeTexts[] = {
    MapEditorText::ModeStandard,
    MapEditorText::ModeProlonged,
    MapEditorText::ModeTruncated,
    MapEditorText::ModeIncreased,
};
constexpr int kModeHelp[] = {MapEditorText::HelpStandard, MapEditorText::HelpProlonged,
                             MapEditorText::HelpTruncated, MapEditorText::HelpMajorated};

// The button a flag word shows: truncated first, then increased, then prolonged.
int ModeOf(uint16_t flags, bool lineAxis) {
    // A word with both the truncated and the prolonged bit shows Truncated; the second bit stays
    // until a button of that axis is clicked.
    if ((flags & (lineAxis ? Flag::LineTruncated : Flag::ColumnTruncated)) != 0) return Truncated;
    if ((flags & (lineAxis ? Flag::LineMajorated : Flag::ColumnMajorated)) != 0) return Increased;
    if ((flags & (lineAxis ? Flag::LineProlonged : Flag::ColumnProlonged)) != 0) return Prolonged;
    return Standard;
}
}  // namespace

CCorvInterpolMacDialog::CCorvInterpolMacDialog(QWidget* parent, WordImage::Words& image,
                                               const QString& machineName, const QString& mapTitle)
    : QDialog(parent), m_image(image), m_original(image.at(MapImage::Word::Flags)) {
    setWindowTitle(machineName);
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(mapTitle, this);
    name->setToolTip(LoadResString(MapEditorText::DataName));
    layout->addWidget(name);
    m_hysteresis = new QCheckBox(LoadResString(MapEditorText::HysteresisInput), this);
    m_hysteresis->setWhatsThis(LoadResString(MapEditorText::HelpHysteresis));
    layout->addWidget(m_hysteresis);
    const auto group = [&](int title, QRadioButton** buttons, bool lineAxis) {
        auto* box = new QGroupBox(LoadResString(title), this);
        auto* inner = new QVBoxLayout(box);
        auto* exclusive = new QButtonGroup(box);
        for (int i = 0; i < 4; ++i) {
            buttons[i] = new QRadioButton(LoadResString(kModeTexts[i]), box);
            buttons[i]->setWhatsThis(LoadResString(kModeHelp[i]));
            exclusive->addButton(buttons[i], i);
            inner->addWidget(buttons[i]);
        }
        // idClicked comes from user clicks, not from setChecked, so showing the initial mode
        // changes no bit.
        buttons[ModeOf(Flags(), lineAxis)]->setChecked(true);
        connect(exclusive, &QButtonGroup::idClicked, this,
                [this, lineAxis](int id) { TakeMode(lineAxis, id); });
        layout->addWidget(box);
    };
    group(MapEditorText::VerticalGroup, m_line, true);
    group(MapEditorText::HorizontalGroup, m_column, false);
    m_hysteresis->setChecked((Flags() & Flag::Hysteresis) != 0);
    // toggled does fire on setChecked, hence the connection after the initial state is set:
    // opening the dialog runs no handler.
    connect(m_hysteresis, &QCheckBox::toggled, this, &CCorvInterpolMacDialog::TakeHysteresis);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Escape and closing the window reach the same override through QDialog, so they restore the
    // word too.
    connect(buttons, &QDialogButtonBox::rejected, this, &CCorvInterpolMacDialog::reject);
    layout->addWidget(buttons);
    EnableButtons();
}

uint16_t& CCorvInterpolMacDialog::Flags() const {
    return m_image.at(MapImage::Word::Flags);
}

void CCorvInterpolMacDialog::EnableButtons() {
    m_hysteresis->setEnabled((Flags() & Flag::HysteresisAllowed) != 0);
    const bool modes = (Flags() & Flag::Hysteresis) == 0;
    // Hysteresis locks both axes but leaves their mode bits alone, so the earlier choice is there
    // again when it is switched off.
    for (int i = 0; i < 4; ++i) {
        m_line[i]->setEnabled(modes);
        m_column[i]->setEnabled(modes);
    }
}

void CCorvInterpolMacDialog::TakeHysteresis(bool on) {
    Flags() = static_cast<uint16_t>(on ? Flags() | Flag::Hysteresis : Flags() & ~Flag::Hysteresis);
    EnableButtons();
}

void CCorvInterpolMacDialog::TakeMode(bool lineAxis, int index) {
    const ModeBits bits = (lineAxis ? kLineModes : kColumnModes)[index];
    // Index 2 on the line axis, from a prolonged word: the majorated and prolonged bits are
    // cleared, then truncated is set; column and hysteresis bits pass through.
    Flags() = static_cast<uint16_t>((Flags() & ~bits.clear) | bits.set);
}

void CCorvInterpolMacDialog::keyPressEvent(QKeyEvent* event) {
    if (!MapHelp::ShowForKey(*event, *this)) QDialog::keyPressEvent(event);
}

void CCorvInterpolMacDialog::reject() {
    // Done before the base call, which ends the dialog and notifies listeners: whoever reacts to
    // the cancel already finds the old word.
    Flags() = m_original;
    QDialog::reject();
}
