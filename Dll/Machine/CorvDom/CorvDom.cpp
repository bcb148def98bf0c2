/// CorvDom: the domain library. Its exports, identity and texts.
#include "DomainSlot.h"
#include "SlotTable.h"

namespace {

constexpr LibraryText kTexts[] = {
    {17011, "Machine connection switched off\nDomain update aborted"},
    {17014, "Machine exchanged during Domain update"},
    {17015, "A Tuneware is already opened for this machine, you first ought to close this Tuneware"},
    {17020, "Edition error\nA Domaine must have a machine and a 10 digits serial number"},
    {18000, "MACHINE DOMAIN EDITION"},
    {18100, "Some spaces have been found in the edited machine Domain\nDo you want to correct it ?"},
};

constexpr int32_t kVersion = 0x00010004;  // 1.4
const LibraryIdentity kIdentity{"CORVDOM", "CorvDom", kVersion, kTexts};

LibraryApp<CActionSlot>& App() { return LibraryApp<CActionSlot>::Instance(kIdentity); }

}  // namespace

CORV_HANDSHAKE(CORVDOM100)
CORV_START(SISDOM, &CActionSlot::StartEdit)
CORV_EVENT(RSTDOM, &CActionSlot::OnAbort)
CORV_EVENT(CONDOM, &CActionSlot::OnConnect)
CORV_EVENT(DECDOM, &CActionSlot::OnDisconnect)
CORV_EVENT(FEMDOM, &CActionSlot::OnSent)
CORV_EVENT(ERRDOM, &CActionSlot::OnError)
