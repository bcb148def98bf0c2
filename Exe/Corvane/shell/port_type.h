#pragma once
/// The ports a driver can open: COM1 to COM8 (serial adapter), USBCAN (the USB-CAN adapter) and
/// USBFTDI. The number is what the profile keeps ("Settings"/"PortTrans").

#include <QString>

enum class PortType : int {
    None = 0,
    Com1 = 1,
    Com2 = 2,
    Com3 = 3,
    Com4 = 4,
    Com5 = 5,
    Com6 = 6,
    Com7 = 7,
    Com8 = 8,
    UsbCan = 9,
    UsbFtdi = 10,
};

PortType PortTypeFromProfile(int value);
/// "COM1".."COM8", "USBCAN", "USBFTDI"; empty for None and any other value.
QString GetPortName(PortType type);
/// The driver module of a port ("CorvLwcl.dll" style; the platform gives its own suffix).
QString DriverLibraryName(PortType type);
/// The text that opens the port: the name, and for USBCAN the bit rate.
QString OpenArgument(PortType type);
/// The USB ports share the bus network of PCs on stations 13 to 19; the others own station 12.
bool IsUsbPort(PortType type);
