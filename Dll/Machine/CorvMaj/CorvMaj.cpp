/// CorvMaj: the software update library. Its exports, identity and texts.
#include "ActionSlotTable.h"
#include "UpdateSlot.h"
#include "UpdateTexts.h"

CORV_LIBRARY(CORVMAJ, CORVMAJ100, "CorvMaj", 1, 4, UpdateText::kTable)
CORV_START(DEBMAJ, &CActionSlot::StartFull)
CORV_START(DEBSEL, &CActionSlot::StartSelective)
CORV_EVENT(TIMMAJ, &CActionSlot::OnTick)
CORV_EVENT(FEMMAJ, &CActionSlot::OnSent)
CORV_EVENT(CONMAJ, &CActionSlot::OnConnect)
CORV_EVENT(EMIMAJ, &CActionSlot::OnProgress)
CORV_EVENT(ERRMAJ, &CActionSlot::OnError)
CORV_EVENT(RSTMAJ, &CActionSlot::OnAbort)
CORV_EVENT(DECMAJ, &CActionSlot::OnDisconnect)
