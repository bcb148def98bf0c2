/*
 * Shows fixed advice on the machine's data security beside a picture, with a switch for the
 * program-wide warning setting. The setting lives with the machine's host: showEvent copies it
 * into the check box, and a user's click writes it back at once through OnWarningsSwitch. The box
 * holds the opposite of the setting, ticked meaning that showSecure is off.
 */
#include "machine/windows/security_report_window.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/windows/security_pictures.h"
#include "machine/windows/windows_texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The label wraps, so a long text grows downwards instead of widening the dialog.
QGroupBox* TextGroup(int title, int text, QWidget* parent) {
    auto* group = new QGroupBox(LoadResString(title), parent);
    auto* label = new QLabel(LoadResString(text), group);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(label);
    return group;
}
}  // namespace

CCorvMacUpgDialog::CCorvMacUpgDialog(QWidget* parent, CCorvMac& machine, const QString& name)
    : QDialog(parent), m_machine(machine) {
    auto* report = new QGroupBox(LoadResString(WindowText::SecurityStateReport), this);
    auto* state = TextGroup(WindowText::ColumnState, WindowText::MachineNotOptimum, report);
    auto* repair = TextGroup(WindowText::Repair, WindowText::CreateMachineTuneware, report);
    auto* upgrade = new QGroupBox(LoadResString(WindowText::MachineUpgrade), report);
    auto* upgradeLayout = new QVBoxLayout(upgrade);
    upgradeLayout->addWidget(repair);
    auto* texts = new QVBoxLayout;
    texts->addWidget(state);
    texts->addWidget(upgrade);
    auto* inner = new QHBoxLayout(report);
    inner->addWidget(new SecurityPicture(SecurityPicture::Kind::Machine, report), 0,
                     Qt::AlignLeft | Qt::AlignTop);
    inner->addLayout(texts, 1);
    m_warnings = new QCheckBox(LoadResString(WindowText::WarningsSwitch), this);
    // Bound to clicked, not toggled, so that only the user's own action writes the setting;
    // setChecked calls from code do not come back here.
    connect(m_warnings, &QCheckBox::clicked, this, [this] { OnWarningsSwitch(); });
    auto* ok = new QPushButton(LoadResString(WindowText::Ok), this);
    auto* cancel = new QPushButton(LoadResString(WindowText::Cancel), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    // Cancel does the same as Ok: the switch has already taken effect, and hiding does not undo
    // it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report, 1);
    layout->addWidget(m_warnings);
    layout->addLayout(buttons);
    resize(700, 380);
    SetTitle(name);
    hide();
}

void CCorvMacUpgDialog::SetTitle(const QString& name) {
    m_name = name;
    setWindowTitle(FormatResString(WindowText::SecurityCaption, name));
}

void CCorvMacUpgDialog::showEvent(QShowEvent* event) {
    // The switch shows the program's setting, which another machine's report may have changed.
    m_warnings->setChecked(!m_machine.Host().GetMachineSettings().showSecure);
    QDialog::showEvent(event);
}

// If the window is already open, show() does nothing and it is only brought to the front.
void CCorvMacUpgDialog::Show() {
    show();
    raise();
}

// Moves the tick only and leaves the setting alone; the next showing replaces it with the
// setting's state.
void CCorvMacUpgDialog::SetWarningsSwitch(bool ticked) {
    m_warnings->setChecked(ticked);
}

void CCorvMacUpgDialog::OnWarningsSwitch() {
    const bool showSecure = !m_warnings->isChecked();
    // Skips the host call when the setting already has this value, for instance after another
    // report changed it while this one stood open.
    if (showSecure == m_machine.Host().GetMachineSettings().showSecure) return;
    m_machine.Host().SetShowSecure(showSecure);
}
