/// CorvCal: the calendar library. Its exports, identity and texts.
#include "ActionSlotTable.h"
#include "CalendarSlot.h"
#include "CalendarTexts.h"

CORV_LIBRARY(CORVCAL, CORVCAL100, "CorvCal", 1, 4, CalendarText::kTable)
CORV_START(SETCAL, &CActionSlot::StartSet)
CORV_START(GETCAL, &CActionSlot::StartShow)
CORV_EVENT(FEMCAL, &CActionSlot::OnSent)
CORV_EVENT(FRECAL, &CActionSlot::OnReceived)
CORV_EVENT(TIMCAL, &CActionSlot::OnTick)
CORV_EVENT(ERRCAL, &CActionSlot::OnError)
CORV_EVENT(DECCAL, &CActionSlot::OnDisconnect)
CORV_EVENT(RSTCAL, &CActionSlot::OnAbort)
CORV_EVENT(CONCAL, &CActionSlot::OnConnect)
