// The parameter dialogs' frame: a Qt dialog built from a template whose controls send their
// changes to the dialog procedure as messages.

#include "dialogs/dialog_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "Interfaces/Chartkit.h"

namespace dk::dlg {
namespace {

constexpr int kColourMaximum = 255;
// The three colour bars have the ids 1250, 1251 and 1252 for red, green and blue, and their
// numbers 1253 to 1255.
constexpr int kFirstColourBar = 1250;
constexpr int kColourNumbers = 3;  // the number beside bar id is id + 3
constexpr int kColourSample = 1090;
constexpr int kThumbPosition = 4;
constexpr int kEditWidth = 96;
constexpr int kSampleSize = 28;

// Builds the controls from the template and turns their signals into calls of the dialog
// procedure. Each control's object name is its id as decimal text, which is how the free functions
// below find it again from the window and an id.
class DialogWindow : public QDialog {
public:
    DialogWindow(const Template& form, DkDialogProc proc, QWidget* parent) : QDialog(parent), m_proc(proc) {
        setWindowTitle(QString::fromLatin1(form.caption));
        setObjectName(QString::fromLatin1(form.name));
        auto* grid = new QGridLayout(this);
        // Ties the dialog's size to its contents, so the user cannot resize it.
        grid->setSizeConstraint(QLayout::SetFixedSize);
        // The lowest row a group uses; OK and Cancel go into the row below it.
        int lastRow = 0;
        for (const Group& group : form.groups) {
            QWidget* box = nullptr;
            if (group.title != nullptr) {
                box = new QGroupBox(QString::fromLatin1(group.title), this);
            } else {
                box = new QWidget(this);
            }
            auto* layout = new QGridLayout(box);
            if (group.title == nullptr) {
                layout->setContentsMargins(0, 0, 0, 0);
            }
            for (const Control& control : group.controls) {
                Add(box, layout, control);
            }
            grid->addWidget(box, group.row, group.column, 1, group.columnSpan);
            lastRow = std::max(lastRow, group.row);
        }
        if (form.okCancel) {
            auto* buttons = new QDialogButtonBox(this);
            QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
            QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
            // Named by number like the other controls, so both buttons can be found as 1 and 2.
            ok->setObjectName(QStringLiteral("1"));
            cancel->setObjectName(QStringLiteral("2"));
            connect(ok, &QPushButton::clicked, this, [this] { Send(kCommand, kOk, 0); });
            connect(cancel, &QPushButton::clicked, this, [this] { Send(kCommand, kCancel, 0); });
            grid->addWidget(buttons, lastRow + 1, 0, 1, std::max(1, grid->columnCount()));
        }
    }

