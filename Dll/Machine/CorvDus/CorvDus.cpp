/// CorvDus: the application data library. Its exports, identity and texts.
#include "ActionSlotTable.h"
#include "DataUserSlot.h"
#include "DataUserTexts.h"

CORV_LIBRARY(CORVDUS, CORVDUS100, "CorvDus", 1, 4, DataUserText::kTable)
CORV_START(DEBDUS, &CActionSlot::Start)
CORV_EVENT(TIMDUS, &CActionSlot::OnTick)
CORV_EVENT(FEMDUS, &CActionSlot::OnSent)
CORV_EVENT(CONDUS, &CActionSlot::OnConnect)
CORV_EVENT(RECDUS, &CActionSlot::OnProgress)
CORV_EVENT(FREDUS, &CActionSlot::OnReceived)
CORV_EVENT(ERRDUS, &CActionSlot::OnError)
CORV_EVENT(RSTDUS, &CActionSlot::OnAbort)
CORV_EVENT(DECDUS, &CActionSlot::OnDisconnect)
