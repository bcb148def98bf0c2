/*
 * Turns a set of sensor bits into a scope definition by walking a table in bit order and appending
 * title, colour, low and high value together, so that the four lists stay in step; 0b00101 gives
 * two channels with colours 12 and 14.
 */
#include "scopes/teeth_definition.h"

#include "Platform/StringTable.h"
#include "scopes/teeth_status.h"
#include "scopes/teeth_texts.h"

namespace {

struct SensorChannel {
    int title;
    uint32_t colour;
};

/// The five sensors in bit order: their titles and curve colours.
constexpr SensorChannel kSensorChannels[TeethFlags::SensorCount] = {
    {TeethText::Flywheel, 12}, {TeethText::Phase1, 15}, {TeethText::Phase2, 14},
    {TeethText::Phase3, 10},   {TeethText::Phase4, 11},
};

constexpr qsizetype kMaxTitle = 127;
constexpr uint16_t kRawHigh = 0xFFFF;

}  // namespace

TDNBOARD MakeTeethDefinition(const QString& name, uint16_t sensors) {
    TDNBOARD definition;
    definition.name = name;
    definition.timeScope = TeethScopeSpan::Default;
    definition.timeMarks = TeethScopeSpan::DefaultMarks;
    for (int sensor = 0; sensor < TeethFlags::SensorCount; ++sensor) {
        // A clear bit leaves no gap: channel numbers count the set bits, not bit positions.
        if ((sensors & (1u << sensor)) == 0) continue;
        definition.channelTitles.append(LoadResString(kSensorChannels[sensor].title).left(kMaxTitle));
        definition.colourCodes.push_back(kSensorChannels[sensor].colour);
        definition.lowValues.push_back(0);
        definition.highValues.push_back(kRawHigh);
    }
    return definition;
}
