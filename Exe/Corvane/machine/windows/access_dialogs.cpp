#include "machine/windows/access_dialogs.h"

#include "Platform/StringTable.h"
#include "dataitems/data_item.h"
#include "machine/machine.h"
#include "machine/windows/window_support.h"
#include "machine/windows/windows_texts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace {
struct ModeTexts {
    DataActionMode mode;
    int question;
    int yes;
    int no;
};
constexpr ModeTexts kModeTexts[] = {
    {DataActionMode::ReadFromMachine, WindowText::ReadQuestion, WindowText::ReadYes, WindowText::ReadNo},
    {DataActionMode::SaveToTuneware, WindowText::SaveQuestion, WindowText::SaveYes, WindowText::SaveNo},
    {DataActionMode::ImportFromSource, WindowText::ImportQuestion, WindowText::ImportYes,
     WindowText::ImportNo},
};

const ModeTexts& TextsOf(DataActionMode mode) {
    for (const ModeTexts& texts : kModeTexts) {
        if (texts.mode == mode) return texts;
    }
    return kModeTexts[1];  // any other mode saves to the TuneWare
}

struct SourceText {
    uint32_t source;
    int text;
};
constexpr SourceText kSourceTexts[] = {
    {DataAction::SourceDamaged, WindowText::DamagedValue},
    {DataAction::SourceScalesNotGrowing, WindowText::NotGrowingScales},
    {DataAction::SourceReferenceMissing, WindowText::ReferencedDataMissing},
    {DataAction::SourceMachine, WindowText::SourceMachine},
    {DataAction::SourceEdition, WindowText::SourceEdition},
    {DataAction::SourceTuneware, WindowText::SourceTuneware},
};

QString SourceTextOf(uint32_t source) {
    for (const SourceText& entry : kSourceTexts) {
        if (entry.source == source) return LoadResString(entry.text);
    }
    return LoadResString(WindowText::NotYetReceived);
}

QString StateTextOf(uint32_t flags) {
    const uint32_t bits = flags & (DataAction::Mandatory | DataAction::Execute);
    if (bits == DataAction::Mandatory) return LoadResString(WindowText::Mandatory);
    if (bits == DataAction::Execute) return LoadResString(WindowText::Execute);
    return {};
}

void SetAll(DataActionEntries& entries, bool execute) {
    for (DataActionEntry& entry : entries) {
        if (!execute) {
            entry.flags &= ~DataAction::Execute;
        } else if (!entry.IsLocked()) {
            entry.flags |= DataAction::Execute;
        }
    }
}
}  // namespace

// ---------------------------------------------------------------- the confirmation

CCorvAcc::CCorvAcc(DataActionMode mode, CCorvMac& machine, const QString& caption, DataActionEntries& entries,
                   QWidget* parent)
    : m_machine(machine), m_caption(caption), m_entries(entries) {
    const ModeTexts& texts = TextsOf(mode);
    m_question = LoadResString(texts.question);
    m_yesText = LoadResString(texts.yes);
    m_noText = LoadResString(texts.no);
    Run(parent);
}

void CCorvAcc::Run(QWidget* parent) {
    CCorvMac::OperationScope scope(m_machine);
    for (;;) {
        int result = AccessResult::Switch;
        if (m_machine.Host().GetMachineSettings().advancedConfirmation) {
            CCorvAccDatDialog dialog(parent, m_caption, m_question, m_machine, m_entries);
            result = dialog.IsEmpty() ? AccessResult::Done : dialog.exec();
        } else {
            CCorvAccStdDialog dialog(parent, m_caption, m_question, m_yesText, m_noText, m_machine,
                                     m_entries);
            result = dialog.exec();
        }
        if (result == AccessResult::Done) return;
    }
}

// ---------------------------------------------------------------- the standard dialog

