/// CorvMaj: the software update library. Its exports, identity and texts.
#include "SlotTable.h"
#include "UpdateSlot.h"

namespace {

constexpr LibraryText kTexts[] = {
    {17010, "This function can not be executed\nAn other action is running on this machine update"},
    {17011, "Machine connection switched off\nMachine update aborted"},
    {17014, "Your acces rights are too low to execute the machine update\nYou first have to own the machine\n"
            "Execute System function 'owning the machine'"},
    {17015, "The Tuneware you have choosen does not match with the machine"},
    {17016, "A Tuneware is already opened for this machine, You first have to close this Tuneware"},
    {17017, "Machine exchanged during update"},
    {17018, "Machine swith off during update"},
    {18000, "Writing machine system software"},
    {18001, "Writing machine application software"},
    {18002, "Writing machine application data"},
};

constexpr int32_t kVersion = 0x00010004;  // 1.4
const LibraryIdentity kIdentity{"CORVMAJ", "CorvMaj", kVersion, kTexts};

LibraryApp<CActionSlot>& App() { return LibraryApp<CActionSlot>::Instance(kIdentity); }

}  // namespace

CORV_HANDSHAKE(CORVMAJ100)
CORV_START(DEBMAJ, &CActionSlot::StartFull)
CORV_START(DEBSEL, &CActionSlot::StartSelective)
CORV_EVENT(TIMMAJ, &CActionSlot::OnTick)
CORV_EVENT(FEMMAJ, &CActionSlot::OnSent)
CORV_EVENT(CONMAJ, &CActionSlot::OnConnect)
CORV_EVENT(EMIMAJ, &CActionSlot::OnProgress)
CORV_EVENT(ERRMAJ, &CActionSlot::OnError)
CORV_EVENT(RSTMAJ, &CActionSlot::OnAbort)
CORV_EVENT(DECMAJ, &CActionSlot::OnDisconnect)
