/*
 * Runs a modal dialog with one edit field for an action and hands back the accepted text, or
 * nothing. EditSession::Run owns the dialog for the length of the call and keeps a guarded pointer
 * beside it, so that Cancel, reached from an event during the modal run, can reject it. OK goes
 * through the caller's rule first, and only then is the text stored for Run to read.
 */
#include "EditDialog.h"

#include "ActionUi.h"
#include "Windows.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

CCorvSisDialog::CCorvSisDialog(const QString& caption, const QString& machineName, const QString& text,
                               OkRule rule, QWidget* parent)
    : QDialog(parent), m_edit(new QLineEdit(text, this)), m_rule(std::move(rule)), m_text(text) {
    setWindowTitle(caption);
    FitCaption(*this);
    auto* label = new QLabel(machineName, this);
    label->setObjectName(QStringLiteral("label"));
    m_edit->setObjectName(QStringLiteral("edit"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CCorvSisDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCorvSisDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    m_edit->setFocus();
    setMinimumWidth(360);
}

// A refused text leaves m_text as it was and the dialog open with the focus back in the field. An
// empty rule accepts every text.
void CCorvSisDialog::accept() {
    const QString text = m_edit->text();
    if (m_rule && !m_rule(text)) {
        m_edit->setFocus();
        return;
    }
    m_text = text;
    QDialog::accept();
}

EditSession::~EditSession() {
    DeleteWindow(m_dialog);
}

std::optional<QString> EditSession::Run(const QString& caption, const QString& machineName,
                                        const QString& text, CCorvSisDialog::OkRule rule) {
    auto dialog = std::make_unique<CCorvSisDialog>(caption, machineName, text, std::move(rule));
    m_dialog = dialog.get();
    const int result = GetActionPrompts().RunModal(*dialog);
    // From here Cancel answers false, although the dialog object lives on until its text has been
    // read.
    m_dialog.clear();
    if (result != QDialog::Accepted) return std::nullopt;
    return dialog->EditedText();
}

bool EditSession::Cancel() {
    if (!m_dialog) return false;
    // Rejecting ends the modal loop, so the waiting Run returns nullopt.
    m_dialog->reject();
    return true;
}
