// The C exports of a driver module. Every module of this folder is this same code; the one
// compile definition CORVANE_DRIVER_BARE_NAME says whether WC_Open takes the bare port name
// (serial ports, the FTDI port) or the name, a comma and the bit rate (the USB-CAN port).

#include "Dll/Communication/adapter_driver.h"
#include "Interfaces/WcDriver.h"

namespace {

#if defined(CORVANE_DRIVER_BARE_NAME)
constexpr corvlink::OpenSpec kOpenSpec = corvlink::OpenSpec::BareName;
#else
constexpr corvlink::OpenSpec kOpenSpec = corvlink::OpenSpec::NameAndBitRate;
#endif

/// One adapter per process; destroyed, and its threads joined, when the module unloads.
corvlink::CCorvLwclApp& Driver() {
    static corvlink::CCorvLwclApp driver(kOpenSpec);
    return driver;
}

}  // namespace

extern "C" {

WC_EXPORT int WC_Init(const char16_t* portName) {
    return Driver().Init(portName);
}
WC_EXPORT int WC_Open(const char16_t* portSpec) {
    return Driver().OpenAdapter(portSpec);
}
WC_EXPORT int WC_Close(const char16_t* portName) {
    return Driver().CloseAdapter(portName);
}
WC_EXPORT int WC_Read(MachineRequestFrame* frame) {
    return Driver().Read(frame);
}
WC_EXPORT int WC_Write(MachineRequestFrame* frame) {
    return Driver().Write(frame);
}

}  // extern "C"
