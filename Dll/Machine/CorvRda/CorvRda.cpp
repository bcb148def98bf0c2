/// CorvRda: the data recording library. Its exports, identity and texts.
#include "ActionSlotTable.h"
#include "RecordingSlot.h"
#include "RecordingTexts.h"

CORV_LIBRARY(CORVRDA, CORVRDA100, "CorvRda", 1, 5, RecordingText::kTable)
CORV_START(CHXRDA, &CActionSlot::StartChoose)
CORV_START(ENRRDA, &CActionSlot::StartRecordOne)
CORV_START(MULRDA, &CActionSlot::StartRecordMany)
CORV_START(CARRDA, &CActionSlot::StartShowFile)
CORV_START(CNVRDA, &CActionSlot::StartConvertOne)
CORV_START(CNMRDA, &CActionSlot::StartConvertMany)
CORV_EVENT(TIMRDA, &CActionSlot::OnTick)
CORV_EVENT(CONRDA, &CActionSlot::OnConnect)
CORV_EVENT(DECRDA, &CActionSlot::OnDisconnect)
CORV_EVENT(RSTRDA, &CActionSlot::OnAbort)
