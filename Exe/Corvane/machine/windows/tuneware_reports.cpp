/*
 * Tells the user what is wrong with a TuneWare and offers what can be done about it. The first
 * dialog turns the fault entries into rows, joins their bits into one word and looks that word up
 * in a table, which yields the summary and the offer; the offer then decides the buttons and
 * whether accept() has any effect. The second dialog asks whether to secure the TuneWare and
 * writes its check box straight into the caller's variable. Both work entirely in their
 * constructors and get their texts from the string table.
 */
#include "machine/windows/tuneware_reports.h"

#include "Platform/StringTable.h"
#include "dataitems/data_item.h"
#include "machine/machine.h"
#include "machine/windows/security_pictures.h"
#include "machine/windows/window_support.h"
#include "machine/windows/windows_texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr uint32_t kDamaged = 0x20000000;
constexpr uint32_t kScales = 0x08000000;
constexpr uint32_t kReferences = 0x02000000;
// Faults in data the user cannot reach. Each of its bits is the matching bit of kReachable shifted
// right by one: 0x20000000, 0x08000000 and 0x02000000 become 0x10000000, 0x04000000 and
// 0x01000000.
constexpr uint32_t kOutOfReach = 0x15000000;
constexpr uint32_t kReachable = 0x2A000000;

struct ListedFault {
    uint32_t fault;
    int text;
};
// The faults that get a row, which are the three bits of kReachable. A fault out of reach shows in
// the summary only, so that the list does not name hidden data.
constexpr ListedFault kListedFaults[] = {
    {kDamaged, WindowText::DamagedValue},
    {kScales, WindowText::NotGrowingScales},
    {kReferences, WindowText::ReferencedDataMissing},
};

using Offer = CCorvTwrRepDialog::Offer;
// The summary and the offer by the faults found, first match wins.
struct Case {
    uint32_t any;      // some of these bits
    uint32_t alsoAny;  // and some of these (0: no condition)
    uint32_t none;     // and none of these
    int generic;       // -1 any machine, 1 generic only, 0 bus only
    int summary;
    Offer offer;
};
// The order is the priority: out of reach, damaged, references, scales. Damaged data and bad
// scales together, 0x28000000, give on a bus machine the damaged text and CancelOnly. The first
// row needs both groups of bits, the second excludes the reachable ones, so the two never match
// the same faults.
constexpr Case kCases[] = {
    {kOutOfReach, kReachable, 0, -1, WindowText::CannotUseBoth, Offer::UpdateOrCancel},
    {kOutOfReach, 0, kReachable, -1, WindowText::CannotUseHidden, Offer::UpdateOrCancel},
    {kDamaged, 0, 0, 1, WindowText::DamagedOnGeneric, Offer::UpdateOrOpen},
    {kDamaged, 0, 0, 0, WindowText::DamagedOnBus, Offer::CancelOnly},
    {kReferences, 0, 0, 1, WindowText::ReferencesOnGeneric, Offer::OpenOnly},
    {kReferences, 0, 0, 0, WindowText::ReferencesOnBus, Offer::CancelOnly},
    {kScales, 0, 0, 1, WindowText::ScalesOnGeneric, Offer::OpenOnly},
    {kScales, 0, 0, 0, WindowText::ScalesOnBus, Offer::CancelOnly},
};

// The Qt parents own the group and its label, so the caller deletes nothing. The label is handed
// back only to a caller that wants to read or change the text later.
QGroupBox* TextGroup(const QString& title, const QString& text, QWidget* parent, QLabel** label = nullptr) {
    auto* group = new QGroupBox(title, parent);
    auto* shown = new QLabel(text, group);
    shown->setWordWrap(true);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(shown);
    if (label != nullptr) *label = shown;
    return group;
}
}  // namespace

