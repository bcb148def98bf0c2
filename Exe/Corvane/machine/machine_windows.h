#pragma once
/// The four modeless windows of a machine, as the machine objects drive them: the reset window,
/// the received-frames window, the TuneWare data state report and the machine data security
/// report. Each is created hidden when the machine is initialised, titled with its name, and dies
/// with the machine; OK, Cancel and Close only hide them. The windows folder implements them and
/// the shell hands the machine a factory; the tests use fakes, so the protocol runs without a
/// window. UI thread only.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

class CCorvMac;

/// Dialog 139: offers a reset once the heartbeat asked for one steadily for 500 ms.
class ResetWindow {
public:
    virtual ~ResetWindow() = default;
    virtual void SetTitle(const QString& name) = 0;
    /// The state code of every heartbeat, -1 when the connection is lost.
    virtual void RequestMachineReset(int code) = 0;
    /// The machine closed its TuneWare: the question becomes a notice.
    virtual void StopAsking() = 0;
    /// Hides the window unless the user closed it, and forgets the codes seen (before the data
    /// of a newly opened TuneWare are checked).
    virtual void Rearm() = 0;
};

/// Dialog 141: the frames received per second for each variable the machine sends.
class FramesWindow {
public:
    virtual ~FramesWindow() = default;
    virtual void SetTitle(const QString& name) = 0;
    virtual void AddVariable(const std::string& name) = 0;
    virtual void SetFrameCount(const std::string& name, uint32_t count) = 0;
    /// Empties the list, clears the count and hides the window.
    virtual void Clear() = 0;
    virtual void Show() = 0;
};

/// Dialog 149: the items of the TuneWare whose value is not usable, fed by the items themselves.
class DataReportWindow {
public:
    virtual ~DataReportWindow() = default;
    virtual void SetTitle(const QString& name) = 0;
    virtual void ReportItemState(uint32_t dataId) = 0;
    virtual void RefreshItemTitle(uint32_t dataId) = 0;
    /// The OR of the states kept for the items the user can see, and for the others.
    [[nodiscard]] virtual uint32_t ListedUnion() const = 0;
    [[nodiscard]] virtual uint32_t HiddenUnion() const = 0;
    /// Shows and enables the window.
    virtual void Show() = 0;
    /// An item is neither valid nor initial: an open report is shown and enabled again.
    virtual void Recheck() = 0;
    /// The machine deletes its items: every entry goes.
    virtual void Reset() = 0;
};

/// Dialog 152: the data protection level of the machine is not optimum.
class SecurityReportWindow {
public:
    virtual ~SecurityReportWindow() = default;
    virtual void SetTitle(const QString& name) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// The "don't show anymore" switch: ticked while the program's security warnings are off.
    virtual void SetWarningsSwitch(bool ticked) = 0;
};

/// The windows of one machine; any of them may be missing (a window that is gone is skipped).
struct MachineWindows {
    std::unique_ptr<ResetWindow> reset;
    std::unique_ptr<FramesWindow> frames;
    std::unique_ptr<DataReportWindow> dataReport;
    std::unique_ptr<SecurityReportWindow> securityReport;
};
