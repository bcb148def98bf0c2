// The number dialog.
#include "pages/number_dialog.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "pages/pages_texts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The initial value is shown as given and is compared with the bounds only when the user presses
// OK. Until then, and after Cancel, Value() returns it unchanged.
CCorvSisNumDialog::CCorvSisNumDialog(CCorvMac& machine, int labelId, int64_t minimum, int64_t maximum,
                                     bool isSigned, int64_t initialValue, QWidget* parent)
    : QDialog(parent),
      m_machine(machine),
      m_minimum(minimum),
      m_maximum(maximum),
      m_signed(isSigned),
      m_value(initialValue) {
    setWindowTitle(machine.GetName());
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(LoadResString(labelId), this);
    auto* inner = new QVBoxLayout(group);
    m_edit = new QLineEdit(QString::number(initialValue), group);
    m_edit->selectAll();
    inner->addWidget(m_edit);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadResString(PagesText::ButtonOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadResString(PagesText::ButtonCancel), QDialogButtonBox::RejectRole);
    // accept() is virtual, so this connection runs the override below and its range check, not the
    // base version that would close at once.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_edit->setFocus();
}

void CCorvSisNumDialog::accept() {
    bool ok = false;
    const QString text = m_edit->text().trimmed();
    // Empty text or trailing letters leave ok false. The unsigned branch also refuses a minus sign
    // and anything above 4294967295, whatever maximum was given.
    const int64_t value = m_signed ? text.toLongLong(&ok) : static_cast<int64_t>(text.toUInt(&ok));
    if (!ok || value < m_minimum || value > m_maximum) {
        ShowBox(LoadResString(PagesText::NumberOutOfRange).arg(m_minimum).arg(m_maximum), Box::IconWarning);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_value = value;
    // The value is narrowed to int here, so the bounds passed in must themselves fit an int. Both
    // stores come before the base accept() ends the dialog, so the caller finds them done when
    // exec() returns.
    m_machine.RequestIdentifierChange(static_cast<int>(value));
    QDialog::accept();
}
