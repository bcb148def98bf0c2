#include "machine/windows/data_report_window.h"

#include "Platform/StringTable.h"
#include "dataitems/data_item.h"
#include "machine/machine.h"
#include "machine/windows/window_support.h"
#include "machine/windows/windows_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr uint32_t kFirstReported = 0x10000;
constexpr uint32_t kLastReported = 0x3FFFF;
constexpr uint32_t kListedMask = 0xEE000000;
constexpr uint32_t kHiddenMask = 0xE6000000;  // the not-usable bit does not count for hidden data
constexpr uint32_t kValid = 0x80000000;
constexpr uint32_t kDamaged = 0x40000000;
constexpr uint32_t kNotReceived = 0x20000000;
constexpr uint32_t kNotUsable = 0x08000000;
constexpr uint32_t kScales = 0x04000000;
constexpr uint32_t kReferences = 0x02000000;
constexpr uint32_t kInvalid = kDamaged | kScales | kReferences;
constexpr uint32_t kInvalidInMachine = kInvalid | kNotUsable;
constexpr int kFirstBusMachine = 8;

constexpr int kStateColumn = 0;
constexpr int kSavingColumn = 1;
constexpr int kNameColumn = 3;

struct CellTexts {
    uint32_t bit;  // 0: none of the others
    int state;
    int saving;
};
constexpr CellTexts kCellTexts[] = {
    {kDamaged, WindowText::DamagedValue, WindowText::KeepsOriginalValue},
    {kNotUsable, WindowText::NotUsableValue, WindowText::SavingForbidden},
    {kScales, WindowText::NotGrowingScales, WindowText::SavingAllowed},
    {kReferences, WindowText::ReferencedDataMissing, WindowText::SavingAllowed},
    {0, WindowText::NotYetReceived, WindowText::KeepsOriginalValue},
};

const CellTexts& TextsOf(uint32_t kept) {
    for (const CellTexts& texts : kCellTexts) {
        if (texts.bit == 0 || (kept & texts.bit) != 0) return texts;
    }
    return kCellTexts[std::size(kCellTexts) - 1];
}

uint32_t UnionOf(const std::map<uint32_t, uint32_t>& states) {
    uint32_t all = 0;
    for (const auto& [id, state] : states) all |= state;
    return all;
}
}  // namespace

CCorvDatRepDialog::CCorvDatRepDialog(QWidget* parent, CCorvMac& machine, const QString& caption)
    : QDialog(parent), m_machine(machine) {
    setWindowTitle(caption);
    m_list = WindowSupport::MakeReportList(this, {{WindowText::ColumnState, 200},
                                                  {WindowText::ColumnTypeOfSaving, 190},
                                                  {WindowText::ColumnType, 70},
                                                  {WindowText::ColumnDataName, 240}});
    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setWordWrap(true);
    m_summaryLabel->setMinimumHeight(m_summaryLabel->fontMetrics().lineSpacing() * 6);
    m_summaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* close = new QPushButton(LoadResString(WindowText::Close), this);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_summaryLabel);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(760, 480);
    UpdateSummary();
    hide();
}

void CCorvDatRepDialog::ReportItemState(uint32_t dataId) {
    if (dataId < kFirstReported || dataId > kLastReported) return;
    const CCorvDatDat* item = m_machine.FindDat(dataId);
    if (item == nullptr || item->Attributes().eme == 0 || item->Attributes().rce == 0) return;
    if (item->IsLevel3Reached()) {
        RecordListedState(dataId, item->State());
    } else {
        RecordHiddenState(dataId, item->State());
    }
}

int CCorvDatRepDialog::RowOf(uint32_t dataId) const {
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (m_list->item(row, 0)->data(Qt::UserRole).toUInt() == dataId) return row;
    }
    return -1;
}

void CCorvDatRepDialog::WriteStateCells(int row, uint32_t kept) {
    const CellTexts& texts = TextsOf(kept);
    m_list->item(row, kStateColumn)->setText(LoadResString(texts.state));
    m_list->item(row, kSavingColumn)->setText(LoadResString(texts.saving));
}

