/// CorvDom: the domain library. Its exports, identity and texts.
#include "DomainSlot.h"
#include "DomainTexts.h"
#include "SlotTable.h"

namespace {

constexpr int32_t kVersion = 0x00010004;  // 1.4
const LibraryIdentity kIdentity{"CORVDOM", "CorvDom", kVersion, DomainText::kTable};

LibraryApp<CActionSlot>& App() {
    return LibraryApp<CActionSlot>::Instance(kIdentity);
}

}  // namespace

CORV_HANDSHAKE(CORVDOM100)
CORV_START(SISDOM, &CActionSlot::StartEdit)
CORV_EVENT(RSTDOM, &CActionSlot::OnAbort)
CORV_EVENT(CONDOM, &CActionSlot::OnConnect)
CORV_EVENT(DECDOM, &CActionSlot::OnDisconnect)
CORV_EVENT(FEMDOM, &CActionSlot::OnSent)
CORV_EVENT(ERRDOM, &CActionSlot::OnError)
