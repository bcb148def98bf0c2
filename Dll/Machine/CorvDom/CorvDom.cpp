/// CorvDom: the domain library. Its exports, identity and texts.
#include "ActionSlotTable.h"
#include "DomainSlot.h"
#include "DomainTexts.h"

CORV_LIBRARY(CORVDOM, CORVDOM100, "CorvDom", 1, 4, DomainText::kTable)
CORV_START(SISDOM, &CActionSlot::StartEdit)
CORV_EVENT(RSTDOM, &CActionSlot::OnAbort)
CORV_EVENT(CONDOM, &CActionSlot::OnConnect)
CORV_EVENT(DECDOM, &CActionSlot::OnDisconnect)
CORV_EVENT(FEMDOM, &CActionSlot::OnSent)
CORV_EVENT(ERRDOM, &CActionSlot::OnError)
