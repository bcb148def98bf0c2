// "Define Tuneware characteristics".
#include "machine/menus/characteristics_dialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "machine/menus/dialog_texts.h"
#include "support/name_match.h"

namespace {
constexpr int kFieldWidth = 320;
}  // namespace

// The signal goes out before the base class opens the list, so a directly connected slot can still
// replace the entries. Emitted afterwards, the popup would already show the old ones.
void DomainCombo::showPopup() {
    emit aboutToDrop();
    QComboBox::showPopup();
}

CCorvSisRegDialog::CCorvSisRegDialog(const QString& name, const QString& domain, const QString& possessor,
                                     QWidget* parent)
    : QDialog(parent), m_domain(domain), m_possessor(possessor) {
    setWindowTitle(LoadResString(DialogText::DefineCharacteristics));
    auto* layout = new QVBoxLayout(this);
    // The group's template text gives way to the TuneWare's name.
    auto* group = new QGroupBox(LoadResString(DialogText::TunewareName), this);
    if (!name.isEmpty()) group->setTitle(name);
    auto* form = new QFormLayout(group);
    m_domainBox = new DomainCombo(group);
    m_domainBox->setEditable(true);
    // Without this, pressing Enter in the editable field would add the typed text as an entry. The
    // list's content comes from FillDomains alone.
    m_domainBox->setInsertPolicy(QComboBox::NoInsert);
    m_domainBox->setMinimumWidth(kFieldWidth);
    m_possessorEdit = new QLineEdit(possessor, group);
    form->addRow(LoadResString(DialogText::TunewareDomain), m_domainBox);
    form->addRow(LoadResString(DialogText::TunewarePossessor), m_possessorEdit);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(LoadResString(DialogText::Ok), QDialogButtonBox::AcceptRole);
    buttons->addButton(LoadResString(DialogText::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This first fill needs m_domainEdited still false: the box is empty here, and reading its
    // text would overwrite the domain passed in.
    FillDomains();
    // Picking another entry changes the text first and the index second, so this slot sets the
    // flag and the next one clears it again. Typing changes only the text and leaves it set.
    connect(m_domainBox, &QComboBox::editTextChanged, this, [this] { m_domainEdited = true; });
    // Choosing one of the listed domains is no edit: the list keeps its alternatives.
    connect(m_domainBox, &QComboBox::currentIndexChanged, this, [this] { m_domainEdited = false; });
    connect(m_domainBox, &DomainCombo::aboutToDrop, this, [this] {
        if (m_domainEdited) FillDomains();
    });
    // The activated signal also fires when the chosen entry was already the current one. No index
    // change clears the flag then, so typed text may still be waiting for its rebuild.
    connect(m_domainBox, qOverload<int>(&QComboBox::activated), this, [this] {
        if (m_domainEdited) FillDomains();
    });
    m_domainBox->installEventFilter(this);
    ok->setDefault(true);
    ok->setFocus();
}

// The domain itself goes in first, so the result is never empty and index 0 exists for
// FillDomains. For example, "Pump (A|B)" gives that text, then "Pump A" and "Pump B".
QStringList CCorvSisRegDialog::DomainChoices(const QString& domain) {
    QStringList choices{domain};
    const std::string variants = ExpandAlternatives(ToCp1252(domain));
    const QStringList expanded = FromCp1252(variants).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A domain without groups expands to itself: it is listed once.
    if (expanded != QStringList{domain}) choices << expanded;
    return choices;
}

// Typed text becomes the new source of the list and must be read before clear() wipes the field.
// Without an edit the old source stays, so a chosen variant does not shrink the list to itself.
void CCorvSisRegDialog::FillDomains() {
    if (m_domainEdited) m_domain = m_domainBox->currentText();
    // Clearing and refilling would otherwise run the slots that set and clear m_domainEdited.
    const QSignalBlocker block(m_domainBox);
    m_domainBox->clear();
    m_domainBox->addItems(DomainChoices(m_domain));
    m_domainBox->setCurrentIndex(0);
    m_domainEdited = false;
}

// The filter only watches: the event goes on to the base class, so the combo still handles its own
// loss of focus.
bool CCorvSisRegDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_domainBox && event->type() == QEvent::FocusOut && m_domainEdited) FillDomains();
    return QDialog::eventFilter(watched, event);
}

// The text is read from the field itself, so a chosen variant counts as well as typing that has
// not rebuilt the list yet. Both members are set before the base call closes the dialog.
void CCorvSisRegDialog::accept() {
    m_domain = m_domainBox->currentText();
    m_possessor = m_possessorEdit->text();
    QDialog::accept();
}
