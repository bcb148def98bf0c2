#include "DiagnosticDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ActionLibrary.h"
#include "ActionUi.h"
#include "DiagnosticTexts.h"

CCorvDiagAppDialog::CCorvDiagAppDialog(const QString& caption, Actions actions)
    : m_tree(new QTreeWidget(this)),
      m_summary(new QLabel(this)),
      m_validity(new QLabel(this)),
      m_reset(new QPushButton(ModuleText(DiagnosticText::ResetButton), this)),
      m_reload(new QPushButton(ModuleText(DiagnosticText::ReloadButton), this)),
      m_actions(std::move(actions)) {
    setWindowTitle(caption);
    FitCaption(*this);
    m_tree->setObjectName(QStringLiteral("tree"));
    m_tree->setHeaderHidden(true);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_validity->setObjectName(QStringLiteral("validity"));
    m_reset->setObjectName(QStringLiteral("reset"));
    m_reload->setObjectName(QStringLiteral("reload"));
    auto* exit = new QPushButton(ModuleText(DiagnosticText::ExitButton), this);
    exit->setObjectName(QStringLiteral("exit"));
    connect(m_reset, &QPushButton::clicked, this, [this] { m_actions.reset(); });
    connect(m_reload, &QPushButton::clicked, this, [this] { m_actions.reload(); });
    connect(exit, &QPushButton::clicked, this, &CCorvDiagAppDialog::accept);

    auto* summary = new QGroupBox(ModuleText(DiagnosticText::SummaryGroup), this);
    auto* summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addWidget(m_summary);
    summaryLayout->addWidget(m_validity);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addWidget(m_reload);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addWidget(summary);
    layout->addLayout(buttons);
    resize(480, 420);
    EnableButtons(false);
}

void CCorvDiagAppDialog::EnableButtons(bool on) {
    m_reset->setEnabled(on);
    m_reload->setEnabled(on);
}

void CCorvDiagAppDialog::SetSummary(const QString& errors, const QString& validity) {
    m_summary->setText(errors);
    m_validity->setText(validity);
}

void CCorvDiagAppDialog::Rebuild(const QString& root, const std::vector<DiagnosticNode>& nodes) {
    m_tree->clear();
    auto* top = new QTreeWidgetItem(m_tree, QStringList{root});
    for (const DiagnosticNode& node : nodes) {
        auto* element = new QTreeWidgetItem(top, QStringList{node.label});
        new QTreeWidgetItem(element, QStringList{node.detail1});
        new QTreeWidgetItem(element, QStringList{node.detail2});
        element->setExpanded(node.expanded);
    }
    top->setExpanded(true);
}

void CCorvDiagAppDialog::Refresh(const QString& root, const std::vector<DiagnosticNode>& nodes) {
    QTreeWidgetItem* top = m_tree->topLevelItem(0);
    if (!top) return Rebuild(root, nodes);
    top->setText(0, root);
    for (int i = 0; i < top->childCount() && i < static_cast<int>(nodes.size()); ++i) {
        QTreeWidgetItem* element = top->child(i);
        const DiagnosticNode& node = nodes[static_cast<size_t>(i)];
        if (element->childCount() > 0) element->child(0)->setText(0, node.detail1);
        if (element->childCount() > 1) element->child(1)->setText(0, node.detail2);
        element->setExpanded(node.expanded);
    }
    top->setExpanded(true);
}
