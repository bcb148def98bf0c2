// The factor and offset dialogs and the check of their texts.
#include "pages/modifier_dialogs.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "pages/pages_texts.h"

#include <QCursor>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {
// Nine digits keep the collected fraction and its power of ten exact in a double.
constexpr int kMaxFractionDigits = 9;
constexpr int kEditMinimumWidth = 220;

// Accepts ASCII digits only. QChar::isDigit would also take digits of other scripts, and
// subtracting u'0' from those does not give 0 to 9.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int MessageOf(Modifier::Mode mode) {
    return mode == Modifier::Mode::Multiplication ? PagesText::BadMultiplier : PagesText::BadOffset;
}

int HelpOf(Modifier::Mode mode) {
    return mode == Modifier::Mode::Multiplication ? PagesText::MultiplierHelp : PagesText::OffsetHelp;
}

int GroupTitleOf(Modifier::Mode mode) {
    return mode == Modifier::Mode::Multiplication ? PagesText::MultiplicationValue : PagesText::AdditionValue;
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(LoadResString(PagesText::ButtonOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadResString(PagesText::ButtonCancel), QDialogButtonBox::RejectRole);
    // accept is virtual, so this connection reaches the dialog's own override and OK runs the
    // check before anything closes.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QLineEdit* EditIn(QGroupBox* group) {
    auto* edit = new QLineEdit(group);
    edit->setMinimumWidth(kEditMinimumWidth);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(edit);
    return edit;
}

/// The check of one text on OK: the value, or the refusal shown and the focus back in the edit.
std::optional<double> Check(QLineEdit* edit, Modifier::Mode mode, double limit) {
    const std::optional<double> value = Modifier::ParseModifier(edit->text(), mode, limit);
    if (!value) {
        ShowBox(LoadResString(MessageOf(mode)), Box::IconError);
        // Returns the focus to the text that was refused, which stays as typed so that it can be
        // corrected.
        edit->setFocus();
    }
    return value;
}

bool ShowHelp(QKeyEvent* event, Modifier::Mode mode) {
    if (event->key() != Qt::Key_F1) return false;
    QWhatsThis::showText(QCursor::pos(), LoadResString(HelpOf(mode)));
    return true;
}
}  // namespace

// Reads the text by hand, independent of the locale: digits with at most one point, and a leading
// sign for an addition only. A comma, a blank or an exponent refuses the whole text, and so does a
// point as the first character.
std::optional<double> Modifier::ParseModifier(const QString& text, Mode mode, double limit) {
    if (text.isEmpty()) return std::nullopt;
    qsizetype at = 0;
    bool negative = false;
    if (!IsDigit(text[0])) {
        if (mode != Mode::Addition || (text[0] != u'+' && text[0] != u'-')) return std::nullopt;
        negative = text[0] == u'-';
        at = 1;
    }
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    int fractionDigits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (!IsDigit(c)) return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (point) {
            if (++fractionDigits > kMaxFractionDigits) return std::nullopt;
            // The fraction is collected as a whole number and divided once at the end, which
            // avoids adding up rounding errors: 2.25 gives whole 2, fraction 25 and scale 100.
            fraction = fraction * 10 + digit;
            scale *= 10;
        } else {
            // Once capped, the number stays above the limit and the range test at the end refuses
            // it. With a limit of 100, the text 5000 runs through 5, 50, 101 and 101. The cap also
            // keeps a very long text from overflowing to infinity.
            whole = whole * 10 + digit;
            // Far beyond any limit: no need to read more digits into it.
            if (whole > limit + 1) whole = limit + 1;
        }
    }
    const double magnitude = whole + fraction / scale;
    const double value = negative ? -magnitude : magnitude;
    // The limit itself is still accepted, on both sides.
    if (value < -limit || value > limit) return std::nullopt;
    return value;
}

// ---------------------------------------------------------------- one kind

CCorvSisDoubleDialog::CCorvSisDoubleDialog(QWidget* parent, double& result, double limit, Modifier::Mode mode,
                                           QString& text)
    : QDialog(parent), m_result(result), m_limit(limit), m_mode(mode), m_text(text) {
    // The result and the text are held as references, so the caller's variables must outlive the
    // dialog. They are written in accept alone; Cancel leaves them as they were.
    setWindowTitle(LoadResString(PagesText::ModifierCaption));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LoadResString(GroupTitleOf(mode)), this);
    m_edit = EditIn(group);
    m_edit->setText(text);
    m_edit->selectAll();
    layout->addWidget(group);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_edit->setFocus();
}

