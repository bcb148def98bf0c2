#include "dataitems/item_strings.h"

#include "Platform/StringTable.h"

namespace ItemText {
namespace {
constexpr StringEntry kTexts[] = {
    {NoError, "No error"},
    {Blackout, "Blackout"},
    {ShortCircuit, "Short circuit"},
    {BlackoutAndShortCircuit, "Blackout and short circuit"},
    {Intermittent, "Intermittent error"},
    {IntermittentBlackout, "Intermittent blackout"},
    {IntermittentShortCircuit, "intermittent short circuit"},
    {IntermittentBlackoutAndShortCircuit, "Intermittent blackout and short circuit"},
    {Repeated, "Repeted error"},
    {RepeatedBlackout, "Repeted blackout"},
    {RepeatedShortCircuit, "Repeted short circuit"},
    {RepeatedBlackoutAndShortCircuit, "Repeted blackout and short circuit"},
    {RepeatedIntermittent, "Repeted intermittent error"},
    {RepeatedIntermittentBlackout, "Repeted intermittent blackout"},
    {RepeatedIntermittentShortCircuit, "Repeted intemittent short circuit"},
    {RepeatedIntermittentBlackoutAndShortCircuit, "Repeted intermittent blackout and short circuit"},
    {InputLoss, "Input loss"},
    {InputLossAndBlackout, "Input loss and blackout"},
    {InputLossAndShortCircuit, "Input loss and short circuit"},
    {InputLossBlackoutAndShortCircuit, "Input loss, blackout and short circuit"},
    {IntermittentInputLoss, "Intermittent input loss"},
    {IntermittentInputLossAndBlackout, "Intermittent input loss and blackout"},
    {IntermittentInputLossAndShortCircuit, "Intermittent input loss and short circuit"},
    {IntermittentInputLossBlackoutAndShortCircuit, "Intermittent input loss, blackout and short circuit"},
    {SuffixTime, " (Time)"},
    {SuffixAngle, " (-\u00B0)"},
    {SuffixRich, " (Rich)"},
    {SuffixLambda, " (Lambda)"},
    {ListMultiple, "Multiple data buffer or map"},
    {ListSimple, "Simple data"},
    {ListDiagnosticMemorized, "Diagnostic memorization"},
    {ListNoDiagnosticMemorized, "No diagnostic memorization"},
    {ListValueMemorized, "Value memorization"},
    {ListNoValueMemorized, "No value memorization"},
    {ListResizable, "Size modification allowed"},
    {ListNotResizable, "Size modification not allowed"},
    {ListReceptionAllowed, "Value reception allowed"},
    {ListReceptionNotAllowed, "Value reception not allowed"},
    {ListEmissionAllowed, "Value emission allowed"},
    {ListEmissionNotAllowed, "Value emission not allowed"},
    {ListAutomaticReception, "Automatic value reception"},
    {ListNoAutomaticReception, "Non automatic value rececption"},
    {ListAutomaticEmission, "Automatic value emission"},
    {ListNoAutomaticEmission, "Non automatic value emission"},
    {ListTypeNotDefined, "Not defined"},
    {PresentWorkingInvalid, "Present working invalid"},
    {PresentWorkingValid, "Present working valid"},
};
// This file holds the table that every item uses, so the registration is always linked in.
const StringTableRegistration registration{kTexts};
}  // namespace

const FaultTextIds kFaultTextIds[16] = {
    {NoError, NoError},
    {Blackout, InputLoss},
    {ShortCircuit, Blackout},
    {BlackoutAndShortCircuit, InputLossAndBlackout},
    {Intermittent, ShortCircuit},
    {IntermittentBlackout, InputLossAndShortCircuit},
    {IntermittentShortCircuit, BlackoutAndShortCircuit},
    {IntermittentBlackoutAndShortCircuit, InputLossBlackoutAndShortCircuit},
    {Repeated, Intermittent},
    {RepeatedBlackout, IntermittentInputLoss},
    {RepeatedShortCircuit, IntermittentBlackout},
    {RepeatedBlackoutAndShortCircuit, IntermittentInputLossAndBlackout},
    {RepeatedIntermittent, IntermittentShortCircuit},
    {RepeatedIntermittentBlackout, IntermittentInputLossAndShortCircuit},
    {RepeatedIntermittentShortCircuit, IntermittentBlackoutAndShortCircuit},
    {RepeatedIntermittentBlackoutAndShortCircuit, IntermittentInputLossBlackoutAndShortCircuit},
};
}  // namespace ItemText