    // The one way to the procedure. Nothing gets through while the library fills controls or once
    // the dialog has ended; 0 then stands for a message not handled.
    intptr_t Send(int message, intptr_t wParam, intptr_t lParam) {
        if (m_filling > 0 || m_ended) {
            return 0;
        }
        return m_proc(this, message, wParam, lParam);
    }
    // A visible dialog is closed with done, which ends exec. One that is not shown yet, as during
    // the opening message, only notes the result, and rtDisplayDialogBoxParam finds it through
    // Ended.
    void End(int result) {
        m_ended = true;
        m_result = result;
        if (isVisible()) {
            done(result);
        }
    }
    [[nodiscard]] bool Ended() const { return m_ended; }
    [[nodiscard]] int Result() const { return m_result; }
    // A count rather than a flag, so the end of an inner fill does not let messages out of an
    // outer one.
    int m_filling = 0;  ///< the library sets controls: no messages

protected:
    // Escape and closing the window go to the procedure as Cancel, so it can release its open-once
    // guard. If it does not end the dialog, it is ended here.
    void reject() override {
        Send(kCommand, kCancel, 0);
        if (!m_ended) {
            End(kCancel);
        }
    }
    // Takes the same path as Escape, so the procedure hears of the close before the window goes.
    void closeEvent(QCloseEvent* event) override {
        reject();
        event->accept();
    }

private:
    template <class W>
    W* Named(W* widget, int id) {
        widget->setObjectName(QString::number(id));
        return widget;
    }
    // Creates one control in its group's grid. An edit or combo with a caption takes two columns,
    // a scroll bar three, the rest one, except the sample, which spans two.
    void Add(QWidget* box, QGridLayout* layout, const Control& c) {
        const QString text = QString::fromLatin1(c.text != nullptr ? c.text : "");
        const int id = c.id;
        switch (c.kind) {
            case Kind::Label: {
                auto* label = new QLabel(text, box);
                // A label with a negative id gets no name and cannot be changed later.
                if (id >= 0) {
                    label->setObjectName(QString::number(id));
                }
                layout->addWidget(label, c.row, c.column);
                break;
            }
            case Kind::Edit: {
                auto* edit = Named(new QLineEdit(box), id);
                edit->setMinimumWidth(kEditWidth);
                edit->setMaxLength(63);
                if (!text.isEmpty()) {
                    auto* caption = new QLabel(text, box);
                    // The buddy link lets the shortcut letter in the caption move the focus to the
                    // edit.
                    caption->setBuddy(edit);
                    // The prefix keeps the caption apart from the control with the same id; Enable
                    // and SetLabel look for it by this name.
                    caption->setObjectName(QStringLiteral("label:%1").arg(id));
                    layout->addWidget(caption, c.row, c.column);
                    layout->addWidget(edit, c.row, c.column + 1);
                } else {
                    layout->addWidget(edit, c.row, c.column);
                }
                // Qt sends this for changes made by code too, so SetText must fill under Filling.
                // The id is in the low 16 bits and the note in the bits above, as CommandId and
                // CommandNote take them apart.
                connect(edit, &QLineEdit::textChanged, this,
                        [this, id] { Send(kCommand, (kChanged << 16) | id, 0); });
                break;
            }
            case Kind::Check: {
                auto* check = Named(new QCheckBox(text, box), id);
                layout->addWidget(check, c.row, c.column);
                // The clicked signal comes from the user only, not from setChecked.
                connect(check, &QCheckBox::clicked, this, [this, id] { Send(kCommand, id, 0); });
                break;
            }
            case Kind::Radio: {
                auto* radio = Named(new QRadioButton(text, box), id);
                layout->addWidget(radio, c.row, c.column);
                connect(radio, &QRadioButton::clicked, this, [this, id] { Send(kCommand, id, 0); });
                break;
            }
            case Kind::Button: {
                auto* button = Named(new QPushButton(text, box), id);
                // Keeps the Enter key in an edit from pressing this button.
                button->setAutoDefault(false);
                layout->addWidget(button, c.row, c.column);
                connect(button, &QPushButton::clicked, this, [this, id] { Send(kCommand, id, 0); });
                break;
            }
            case Kind::Combo: {
                auto* combo = Named(new QComboBox(box), id);
                combo->setMinimumWidth(kEditWidth + 40);
                if (!text.isEmpty()) {
                    auto* caption = new QLabel(text, box);
                    caption->setBuddy(combo);
                    caption->setObjectName(QStringLiteral("label:%1").arg(id));
                    layout->addWidget(caption, c.row, c.column);
                    layout->addWidget(combo, c.row, c.column + 1);
                } else {
                    layout->addWidget(combo, c.row, c.column);
                }
                // Filling the list and selecting an item send this signal as well, so SetItems and
                // Select hold messages back.
                connect(combo, &QComboBox::currentIndexChanged, this,
                        [this, id] { Send(kCommand, (kSelected << 16) | id, 0); });
                break;
            }
            case Kind::Scroll: {
                auto* caption = new QLabel(text, box);
                auto* bar = Named(new QScrollBar(Qt::Horizontal, box), id);
                bar->setRange(0, kColourMaximum);
                bar->setMinimumWidth(140);
                auto* number = Named(new QLabel(QStringLiteral("0"), box), id + kColourNumbers);
                number->setMinimumWidth(28);
                number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                layout->addWidget(caption, c.row, c.column);
                layout->addWidget(bar, c.row, c.column + 1);
                layout->addWidget(number, c.row, c.column + 2);
                // The number beside the bar is updated even while messages are held back, since
                // only Send is stopped.
                connect(bar, &QScrollBar::valueChanged, this, [this, id, number](int value) {
                    number->setText(QString::number(value));
                    // The position goes into the high word and the bar's id into lParam: 200 gives
                    // 200 * 65536 + 4 = 13107204.
                    Send(kHScroll, (static_cast<intptr_t>(value) << 16) | kThumbPosition, id);
                });
                break;
            }
            case Kind::Sample: {
                auto* sample = Named(new QLabel(box), id);
                sample->setFixedSize(kSampleSize * 2, kSampleSize);
                sample->setFrameShape(QFrame::Box);
                // Without this the label would not paint the background colour that SetSample puts
                // into its palette.
                sample->setAutoFillBackground(true);
                layout->addWidget(sample, c.row, c.column, 1, 2, Qt::AlignCenter);
                break;
            }
        }
    }

