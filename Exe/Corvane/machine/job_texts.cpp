// The string table of the machine's TuneWare job.
#include "machine/job_texts.h"

#include "Platform/StringTable.h"

namespace {

using namespace JobText;

constexpr StringEntry kTexts[] = {
    {CloseBeforeConversion,
     "The Tuneware opened on %1 must first be closed before converting Tunewares structure\nDo you want to "
     "procede ?"},
    {CloseBeforeRepair,
     "The Tuneware opened on %1 must first be closed before executing the update of the damaged Tuneware\nDo "
     "you "
     "want to procede ?"},
    {CloseBeforeUpgrade,
     "The Tuneware opened on %1 must first be closed before executing the update of the former Tuneware\nDo "
     "you "
     "want to procede ?"},
    {ConversionRunning, "Tunewares structure conversion running"},
};

const StringTableRegistration kRegistration{kTexts};

}  // namespace
