/// CorvDia: the diagnostics library. Its exports, identity and texts.
#include "DiagnosticSlot.h"
#include "DiagnosticTexts.h"
#include "SlotTable.h"

namespace {

constexpr int32_t kVersion = 0x00020000;  // 2.0
const LibraryIdentity kIdentity{"CORVDIA", "CorvDia", kVersion, DiagnosticText::kTable};

LibraryApp<CActionSlot>& App() {
    return LibraryApp<CActionSlot>::Instance(kIdentity);
}

}  // namespace

CORV_HANDSHAKE(CORVDIA100)
CORV_START(RAZDIS, &CActionSlot::StartReset)
CORV_START(AFFDIU, &CActionSlot::StartShow)
CORV_EVENT(RSTDIA, &CActionSlot::OnAbort)
CORV_EVENT(CONDIA, &CActionSlot::OnConnect)
CORV_EVENT(DECDIA, &CActionSlot::OnDisconnect)
CORV_EVENT(RECDIA, &CActionSlot::OnProgress)
CORV_EVENT(FREDIA, &CActionSlot::OnTransferred)
CORV_EVENT(ERRDIA, &CActionSlot::OnError)