    DkDialogProc m_proc;
    bool m_ended = false;
    int m_result = kCancel;
};

// Null for a null window or a widget that is not one of these dialogs. The functions below then do
// nothing or return an empty value.
DialogWindow* Window(DkWindow window) {
    return dynamic_cast<DialogWindow*>(static_cast<QWidget*>(window));
}

// The control must have both the id and the requested type. Asking for QLineEdit with a label's id
// gives null, which lets callers try one type after another.
template <class W>
W* ControlOf(DkWindow window, int id) {
    DialogWindow* dialog = Window(window);
    return dialog != nullptr ? dialog->findChild<W*>(QString::number(id)) : nullptr;
}

// The library's own changes to the controls send no messages.
struct Filling {
    // Works by scope: the count goes up here and down again on any way out of the calling
    // function.
    explicit Filling(DkWindow window) : dialog(Window(window)) {
        if (dialog != nullptr) {
            ++dialog->m_filling;
        }
    }
    ~Filling() {
        if (dialog != nullptr) {
            --dialog->m_filling;
        }
    }
    DialogWindow* dialog;
};

}  // namespace

// An edit is tried before a label, so the same call serves both kinds of control.
void SetText(DkWindow window, int id, const QString& text) {
    const Filling filling(window);
    if (auto* edit = ControlOf<QLineEdit>(window, id)) {
        edit->setText(text);
    } else if (auto* label = ControlOf<QLabel>(window, id)) {
        label->setText(text);
    }
}

QString Text(DkWindow window, int id) {
    if (auto* edit = ControlOf<QLineEdit>(window, id)) {
        return edit->text();
    }
    if (auto* label = ControlOf<QLabel>(window, id)) {
        return label->text();
    }
    return {};
}

// A NaN shows as an empty field, which Number in turn reports as no value. The text has precision
// + 1 significant digits: with a precision of 3, 12.3456 shows as 12.35.
void SetNumber(DkWindow window, int id, double value, int precision) {
    SetText(window, id, std::isnan(value) ? QString() : QString::number(value, 'g', precision + 1));
}

// On empty or unreadable text the result is false and the caller's value stays as it was, so a
// caller can keep its last good number.
bool Number(DkWindow window, int id, double* value) {
    const QString text = Text(window, id).trimmed();
    if (text.isEmpty()) {
        return false;
    }
    bool ok = false;
    const double v = CkTextNumber(text, &ok);
    if (ok) {
        *value = v;
    }
    return ok;
}

// Serves check boxes and radio buttons alike through their common base class.
void Check(DkWindow window, int id, bool on) {
    const Filling filling(window);
    if (auto* button = ControlOf<QAbstractButton>(window, id)) {
        button->setChecked(on);
    }
}

bool Checked(DkWindow window, int id) {
    auto* button = ControlOf<QAbstractButton>(window, id);
    return button != nullptr && button->isChecked();
}

// The caption beside an edit or combo is greyed along with it.
void Enable(DkWindow window, int id, bool on) {
    if (auto* control = ControlOf<QWidget>(window, id)) {
        control->setEnabled(on);
    }
    if (auto* caption = Window(window) != nullptr
                            ? Window(window)->findChild<QLabel*>(QStringLiteral("label:%1").arg(id))
                            : nullptr) {
        caption->setEnabled(on);
    }
}

void SetItems(DkWindow window, int id, const QStringList& items) {
    const Filling filling(window);
    if (auto* combo = ControlOf<QComboBox>(window, id)) {
        combo->clear();
        combo->addItems(items);
    }
}

void Select(DkWindow window, int id, int index) {
    const Filling filling(window);
    if (auto* combo = ControlOf<QComboBox>(window, id)) {
        // An index outside the list goes to the nearest item: 5 in a list of two selects 1.
        combo->setCurrentIndex(std::clamp(index, 0, std::max(0, combo->count() - 1)));
    }
}

// Gives -1 when nothing is selected or the id is not a combo.
int Selection(DkWindow window, int id) {
    auto* combo = ControlOf<QComboBox>(window, id);
    return combo != nullptr ? combo->currentIndex() : -1;
}

void SetScroll(DkWindow window, int id, int position) {
    const Filling filling(window);
    if (auto* bar = ControlOf<QScrollBar>(window, id)) {
        bar->setValue(position);
    }
    // Qt reports only a changed value, so the number is also set here, for a bar that already
    // stands at the position.
    if (auto* number = ControlOf<QLabel>(window, id + kColourNumbers)) {
        number->setText(QString::number(position));
    }
}

int ScrollPosition(DkWindow window, int id) {
    auto* bar = ControlOf<QScrollBar>(window, id);
    return bar != nullptr ? bar->value() : 0;
}

void SetSample(DkWindow window, int id, DkColour colour) {
    if (auto* sample = ControlOf<QLabel>(window, id)) {
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Window, CkQColor(colour));
        sample->setPalette(palette);
    }
}

