// The transmission channel dialog.
#include "shell/port_dialog.h"

#include "Platform/StringTable.h"
#include "shell/shell_texts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kSerialColumns = 2;
constexpr int kSerialPorts = 8;
}  // namespace

CCorvPortDialog::CCorvPortDialog(PortType current, QWidget* parent) : QDialog(parent) {
    setWindowTitle(LoadResString(ShellText::PortDialogTitle));
    auto* layout = new QVBoxLayout(this);
    m_ports = new QButtonGroup(this);

    auto* serial = new QGroupBox(LoadResString(ShellText::SerialPorts), this);
    auto* serialGrid = new QGridLayout(serial);
    for (int i = 0; i < kSerialPorts; ++i) {
        const auto port = static_cast<PortType>(static_cast<int>(PortType::Com1) + i);
        auto* button = new QRadioButton(GetPortName(port), serial);
        serialGrid->addWidget(button, i / kSerialColumns, i % kSerialColumns);
        m_ports->addButton(button, static_cast<int>(port));
    }
    layout->addWidget(serial);

    auto* usb = new QGroupBox(LoadResString(ShellText::UsbPorts), this);
    auto* usbColumn = new QVBoxLayout(usb);
    const std::pair<PortType, int> usbPorts[] = {{PortType::UsbCan, ShellText::UsbCanButton},
                                                 {PortType::UsbFtdi, ShellText::UsbFtdiButton}};
    for (const auto& [port, text] : usbPorts) {
        auto* button = new QRadioButton(LoadResString(text), usb);
        usbColumn->addWidget(button);
        m_ports->addButton(button, static_cast<int>(port));
    }
    layout->addWidget(usb);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Choose(current);
}

PortType CCorvPortDialog::Chosen() const {
    return PortTypeFromProfile(m_ports->checkedId());
}

void CCorvPortDialog::Choose(PortType port) {
    if (QAbstractButton* button = m_ports->button(static_cast<int>(port))) {
        button->setChecked(true);
        return;
    }
    // No port: no button is selected.
    m_ports->setExclusive(false);
    for (QAbstractButton* button : m_ports->buttons()) button->setChecked(false);
    m_ports->setExclusive(true);
}

std::optional<PortType> CCorvPortDialog::Ask(PortType current, QWidget* parent) {
    CCorvPortDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}
