#pragma once
/// CorvDus's per-machine slot: DEBDUS reads the machine's application data (VSYS_DATUSER) and
/// hands it to the program to keep. The machine is locked, restarted through VSYS_RSTMAC, and
/// read once it is back with the same domain; the reply carries four trailing bytes (its sum)
/// that are not part of the data. Locked from the start to RSTDUS.

#include <QPointer>
#include <string>

#include "ActionSlotBase.h"
#include "ProgressDialog.h"
#include "Windows.h"

class CActionSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kRunning = 0x01;
    static constexpr uint32_t kWaitingLevel = 0x02;
    static constexpr uint32_t kRestartSent = 0x04;
    static constexpr uint32_t kRestarted = 0x08;

    using ActionSlotBase::ActionSlotBase;
    ~CActionSlot() { DeleteWindow(m_progress); }
    bool Open() { return FetchMachineName(); }

    void Start(const char* name);
    void OnTick(const char* name);
    void OnSent(const char* name);
    void OnConnect(const char* name);
    void OnProgress(const char* name);
    void OnReceived(const char* name);
    void OnError(const char* name);
    void OnAbort(const char* name);
    void OnDisconnect(const char*) {}  // the restart drops the connection: that is expected

private:
    void Fail(int32_t result);

    std::string m_domain;  ///< empty until read
    QPointer<ProgressDialog> m_progress;
};
