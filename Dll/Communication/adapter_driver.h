#pragma once
/// The driver behind the WC_ exports: one adapter per process. It keeps the port name given to
/// WC_Init, opens the device, starts the threads, sets up the adapter's CAN channel and closes
/// it all again. Results are the WC_ codes of Interfaces/WcDriver.h; nothing is shown to the user.
///
/// Every call comes from the caller's one thread. Destroying the driver (unloading the module)
/// closes an open device and joins every thread.

#include <memory>
#include <string>

#include "Dll/Communication/adapter_link.h"
#include "Dll/Communication/link_threads.h"
#include "Dll/Communication/port_names.h"
#include "Dll/Communication/serial_device.h"
#include "Interfaces/WcDriver.h"

namespace corvlink {

class CCorvLwclApp {
public:
    explicit CCorvLwclApp(OpenSpec openSpec) : m_openSpec(openSpec) {}
    ~CCorvLwclApp();
    CCorvLwclApp(const CCorvLwclApp&) = delete;
    CCorvLwclApp& operator=(const CCorvLwclApp&) = delete;

    int Init(const char16_t* name);
    int OpenAdapter(const char16_t* portSpec);
    int CloseAdapter(const char16_t* name);
    int Read(MachineRequestFrame* frame);
    int Write(const MachineRequestFrame* frame);

    /// For tests: the link, to look at its state.
    [[nodiscard]] const AdapterLink& Link() const { return m_link; }

private:
    /// Three blank lines, "V", "C", the timing, acceptance code and mask, time stamps off, "O".
    bool InitAdapterChannel(std::string_view timingCode);
    void StopAdapterThreads();

    const OpenSpec m_openSpec;
    std::u16string m_name;
    AdapterLink m_link;
    TimerThread m_timer{m_link};
    std::unique_ptr<SerialDevice> m_device;
    std::unique_ptr<DeviceThreads> m_io;
};

}  // namespace corvlink