CCorvTwrRepDialog::CCorvTwrRepDialog(QWidget* parent, CCorvMac& machine, const QString& caption,
                                     DataFaultEntries entries)
    : QDialog(parent), m_machine(machine), m_entries(std::move(entries)) {
    setWindowTitle(caption);
    auto* report = new QGroupBox(LoadResString(WindowText::MachineStateReport), this);
    m_list = WindowSupport::MakeReportList(
        report,
        {{WindowText::ColumnState, 200}, {WindowText::ColumnType, 70}, {WindowText::ColumnDataName, 300}});
    uint32_t faults = 0;
    bool rows = false;
    for (const DataFaultEntry& entry : m_entries) {
        // Joined before the item is looked up, so a fault of data this machine does not know still
        // counts for the summary although it gets no row.
        faults |= entry.fault;
        const CCorvDatDat* item = machine.FindDat(entry.dataId);
        if (item == nullptr) continue;
        for (const ListedFault& listed : kListedFaults) {
            // The whole word is compared, not single bits: an entry gets a row when it carries
            // exactly one listed fault.
            if (listed.fault != entry.fault) continue;
            // Rows follow the entries' order; an entry without a row leaves no gap.
            WindowSupport::AppendRow(
                *m_list, {LoadResString(listed.text), WindowSupport::GetDataKindText(item->GetKind()),
                          WindowSupport::FullTitle(*item)});
            rows = true;
        }
    }
    m_list->setEnabled(rows);

    // Stays 0 when no case matches, for instance without entries; the summary is then empty.
    int summary = 0;
    const bool generic = machine.IsGeneric();
    for (const Case& c : kCases) {
        if ((faults & c.any) == 0 || (faults & c.none) != 0) continue;
        if (c.alsoAny != 0 && (faults & c.alsoAny) == 0) continue;
        // With -1 the row fits any machine; otherwise 1 must meet a generic machine and 0 a bus
        // machine.
        if (c.generic != -1 && (c.generic == 1) != generic) continue;
        summary = c.summary;
        m_offer = c.offer;
        break;
    }
    auto* summaryGroup = TextGroup(LoadResString(WindowText::MachineDataStateReport),
                                   summary != 0 ? LoadResString(summary) : QString(), report, &m_summary);
    auto* inner = new QVBoxLayout(report);
    inner->addWidget(m_list, 1);
    inner->addWidget(summaryGroup);

    m_ok = new QPushButton(LoadResString(WindowText::Ok), this);
    m_cancel = new QPushButton(LoadResString(WindowText::Cancel), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Where one choice is left, the OK button disappears and Cancel carries the action. With
    // OpenOnly and UpdateOrOpen it is thus the Cancel button that opens the TuneWare: reject()
    // alone does not mean that opening was cancelled, and the result has to be read together with
    // GetOffer().
    switch (m_offer) {
        case Offer::OpenOnly:
        case Offer::CancelOnly:
            m_ok->setEnabled(false);
            m_ok->hide();
            m_cancel->setText(LoadResString(m_offer == Offer::OpenOnly ? WindowText::OpenTuneware
                                                                       : WindowText::CancelOpening));
            break;
        case Offer::UpdateOrCancel:
        case Offer::UpdateOrOpen:
            m_ok->setText(LoadResString(WindowText::TunewareUpdate));
            m_cancel->setText(LoadResString(m_offer == Offer::UpdateOrCancel ? WindowText::CancelOpening
                                                                             : WindowText::OpenTuneware));
            break;
        case Offer::None:
            break;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report, 1);
    layout->addLayout(buttons);
    resize(680, 500);
}

QString CCorvTwrRepDialog::Summary() const {
    return m_summary->text();
}

// Hiding the OK button does not stop other ways into accept(), so the offer is checked here too.
// Closing through reject() stays possible in every case.
void CCorvTwrRepDialog::accept() {
    // Where only Cancel is offered, Enter does nothing.
    if (m_offer == Offer::OpenOnly || m_offer == Offer::CancelOnly) return;
    QDialog::accept();
}

// The caller's variable is kept by reference and must live as long as the dialog.
CCorvTwrUpgDialog::CCorvTwrUpgDialog(QWidget* parent, CCorvMac& machine, const QString& caption,
                                     int& warnings)
    : QDialog(parent), m_warnings(warnings) {
    setWindowTitle(caption);
    auto* report = TextGroup(LoadResString(WindowText::TunewareStateReport),
                             LoadResString(WindowText::TunewareNotOptimum), this);
    auto* repair = TextGroup(
        LoadResString(WindowText::Repair),
        LoadResString(machine.IsGeneric() ? WindowText::CreateOnGeneric : WindowText::CreateOnBus), this);
    auto* upgrade = new QGroupBox(LoadResString(WindowText::MonitoredUpgrade), this);
    auto* upgradeLayout = new QVBoxLayout(upgrade);
    // The group was made with the dialog as parent; the layout moves it into the upgrade group,
    // which then owns it. The question label below goes into its group in the same way.
    upgradeLayout->addWidget(repair);
    auto* proceed = new QLabel(LoadResString(WindowText::ProceedToSecurization), this);
    // The font is changed in a copy and has to be set again to take effect.
    QFont bold = proceed->font();
    bold.setBold(true);
    proceed->setFont(bold);
    auto* securize = new QGroupBox(LoadResString(WindowText::Securize), this);
    auto* yes = new QPushButton(LoadResString(WindowText::Yes), securize);
    auto* no = new QPushButton(LoadResString(WindowText::No), securize);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto* choice = new QHBoxLayout(securize);
    choice->addWidget(proceed, 1);
    choice->addWidget(yes);
    choice->addWidget(no);
    m_box = new QCheckBox(LoadResString(WindowText::WarningsSwitch), this);
    // The box is ticked when warnings are off, the reverse of the variable. The connection below
    // uses clicked, which a change made by code does not raise, so only the user's clicks write
    // back.
    m_box->setChecked(warnings == 0);
    connect(m_box, &QCheckBox::clicked, this, [this] { OnWarningsSwitch(); });
    auto* texts = new QVBoxLayout;
    texts->addWidget(report);
    texts->addWidget(upgrade);
    auto* top = new QHBoxLayout;
    // Stretch 0 and the alignment keep the picture at its own size in the corner, while the texts
    // take the remaining width.
    top->addWidget(new SecurityPicture(SecurityPicture::Kind::Tuneware, this), 0,
                   Qt::AlignLeft | Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(securize);
    layout->addWidget(m_box);
    resize(700, 400);
}

void CCorvTwrUpgDialog::OnWarningsSwitch() {
    // Written at each click, so the choice holds whether the dialog is then left with Yes, No or
    // by closing it.
    m_warnings = m_box->isChecked() ? 0 : 1;
}
