/// CorvPos: the possessor library. Its exports, identity and texts.
#include "PossessorSlot.h"
#include "SlotTable.h"

namespace {

constexpr LibraryText kTexts[] = {
    {17010, "This function can not be executed\nAn other action is running on this machine Possessor update"},
    {17011, "Machine connection switched off\nPossessor update aborted"},
    {17014, "Machine exchanged during Domain update"},
    {17015, "A Tuneware is already opened for this machine, you first ought to close this Tuneware"},
    {18000, "MACHINE POSSESSOR EDITION"},
    {18100, "You do not match with the actual machine Possessor\nAll machine application will be erased and will "
            "have to be reload\nPROCEED ?"},
    {18101, "This will forbid or restrict the machine acces to all other users\nPROCEED ?"},
    {18102, "This will open the machine acces to all other users\nPROCEED ?"},
    {18103, "You do not match with the actual machine Possessor\nThis operation cannot be executed directly,\nbut "
            "you can use the machine possession taking function"},
    {18104, "The machine possessor cannot  be calculated from your Possessor\nYou may use the machine possession "
            "edition function"},
    {18200, "Machine Possessor injection succeeded\nYou are nom the machine owner"},
    {18201, "Machine Possessor release succedeed\nYou are no more the only one machine owner"},
    {18202, "No Possessor modification to execute"},
    {18300, "Some spaces have been found in the edited machine Domain\nDo you want to correct it ?"},
};

constexpr int32_t kVersion = 0x00010008;  // 1.8
const LibraryIdentity kIdentity{"CORVPOS", "CorvPos", kVersion, kTexts};

LibraryApp<CActionSlot>& App() { return LibraryApp<CActionSlot>::Instance(kIdentity); }

}  // namespace

CORV_HANDSHAKE(CORVPOS100)
CORV_START(SISPOS, &CActionSlot::StartEdit)
CORV_START(INJPOS, &CActionSlot::StartTake)
CORV_START(RELPOS, &CActionSlot::StartRelease)
CORV_EVENT(RSTPOS, &CActionSlot::OnAbort)
CORV_EVENT(CONPOS, &CActionSlot::OnConnect)
CORV_EVENT(DECPOS, &CActionSlot::OnDisconnect)
CORV_EVENT(FRLPOS, &CActionSlot::OnListReceived)
CORV_EVENT(FEPPOS, &CActionSlot::OnUnlockSent)
CORV_EVENT(FEMPOS, &CActionSlot::OnPossessorSent)
CORV_EVENT(ERRPOS, &CActionSlot::OnError)
CORV_EVENT(ERLPOS, &CActionSlot::OnError)
CORV_EVENT(ERPPOS, &CActionSlot::OnError)
