// The small dialogs: line attributes, text attributes, axis and generic object parameters.
// Each works on a copy and writes back only on OK. A dialog hook stands in for the user in tests.

#include "internal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

// Builds modal Qt forms that edit a line, a font, an axis or a graph object. Each dialog function
// first turns away a missing target as cancelled, then hands the target to the hook if one is set,
// and otherwise fills widgets from it and lets Run show the form. The shared result codes tell the
// caller whether the values were accepted. Axis and object changes also end in a redraw, while
// line and font changes are left for the caller to show.
CkDialogHook g_dialogHook = nullptr;
// A hook's return value is passed on unchanged, so a hook has to answer with these same codes.
constexpr int kOk = 1;
constexpr int kCancelled = 2;

// The position in this list is the style number stored in the line, so the order must not change.
// A new entry also needs the clamp in CkLineDialog widened.
const char* const kStyleNames[] = {"Solid", "Dash", "Dot", "Dash dot", "Dash dot dot", "None"};

// "None" takes row 0 with the data -1, so palette index i sits in row i + 1: index 3 selects row
// 4, and -1 selects "None". An index outside the palette is clamped to the nearest row. Read the
// choice from the row's data, not from its position.
QComboBox* ColourCombo(QWidget* parent, int index) {
    auto* combo = new QComboBox(parent);
    combo->addItem(QStringLiteral("None"), -1);
    for (int i = 0; i < kCkPaletteSize; ++i) {
        QPixmap sample(14, 14);
        sample.fill(CkQColor(CkPaletteColour(i)));
        combo->addItem(QIcon(sample), QString::fromLatin1(CkPaletteName(i)), i);
    }
    combo->setCurrentIndex(std::clamp(index + 1, 0, kCkPaletteSize));
    return combo;
}

// Adds the buttons as the form's last row, so call it after the other rows are in place. It blocks
// until the dialog closes; closing it by any way other than OK counts as cancelled.
int Run(QDialog& dialog, QFormLayout* form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted ? kOk : kCancelled;
}

}  // namespace

// Null removes the hook and brings the real dialogs back. The previous hook is returned so that it
// can be restored.
CkDialogHook CkSetDialogHook(CkDialogHook hook) {
    CkDialogHook old = g_dialogHook;
    g_dialogHook = hook;
    return old;
}

