#include "RecordingDialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ActionLibrary.h"
#include "ActionUi.h"
#include "CommonTexts.h"
#include "ProgressDialog.h"
#include "RecordingTexts.h"

namespace {

constexpr int kChosen = 1;
constexpr int kTicked = 2;

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

struct Frequency {
    uint32_t periodMs;
    int label;  ///< text id
};

constexpr Frequency kFrequencies[] = {
    {10, RecordingText::FrequencyFirst},       {20, RecordingText::FrequencyFirst + 1},
    {50, RecordingText::FrequencyFirst + 2},   {100, RecordingText::FrequencyFirst + 3},
    {200, RecordingText::FrequencyFirst + 4},  {500, RecordingText::FrequencyFirst + 5},
    {1000, RecordingText::FrequencyFirst + 6}, {2000, RecordingText::FrequencyFirst + 7},
    {5000, RecordingText::FrequencyFirst + 8}, {10000, RecordingText::FrequencyFirst + 9},
};

constexpr uint32_t kLongestSection = 4294967;  // seconds whose milliseconds fit 32 bits
constexpr uint32_t kDefaultSection = 3600;

}  // namespace

CCorvRdaSelectDialog::CCorvRdaSelectDialog(const QString& caption, const QString& stateTitle,
                                           const QString& dataTitle, QString mark,
                                           std::vector<Candidate>& candidates)
    : m_list(new QTreeWidget(this)), m_mark(std::move(mark)), m_candidates(candidates) {
    setWindowTitle(caption);
    FitCaption(*this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({stateTitle, dataTitle});
    m_list->setColumnWidth(0, 100);
    for (Candidate& c : m_candidates) {
        if (c.bits & kChosen) c.bits |= kTicked;
        new QTreeWidgetItem(m_list, QStringList{(c.bits & kChosen) ? m_mark : QString(), c.title});
    }
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        const int row = m_list->indexOfTopLevelItem(item);
        if (row >= 0) Mark(row, !(m_candidates[static_cast<size_t>(row)].bits & kTicked));
    });
    auto* selectAll = new QPushButton(ModuleText(RecordingText::SelectAll), this);
    selectAll->setObjectName(QStringLiteral("selectAll"));
    auto* deselectAll = new QPushButton(ModuleText(RecordingText::DeselectAll), this);
    deselectAll->setObjectName(QStringLiteral("deselectAll"));
    connect(selectAll, &QPushButton::clicked, this, [this] {
        for (int row = 0; row < static_cast<int>(m_candidates.size()); ++row) Mark(row, true);
    });
    connect(deselectAll, &QPushButton::clicked, this, [this] {
        for (int row = 0; row < static_cast<int>(m_candidates.size()); ++row) Mark(row, false);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ModuleText(RecordingText::SelectHint), this));
    layout->addWidget(m_list);
    auto* row = new QHBoxLayout;
    row->addWidget(selectAll);
    row->addWidget(deselectAll);
    row->addStretch();
    row->addWidget(OkCancel(this));
    layout->addLayout(row);
    resize(520, 480);
}

void CCorvRdaSelectDialog::Mark(int row, bool ticked) {
    Candidate& c = m_candidates[static_cast<size_t>(row)];
    c.bits = ticked ? (c.bits | kTicked) : (c.bits & ~kTicked);
    m_list->topLevelItem(row)->setText(0, ticked ? m_mark : QString());
}

void CCorvRdaSelectDialog::done(int result) {
    for (Candidate& c : m_candidates) {
        if (result == Accepted)
            c.bits = (c.bits & kTicked) ? kChosen : 0;
        else
            c.bits &= ~kTicked;
    }
    QDialog::done(result);
}