void SetCaption(DkWindow window, const QString& caption) {
    if (DialogWindow* dialog = Window(window)) {
        dialog->setWindowTitle(caption);
    }
}

// A button carries its own text. For other controls the separate caption is tried first and a
// plain label with this id last.
void SetLabel(DkWindow window, int id, const QString& text) {
    if (auto* button = ControlOf<QAbstractButton>(window, id)) {
        button->setText(text);
    } else if (auto* caption = Window(window) != nullptr
                                   ? Window(window)->findChild<QLabel*>(QStringLiteral("label:%1").arg(id))
                                   : nullptr) {
        caption->setText(text);
    } else if (auto* label = ControlOf<QLabel>(window, id)) {
        label->setText(text);
    }
}

void EndDialog(DkWindow window, int result) {
    if (DialogWindow* dialog = Window(window)) {
        dialog->End(result);
    }
}

QStringList ColourNames() {
    // "None" takes item 0, so a palette index is one less than its item; SelectColour and
    // SelectedColour depend on this shift.
    QStringList names{QStringLiteral("None")};
    for (int i = 0; i < kCkPaletteSize; ++i) {
        names << QString::fromLatin1(CkPaletteName(i));
    }
    return names;
}

void SelectColour(DkWindow window, int id, int colourIndex) {
    // -1 selects "None" and 3 selects item 4; an index past the palette selects its last colour.
    Select(window, id, std::clamp(colourIndex, -1, kCkPaletteSize - 1) + 1);
}

int SelectedColour(DkWindow window, int id) {
    // Gives -1 for "None" and -2 when the combo is not there or has no selection.
    return Selection(window, id) - 1;
}

// Red is in the low byte, then green, then blue: 0x0080FF sets the bars to 255, 128 and 0.
void ShowColour(DkWindow window, DkColour colour) {
    SetScroll(window, kFirstColourBar, static_cast<int>(colour & 0xFF));
    SetScroll(window, kFirstColourBar + 1, static_cast<int>((colour >> 8) & 0xFF));
    SetScroll(window, kFirstColourBar + 2, static_cast<int>((colour >> 16) & 0xFF));
    SetSample(window, kColourSample, colour);
}

// The reverse of ShowColour, read from the bars: 255, 128 and 0 give 0x0080FF.
DkColour ShownColour(DkWindow window) {
    const auto r = static_cast<DkColour>(ScrollPosition(window, kFirstColourBar));
    const auto g = static_cast<DkColour>(ScrollPosition(window, kFirstColourBar + 1));
    const auto b = static_cast<DkColour>(ScrollPosition(window, kFirstColourBar + 2));
    return r | (g << 8) | (b << 16);
}

bool IsColourScroll(intptr_t lParam) {
    // The scroll message carries the bar's id in lParam, so 1250 to 1252 are accepted.
    return lParam >= kFirstColourBar && lParam < kFirstColourBar + 3;
}

}  // namespace dk::dlg

using namespace dk::dlg;

extern "C" DK_API intptr_t rtDisplayDialogBoxParam(DkDialogProc proc, const char* templateName,
                                                   DkWindow parent, intptr_t parameter) {
    // An unknown template or a missing procedure ends as Cancel, without any message being sent.
    const Template* form = FindTemplate(templateName);
    if (form == nullptr || proc == nullptr) {
        return kCancel;
    }
    // Lives only for this call, so the window handle must not be kept after the dialog has
    // returned.
    DialogWindow window(*form, proc, static_cast<QWidget*>(parent));
    // Sent once all controls exist and before the dialog is shown, so the procedure can fill them
    // unseen.
    window.Send(kInitDialog, 0, parameter);
    // The procedure may end the dialog while opening, for example when it is open already; it is
    // then not shown at all.
    if (window.Ended()) {
        return window.Result();
    }
    // A test's hook stands in for the user and ends the dialog itself.
    const CkDialogHook hook = CkSetDialogHook(nullptr);
    CkSetDialogHook(hook);
    if (hook != nullptr) {
        hook(form->name, &window);
        if (!window.Ended()) {
            // A hook that leaves the dialog open counts as Cancel, sent through the procedure so
            // that it releases its guard.
            window.Send(kCommand, kCancel, 0);
        }
        return window.Ended() ? window.Result() : kCancel;
    }
    // Blocks until End or a close finishes the dialog, which is why callers can use the result
    // directly.
    window.exec();
    return window.Ended() ? window.Result() : kCancel;
}
