/// CorvDus: the application data library. Its exports, identity and texts.
#include "DataUserSlot.h"
#include "DataUserTexts.h"
#include "SlotTable.h"

namespace {

constexpr int32_t kVersion = 0x00010004;  // 1.4
const LibraryIdentity kIdentity{"CORVDUS", "CorvDus", kVersion, DataUserText::kTable};

LibraryApp<CActionSlot>& App() {
    return LibraryApp<CActionSlot>::Instance(kIdentity);
}

}  // namespace

CORV_HANDSHAKE(CORVDUS100)
CORV_START(DEBDUS, &CActionSlot::Start)
CORV_EVENT(TIMDUS, &CActionSlot::OnTick)
CORV_EVENT(FEMDUS, &CActionSlot::OnSent)
CORV_EVENT(CONDUS, &CActionSlot::OnConnect)
CORV_EVENT(RECDUS, &CActionSlot::OnProgress)
CORV_EVENT(FREDUS, &CActionSlot::OnReceived)
CORV_EVENT(ERRDUS, &CActionSlot::OnError)
CORV_EVENT(RSTDUS, &CActionSlot::OnAbort)
CORV_EVENT(DECDUS, &CActionSlot::OnDisconnect)
