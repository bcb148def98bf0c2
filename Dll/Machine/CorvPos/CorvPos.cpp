/// CorvPos: the possessor library. Its exports, identity and texts.
#include "ActionSlotTable.h"
#include "PossessorSlot.h"
#include "PossessorTexts.h"

CORV_LIBRARY(CORVPOS, CORVPOS100, "CorvPos", 1, 8, PossessorText::kTable)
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
