/// CorvDus: the application data library. Its exports, identity and texts.
#include "DataUserSlot.h"
#include "SlotTable.h"

namespace {

constexpr LibraryText kTexts[] = {
    {17011, "Machine connection switched off\nReading data user aborted"},
    {17014, "Your acces rights are too low to execute data user action\nYou first have to own the machine\n"
            "Execute System function 'owning the machine'"},
    {17015, "The Tuneware you have choosen does not match with the machine"},
    {17016, "A Tuneware is already opened for this machine, You first have to close this Tuneware"},
    {17017, "Machine exchanged during action"},
    {18001, "Reading machine application data"},
};

constexpr int32_t kVersion = 0x00010004;  // 1.4
const LibraryIdentity kIdentity{"CORVDUS", "CorvDus", kVersion, kTexts};

LibraryApp<CActionSlot>& App() { return LibraryApp<CActionSlot>::Instance(kIdentity); }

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
