/// CorvDia: the diagnostics library. Its exports, identity and texts.
#include "ActionSlotTable.h"
#include "DiagnosticSlot.h"
#include "DiagnosticTexts.h"

CORV_LIBRARY(CORVDIA, CORVDIA100, "CorvDia", 2, 0, DiagnosticText::kTable)
CORV_START(RAZDIS, &CActionSlot::StartReset)
CORV_START(AFFDIU, &CActionSlot::StartShow)
CORV_EVENT(RSTDIA, &CActionSlot::OnAbort)
CORV_EVENT(CONDIA, &CActionSlot::OnConnect)
CORV_EVENT(DECDIA, &CActionSlot::OnDisconnect)
CORV_EVENT(RECDIA, &CActionSlot::OnProgress)
CORV_EVENT(FREDIA, &CActionSlot::OnTransferred)
CORV_EVENT(ERRDIA, &CActionSlot::OnError)