CCorvFrqSelectDialog::CCorvFrqSelectDialog(const QString& caption, uint32_t periodMs,
                                           const std::function<void(uint32_t)>& onChoice) {
    setWindowTitle(caption);
    FitCaption(*this);
    auto* group = new QGroupBox(ModuleText(RecordingText::FrequencyGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(this);
    bool known = false;
    for (const Frequency& f : kFrequencies) known = known || f.periodMs == periodMs;
    if (!known) {
        periodMs = kFrequencies[0].periodMs;
        onChoice(periodMs);
    }
    for (const Frequency& f : kFrequencies) {
        auto* radio = new QRadioButton(ModuleText(f.label), group);
        radio->setObjectName(QStringLiteral("period%1").arg(f.periodMs));
        radio->setChecked(f.periodMs == periodMs);
        buttons->addButton(radio);
        groupLayout->addWidget(radio);
        const uint32_t period = f.periodMs;
        connect(radio, &QRadioButton::clicked, this, [onChoice, period] { onChoice(period); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(OkCancel(this));
}

CCorvSectionDialog::CCorvSectionDialog(const QString& caption)
    : m_edit(new QLineEdit(QString::number(kDefaultSection), this)) {
    setWindowTitle(caption);
    FitCaption(*this);
    m_edit->setObjectName(QStringLiteral("edit"));
    auto* group = new QGroupBox(ModuleText(RecordingText::SectionGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_edit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(OkCancel(this));
}

void CCorvSectionDialog::accept() {
    bool ok = false;
    const qulonglong seconds = m_edit->text().trimmed().toULongLong(&ok);
    if (!ok || seconds < 1 || seconds > kLongestSection) {
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_seconds = static_cast<uint32_t>(seconds);
    QDialog::accept();
}

CCorvRdaInfoDialog::CCorvRdaInfoDialog(const QString& caption, uint32_t periodMs,
                                       std::function<void()> onStop)
    : m_duration(new QLabel(this)), m_file(new QLabel(this)), m_onStop(std::move(onStop)) {
    setWindowTitle(caption);
    FitCaption(*this);
    auto* frequency = new QLabel(QString::number(1000.0 / periodMs, 'g', 15), this);
    frequency->setObjectName(QStringLiteral("frequency"));
    m_duration->setObjectName(QStringLiteral("duration"));
    m_file->setObjectName(QStringLiteral("file"));
    auto* form = new QFormLayout;
    form->addRow(ModuleText(RecordingText::FrequencyLabel), frequency);
    form->addRow(ModuleText(RecordingText::DurationLabel), m_duration);
    form->addRow(ModuleText(RecordingText::FileLabel), m_file);
    auto* stop = new QPushButton(ModuleText(RecordingText::StopButton), this);
    stop->setObjectName(QStringLiteral("stop"));
    // One button: Escape is the window's other way to stop, and asks the same question.
    connect(stop, &QPushButton::clicked, this, &CCorvRdaInfoDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    SetDuration(0);
}

void CCorvRdaInfoDialog::SetDuration(uint32_t s) {
    m_duration->setText(QStringLiteral("%1h%2'%3''").arg(s / 3600).arg((s % 3600) / 60).arg(s % 60));
}

void CCorvRdaInfoDialog::SetFile(const QString& label) {
    m_file->setText(label);
}

CCorvRdaProgressMulDialog::CCorvRdaProgressMulDialog(const QString& caption, std::function<void()> onCancel)
    : m_all(new QProgressBar(this)),
      m_current(new QProgressBar(this)),
      m_file(new QLabel(ModuleText(RecordingText::FileNameLabel), this)),
      m_counter(new QLabel(QStringLiteral("( 0 / 0)"), this)),
      m_onCancel(std::move(onCancel)) {
    setWindowTitle(caption);
    FitCaption(*this);
    m_all->setObjectName(QStringLiteral("all"));
    m_current->setObjectName(QStringLiteral("current"));
    m_file->setObjectName(QStringLiteral("file"));
    m_counter->setObjectName(QStringLiteral("counter"));
    for (QProgressBar* bar : {m_all, m_current}) bar->setRange(0, ProgressDialog::kFull);
    auto* files = new QGroupBox(ModuleText(RecordingText::FilesGroup), this);
    auto* filesLayout = new QVBoxLayout(files);
    filesLayout->addWidget(m_all);
    filesLayout->addWidget(m_counter);
    auto* current = new QGroupBox(ModuleText(RecordingText::PresentFileGroup), this);
    auto* currentLayout = new QVBoxLayout(current);
    currentLayout->addWidget(m_current);
    currentLayout->addWidget(m_file);
    auto* cancel = new QPushButton(ModuleText(CommonText::Cancel), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, &CCorvRdaProgressMulDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(current);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    setMinimumWidth(400);
}

void CCorvRdaProgressMulDialog::SetOverall(int position) {
    if (m_all->value() != position) m_all->setValue(position);
}
void CCorvRdaProgressMulDialog::SetCurrent(int position) {
    if (m_current->value() != position) m_current->setValue(position);
}
void CCorvRdaProgressMulDialog::SetFile(const QString& name, const QString& counter) {
    m_file->setText(name);
    m_counter->setText(counter);
}