CCorvAccStdDialog::CCorvAccStdDialog(QWidget* parent, const QString& caption, const QString& question,
                                     const QString& yesText, const QString& noText, CCorvMac& machine,
                                     DataActionEntries& entries)
    : QDialog(parent), m_machine(machine), m_entries(entries) {
    setWindowTitle(caption.isEmpty() ? LoadResString(WindowText::SelectAction) : caption);
    auto* group = new QGroupBox(question, this);
    m_yesToAll = new QPushButton(LoadResString(WindowText::YesToAllAndOk), group);
    m_yesToAll->setWhatsThis(LoadResString(WindowText::HelpYesToAllAndOk));
    m_yesToAll->setEnabled(OffersYesToAll(entries));
    m_yesToAll->setAutoDefault(false);
    auto* noToAll = new QPushButton(LoadResString(WindowText::NoToAllAndOk), group);
    noToAll->setWhatsThis(LoadResString(WindowText::HelpNoToAllAndOk));
    noToAll->setAutoDefault(false);
    auto* yesLabel = new QLabel(yesText, group);
    auto* noLabel = new QLabel(noText, group);
    for (QLabel* label : {yesLabel, noLabel}) label->setWordWrap(true);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(LoadResString(WindowText::ChoiceYes), group), 0, 0);
    grid->addWidget(m_yesToAll, 0, 1);
    grid->addWidget(yesLabel, 0, 2);
    grid->addWidget(new QLabel(LoadResString(WindowText::ChoiceNo), group), 1, 0);
    grid->addWidget(noToAll, 1, 1);
    grid->addWidget(noLabel, 1, 2);
    grid->setColumnStretch(2, 1);
    auto* advanced = new QPushButton(LoadResString(WindowText::Advanced), this);
    advanced->setAutoDefault(false);
    connect(m_yesToAll, &QPushButton::clicked, this, [this] { OnYesToAllAndOk(); });
    connect(noToAll, &QPushButton::clicked, this, [this] { OnNoToAllAndOk(); });
    connect(advanced, &QPushButton::clicked, this, [this] { OnAdvanced(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(advanced, 0, Qt::AlignRight);
    setMinimumWidth(560);
}

void CCorvAccStdDialog::OnYesToAllAndOk() {
    SetAll(m_entries, true);
    done(AccessResult::Done);
}

void CCorvAccStdDialog::OnNoToAllAndOk() {
    SetAll(m_entries, false);
    done(AccessResult::Done);
}

void CCorvAccStdDialog::OnAdvanced() {
    m_machine.Host().SetAdvancedConfirmation(true);
    done(AccessResult::Switch);
}

void CCorvAccStdDialog::keyPressEvent(QKeyEvent* event) {
    if (WindowSupport::ShowHelpForKey(*event, *this, LoadResString(WindowText::HelpStandardDialog))) return;
    // Enter and Escape decide nothing here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void CCorvAccStdDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// ---------------------------------------------------------------- the advanced dialog

CCorvAccDatDialog::CCorvAccDatDialog(QWidget* parent, const QString& caption, const QString& question,
                                     CCorvMac& machine, DataActionEntries& entries)
    : QDialog(parent), m_machine(machine), m_entries(entries) {
    setWindowTitle(caption);
    auto* group = new QGroupBox(question.isEmpty() ? LoadResString(WindowText::DataAccess) : question, this);
    m_list = WindowSupport::MakeReportList(group, {{WindowText::ColumnState, 90},
                                                   {WindowText::ColumnSource, 90},
                                                   {WindowText::ColumnType, 70},
                                                   {WindowText::ColumnData, 300}});
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setWhatsThis(LoadResString(WindowText::HelpList));
    for (const DataActionEntry& entry : entries) {
        const CCorvDatDat* item = machine.FindDat(entry.dataId);
        WindowSupport::AppendRow(
            *m_list, {StateTextOf(entry.flags), SourceTextOf(entry.Source()),
                      item != nullptr ? WindowSupport::GetDataKindText(item->GetKind()) : QString(),
                      item != nullptr ? WindowSupport::FullTitle(*item) : QString()});
    }
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ToggleRow(row); });
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_list);

    auto* buttons = new QVBoxLayout;
    AddButton(WindowText::YesToAll, WindowText::HelpYesToAll, &CCorvAccDatDialog::YesToAll);
    AddButton(WindowText::NoToAll, WindowText::HelpNoToAll, &CCorvAccDatDialog::NoToAll);
    AddButton(WindowText::YesToSelected, WindowText::HelpYesToSelected, &CCorvAccDatDialog::YesToSelected);
    AddButton(WindowText::NoToSelected, WindowText::HelpNoToSelected, &CCorvAccDatDialog::NoToSelected);
    AddButton(WindowText::ToggleSelected, WindowText::HelpToggleSelected, &CCorvAccDatDialog::ToggleSelected);
    for (QPushButton* button : findChildren<QPushButton*>()) buttons->addWidget(button);
    buttons->addSpacing(12);
    m_yesToAllAndOk = new QPushButton(LoadResString(WindowText::YesToAllAndOk), this);
    m_yesToAllAndOk->setWhatsThis(LoadResString(WindowText::HelpYesToAllAndOk));
    m_yesToAllAndOk->setEnabled(OffersYesToAll(entries));
    auto* noToAllAndOk = new QPushButton(LoadResString(WindowText::NoToAllAndOk), this);
    noToAllAndOk->setWhatsThis(LoadResString(WindowText::HelpNoToAllAndOk));
    auto* ok = new QPushButton(LoadResString(WindowText::Ok), this);
    ok->setWhatsThis(LoadResString(WindowText::HelpOk));
    auto* avanced = new QPushButton(LoadResString(WindowText::Avanced), this);
    connect(m_yesToAllAndOk, &QPushButton::clicked, this, [this] {
        YesToAll();
        done(AccessResult::Done);
    });
    connect(noToAllAndOk, &QPushButton::clicked, this, [this] {
        NoToAll();
        done(AccessResult::Done);
    });
    connect(ok, &QPushButton::clicked, this, [this] { done(AccessResult::Done); });
    connect(avanced, &QPushButton::clicked, this, [this] { OnAvanced(); });
    for (QPushButton* button : {m_yesToAllAndOk, noToAllAndOk, ok, avanced}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    resize(820, 420);
    m_list->setFocus();
}

QPushButton* CCorvAccDatDialog::AddButton(int text, int help, void (CCorvAccDatDialog::*action)()) {
    auto* button = new QPushButton(LoadResString(text), this);
    button->setWhatsThis(LoadResString(help));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    return button;
}

void CCorvAccDatDialog::RefreshState(size_t index) {
    m_list->item(static_cast<int>(index), 0)->setText(StateTextOf(m_entries[index].flags));
}

void CCorvAccDatDialog::SetExecute(size_t index, bool execute) {
    DataActionEntry& entry = m_entries[index];
    if (!execute) {
        entry.flags &= ~DataAction::Execute;
    } else if (!entry.IsLocked()) {
        entry.flags |= DataAction::Execute;
    }
    RefreshState(index);
}

std::vector<size_t> CCorvAccDatDialog::SelectedEntries() const {
    std::set<size_t> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.insert(static_cast<size_t>(index.row()));
    return {rows.begin(), rows.end()};
}

void CCorvAccDatDialog::ToggleRow(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_entries.size()) return;
    const auto index = static_cast<size_t>(row);
    if (!m_entries[index].IsLocked()) SetExecute(index, !m_entries[index].Executes());
    m_list->setFocus();
}

