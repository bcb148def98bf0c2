// The port and machine tree, and the page area with its caption.
#include "shell/placeholder_views.h"

#include "Platform/StringTable.h"
#include "shell/shell_texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A tool tip that shows its text as it stands: a status text may carry what a machine sent, and
// Qt would take a text that looks like markup for markup.
QString PlainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
}  // namespace

PlaceholderViews::PlaceholderViews(QWidget* parent) {
    m_tree = new QTreeWidget(parent);
    m_tree->setColumnCount(1);
    m_tree->header()->hide();
    m_tree->setRootIsDecorated(true);
    m_tree->setTextElideMode(Qt::ElideNone);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_root = new QTreeWidgetItem(m_tree);
    m_root->setExpanded(true);

    m_pages = new QWidget(parent);
    auto* layout = new QVBoxLayout(m_pages);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_caption = new QLabel(LoadResString(ShellText::ApplicationTitle), m_pages);
    m_caption->setAutoFillBackground(true);
    m_caption->setContentsMargins(8, 4, 8, 4);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    auto* hint = new QLabel(LoadResString(ShellText::TabsPlaceholder), m_pages);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setEnabled(false);
    layout->addWidget(m_caption);
    layout->addWidget(hint, 1);
    SetActive(true);
}

QWidget* PlaceholderViews::TreeWidget() {
    return m_tree;
}
QWidget* PlaceholderViews::TabWidget() {
    return m_pages;
}

void PlaceholderViews::SetRootText(const QString& text) {
    m_rootText = text;
    m_root->setText(0, text);
}

void PlaceholderViews::ShowFrameRate(const QString& text) {
    m_root->setText(0, m_rootText + text);
}

void PlaceholderViews::AddMachine(int slot, const QString& name, const QString& status) {
    RemoveMachine(slot);
    auto* node = new QTreeWidgetItem(m_root, QStringList{name});
    node->setToolTip(0, PlainToolTip(status));
    m_root->setExpanded(true);
    m_machines[slot] = node;
}

void PlaceholderViews::SetMachineStatus(int slot, const QString& status) {
    auto it = m_machines.find(slot);
    if (it != m_machines.end()) it->second->setToolTip(0, PlainToolTip(status));
}

void PlaceholderViews::RemoveMachine(int slot) {
    auto it = m_machines.find(slot);
    if (it == m_machines.end()) return;
    delete it->second;
    m_machines.erase(it);
}

void PlaceholderViews::SetActive(bool active) {
    if (!m_caption) return;
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(group, QPalette::Highlight));
    palette.setColor(QPalette::WindowText, QApplication::palette().color(group, QPalette::HighlightedText));
    m_caption->setPalette(palette);
}

void PlaceholderViews::OnListCellClicked(int /*control*/, int /*cell*/) {
    // The page area holds no lists until pages open in it.
}