void CCorvSisDoubleDialog::accept() {
    const std::optional<double> value = Check(m_edit, m_mode, m_limit);
    // Returning without QDialog::accept keeps the dialog open after a refusal.
    if (!value) return;
    m_result = *value;
    // Stores the text as typed, not the number, so passing it in again shows 1.50 and not 1.5.
    m_text = m_edit->text();
    QDialog::accept();
}

void CCorvSisDoubleDialog::keyPressEvent(QKeyEvent* event) {
    // Other keys must go on to QDialog, which handles Escape and Enter.
    if (!ShowHelp(event, m_mode)) QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- either kind

CCorvSisTripleDialog::CCorvSisTripleDialog(QWidget* parent, QString& factorText, double& factor,
                                           QString& offsetText, double& offset, double factorLimit,
                                           double offsetLimit, int& mode)
    : QDialog(parent),
      m_factorText(factorText),
      m_factor(factor),
      m_offsetText(offsetText),
      m_offset(offset),
      m_factorLimit(factorLimit),
      m_offsetLimit(offsetLimit),
      m_mode(mode),
      m_current(mode == 1 ? Modifier::Mode::Addition : Modifier::Mode::Multiplication) {
    // A mode of 1 opens the dialog on the addition, any other value on the multiplication. The
    // texts, values and mode are references to the caller's variables here too.
    setWindowTitle(LoadResString(PagesText::ModifierCaption));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LoadResString(PagesText::ModifierGroup), this);
    m_edit = EditIn(group);
    layout->addWidget(group);
    auto* kind = new QGroupBox(LoadResString(PagesText::ModificationType), this);
    auto* radios = new QHBoxLayout(kind);
    m_multiplication = new QRadioButton(LoadResString(PagesText::Multiplication), kind);
    m_addition = new QRadioButton(LoadResString(PagesText::Addition), kind);
    radios->addWidget(m_multiplication);
    radios->addWidget(m_addition);
    layout->addWidget(kind);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    (m_current == Modifier::Mode::Addition ? m_addition : m_multiplication)->setChecked(true);
    m_edit->setText(m_current == Modifier::Mode::Addition ? offsetText : factorText);
    m_edit->selectAll();
    // clicked is not emitted by setChecked, so the preselection above does not run Choose; toggled
    // would also fire for the button being switched off.
    connect(m_multiplication, &QRadioButton::clicked, this,
            [this] { Choose(Modifier::Mode::Multiplication); });
    connect(m_addition, &QRadioButton::clicked, this, [this] { Choose(Modifier::Mode::Addition); });
    m_edit->setFocus();
}

void CCorvSisTripleDialog::Choose(Modifier::Mode mode) {
    // A click on the button already chosen keeps the typed text and only returns the focus. A real
    // change loads the stored text of the new kind; what was typed for the old kind is not kept,
    // since only accept writes the stored texts.
    if (mode != m_current) {
        m_current = mode;
        m_edit->setText(mode == Modifier::Mode::Addition ? m_offsetText : m_factorText);
        m_edit->selectAll();
    }
    m_edit->setFocus();
}

void CCorvSisTripleDialog::accept() {
    const bool addition = m_current == Modifier::Mode::Addition;
    // The text is checked against the limit of the chosen kind. Only that kind's value and text
    // are then written; the other pair keeps what the caller passed in.
    const std::optional<double> value = Check(m_edit, m_current, addition ? m_offsetLimit : m_factorLimit);
    if (!value) return;
    (addition ? m_offset : m_factor) = *value;
    (addition ? m_offsetText : m_factorText) = m_edit->text();
    // Uses the same coding that the constructor reads, so the caller can pass the mode back to
    // reopen on this kind.
    m_mode = addition ? 1 : 0;
    QDialog::accept();
}

void CCorvSisTripleDialog::keyPressEvent(QKeyEvent* event) {
    // The help follows the kind chosen at the moment, not the one the dialog opened with.
    if (!ShowHelp(event, m_current)) QDialog::keyPressEvent(event);
}
