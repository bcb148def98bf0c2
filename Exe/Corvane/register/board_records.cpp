#include "register/board_records.h"

bool DEVBOARD::IsEqual(const DEVBOARD& o) const {
    return type == o.type && shown == o.shown && names == o.names && variables == o.variables &&
           titles == o.titles && units == o.units && lowValues == o.lowValues && highValues == o.highValues &&
           rect == o.rect && colourCodes == o.colourCodes && firstCount == o.firstCount &&
           secondCount == o.secondCount && alarmLow == o.alarmLow && alarmHigh == o.alarmHigh &&
           alarmHysteresis == o.alarmHysteresis && centreValue == o.centreValue &&
           lowAlarmColour == o.lowAlarmColour && normalColour == o.normalColour &&
           highAlarmColour == o.highAlarmColour && backgroundColour == o.backgroundColour &&
           labelColour == o.labelColour && needleColour == o.needleColour;
}

bool TDNBOARD::IsEqual(const TDNBOARD& o) const {
    return name == o.name && channelTitles == o.channelTitles && lowValues == o.lowValues &&
           highValues == o.highValues && rect == o.rect && colourCodes == o.colourCodes &&
           timeScope == o.timeScope && timeMarks == o.timeMarks && setting3 == o.setting3 &&
           setting4 == o.setting4 && setting5 == o.setting5 && setting6 == o.setting6;
}

bool BoardDefinition::IsEqual(const BoardDefinition& other) const {
    if (!(groups == other.groups) || gauges.size() != other.gauges.size()) return false;
    for (size_t i = 0; i < gauges.size(); ++i)
        if (!gauges[i].IsEqual(other.gauges[i])) return false;
    return true;
}
