#pragma once
/// CorvMaj's per-machine slot: software update. DEBMAJ writes the system software, the
/// application software and the application data one after the other; DEBSEL writes the two
/// software parts only when the machine's identities differ from the TuneWare's, and the data
/// always. The machine restarts after each part; the next part goes once it is back with the
/// same domain. The machine is locked (with a TuneWare prepared) from the start to RSTMAJ.

#include <QPointer>
#include <string>

#include "ActionSlotBase.h"
#include "ProgressDialog.h"
#include "Windows.h"

class CActionSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kFull = 0x01;       ///< DEBMAJ
    static constexpr uint32_t kSelective = 0x02;  ///< DEBSEL
    static constexpr uint32_t kRunning = kFull | kSelective;
    static constexpr uint32_t kWaitingLevel = 0x04;
    static constexpr uint32_t kSystemWritten = 0x08;
    static constexpr uint32_t kApplicationWritten = 0x10;
    static constexpr uint32_t kDataWritten = 0x20;
    static constexpr uint32_t kDataToWrite = 0x10000000;
    static constexpr uint32_t kApplicationToWrite = 0x20000000;
    static constexpr uint32_t kSystemToWrite = 0x40000000;

    using ActionSlotBase::ActionSlotBase;
    ~CActionSlot() { DeleteWindow(m_progress); }
    bool Open() { return FetchMachineName(); }

    void StartFull(const char* name);
    void StartSelective(const char* name);
    void OnTick(const char* name);
    void OnSent(const char* name);
    void OnConnect(const char* name);
    void OnProgress(const char* name);
    void OnError(const char* name);
    void OnAbort(const char* name);
    void OnDisconnect(const char*) {}

private:
    bool Begin(uint32_t bit, const char* name);
    bool ChooseSelectiveParts();
    void WriteNextPart();
    void CloseProgress();
    void Fail(int32_t result);

    std::string m_domain;  ///< the machine's domain at the start
    int m_part = -1;       ///< index of the part being written, -1 while none is
    uint32_t m_partSize = 0;
    QPointer<ProgressDialog> m_progress;
};
