#include "dashboards/export_graph_dialog.h"

#include "Platform/StringTable.h"
#include "dashboards/dashboards_texts.h"
#include "machine/machine.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kNoteWidth = 360;
}

CCorvExpgrpDialog::CCorvExpgrpDialog(QWidget* parent, const CCorvMac& source,
                                     const std::vector<const CCorvMac*>& candidates)
    : QDialog(parent), m_machines(new QComboBox(this)) {
    setWindowTitle(LoadResString(BoardText::GraphExportation));
    auto* selection = new QGroupBox(LoadResString(BoardText::ExportSelection), this);
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(new QLabel(LoadResString(BoardText::ExportDestination), selection));
    selectionLayout->addWidget(m_machines);
    auto* note = new QGroupBox(LoadResString(BoardText::ExportNoteTitle), this);
    auto* noteLayout = new QVBoxLayout(note);
    auto* help = new QLabel(LoadResString(BoardText::ExportNote), note);
    help->setWordWrap(true);
    help->setMinimumWidth(kNoteWidth);
    noteLayout->addWidget(help);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selection);
    layout->addWidget(note);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (const CCorvMac* machine : candidates) {
        m_slots.push_back(machine->Slot());
        m_machines->addItem(machine->GetName());
    }
    if (!m_slots.empty()) {
        const auto own = std::find(m_slots.begin(), m_slots.end(), source.Slot());
        Choose(own != m_slots.end() ? static_cast<int>(own - m_slots.begin()) : 0);
    }
    // A choice counts once the list closes on it; leaving the list puts it back on the choice.
    connect(m_machines, &QComboBox::activated, this, &CCorvExpgrpDialog::Choose);
    m_machines->installEventFilter(this);
}

void CCorvExpgrpDialog::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(m_slots.size())) return;
    m_selected = index;
    m_chosenSlot = m_slots[static_cast<size_t>(index)];
    m_machines->setCurrentIndex(index);
}

bool CCorvExpgrpDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_machines && event->type() == QEvent::FocusOut && m_selected >= 0)
        m_machines->setCurrentIndex(m_selected);
    return QDialog::eventFilter(watched, event);
}