void CCorvDatRepDialog::Record(uint32_t dataId, uint32_t state, bool listed) {
    States& states = listed ? m_listed : m_hidden;
    uint32_t& all = listed ? m_listedUnion : m_hiddenUnion;
    const uint32_t kept = state & (listed ? kListedMask : kHiddenMask);
    auto entry = states.find(dataId);
    if (entry != states.end()) {
        if (kept == kValid) {
            states.erase(entry);
            if (listed) m_list->removeRow(RowOf(dataId));
        } else if (kept == entry->second) {
            return;
        } else {
            entry->second = kept;
            if (listed) WriteStateCells(RowOf(dataId), kept);
        }
        all = UnionOf(states);
    } else {
        if (kept == kValid) return;
        states.emplace(dataId, kept);
        all |= kept;
        if (listed) {
            // Rows stay in ascending order of data id.
            int row = 0;
            while (row < m_list->rowCount() && m_list->item(row, 0)->data(Qt::UserRole).toUInt() < dataId)
                ++row;
            m_list->insertRow(row);
            const CCorvDatDat* item = m_machine.FindDat(dataId);
            const CellTexts& texts = TextsOf(kept);
            const QString cells[] = {LoadResString(texts.state), LoadResString(texts.saving),
                                     WindowSupport::GetDataKindText(item->GetKind()),
                                     WindowSupport::FullTitle(*item)};
            for (int column = 0; column < 4; ++column)
                m_list->setItem(row, column, new QTableWidgetItem(cells[column]));
            m_list->item(row, 0)->setData(Qt::UserRole, dataId);
        }
    }
    UpdateSummary();
}

void CCorvDatRepDialog::UpdateSummary() {
    const uint32_t listed = m_listedUnion;
    const uint32_t hidden = m_hiddenUnion;
    if (listed == m_shownListed && hidden == m_shownHidden) return;
    m_shownListed = listed;
    m_shownHidden = hidden;
    if (listed == 0 && hidden == 0) {
        m_summary = LoadResString(WindowText::AllDataValid);
        m_list->setEnabled(false);
    } else {
        m_summary.clear();
        m_list->setEnabled(listed != 0);
        const uint32_t both = listed | hidden;
        auto line = [&](bool applies, int text) {
            if (applies) m_summary += LoadResString(text) + QLatin1Char('\n');
        };
        line((both & kNotReceived) != 0, WindowText::SomeNotYetValid);
        line((listed & kNotUsable) != 0, WindowText::SomeNotUsable);
        line((listed & kInvalid) != 0, WindowText::SomeNotValid);
        line((hidden & kInvalid) != 0, WindowText::SomeHiddenNotValid);
        if (m_machine.Number() >= kFirstBusMachine && (both & kInvalidInMachine) != 0) {
            m_summary += QLatin1Char('\n') + LoadResString(WindowText::AlsoInvalidInMachine);
            if ((hidden & kInvalid) != 0)
                m_summary += QLatin1Char('\n') + LoadResString(WindowText::MakeMachineUpdate);
        }
    }
    m_summaryLabel->setText(m_summary);
}

void CCorvDatRepDialog::RefreshItemTitle(uint32_t dataId) {
    if (m_listed.count(dataId) == 0) return;
    const CCorvDatDat* item = m_machine.FindDat(dataId);
    const int row = RowOf(dataId);
    if (item != nullptr && row >= 0) m_list->item(row, kNameColumn)->setText(WindowSupport::FullTitle(*item));
}

void CCorvDatRepDialog::Show() {
    show();
    setEnabled(true);
    raise();
}

void CCorvDatRepDialog::Recheck() {
    if (isVisible()) Show();
}

void CCorvDatRepDialog::Reset() {
    hide();
    m_listed.clear();
    m_hidden.clear();
    m_listedUnion = 0;
    m_hiddenUnion = 0;
    m_shownListed = 0xFFFFFFFFu;
    m_shownHidden = 0xFFFFFFFFu;
    m_summary.clear();
    m_summaryLabel->clear();
    m_list->setRowCount(0);
}
