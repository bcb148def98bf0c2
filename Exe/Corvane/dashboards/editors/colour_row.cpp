/*
 * Shows one colour of a gauge and lets the user change it. The row stores no colour itself: a
 * bound function returns a reference to it, which Refresh reads and Pick writes once the picker
 * accepts. One of the two bindings is active at a time.
 */
#include "dashboards/editors/colour_row.h"

#include "Platform/StringTable.h"
#include "dashboards/colour_controls.h"
#include "dashboards/curve_colours.h"
#include "dashboards/editors/editor_texts.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize kSwatchSize(56, 22);
constexpr uint32_t kRgbMask = 0x00FFFFFF;
/// A curve colour not chosen yet is shown in the grey of index 7.
constexpr int kNotChosenShownAs = 7;
// This is -1 stored unsigned; the cast to int in Pick hands it to the picker as -1 again.
constexpr uint32_t kNoCurveColour = 0xFFFFFFFFu;

// Puts red in the low byte, as the free colours do: red 1, green 2, blue 3 give 0x030201.
uint32_t Bgr(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

}  // namespace

bool SelectCurveColour(int& index, QWidget* parent) {
    CCorvColselDialog dialog(parent, index);
    if (dialog.exec() != QDialog::Accepted) return false;
    index = dialog.SelectedIndex();
    return true;
}

ColourRow::ColourRow(const QString& label, const QString& button, QWidget* parent)
    : QWidget(parent),
      m_swatch(new CColorStatic(this)),
      m_label(new QLabel(label, this)),
      m_button(new QPushButton(button, this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_swatch->setFixedSize(kSwatchSize);
    m_swatch->setFrameShape(QFrame::StyledPanel);
    m_swatch->setFrameShadow(QFrame::Sunken);
    m_swatch->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_swatch, 0, 0);
    layout->addWidget(m_label, 0, 1);
    layout->addWidget(m_button, 0, 2);
    layout->setColumnStretch(1, 1);
    if (label.isEmpty()) m_label->hide();
    connect(m_button, &QPushButton::clicked, this, &ColourRow::Pick);
}

void ColourRow::BindFree(std::function<int32_t&()> colour, ColourPicking pick) {
    m_free = std::move(colour);
    m_pickFree = std::move(pick);
    m_curve = nullptr;
}

// Refresh and Pick test m_free before m_curve, so an earlier free binding would still win if it
// were not cleared here.
void ColourRow::BindCurve(std::function<uint32_t&()> index, CurvePicking pick) {
    m_curve = std::move(index);
    m_pickCurve = std::move(pick);
    m_free = nullptr;
}

void ColourRow::Refresh(bool enabled) {
    m_swatch->setEnabled(enabled);
    m_label->setEnabled(enabled);
    // Without a picker the button stays disabled, while the swatch still shows the colour.
    m_button->setEnabled(enabled &&
                         (m_free ? static_cast<bool>(m_pickFree) : static_cast<bool>(m_pickCurve)));
    m_swatch->clear();
    if (!enabled) {
        m_swatch->SetColor(Bgr(palette().color(QPalette::Button)));
        return;
    }
    if (m_free) {
        m_swatch->SetColor(static_cast<uint32_t>(m_free()) & kRgbMask);
    } else if (m_curve) {
        const uint32_t index = m_curve();
        if (index == kNoCurveColour) {
            m_swatch->SetColor(GetDefaultCurveColor(kNotChosenShownAs));
            m_swatch->setText(LoadResString(EditorText::ColourNotChosen));
        } else {
            m_swatch->SetColor(GetDefaultCurveColor(static_cast<int>(index)));
        }
    }
}

// The picker works on a copy, so cancelling leaves the stored colour untouched. The bound function
// is called again for the write, so no reference is held while the dialog is open. Changed comes
// last, when value and swatch are already up to date.
void ColourRow::Pick() {
    if (m_free && m_pickFree) {
        auto colour = static_cast<uint32_t>(m_free());
        if (!m_pickFree(colour, window())) return;
        m_free() = static_cast<int32_t>(colour);
    } else if (m_curve && m_pickCurve) {
        int index = static_cast<int>(m_curve());
        if (!m_pickCurve(index, window())) return;
        m_curve() = static_cast<uint32_t>(index);
    } else {
        return;
    }
    Refresh(true);
    emit Changed();
}
