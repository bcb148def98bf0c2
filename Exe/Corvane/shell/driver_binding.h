#pragma once
/// CommDriverBinding: the one communication driver module bound for the chosen port, and the
/// only way to the bus: WriteCanFrame, ReadCanFrame and DriverTimerTick.
///
/// Drivers are loaded by full path from the modules folder (the program's folder) and really
/// unloaded when closed. Every failure is one message box (through the prompts) and leaves no
/// driver open; the program goes on without one. A driver that answers -1 to a call is closed
/// and stays closed until a port is chosen again. UI thread only.

#include "Interfaces/WcDriver.h"
#include "Platform/Module.h"
#include "shell/port_type.h"

#include <QString>
#include <memory>

class CommDriverBinding {
public:
    explicit CommDriverBinding(QString modulesFolder);
    ~CommDriverBinding();
    CommDriverBinding(const CommDriverBinding&) = delete;
    CommDriverBinding& operator=(const CommDriverBinding&) = delete;

    [[nodiscard]] PortType Port() const { return m_port; }
    void SetPort(PortType port) { m_port = port; }
    [[nodiscard]] bool IsOpen() const { return m_open; }

    /// Binds and opens the driver of the current port; true when it is open.
    bool OpenDriver();
    /// Closes the open driver (WC_Close) and unloads it.
    void CloseDriver();
    /// Closes the driver, takes the new port and opens its driver.
    bool ChangePort(PortType port);

    /// False when no driver is open or it refused the frame.
    bool WriteCanFrame(const MachineRequestFrame& frame);
    /// True when a frame was delivered into frame.
    bool ReadCanFrame(MachineRequestFrame& frame);
    /// The driver's optional periodic call with the tick time.
    void DriverTimerTick(uint32_t tickTime);

private:
    struct EntryPoints {
        WcNameProc init = nullptr;
        WcNameProc open = nullptr;
        WcNameProc close = nullptr;
        WcFrameProc read = nullptr;
        WcFrameProc write = nullptr;
        WcTimerProc timer = nullptr;
    };

    bool Bind(const QString& library);
    void ReportOpenStatus(int status) const;
    /// A call answered -1: the driver is closed and the user told.
    void Irreparable();

    QString m_modulesFolder;
    PortType m_port = PortType::None;
    bool m_open = false;
    std::unique_ptr<Module> m_module;
    EntryPoints m_entry;
};