void CCorvAccDatDialog::YesToAll() {
    for (size_t i = 0; i < m_entries.size(); ++i) SetExecute(i, true);
    m_list->setFocus();
}

void CCorvAccDatDialog::NoToAll() {
    for (size_t i = 0; i < m_entries.size(); ++i) SetExecute(i, false);
    m_list->setFocus();
}

void CCorvAccDatDialog::YesToSelected() {
    for (size_t i : SelectedEntries()) SetExecute(i, true);
    m_list->setFocus();
}

void CCorvAccDatDialog::NoToSelected() {
    for (size_t i : SelectedEntries()) SetExecute(i, false);
    m_list->setFocus();
}

void CCorvAccDatDialog::ToggleSelected() {
    for (size_t i : SelectedEntries()) {
        if (!m_entries[i].IsLocked()) SetExecute(i, !m_entries[i].Executes());
    }
    m_list->setFocus();
}

void CCorvAccDatDialog::OnAvanced() {
    m_machine.Host().SetAdvancedConfirmation(false);
    done(AccessResult::Switch);
}

void CCorvAccDatDialog::keyPressEvent(QKeyEvent* event) {
    if (WindowSupport::ShowHelpForKey(*event, *this, LoadResString(WindowText::HelpAdvancedDialog))) return;
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void CCorvAccDatDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}
