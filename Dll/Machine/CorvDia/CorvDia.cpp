/// CorvDia: the diagnostics library. Its exports, identity and texts.
#include "DiagnosticSlot.h"
#include "SlotTable.h"

namespace {

constexpr LibraryText kTexts[] = {
    {17010, "This function can not be executed\nAn other action is running on this machine data diagnostic"},
    {17011, "Machine connection switched off\ndata machine diagnostic aborted"},
    {17014, "No diagnostic to do"},
    {17015, "No Tuneware is opened for this machine, You first have to open a Tuneware"},
    {17100, "Application diagnostic"},
    {17101, "Some functions have memorized errors"},
    {17102, "No function has memorized an error"},
    {17103, "Some functions are at the moment invalid"},
    {17104, "All functions are valid"},
    {18000, "Datas machine diag loading"},
};

constexpr int32_t kVersion = 0x00020000;  // 2.0
const LibraryIdentity kIdentity{"CORVDIA", "CorvDia", kVersion, kTexts};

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