int CkLineDialog(QWidget* parent, CkLine* line) {
    if (line == nullptr) {
        return kCancelled;
    }
    if (g_dialogHook != nullptr) {
        // The hook receives the caller's own line, not a copy, so what it changes stays changed
        // whatever it returns. The other dialogs treat their targets the same way.
        return g_dialogHook("LinePar", line);
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Line Attributes"));
    auto* form = new QFormLayout(&dialog);
    auto* style = new QComboBox(&dialog);
    for (const char* name : kStyleNames) {
        style->addItem(QString::fromLatin1(name));
    }
    style->setCurrentIndex(std::clamp(line->style, 0, 5));
    auto* width = new QSpinBox(&dialog);
    width->setRange(0, 20);
    // The spin box limits the value to its range, so a width of 25 shows as 20 and OK stores 20.
    width->setValue(line->width);
    auto* colour = ColourCombo(&dialog, line->colourIndex);
    form->addRow(QStringLiteral("&Style"), style);
    form->addRow(QStringLiteral("&Width"), width);
    form->addRow(QStringLiteral("&Colour"), colour);
    const int result = Run(dialog, form);
    // The whole line is replaced at once; the colour comes from the row's data, so "None" is
    // stored as -1.
    if (result == kOk) {
        *line = {style->currentIndex(), width->value(), colour->currentData().toInt()};
    }
    return result;
}

int CkTextDialog(QWidget* parent, CkFont* font) {
    if (font == nullptr) {
        return kCancelled;
    }
    if (g_dialogHook != nullptr) {
        return g_dialogHook("TextPar", font);
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Text Attributes"));
    auto* form = new QFormLayout(&dialog);
    auto* face = new QFontComboBox(&dialog);
    face->setCurrentFont(QFont(QString::fromLatin1(font->face)));
    auto* points = new QSpinBox(&dialog);
    points->setRange(4, 72);
    points->setValue(font->points);
    auto* bold = new QCheckBox(QStringLiteral("&Bold"), &dialog);
    // Weights are reduced to two on OK: 650 shows as bold and is stored as 700, 500 shows as plain
    // and is stored as 400.
    bold->setChecked(font->weight >= 600);
    auto* italic = new QCheckBox(QStringLiteral("&Italic"), &dialog);
    italic->setChecked(font->italic != 0);
    auto* colour = ColourCombo(&dialog, font->colourIndex);
    form->addRow(QStringLiteral("&Face"), face);
    form->addRow(QStringLiteral("&Points"), points);
    form->addRow(bold);
    form->addRow(italic);
    form->addRow(QStringLiteral("&Colour"), colour);
    const int result = Run(dialog, form);
    if (result == kOk) {
        // The face is kept as Latin-1 bytes, at most 35 of them, so the array must be longer than
        // that to stay zero-terminated. Clearing it first keeps the tail of a longer old name from
        // surviving behind a shorter new one.
        const QByteArray name = face->currentFont().family().toLatin1().left(35);
        std::fill(std::begin(font->face), std::end(font->face), '\0');
        std::copy(name.begin(), name.end(), font->face);
        font->points = points->value();
        font->weight = bold->isChecked() ? 700 : 400;
        font->italic = italic->isChecked() ? 1 : 0;
        font->colourIndex = colour->currentData().toInt();
    }
    return result;
}

int CkAxisDialog(QWidget* parent, CkGraph* graph, int axisId) {
    // An id that belongs to another kind of object also gives null here, so no dialog opens for
    // it.
    CkAxis* axis = CkAxisById(graph, axisId);
    if (axis == nullptr) {
        return kCancelled;
    }
    if (g_dialogHook != nullptr) {
        return g_dialogHook("Axis", axis);
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Axis"));
    auto* form = new QFormLayout(&dialog);
    // The box rounds to four decimals, so a step of 0.00004 shows as 0.
    auto number = [&](double value) {
        auto* box = new QDoubleSpinBox(&dialog);
        box->setRange(-1e12, 1e12);
        box->setDecimals(4);
        box->setValue(value);
        return box;
    };
    auto* minimum = number(axis->minimum);
    auto* maximum = number(axis->maximum);
    auto* step = number(axis->step);
    auto* minor = new QSpinBox(&dialog);
    minor->setRange(0, ck::kMostMinorTicks);
    minor->setValue(axis->minorTicks);
    auto* major = new QCheckBox(QStringLiteral("Major &grid"), &dialog);
    major->setChecked(axis->majorGrid != 0);
    form->addRow(QStringLiteral("M&inimum"), minimum);
    form->addRow(QStringLiteral("M&aximum"), maximum);
    form->addRow(QStringLiteral("Tick &step"), step);
    form->addRow(QStringLiteral("Mi&nor ticks"), minor);
    form->addRow(major);
    const int result = Run(dialog, form);
    if (result == kOk) {
        // The step must be stored before CkSetAxisRange below, which recounts ticks and label
        // decimals from it. Zero or a negative entry keeps the old step.
        axis->step = step->value() > 0 ? step->value() : axis->step;
        axis->minorTicks = minor->value();
        axis->majorGrid = major->isChecked() ? 1 : 0;
        // Equal ends would leave the axis without extent, so 5 and 5 become 5 to 6. A minimum
        // above the maximum is passed on as it is and gives a reversed axis.
        const double hi = maximum->value() == minimum->value() ? minimum->value() + 1 : maximum->value();
        // Going through this call rather than setting the fields also updates the graph's own
        // range and runs the rescale hook.
        CkSetAxisRange(graph, axisId, minimum->value(), hi, 1);
    }
    return result;
}

int CkObjectDialog(QWidget* parent, CkGraph* graph, int id) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        return kCancelled;
    }
    if (g_dialogHook != nullptr) {
        return g_dialogHook("Object", object);
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Object"));
    auto* form = new QFormLayout(&dialog);
    // The object's colour need not be in the palette, so the list starts at the nearest entry. OK
    // then writes that palette colour even if the user left the list alone.
    auto* colour = ColourCombo(&dialog, CkNearestIndex(object->Colour()));
    auto* shown = new QCheckBox(QStringLiteral("&Visible"), &dialog);
    shown->setChecked(object->visible);
    form->addRow(QStringLiteral("&Colour"), colour);
    form->addRow(shown);
    const int result = Run(dialog, form);
    if (result == kOk) {
        const int index = colour->currentData().toInt();
        // "None" carries -1, which is no palette colour, so the object keeps the colour it has.
        if (index >= 0) {
            object->SetColour(CkPaletteColour(index));
        }
        object->visible = shown->isChecked();
        CkRedrawObject(graph, id);
    }
    return result;
}
