// Port types, their names and their driver modules.
#include "shell/port_type.h"

namespace {
constexpr const char* kUsbCanBitRate = ",1000000";

bool IsCom(int value) {
    return value >= static_cast<int>(PortType::Com1) && value <= static_cast<int>(PortType::Com8);
}
}  // namespace

PortType PortTypeFromProfile(int value) {
    if (IsCom(value) || value == static_cast<int>(PortType::UsbCan) ||
        value == static_cast<int>(PortType::UsbFtdi)) {
        return static_cast<PortType>(value);
    }
    return PortType::None;
}

QString GetPortName(PortType type) {
    const int value = static_cast<int>(type);
    if (IsCom(value)) return QStringLiteral("COM%1").arg(value);
    if (type == PortType::UsbCan) return QStringLiteral("USBCAN");
    if (type == PortType::UsbFtdi) return QStringLiteral("USBFTDI");
    return {};
}

QString DriverLibraryName(PortType type) {
    if (IsCom(static_cast<int>(type))) return QStringLiteral("CorvComm.dll");
    if (type == PortType::UsbCan) return QStringLiteral("CorvLwcl.dll");
    if (type == PortType::UsbFtdi) return QStringLiteral("CorvFtdi.dll");
    return {};
}

QString OpenArgument(PortType type) {
    QString name = GetPortName(type);
    if (type == PortType::UsbCan) name += QLatin1String(kUsbCanBitRate);
    return name;
}

bool IsUsbPort(PortType type) {
    return type == PortType::UsbCan || type == PortType::UsbFtdi;
}
