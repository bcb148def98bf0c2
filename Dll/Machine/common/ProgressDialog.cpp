/*
 * Shows a transfer's position and passes a wish to cancel on to the owner, without ever closing
 * itself.
 */
#include "ProgressDialog.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionLibrary.h"
#include "ActionUi.h"
#include "CommonTexts.h"

ProgressDialog::ProgressDialog(const QString& caption, std::function<void()> onCancel, QWidget* parent)
    : QDialog(parent), m_bar(new QProgressBar(this)), m_onCancel(std::move(onCancel)) {
    setWindowTitle(caption);
    FitCaption(*this);
    m_bar->setObjectName(QStringLiteral("progress"));
    m_bar->setRange(0, kFull);
    m_bar->setValue(0);
    auto* cancel = new QPushButton(ModuleText(CommonText::Cancel), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    // An auto-default button would be pressed by Enter, which would then cancel the transfer.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &ProgressDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    setMinimumWidth(360);
}

void ProgressDialog::SetProgressPos(int position) {
    if (position == m_position) return;
    m_position = position;
    m_bar->setValue(position);
}

// QDialog::reject is not called, so the window stays visible. Escape and the title bar's close
// button also arrive here through QDialog.
void ProgressDialog::reject() {
    if (m_onCancel) m_onCancel();
}
