/*
 * Fills a three-column table with one row per accepted variable and afterwards rewrites only its
 * count cell. AddVariable notes the row number under the variable's name, and SetFrameCount goes
 * back through that note, so a count for a name that was never accepted is dropped. Clear empties
 * table and notes together, after which variables must be added again before counts show.
 */
#include "machine/windows/frames_window.h"

#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "dataitems/data_item.h"
#include "machine/machine.h"
#include "machine/windows/window_support.h"
#include "machine/windows/windows_texts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kCountColumn = 2;
// Indexed by the item's origin; AddVariable lets only 1 to 3 through, so origin 1 gives "USR" and
// entry 0 just keeps the positions aligned.
constexpr const char* kOriginTexts[] = {"SYS", "USR", "FNC", "GRP"};
}  // namespace

CTrameData::CTrameData(QWidget* parent, CCorvMac& machine, const QString& caption)
    : QDialog(parent), m_machine(machine) {
    setWindowTitle(caption);
    auto* group = new QGroupBox(LoadResString(WindowText::FramesGroup), this);
    m_list = WindowSupport::MakeReportList(group, {{WindowText::FramesDataName, 200},
                                                   {WindowText::FramesDataType, 120},
                                                   {WindowText::FramesPerSecond, 160}});
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_list);
    auto* close = new QPushButton(LoadResString(WindowText::Close), this);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(540, 420);
    hide();
}

void CTrameData::AddVariable(const std::string& name) {
    const CCorvDatDat* item = m_machine.FindDatByName(name);
    if (item == nullptr || item->GetKind() != ItemKind::Variable) return;
    // Unsigned, so that a negative origin becomes a huge number and fails the upper bound below.
    const auto origin = static_cast<unsigned>(item->GetOrigin());
    if (origin < 1 || origin > 3) return;
    m_rows[name] = WindowSupport::AppendRow(
        *m_list, {FromCp1252(name), QString::fromLatin1(kOriginTexts[origin]), QStringLiteral("0")});
}

void CTrameData::SetFrameCount(const std::string& name, uint32_t count) {
    auto it = m_rows.find(name);
    if (it == m_rows.end()) return;
    if (QTableWidgetItem* cell = m_list->item(it->second, kCountColumn))
        cell->setText(QString::number(count));
}

// A row number left in the map would point a later count at whichever variable then took that row.
void CTrameData::Clear() {
    m_list->setRowCount(0);
    m_rows.clear();
    hide();
}

void CTrameData::Show() {
    show();
    raise();
}
